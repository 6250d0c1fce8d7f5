// The panel: an eagerly rebuilt face (colour or gradient, bevels, shadowed or engraved caption), the
// update bracket, and what only shows at the next rebuild.
#include <functional>

#include "pack/KestoPanel.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using namespace surfacetest;

// Checks when a panel rebuilds the bitmap that holds its face, and what that bitmap then contains.
// The fixture hooks the panel's after-prepare event to count rebuilds, and tests read the face
// directly or paint the form and cut the panel out. Painting only copies the face, so a property
// that does not rebuild by itself stays invisible until a later trigger such as a resize or
// EndUpdate. The counter is shared by the panels NewPanel makes, so tests zero it just before the
// action they measure.
struct Panel : SurfaceFixture {
  TKestoPanel* panel{nullptr};
  int rebuilds{0};
  // The rectangle passed to the event at the latest rebuild, whichever NewPanel panel caused it.
  TRect lastRect{};

  // The base set-up comes first because NewPanel uses the form as owner and parent.
  void SetUp() override {
    SurfaceFixture::SetUp();
    RegisterKestoPanel();
    panel = NewPanel();
  }
  TKestoPanel* NewPanel() {
    auto* p = new TKestoPanel(form);
    // Hooked before SetBounds, whose resize already causes a rebuild. A new panel therefore leaves
    // the counter above zero.
    p->OnAfterPrepareKestoPanel = [this](TObject*, TKestoBitmap&, TRect r) {
      ++rebuilds;
      lastRect = r;
    };
    p->SetParent(form);
    p->SetBounds(10, 10, 100, 50);
    return p;
  }
  // A flat white panel without frame showing `caption` in a large font.
  void Flat(TKestoPanel& p, const char* caption) {
    // Colour, bevel and caption do not rebuild on their own. The bracket's end does, so the face
    // shows all of these settings after a single rebuild.
    p.BeginUpdate();
    p.SetBackgroundStyle(bpsColor);
    p.SetColor(clWhite);
    p.SetBevelOuter(bvNone);
    p.Font().SetHeight(30);
    p.Font().SetColor(clRed);
    p.SetCaption(caption);
    p.EndUpdate();
  }
  // Paints the whole form and cuts out the panel, so pixel positions are relative to the panel:
  // (50, 25) is the centre of a 100 by 50 one.
  TKestoBitmap Shown() { return Paint().GetPart(panel->BoundsRect(), false); }
};

TEST_F(Panel, NewPanelKeepsAnEmptyFaceUntilItsFirstTrigger) {
  // Made by hand, since NewPanel sets bounds and would already have built the face.
  auto* fresh = new TKestoPanel(form);
  int prepared = 0;
  fresh->OnAfterPrepareKestoPanel = [&](TObject*, TKestoBitmap&, TRect) { ++prepared; };
  EXPECT_TRUE(fresh->Bitmap().Empty());
  EXPECT_EQ(fresh->UpdateCount(), 0);
  EXPECT_TRUE(fresh->DoubleBuffered());
  EXPECT_EQ(fresh->BackgroundStyle(), bpsGradient);
  EXPECT_EQ(fresh->CaptionAlignment(), taCenter);
  EXPECT_EQ(fresh->CaptionLayout(), tlCenter);
  EXPECT_EQ(fresh->CaptionShadowRadius(), 3);
  EXPECT_EQ(fresh->CaptionShadowX(), 1);
  EXPECT_EQ(fresh->CaptionShadowY(), 1);
  EXPECT_EQ(fresh->CaptionShadowColor(), clBlack);
  EXPECT_EQ(fresh->BevelOuter(), bvRaised);
  EXPECT_EQ(fresh->Gradient().Control(), fresh);
  fresh->SetParent(form);
  Paint();
  EXPECT_TRUE(fresh->Bitmap().Empty()); // a paint never builds
  EXPECT_EQ(prepared, 0);
  // The first resize is the trigger: one rebuild, with a face of exactly the new size.
  fresh->SetBounds(0, 0, 60, 30);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(fresh->Bitmap().Width(), 60);
  EXPECT_EQ(fresh->Bitmap().Height(), 30);
}

