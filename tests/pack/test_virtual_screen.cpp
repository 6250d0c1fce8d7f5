// The virtual screen: when its cached face is discarded, rebuilt or only copied, and what the face holds.
#include <functional>

#include "pack/KestoVirtualScreen.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using namespace surfacetest;

// Exposes the protected resize step.
class TProbeScreen : public TKestoVirtualScreen {
public:
  using TKestoVirtualScreen::ResizeBitmap;
  using TKestoVirtualScreen::TKestoVirtualScreen;
};

// Each test gets a screen owned by and parented to the form at (10, 10), 100 x 50, so face pixel
// (x, y) appears on the form at (10 + x, 10 + y). Face() paints the form first and then cuts the
// screen's rectangle out, so it also builds a discarded face.
struct VirtualScreen : SurfaceFixture {
  TProbeScreen* vs{nullptr};
  // Counts OnRedraw calls, which stand for rebuilds of the face. A test that installs its own
  // handler has to count for itself.
  int redraws{0};

  void SetUp() override {
    SurfaceFixture::SetUp();
    // The window file test finds the class by name, so it has to be registered before any loading.
    RegisterKestoVirtualScreen();
    vs = new TProbeScreen(form);
    vs->SetParent(form);
    vs->SetBounds(10, 10, 100, 50);
    vs->OnRedraw = [this](TObject*, TKestoBitmap&) { ++redraws; };
  }
  // The face as it shows on the form.
  TKestoBitmap Face() { return Paint().GetPart(vs->BoundsRect(), false); }
};

const TKestoPixel kWhite = KestoWhite;
const TKestoPixel kGray = ColorToKestoPixel(clGray);

TEST_F(VirtualScreen, StartsWhiteFramelessAndEmpty) {
  EXPECT_EQ(vs->Color(), clWhite);
  EXPECT_EQ(vs->BevelOuter(), bvNone);
  EXPECT_EQ(vs->BevelInner(), bvNone);
  EXPECT_EQ(vs->BevelWidth(), 1);
  EXPECT_EQ(vs->BorderWidth(), 0);
  EXPECT_EQ(vs->Alignment(), taLeftJustify);
  // Nothing is built by construction, sizing or assigning the handler: the face stays empty until
  // the first paint.
  EXPECT_TRUE(vs->Bitmap().Empty());
  EXPECT_EQ(redraws, 0);
  // The panel's own frame is out of play: a filling child gets the whole client area.
  auto* child = new TKestoVirtualScreen(form);
  child->SetParent(vs);
  child->SetAlign(alClient);
  // Set after the child was aligned, so a later frame change must not shrink it either. Bevel 1
  // plus border 4 would otherwise inset it to (5, 5, 95, 45).
  vs->SetBevelOuter(bvRaised);
  vs->SetBorderWidth(4);
  EXPECT_EQ(child->BoundsRect(), Rect(0, 0, 100, 50));
}

