// The graphic control: a lazily rebuilt semi-transparent face blended over whatever lies behind it.
#include <functional>

#include "kestobitmap/gradient.h"
#include "pack/KestoGraphicControl.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using namespace surfacetest;

// Checks a control that keeps its drawn face in a bitmap and blends it over its surroundings when
// painted. The fixture puts one control at (20, 20) on a form and counts how often its face is
// redrawn. Tests change a property, paint, and then look at either the kept face or the form's
// surface, where face pixel (x, y) appears at (x + 20, y + 20).
struct GraphicControl : SurfaceFixture {
  TKestoGraphicControl* gc{nullptr};
  int redraws{0};

  void SetUp() override {
    SurfaceFixture::SetUp();
    // The loading test finds the class by its name, so the class has to be registered before that
    // test runs.
    RegisterKestoGraphicControl();
    gc = new TKestoGraphicControl(form);
    gc->SetParent(form);
    gc->SetBounds(20, 20, 100, 40);
    gc->OnRedraw = [this](TObject*, TKestoBitmap&) { ++redraws; };
  }
};

TEST_F(GraphicControl, NewControlIsAHalfWhiteFillWithARaisedBevelAndACentredBlackCaption) {
  EXPECT_EQ(gc->Color(), clWhite);
  EXPECT_EQ(gc->ColorOpacity(), 128);
  EXPECT_EQ(gc->BevelOuter(), bvRaised);
  EXPECT_EQ(gc->BevelInner(), bvNone);
  EXPECT_EQ(gc->BevelWidth(), 1);
  EXPECT_EQ(gc->BorderWidth(), 0);
  EXPECT_EQ(gc->Alignment(), taCenter);
  gc->Font().SetHeight(20);
  gc->SetCaption("Hi");
  const TKestoBitmap& shown = Paint();
  const TKestoBitmap& face = gc->Bitmap();
  const TKestoPixel half{255, 255, 255, 128};
  EXPECT_EQ(face.GetPixel(10, 5), half);
  EXPECT_EQ(face.GetPixel(0, 0), Over(half, {255, 255, 255, 200}));
  EXPECT_EQ(face.GetPixel(99, 39), Over(half, {0, 0, 0, 160}));
  EXPECT_EQ(shown.GetPixel(119, 59), Over(KestoWhite, Over(half, {0, 0, 0, 160})));
  EXPECT_EQ(shown.GetPixel(30, 25), KestoWhite);
  // The caption: black, centred both ways in the frame's interior (1, 1)-(99, 39).
  const TRect ink = InkBox(face, Rect(1, 1, 99, 39), half);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GT(CountPixels(face, ink, KestoBlack), 10);
  EXPECT_LE(std::abs((ink.Left - 1) - (99 - ink.Right)), 2);
  // Vertical slack is wider because the line height also holds room for descenders, which this
  // caption lacks.
  EXPECT_LE(std::abs((ink.Top - 1) - (39 - ink.Bottom)), 5);
}