TEST_F(Panel, WhatRebuildsAtOnceAndWhatWaits) {
  auto other = std::make_unique<TKestoGradient>(nullptr);
  other->SetEndColor(clRed);
  struct Case {
    const char* what;
    std::function<void(TKestoPanel&)> act;
    int rebuilds;
  };
  // Each row makes one change to a new panel and gives the exact number of rebuilds. Zero covers
  // unchanged values, a move without a resize, a paint, and the colour, caption, bevel and border
  // settings that wait for the next trigger.
  const Case cases[] = {
      {"same shadow radius", [](TKestoPanel& p) { p.SetCaptionShadowRadius(3); }, 0},
      {"new shadow radius", [](TKestoPanel& p) { p.SetCaptionShadowRadius(5); }, 1},
      {"background style", [](TKestoPanel& p) { p.SetBackgroundStyle(bpsColor); }, 1},
      {"caption alignment", [](TKestoPanel& p) { p.SetCaptionAlignment(taLeftJustify); }, 1},
      {"caption layout", [](TKestoPanel& p) { p.SetCaptionLayout(tlTop); }, 1},
      {"offset x", [](TKestoPanel& p) { p.SetCaptionOffsetX(2); }, 1},
      {"offset y", [](TKestoPanel& p) { p.SetCaptionOffsetY(-2); }, 1},
      {"shadow", [](TKestoPanel& p) { p.SetCaptionShadow(true); }, 1},
      {"shadow colour", [](TKestoPanel& p) { p.SetCaptionShadowColor(clGray); }, 1},
      {"same shadow colour", [](TKestoPanel& p) { p.SetCaptionShadowColor(clBlack); }, 0},
      {"shadow x", [](TKestoPanel& p) { p.SetCaptionShadowX(3); }, 1},
      {"shadow y", [](TKestoPanel& p) { p.SetCaptionShadowY(0); }, 1},
      {"gradient colour", [](TKestoPanel& p) { p.Gradient().SetEndColor(clLime); }, 1},
      {"same gradient colour", [](TKestoPanel& p) { p.Gradient().SetEndColor(p.Gradient().EndColor()); }, 0},
      {"own gradient given", [](TKestoPanel& p) { p.SetGradient(&p.Gradient()); }, 0},
      {"font", [](TKestoPanel& p) { p.Font().SetHeight(22); }, 1},
      {"disabled", [](TKestoPanel& p) { p.SetEnabled(false); }, 1},
      {"resized", [](TKestoPanel& p) { p.SetBounds(10, 10, 90, 40); }, 1},
      {"moved", [](TKestoPanel& p) { p.SetBounds(20, 10, 100, 50); }, 0},
      {"colour", [](TKestoPanel& p) { p.SetColor(clYellow); }, 0},
      {"caption", [](TKestoPanel& p) { p.SetCaption("changed"); }, 0},
      {"bevel", [](TKestoPanel& p) { p.SetBevelOuter(bvLowered); }, 0},
      {"border", [](TKestoPanel& p) { p.SetBorderWidth(4); }, 0},
      {"paint",
       [this](TKestoPanel& p) {
         // Invalidated first so that the paint really has to draw the panel, which must still use
         // the existing face.
         p.Invalidate();
         Paint();
       },
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new panel for each row keeps the starting values known: the "same shadow radius" row
    // passes 3 and works only while the radius is still the constructed 3.
    TKestoPanel* p = NewPanel();
    // Clears the rebuild that NewPanel's own SetBounds caused.
    rebuilds = 0;
    k.act(*p);
    EXPECT_EQ(rebuilds, k.rebuilds);
    delete p;
  }
  TKestoPanel* p = NewPanel();
  rebuilds = 0;
  p->SetGradient(other.get()); // copied in: the gradient's own notice and the panel's
  EXPECT_GE(rebuilds, 1);
  EXPECT_EQ(p->Gradient().EndColor(), clRed);
}

TEST_F(Panel, ColourChangeWaitsForTheNextTrigger) {
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clRed);
  // The style change is what rebuilds, so it comes after the bevel and the colour. With the style
  // first, the red would still be waiting.
  panel->SetBackgroundStyle(bpsColor);
  EXPECT_EQ(Shown().GetPixel(50, 25), ColorToKestoPixel(clRed));
  panel->SetColor(clBlue);
  EXPECT_EQ(Shown().GetPixel(50, 25), ColorToKestoPixel(clRed));
  // One pixel less is enough of a resize to rebuild, and (50, 25) still lies inside the panel.
  panel->SetWidth(99);
  EXPECT_EQ(Shown().GetPixel(50, 25), ColorToKestoPixel(clBlue));
}