// Each row starts from a freshly built face, applies one change, looks at the cache before any
// paint, and then counts the rebuilds over two paints.
TEST_F(VirtualScreen, WhatDiscardsTheFaceAndWhatOnlyCopiesIt) {
  struct Case {
    const char* what;
    std::function<void(TProbeScreen&)> act;
    // True when the change must empty the face at once, not merely mark it for the next paint.
    bool discards;
  };
  // Row order matters. Only the bounds are restored between rows, so each "same" row must precede
  // the "new" row that moves its property off the starting value: bevel width 1 is a no-op only
  // until a later row sets 3.
  const Case cases[] = {
      {"invalidate", [](TProbeScreen& v) { v.Invalidate(); }, false},
      {"same bevel width", [](TProbeScreen& v) { v.SetBevelWidth(1); }, false},
      {"new bevel width", [](TProbeScreen& v) { v.SetBevelWidth(3); }, true},
      {"same outer bevel", [](TProbeScreen& v) { v.SetBevelOuter(bvNone); }, false},
      {"new outer bevel", [](TProbeScreen& v) { v.SetBevelOuter(bvRaised); }, true},
      {"new inner bevel", [](TProbeScreen& v) { v.SetBevelInner(bvLowered); }, true},
      {"same border", [](TProbeScreen& v) { v.SetBorderWidth(0); }, false},
      {"new border", [](TProbeScreen& v) { v.SetBorderWidth(2); }, true},
      {"same alignment", [](TProbeScreen& v) { v.SetAlignment(taLeftJustify); }, false},
      {"new alignment", [](TProbeScreen& v) { v.SetAlignment(taCenter); }, true},
      {"same colour", [](TProbeScreen& v) { v.SetColor(clWhite); }, false},
      {"new colour", [](TProbeScreen& v) { v.SetColor(clRed); }, true},
      {"same enabled", [](TProbeScreen& v) { v.SetEnabled(true); }, false},
      {"disabled", [](TProbeScreen& v) { v.SetEnabled(false); }, true},
      {"caption", [](TProbeScreen& v) { v.SetCaption("new"); }, false},
      {"font", [](TProbeScreen& v) { v.Font().SetHeight(30); }, false},
      {"moved only", [](TProbeScreen& v) { v.SetLeft(40); }, false},
      {"wider only", [](TProbeScreen& v) { v.SetWidth(120); }, true},
      {"resized", [](TProbeScreen& v) { v.SetBounds(10, 10, 80, 40); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Undoes the move or resize of the previous row. The reset and the paint then guarantee a full
    // face, and the counter is cleared only afterwards so that this build isn't counted.
    vs->SetBounds(10, 10, 100, 50);
    vs->ResetBitmap();
    Paint();
    redraws = 0;
    k.act(*vs);
    // Caption and font changes keep the old face, so a new text shows only once something else
    // discards it.
    EXPECT_EQ(vs->Bitmap().Empty(), k.discards);
    Paint();
    // The second paint tells a cached face from one rebuilt at every paint: a discard must cost
    // exactly one redraw over both.
    Paint();
    EXPECT_EQ(redraws, k.discards ? 1 : 0);
    // The rebuilt face must follow the new size, for example 120 x 50 after "wider only".
    EXPECT_EQ(vs->Bitmap().Width(), vs->Width());
    EXPECT_EQ(vs->Bitmap().Height(), vs->Height());
  }
}

TEST_F(VirtualScreen, RepaintsWithoutADiscardNeverRedraw) {
  Paint();
  ASSERT_EQ(redraws, 1);
  for (int i = 0; i < 5; ++i) {
    // Both the screen and its form are marked dirty, so the screen really has to be shown again in
    // each round.
    vs->Invalidate();
    form->Invalidate();
    Paint();
  }
  EXPECT_EQ(redraws, 1);
  // Guards the count above: one paint plus five in the loop must have happened, so a single redraw
  // means the face was reused.
  EXPECT_GT(form->PaintCount(), 5);
}

TEST_F(VirtualScreen, ResizeBitmapNeedsBothDimensionsToDiffer) {
  Paint();
  ASSERT_EQ(redraws, 1);
  // The face is 100 x 50. Each of these calls changes one dimension only and is ignored, although
  // SetWidth alone does discard the face.
  vs->ResizeBitmap(100, 70);
  vs->ResizeBitmap(90, 50);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(vs->Bitmap().Width(), 100);
  // Both dimensions differ now, and the rebuild happens inside the call: the count rises with no
  // Paint() between, and the face takes the requested size, not the control's.
  vs->ResizeBitmap(90, 70);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(vs->Bitmap().Width(), 90);
  EXPECT_EQ(vs->Bitmap().Height(), 70);
}

TEST_F(VirtualScreen, ZeroSizeStaysEmptyAndDrawsNothing) {
  // One zero dimension is enough: the height is still 50, yet no face is built and the handler
  // isn't called.
  vs->SetBounds(10, 10, 0, 50);
  Paint();
  EXPECT_TRUE(vs->Bitmap().Empty());
  EXPECT_EQ(redraws, 0);
}

TEST_F(VirtualScreen, CaptionRectangleLiesInsideBevelsAndBorder) {
  struct Case {
    TPanelBevel outer, inner;
    int bevelWidth, borderWidth;
    TRect rect;
  };
  // The inset is the border width plus the bevel width once for each bevel that isn't bvNone. The
  // first row gives 2 + 3 + 2 = 7, hence (7, 7, 93, 43). bvSpace takes up room like a drawn bevel
  // (4 + 1 = 5), and a negative width counts as 0, so -2 leaves just the border of 1.
  const Case cases[] = {
      {bvRaised, bvLowered, 2, 3, Rect(7, 7, 93, 43)}, {bvRaised, bvLowered, 0, 3, Rect(3, 3, 97, 47)},
      {bvNone, bvNone, 5, 0, Rect(0, 0, 100, 50)},     {bvSpace, bvNone, 4, 1, Rect(5, 5, 95, 45)},
      {bvNone, bvRaised, 1, 0, Rect(1, 1, 99, 49)},    {bvRaised, bvRaised, -2, 1, Rect(1, 1, 99, 49)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.outer) << int(k.inner) << k.bevelWidth << k.borderWidth);
    // All four properties are set in each row, so nothing carries over. The rectangle is read
    // without a paint, so it can't depend on the face having been built.
    vs->SetBevelOuter(k.outer);
    vs->SetBevelInner(k.inner);
    vs->SetBevelWidth(k.bevelWidth);
    vs->SetBorderWidth(k.borderWidth);
    EXPECT_EQ(vs->CaptionRect(), k.rect);
  }
}

TEST_F(VirtualScreen, CaptionStartsAtTheTopLeftOfItsRectangle) {
  vs->SetBevelOuter(bvRaised);
  vs->SetBevelWidth(2);
  vs->SetBorderWidth(3);
  vs->SetBevelInner(bvLowered);
  vs->SetColor(clBlack);
  vs->Font().SetHeight(20);
  vs->SetCaption("H");
  const TKestoBitmap face = Face();
  // The search is limited to the caption rectangle because bevel pixels would count as ink too.
  const TRect ink = InkBox(face, Rect(7, 7, 93, 43), KestoBlack);
  // Without this check an empty box could satisfy some of the bounds below by accident.
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GE(ink.Left, 7);
  EXPECT_LE(ink.Left, 10);
  EXPECT_GE(ink.Top, 7);
  // The slack allows for blank space around the glyph but still rules out vertical centring: a 20
  // pixel line centred in the 36 rows would begin at 7 + 8 = 15.
  EXPECT_LE(ink.Top, 14);
  vs->SetAlignment(taRightJustify);
  const TRect right = InkBox(Face(), Rect(7, 7, 93, 43), KestoBlack);
  EXPECT_LE(right.Right, 93);
  EXPECT_GE(right.Right, 90);
  // Alignment moves the text sideways only.
  EXPECT_EQ(right.Top, ink.Top);
}

TEST_F(VirtualScreen, BevelsBlendTheirColoursOverTheFill) {
  // On a mid grey both the white and the black blend differ from the fill; on white or black one
  // of them would vanish.
  vs->SetColor(clGray);
  vs->SetBevelOuter(bvRaised);
  vs->SetBevelWidth(2);
  vs->SetBorderWidth(3);
  vs->SetBevelInner(bvLowered);
  // The outer light edge is stronger (alpha 200) than the inner one (160), while both shadows use
  // 160. Comparing with a single blend also shows that no pixel is covered twice.
  const TKestoPixel outerLight = Over(kGray, {255, 255, 255, 200});
  const TKestoPixel outerShadow = Over(kGray, {0, 0, 0, 160});
  const TKestoPixel innerLight = Over(kGray, {255, 255, 255, 160});
  const TKestoPixel innerShadow = Over(kGray, {0, 0, 0, 160});
  const TKestoBitmap face = Face();
  // The outer bevel takes pixels 0 and 1, the border gap 2 to 4, and the inner bevel 5 and 6,
  // mirrored from the far edges. A raised bevel is light at the top left and a lowered one is dark
  // there. At the two corners where the outer sides meet, (99, 0) and (0, 49), the shadow wins.
  struct Probe {
    int x, y;
    TKestoPixel want;
  } probes[] = {
      {0, 0, outerLight},   {1, 1, outerLight},   {50, 0, outerLight},   {0, 25, outerLight},
      {99, 0, outerShadow}, {0, 49, outerShadow}, {99, 49, outerShadow}, {98, 25, outerShadow},
      {2, 2, kGray},        {4, 25, kGray}, // the border gap
      {5, 5, innerShadow},  {50, 6, innerShadow}, {94, 44, innerLight},  {50, 42, kGray},
      {50, 43, innerLight}, {92, 42, kGray},      {50, 44, innerLight},  {50, 25, kGray},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(face.GetPixel(p.x, p.y), p.want);
  }
}

TEST_F(VirtualScreen, BevelWidthZeroDrawsNoFrame) {
  vs->SetColor(clGray);
  vs->SetBevelOuter(bvRaised);
  vs->SetBevelInner(bvLowered);
  // Both bevels stay switched on, so the width alone suppresses the frame. The border of 3 is
  // spacing and paints nothing itself.
  vs->SetBevelWidth(0);
  vs->SetBorderWidth(3);
  EXPECT_EQ(CountPixels(Face(), Rect(0, 0, 100, 50), kGray), 100 * 50);
}

TEST_F(VirtualScreen, CaptionTakesTheInvertedFillColour) {
  // The ink is the fill with its 24 colour bits flipped: 0x123456 becomes 0xEDCBA9. A system
  // colour such as clBtnFace must be resolved to RGB before the flip.
  struct Case {
    TColor fill;
    TKestoPixel ink;
  } cases[] = {
      {clWhite, KestoBlack},
      {clBlack, KestoWhite},
      {TColor(0x00123456), ColorToKestoPixel(TColor(0x00EDCBA9))},
      {clBtnFace, ColorToKestoPixel(ColorToRGB(clBtnFace) ^ 0x00FFFFFF)},
  };
  // Tall, thick stems give enough fully covered pixels to match the ink exactly; smoothed edge
  // pixels are blends and don't count.
  vs->Font().SetHeight(40);
  vs->Font().SetColor(clRed); // not what the caption uses
  vs->SetCaption("IIII");
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.fill);
    // The first case sets the colour the screen already has, which discards nothing, but no face
    // exists yet, so the caption and font still get in.
    vs->SetColor(k.fill);
    const TKestoBitmap face = Face();
    EXPECT_GT(CountPixels(face, Rect(0, 0, 100, 50), k.ink), 40);
    EXPECT_EQ(CountPixels(face, Rect(0, 0, 100, 50), ColorToKestoPixel(clRed)), 0);
  }
}