TEST_F(GraphicControl, WhatDiscardsTheFaceAndWhatOnlyCopiesIt) {
  struct Case {
    const char* what;
    std::function<void(TKestoGraphicControl&)> act;
    bool discards;
  };
  // The order matters: the loop restores only the bounds and the caption, so a case that sets the
  // same value comes before the one that changes that property. Setting opacity 128 after the case
  // that leaves it at 40 would count as a change.
  const Case cases[] = {
      {"invalidate", [](TKestoGraphicControl& g) { g.Invalidate(); }, false},
      {"same opacity", [](TKestoGraphicControl& g) { g.SetColorOpacity(128); }, false},
      {"new opacity", [](TKestoGraphicControl& g) { g.SetColorOpacity(40); }, true},
      {"same outer bevel", [](TKestoGraphicControl& g) { g.SetBevelOuter(bvRaised); }, false},
      {"new outer bevel", [](TKestoGraphicControl& g) { g.SetBevelOuter(bvLowered); }, true},
      {"new inner bevel", [](TKestoGraphicControl& g) { g.SetBevelInner(bvRaised); }, true},
      {"new bevel width", [](TKestoGraphicControl& g) { g.SetBevelWidth(2); }, true},
      {"new border", [](TKestoGraphicControl& g) { g.SetBorderWidth(1); }, true},
      {"same alignment", [](TKestoGraphicControl& g) { g.SetAlignment(taCenter); }, false},
      {"new alignment", [](TKestoGraphicControl& g) { g.SetAlignment(taLeftJustify); }, true},
      {"same colour", [](TKestoGraphicControl& g) { g.SetColor(clWhite); }, false},
      {"new colour", [](TKestoGraphicControl& g) { g.SetColor(clNavy); }, true},
      {"disabled", [](TKestoGraphicControl& g) { g.SetEnabled(false); }, true},
      {"caption", [](TKestoGraphicControl& g) { g.SetCaption("new"); }, true},
      {"same caption", [](TKestoGraphicControl& g) { g.SetCaption(""); }, false},
      {"font", [](TKestoGraphicControl& g) { g.Font().SetHeight(30); }, false},
      {"moved only", [](TKestoGraphicControl& g) { g.SetTop(30); }, false},
      {"resized", [](TKestoGraphicControl& g) { g.SetBounds(20, 20, 60, 30); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Bounds and caption go back first, as either may discard the face. The reset and the paint
    // then give a fresh face, and only after that does the count start at 0.
    gc->SetBounds(20, 20, 100, 40);
    gc->SetCaption("");
    gc->ResetBitmap();
    Paint();
    redraws = 0;
    k.act(*gc);
    // Read before painting: the setter itself drops the bitmap, and the rebuild waits for the next
    // paint.
    EXPECT_EQ(gc->Bitmap().Empty(), k.discards);
    Paint();
    // The second paint shows that a rebuilt face is reused, as the count stays at 1.
    Paint();
    EXPECT_EQ(redraws, k.discards ? 1 : 0);
    EXPECT_EQ(gc->Bitmap().Width(), gc->Width());
  }
}

TEST_F(GraphicControl, OnPaintDrawingIsCoveredWhereTheFaceIsOpaque) {
  // The handler paints the control's area red and the face goes over it, so opacity 0 leaves red,
  // 255 leaves navy and 100 mixes them.
  gc->OnPaint = [this](TObject*) {
    gc->Canvas().Brush().SetColor(clRed);
    gc->Canvas().FillRect(gc->ClientRect());
  };
  struct Case {
    uint8_t opacity;
    TKestoPixel shown;
  } cases[] = {
      {255, ColorToKestoPixel(clNavy)},
      {0, ColorToKestoPixel(clRed)},
      {100, Over(ColorToKestoPixel(clRed), ColorToKestoPixel(clNavy, 100))},
  };
  gc->SetColor(clNavy);
  for (const Case& k : cases) {
    // The cast prints a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(int(k.opacity));
    gc->SetColorOpacity(k.opacity);
    EXPECT_EQ(Paint().GetPixel(70, 40), k.shown);
  }
}

TEST_F(GraphicControl, BlendsOverAColouredParent) {
  form->SetColor(TColor(0x00206020));
  gc->SetColor(TColor(0x00F0C080));
  gc->SetColorOpacity(90);
  EXPECT_EQ(Paint().GetPixel(70, 40),
            Over(ColorToKestoPixel(TColor(0x00206020)), ColorToKestoPixel(TColor(0x00F0C080), 90)));
}

TEST_F(GraphicControl, DisabledCaptionIsStruckThrough) {
  // Without a bevel and at full opacity the face is plain white apart from the caption, so a pixel
  // that is not white belongs to the letters or the line through them.
  gc->SetBevelOuter(bvNone);
  gc->SetColorOpacity(255);
  gc->Font().SetHeight(24);
  gc->SetCaption("i i i");
  auto longestRun = [this] {
    // Changing Enabled discards the face, so it has to be painted before it is read.
    Paint();
    const TKestoBitmap& f = gc->Bitmap();
    int best = 0;
    for (int y = 0; y < f.Height(); ++y) {
      int run = 0;
      for (int x = 0; x < f.Width(); ++x) {
        // A white pixel ends the run: dark, dark, white, dark counts 1, 2, 0, 1 and leaves best at
        // 2. Separate thin letters give short runs, while a line through the caption joins them.
        run = f.GetPixel(x, y) != KestoWhite ? run + 1 : 0;
        best = std::max(best, run);
      }
    }
    return best;
  };
  const int plain = longestRun();
  gc->SetEnabled(false);
  const int struck = longestRun();
  EXPECT_GT(struck, 2 * plain);
  gc->SetEnabled(true);
  EXPECT_EQ(longestRun(), plain);
}

TEST_F(GraphicControl, LoadsFromAWindowFileByClassName) {
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TKestoGraphicControl").empty());
  const char* text =
      "object frm: TForm\n"
      "  object gcGlass: TKestoGraphicControl\n"
      "    Left = 8\n"
      "    Height = 30\n"
      "    Top = 9\n"
      "    Width = 70\n"
      "    Alignment = taRightJustify\n"
      "    BevelOuter = bvLowered\n"
      "    Caption = 'Glass'\n"
      "    Color = clYellow\n"
      "    ColorOpacity = 200\n"
      "  end\n"
      "end\n";
  TForm* loaded = nullptr;
  Application.CreateForm(loaded);
  LoadFormFile(*loaded, text, "glass.lfm");
  auto* g = dynamic_cast<TKestoGraphicControl*>(loaded->FindComponent("gcGlass"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Parent(), loaded);
  EXPECT_EQ(g->BoundsRect(), Rect(8, 9, 78, 39));
  EXPECT_EQ(g->Alignment(), taRightJustify);
  EXPECT_EQ(g->BevelOuter(), bvLowered);
  EXPECT_EQ(g->ColorOpacity(), 200);
  EXPECT_EQ(g->Color(), clYellow);
  EXPECT_EQ(g->Caption(), "Glass");
}

TEST_F(GraphicControl, SampleGlassOverAColouredParent) {
  // The fixture's own control would otherwise show among the samples.
  gc->SetVisible(false);
  auto* back = new TKestoVirtualScreen(form);
  back->SetParent(form);
  back->SetAlign(alClient);
  back->OnRedraw = [](TObject*, TKestoBitmap& b) {
    GradientFill(b, b.BoundsRect(), KestoRGBA(250, 120, 30), KestoRGBA(30, 90, 200), gtLinear, {0, 0},
                 {float(b.Width()), float(b.Height())});
    // White stripes 8 wide repeat at steps of 24 pixels, so a pane 68 wide has at least two of
    // them behind it to show through.
    for (int x = 0; x < b.Width(); x += 24)
      b.FillRect(Rect(x, 0, x + 8, b.Height()), KestoRGBA(255, 255, 255, 90), dmDrawWithTransparency);
  };
  struct Look {
    TColor color;
    uint8_t opacity;
    TPanelBevel outer;
    const char* caption;
    bool enabled;
  };
  const Look looks[] = {{clWhite, 128, bvRaised, "Glass 128", true},
                        {clBlack, 80, bvLowered, "Smoke 80", true},
                        {TColor(0x0000C0FF), 200, bvRaised, "Amber 200", true},
                        {clWhite, 60, bvNone, "Off", false}};
  int x = 12;
  for (const Look& l : looks) {
    auto* g = new TKestoGraphicControl(form);
    g->SetParent(back);
    // x runs 12, 88, 164, 240, leaving gaps of 8, and x % 3 is 0, 1, 2, 0, so the tops are 40, 50,
    // 60, 40.
    g->SetBounds(x, 40 + (x % 3) * 10, 68, 90);
    g->SetColor(l.color);
    g->SetColorOpacity(l.opacity);
    g->SetBevelOuter(l.outer);
    g->Font().SetHeight(15);
    g->SetCaption(l.caption);
    g->SetEnabled(l.enabled);
    x += 76;
  }
  // Nothing is compared here; the picture is for looking at.
  Paint().SaveToFile(Out("graphic_control_glass.png"));
}

} // namespace
} // namespace kesto