TEST_F(Panel, UpdateBracketHoldsRebuildsAndPaints) {
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clRed); // what the held panel shows: its erased background
  // The resize puts the bevel change into the face and gives a known starting picture for the
  // later comparison.
  panel->SetWidth(101);   // face: the gradient
  const TKestoPixel face = Shown().GetPixel(50, 25);
  // If the face were red at this point, a held panel and a painted one could not be told apart
  // below.
  ASSERT_NE(face, ColorToKestoPixel(clRed));

  rebuilds = 0;
  panel->BeginUpdate();
  panel->SetCaptionShadowRadius(5);
  panel->SetCaptionShadow(true);
  EXPECT_EQ(rebuilds, 0);
  panel->EndUpdate();
  // Two held changes give one rebuild, at the closing call.
  EXPECT_EQ(rebuilds, 1);

  rebuilds = 0;
  panel->BeginUpdate();
  panel->BeginUpdate();
  // Brackets nest: two begins and one end leave the count at 1, so the offset change that follows
  // is still held.
  panel->EndUpdate();
  panel->SetCaptionOffsetX(4);
  EXPECT_EQ(rebuilds, 0);
  EXPECT_EQ(panel->UpdateCount(), 1);
  panel->Invalidate();
  EXPECT_EQ(Shown().GetPixel(50, 25), ColorToKestoPixel(clRed)); // not painted
  panel->EndUpdate();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(Shown().GetPixel(50, 25), face);
  // Unmatched calls leave the count at 0, yet each one rebuilds: 1 from the matched end plus 2
  // here makes 3.
  panel->EndUpdate();
  panel->EndUpdate();
  EXPECT_EQ(rebuilds, 3);
  EXPECT_EQ(panel->UpdateCount(), 0);
}

TEST_F(Panel, DisabledCaptionIsEngraved) {
  Flat(*panel, "I I");
  // The grey does not rebuild by itself; the font change on the next line brings it into the face.
  panel->SetColor(clGray);
  panel->Font().SetHeight(64);
  panel->SetBounds(10, 10, 160, 80);
  const TKestoPixel bg = ColorToKestoPixel(clGray);
  // A copy, because disabling the panel rebuilds the bitmap and the enabled picture is needed for
  // comparison.
  const TKestoBitmap enabled = panel->Bitmap();
  panel->SetEnabled(false);
  const TKestoBitmap& disabled = panel->Bitmap();
  const TRect area = disabled.BoundsRect();
  EXPECT_GT(CountPixels(enabled, area, ColorToKestoPixel(clRed)), 20);
  EXPECT_EQ(CountPixels(disabled, area, ColorToKestoPixel(clRed)), 0);
  // The light copy shows below and right of the strokes (up to white at 160 over the face), the dark
  // one on them; where both lie the dark one is on top.
  int light = 0, dark = 0, lighter = 0;
  for (int y = 0; y < disabled.Height(); ++y)
    for (int x = 0; x < disabled.Width(); ++x) {
      const TKestoPixel p = disabled.GetPixel(x, y);
      // Equal channels show that none of the red font colour is left, and they let the red channel
      // alone stand for brightness below.
      ASSERT_EQ(p.red, p.green);
      // The limits sit between the expected greys. Over the face's 128, white at 160 gives about
      // 208 and black at 160 about 48. Black over the light copy gives about 77, which still
      // counts as dark.
      light += p.red > 190;
      dark += p.red < 90;
      lighter += p.red > Over(bg, {255, 255, 255, 160}).red;
    }
  EXPECT_GT(light, 20);
  EXPECT_GT(dark, 20);
  // No pixel may be brighter than one full blend of the light copy over the face.
  EXPECT_EQ(lighter, 0);
  // Finds fully covered stroke pixels where the dark copy lies on the bare face, with no light
  // copy under it.
  EXPECT_GT(CountPixels(disabled, area, Over(bg, {0, 0, 0, 160})), 0);
  const TRect lit = InkBox(enabled, area, bg), engraved = InkBox(disabled, area, bg);
  // The dark copy stays where the normal caption was and the light one is moved by one pixel each
  // way, so the inked box grows by 1 at the right and bottom only.
  EXPECT_EQ(engraved, Rect(lit.Left, lit.Top, lit.Right + 1, lit.Bottom + 1));
}