// Rows of the face whose ink spans at least `share` of the ink box's width without a gap.
int SolidInkRows(const TKestoBitmap& face, TKestoPixel background, double share) {
  const TRect box = InkBox(face, face.BoundsRect(), background);
  int rows = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    int run = 0, best = 0;
    for (int x = box.Left; x < box.Right; ++x) {
      // A background pixel ends the run, so only unbroken ink counts.
      run = face.GetPixel(x, y) != background ? run + 1 : 0;
      best = std::max(best, run);
    }
    // Adds 1 for a row that qualifies: with a box 50 wide and a share of 0.9, the run must reach
    // 45 pixels.
    rows += best >= share * box.Width();
  }
  return rows;
}

TEST_F(VirtualScreen, DisabledCaptionIsStruckThroughAndFontStylesAreDropped) {
  vs->Font().SetHeight(28);
  // The gaps between the letters keep any row of plain text from being solid, so a solid row can
  // only be a line drawn through it.
  vs->SetCaption("i i i i");
  const TKestoBitmap plain = Face();
  EXPECT_EQ(SolidInkRows(plain, kWhite, 0.9), 0);
  vs->Font().SetStyle(fsBold | fsItalic | fsUnderline);
  // A font change doesn't discard the face. Without the reset the old copy would be compared with
  // itself and the check would prove nothing.
  vs->ResetBitmap();
  EXPECT_TRUE(SamePixels(Face(), plain)); // enabled: no style at all
  // Changing the enabled state discards the face by itself, so no reset is needed here or below.
  vs->SetEnabled(false);
  EXPECT_GE(SolidInkRows(Face(), kWhite, 0.9), 1);
  vs->SetEnabled(true);
  EXPECT_TRUE(SamePixels(Face(), plain));
}