TEST_F(Panel, ShadowOfRadiusZeroIsASharpOffsetCopy) {
  // Reference: the caption alone in the shadow colour, moved by the shadow offset.
  TKestoPanel* reference = NewPanel();
  Flat(*reference, "Ab");
  reference->Font().SetColor(clBlue);
  // The offsets equal the shadow offsets set on the tested panel, so the blue caption lands
  // exactly where its shadow should.
  reference->SetCaptionOffsetX(3);
  reference->SetCaptionOffsetY(2);
  // Serves as a mask: wherever this face is not white, the caption itself covers the shadow and
  // the pixel is not compared.
  TKestoPanel* plain = NewPanel();
  Flat(*plain, "Ab");
  const TKestoPixel white = KestoWhite;

  Flat(*panel, "Ab");
  panel->BeginUpdate();
  panel->SetCaptionShadowColor(clBlue);
  panel->SetCaptionShadowX(3);
  panel->SetCaptionShadowY(2);
  panel->SetCaptionShadowRadius(0);
  panel->SetCaptionShadow(true);
  panel->EndUpdate();
  auto mismatches = [&] {
    int differing = 0, shadowPixels = 0;
    const TKestoBitmap& face = panel->Bitmap();
    for (int y = 0; y < face.Height(); ++y)
      for (int x = 0; x < face.Width(); ++x) {
        if (plain->Bitmap().GetPixel(x, y) != white) continue; // under the caption itself
        // Counts the shadow pixels actually compared, so that a blank reference cannot make the
        // test pass.
        shadowPixels += reference->Bitmap().GetPixel(x, y) != white;
        differing += face.GetPixel(x, y) != reference->Bitmap().GetPixel(x, y);
      }
    EXPECT_GT(shadowPixels, 20);
    return differing;
  };
  EXPECT_EQ(mismatches(), 0);
  panel->SetCaptionShadowRadius(3);
  // A blurred shadow has to differ from the sharp reference, which shows that the comparison can
  // detect a wrong shadow.
  EXPECT_GT(mismatches(), 50);
}

TEST_F(Panel, BackgroundFrameAndPreparedRectangle) {
  // Bevel and border changes do not rebuild by themselves, so the bracket's end is needed to get
  // them into the face.
  panel->BeginUpdate();
  panel->SetBevelOuter(bvRaised);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  panel->SetBevelInner(bvLowered);
  panel->EndUpdate();
  // The frame takes 2 for the outer bevel, 3 for the border and 2 for the inner bevel, 7 on each
  // side: 100 - 7 = 93 and 50 - 7 = 43.
  EXPECT_EQ(lastRect, Rect(7, 7, 93, 43));
  const TKestoBitmap& face = panel->Bitmap();
  // The gradient spans the whole client area, frame included, so the same scanner gives the colour
  // under the bevels.
  auto scanner = panel->Gradient().CreateGradientScanner(panel->ClientRect());
  // Rows 7 and 42 are the first and last inside the prepared rectangle, whose bottom edge 43 is
  // exclusive.
  for (int y : {7, 20, 42}) EXPECT_EQ(face.GetPixel(50, y), scanner->ScanAt(50, y)) << y;
  // A raised bevel is light at the top left and dark at the bottom right.
  EXPECT_EQ(face.GetPixel(0, 0), Over(scanner->ScanAt(0, 0), {255, 255, 255, 180}));
  EXPECT_EQ(face.GetPixel(99, 49), Over(scanner->ScanAt(99, 49), {0, 0, 0, 160}));
  // The inner bevel starts after 2 + 3 pixels, at 5, and ends at 99 - 5 = 94. It is lowered, so
  // dark and light change places.
  EXPECT_EQ(face.GetPixel(5, 5), Over(scanner->ScanAt(5, 5), {0, 0, 0, 160}));
  EXPECT_EQ(face.GetPixel(94, 44), Over(scanner->ScanAt(94, 44), {255, 255, 255, 160}));
  // The face reaches the screen as it is, and painting it builds nothing.
  rebuilds = 0;
  const TKestoBitmap shown = Shown();
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x)
      if (shown.GetPixel(x, y) != face.GetPixel(x, y)) {
        ADD_FAILURE() << x << "," << y;
        // Ends the outer loop as well, so a mismatch is reported once and not for every pixel.
        y = 50;
        break;
      }
  EXPECT_EQ(rebuilds, 0);
}

TEST_F(Panel, ZeroSizeGivesAnEmptyFace) {
  panel->SetBounds(10, 10, 0, 50);
  EXPECT_TRUE(panel->Bitmap().Empty());
  // Nothing is compared here; the paint only has to get through with an empty face.
  Paint();
}