TEST_F(VirtualScreen, RepaintBitmapBeforeTheFirstPaintLeavesTheBuildToThatPaint) {
  auto* loose = new TKestoVirtualScreen(form); // not on the form: never painted
  int looseRedraws = 0;
  loose->OnRedraw = [&](TObject*, TKestoBitmap&) { ++looseRedraws; };
  loose->RepaintBitmap();
  EXPECT_EQ(looseRedraws, 0);
  EXPECT_TRUE(loose->Bitmap().Empty());

  // The count must be 1, not 2: building the face and then painting it again would redraw twice.
  vs->RepaintBitmap(); // repaints at once: that paint builds the face, once
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(vs->Bitmap().Width(), 100);
}

TEST_F(VirtualScreen, RepaintBitmapRedrawsNowAndShowsItWithoutWaiting) {
  // Captured by reference, so the colour found on screen tells which build is being shown.
  TKestoPixel mark = KestoRGBA(0, 0, 255);
  vs->OnRedraw = [&](TObject*, TKestoBitmap& b) {
    ++redraws;
    b.SetPixel(3, 3, mark);
  };
  Paint();
  mark = KestoRGBA(0, 255, 0);
  vs->RepaintBitmap();
  EXPECT_EQ(redraws, 2);
  // The form's buffer is read with no Paint() in between. Face pixel (3, 3) lands at 10 + 3 = 13.
  EXPECT_EQ(form->BackBuffer().GetPixel(13, 13), mark);
}