TEST_F(Panel, LoadsFromAWindowFileByClassName) {
  // Each string returned becomes a failure of its own, so the check passes on an empty list.
  for (const std::string& s : TClassRegistry::Global().CheckConstructionValues("TKestoPanel")) ADD_FAILURE() << s;
  const char* text =
      "object frm: TForm\n"
      "  object pnlHeader: TKestoPanel\n"
      "    Left = 0\n"
      "    Height = 40\n"
      "    Top = 0\n"
      "    Width = 200\n"
      "    BackgroundStyle = bpsColor\n"
      "    Caption = 'Header'\n"
      "    CaptionAlignment = taLeftJustify\n"
      "    CaptionLayout = tlBottom\n"
      "    CaptionShadow = True\n"
      "    CaptionShadowColor = clGray\n"
      "    CaptionShadowRadius = 5\n"
      "    Gradient.StartColor = clRed\n"
      "    Gradient.Point2XPercent = 100\n"
      "  end\n"
      "  object pnlPlain: TKestoPanel\n"
      "    Left = 0\n"
      "    Height = 30\n"
      "    Top = 50\n"
      "    Width = 80\n"
      "    Caption = 'Plain'\n"
      "  end\n"
      "end\n";
  TForm* loaded = nullptr;
  Application.CreateForm(loaded);
  // Loaded without bindings into a plain TForm, so the panels are looked up by their object names.
  LoadFormFile(*loaded, text, "header.lfm");
  auto* p = dynamic_cast<TKestoPanel*>(loaded->FindComponent("pnlHeader"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->BoundsRect(), Rect(0, 0, 200, 40));
  EXPECT_EQ(p->BackgroundStyle(), bpsColor);
  EXPECT_EQ(p->CaptionAlignment(), taLeftJustify);
  EXPECT_EQ(p->CaptionLayout(), tlBottom);
  EXPECT_TRUE(p->CaptionShadow());
  EXPECT_EQ(p->CaptionShadowColor(), clGray);
  EXPECT_EQ(p->CaptionShadowRadius(), 5);
  EXPECT_EQ(p->Gradient().StartColor(), clRed);
  // The text sets only the start colour, so the end colour must still be the gradient's default.
  EXPECT_EQ(p->Gradient().EndColor(), TKestoGradient::DefaultEndColor);
  EXPECT_FLOAT_EQ(p->Gradient().Point2XPercent(), 100.f);
  EXPECT_EQ(p->Bitmap().Width(), 200);
  // Bounds alone, which loading applies without a resize, still give a face.
  auto* plain = dynamic_cast<TKestoPanel*>(loaded->FindComponent("pnlPlain"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Bitmap().Width(), 80);
  EXPECT_EQ(plain->Bitmap().Height(), 30);

  // Written back, only what differs from the stored-value defaults is kept, and it reads back the same.
  const std::string saved = SaveFormFile(*loaded);
  // The radius is searched with its value because pnlHeader rightly writes "CaptionShadowRadius =
  // 5"; only the default 3 must be missing.
  for (const char* absent : {"CaptionOffsetX", "CaptionShadowX", "CaptionShadowRadius = 3", "BevelOuter"})
    EXPECT_EQ(saved.find(absent), std::string::npos) << absent;
  TForm* again = nullptr;
  Application.CreateForm(again);
  LoadFormFile(*again, saved, "header2.lfm");
  auto* q = dynamic_cast<TKestoPanel*>(again->FindComponent("pnlHeader"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->CaptionLayout(), tlBottom);
  EXPECT_EQ(q->CaptionShadowRadius(), 5);
  EXPECT_EQ(q->Gradient().StartColor(), clRed);
  EXPECT_EQ(SaveFormFile(*again), saved);
}

TEST_F(Panel, SampleGradientPanelsWithShadowedCaptions) {
  // The fixture's own panel sits at (10, 10) and would otherwise appear among the samples.
  panel->SetVisible(false);
  form->SetColor(TColor(0x00E8E8E8));
  struct Look {
    TColor start, end;
    TGradientType type;
    bool shadow;
    int radius;
    bool enabled;
    const char* caption;
  };
  const Look looks[] = {
      {TColor(0x00FFD8A0), TColor(0x00A04010), gtLinear, true, 3, true, "Shadowed caption"},
      {TColor(0x0080F0FF), TColor(0x000060C0), gtRadial, true, 0, true, "Sharp shadow"},
      {TColor(0x00F0F0F0), TColor(0x00909090), gtLinear, false, 3, false, "Engraved (disabled)"},
  };
  int y = 8;
  for (const Look& l : looks) {
    auto* p = new TKestoPanel(form);
    p->SetParent(form);
    p->BeginUpdate();
    p->SetBounds(10, y, 300, 56);
    p->Gradient().SetStartColor(l.start);
    p->Gradient().SetEndColor(l.end);
    p->Gradient().SetGradientType(l.type);
    // The radial gradient starts at the panel's centre, 50 by 50 percent, with its second point at
    // 100 percent across.
    if (l.type == gtRadial) {
      p->Gradient().SetPoint1XPercent(50);
      p->Gradient().SetPoint1YPercent(50);
      p->Gradient().SetPoint2XPercent(100);
    }
    p->SetBevelInner(bvLowered);
    p->SetBorderWidth(2);
    p->Font().SetHeight(26);
    p->Font().SetColor(clWhite);
    p->SetCaption(l.caption);
    p->SetCaptionShadow(l.shadow);
    p->SetCaptionShadowRadius(l.radius);
    p->SetCaptionShadowX(2);
    p->SetCaptionShadowY(2);
    p->SetEnabled(l.enabled);
    p->EndUpdate();
    // Each panel is 56 high, so a step of 62 leaves a gap of 6: the tops are at 8, 70 and 132.
    y += 62;
  }
  // Writes a picture for viewing; no pixel is checked in this test.
  Paint().SaveToFile(Out("panel_gradient_shadow.png"));
}

} // namespace
} // namespace kesto