TEST_F(VirtualScreen, FaceIsCopiedOpaqueAndTheBackgroundIsNeverErased) {
  vs->OnRedraw = [](TObject*, TKestoBitmap& b) {
    // Blending would let the form show through alphas 0 and 99. A plain copy keeps the colours and
    // makes them opaque.
    b.SetPixel(0, 0, TKestoPixel{10, 20, 30, 0});
    b.SetPixel(1, 0, TKestoPixel{10, 20, 30, 99});
  };
  const TKestoBitmap& shown = Paint();
  EXPECT_EQ(shown.GetPixel(10, 10), (TKestoPixel{10, 20, 30, 255}));
  EXPECT_EQ(shown.GetPixel(11, 10), (TKestoPixel{10, 20, 30, 255}));

  TKestoBitmap buffer(20, 20, KestoRGBA(1, 2, 3));
  TEraseBackgroundArgs args{&buffer, Point(0, 0), buffer.BoundsRect()};
  // The result 1 reports the erase as handled, while all 20 x 20 = 400 pixels keep their colour.
  EXPECT_EQ(vs->Perform(WM_ERASEBKGND, 0, reinterpret_cast<intptr_t>(&args)), 1);
  EXPECT_EQ(CountPixels(buffer, buffer.BoundsRect(), KestoRGBA(1, 2, 3)), 400);
}

TEST_F(VirtualScreen, DoubleBufferedFollowsTheChildCount) {
  Paint();
  EXPECT_FALSE(vs->DoubleBuffered());
  auto* child = new TKestoVirtualScreen(form);
  child->SetParent(vs);
  child->SetBounds(5, 5, 20, 20);
  EXPECT_FALSE(vs->DoubleBuffered()); // decided at the next paint
  Paint();
  EXPECT_TRUE(vs->DoubleBuffered());
  // Only parented children count, so taking the child away is enough to switch buffering off at
  // the next paint.
  child->SetParent(nullptr);
  Paint();
  EXPECT_FALSE(vs->DoubleBuffered());
  delete child;
}

TEST_F(VirtualScreen, DescendantsReplaceTheContent) {
  struct TOwnFace : TCustomKestoVirtualScreen {
    using TCustomKestoVirtualScreen::TCustomKestoVirtualScreen;
    // The override can fill the bitmap straight away, so the face must already have its size when
    // this is called.
    void DrawBitmapContent() override { Bitmap().Fill(KestoRGBA(9, 8, 7)); }
  };
  auto* own = new TOwnFace(form);
  own->SetParent(form);
  own->SetBounds(200, 100, 30, 30);
  EXPECT_EQ(Paint().GetPixel(215, 115), KestoRGBA(9, 8, 7));
}

TEST_F(VirtualScreen, LoadsFromAWindowFileByClassName) {
  // The check returns a list of complaints; an empty one means the registered values agree with a
  // new object.
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TKestoVirtualScreen").empty());
  const char* text =
      "object frm: TForm\n"
      "  object vsBody: TKestoVirtualScreen\n"
      "    Left = 4\n"
      "    Height = 60\n"
      "    Top = 6\n"
      "    Width = 90\n"
      "    Alignment = taCenter\n"
      "    BevelInner = bvLowered\n"
      "    BevelOuter = bvRaised\n"
      "    BevelWidth = 2\n"
      "    BorderWidth = 3\n"
      "    Caption = 'Body'\n"
      "    ClientHeight = 60\n"
      "    ClientWidth = 90\n"
      "    Color = clSilver\n"
      "  end\n"
      "end\n";
  TForm* loaded = nullptr;
  Application.CreateForm(loaded);
  LoadFormFile(*loaded, text, "body.lfm");
  auto* v = dynamic_cast<TKestoVirtualScreen*>(loaded->FindComponent("vsBody"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Parent(), loaded);
  // The file gives positions and sizes, the rectangle gives edges: 4 + 90 = 94 and 6 + 60 = 66.
  EXPECT_EQ(v->BoundsRect(), Rect(4, 6, 94, 66));
  EXPECT_EQ(v->Alignment(), taCenter);
  EXPECT_EQ(v->BevelInner(), bvLowered);
  EXPECT_EQ(v->BevelOuter(), bvRaised);
  EXPECT_EQ(v->BevelWidth(), 2);
  EXPECT_EQ(v->BorderWidth(), 3);
  EXPECT_EQ(v->Caption(), "Body");
  EXPECT_EQ(v->Color(), clSilver);
}

// Has no expectations of its own: it saves a picture of typical looks for viewing by eye.
TEST_F(VirtualScreen, SampleFramesAndCaptions) {
  form->SetColor(TColor(0x00F0E0D0));
  struct Look {
    TPanelBevel outer, inner;
    int bevel, border;
    TColor color;
    TAlignment align;
    const char* caption;
  };
  const Look looks[] = {
      {bvRaised, bvNone, 2, 0, clSilver, taLeftJustify, "Raised"},
      {bvLowered, bvNone, 2, 0, clSilver, taCenter, "Lowered"},
      {bvRaised, bvLowered, 2, 3, TColor(0x00A06030), taCenter, "Raised + lowered"},
      {bvLowered, bvRaised, 1, 4, TColor(0x00305070), taRightJustify, "Disabled"},
  };
  int y = 8;
  for (const Look& l : looks) {
    auto* v = new TKestoVirtualScreen(form);
    v->SetParent(form);
    v->SetBounds(8, y, 200, 40);
    v->SetBevelOuter(l.outer);
    v->SetBevelInner(l.inner);
    v->SetBevelWidth(l.bevel);
    v->SetBorderWidth(l.border);
    v->SetColor(l.color);
    v->SetAlignment(l.align);
    v->Font().SetHeight(18);
    v->SetCaption(l.caption);
    // Converted to a string so that the text is compared, not the pointers.
    v->SetEnabled(std::string(l.caption) != "Disabled");
    // Rows of 40 with a gap of 6 start at 8, 54, 100 and 146, so the last ends at 186.
    y += 46;
  }
  // The fixture's own screen sits at (10, 10) and would overlap the samples.
  vs->SetVisible(false);
  Paint().SaveToFile(Out("virtual_screen_frames.png"));
}

} // namespace
} // namespace kesto

namespace kesto {
namespace {

TEST_F(VirtualScreen, HandlerThatFreesTheScreenEndsThePaintSafely) {
  vs->OnRedraw = [this](TObject* sender, TKestoBitmap&) {
    ++redraws;
    delete static_cast<TKestoVirtualScreen*>(sender);
    vs = nullptr;
  };
  // The first paint builds the face and so runs the handler, which removes the screen in the
  // middle of that paint. The form must then have no controls left.
  Paint();
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(form->ControlCount(), 0);
  // Paints once more with the screen gone, so the form can't still be relying on it.
  Paint();
}

} // namespace
} // namespace kesto
