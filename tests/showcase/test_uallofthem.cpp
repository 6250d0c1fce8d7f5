// The all-controls window on its own, driven as a user would: the knob turning the progress bar, the
// graphic control stepping through the strip's frames, and strokes drawn on the virtual screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "tests/showcase/working_directory.h"
#include "showcase/uallofthem.h"
#include "tests/kestobitmap/pixel_test_util.h"

using namespace kesto;
using namespace kesto::showcasetest;
namespace fs = std::filesystem;

namespace {

struct AllOfThemIn {
  explicit AllOfThemIn(const fs::path& dir) : cwd(dir) {
    Application.CreateForm(frmAllOfThem);
    W().Show();
    Application.ProcessMessages();
  }
  TfrmAllOfThem& W() { return *frmAllOfThem; }
  THeadlessBackend& B() { return session.Backend(); }
  // A point of control `c` in the window's client coordinates.
  TPoint At(const TControl& c, int x, int y) { return c.ClientToParent(Point(x, y), &W()); }
  // The window painted, then what `c` shows.
  TKestoBitmap Shot(const TControl& c) {
    const TKestoBitmap& all = B().FormPixels(W());
    const TPoint origin = At(c, 0, 0);
    TKestoBitmap part(c.Width(), c.Height());
    part.PutImage(-origin.X, -origin.Y, all, dmSet);
    return part;
  }

  InDirectory cwd;
  THeadlessSession session;
};

struct AllOfThem : ::testing::Test, AllOfThemIn {
  AllOfThem() : AllOfThemIn(kDesignData) {}
};

TEST_F(AllOfThem, DesignedWindowAfterItsCreation) {
  EXPECT_EQ(W().Caption(), "KestoControls");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 640, 413));
  EXPECT_EQ(W().Color(), TColor(0x004C4C4C));
  EXPECT_EQ(W().Position(), poDesktopCenter);
  for (TControl* c : {(TControl*)W().KestoButton1, (TControl*)W().KestoImageButton1, (TControl*)W().KestoSpeedButton1})
    EXPECT_EQ(c->Parent(), W().KestoWin7ToolBar1) << c->Name();
  for (TControl* c : {(TControl*)W().KestoLabelFX1, (TControl*)W().KestoLabel1})
    EXPECT_EQ(c->Parent(), W().KestoPanel1) << c->Name();
  EXPECT_EQ(W().KestoWin7ToolBar1->Style(), ssFlashPlayer);
  EXPECT_EQ(W().KestoGraphicControl1->Align(), alLeft);
  EXPECT_EQ(W().KestoVirtualScreen1->Align(), alRight);
  EXPECT_EQ(W().KestoVirtualScreen1->Width(), 170);
  // The bar lies right under the toolbar, the left and right columns between it and the bottom panel.
  const int barBottom = W().KestoFlashProgressBar1->Top() + W().KestoFlashProgressBar1->Height();
  EXPECT_EQ(W().KestoFlashProgressBar1->Top(), W().KestoWin7ToolBar1->Height());
  EXPECT_EQ(W().KestoFlashProgressBar1->Height(), 33);
  for (TControl* c : {(TControl*)W().KestoGraphicControl1, (TControl*)W().KestoVirtualScreen1}) {
    EXPECT_EQ(c->Top(), barBottom) << c->Name();
    EXPECT_EQ(c->Top() + c->Height(), W().KestoPanel1->Top()) << c->Name();
  }
  EXPECT_EQ(W().KestoFlashProgressBar1->MaxValue(), 360);
  EXPECT_EQ(W().KestoFlashProgressBar1->Value(), 50);
  EXPECT_FLOAT_EQ(W().KestoKnob1->Value(), 50);
  EXPECT_EQ(W().KestoShape1->ShapeType(), stEllipse);
  EXPECT_TRUE(W().KestoShape1->UseFillGradient() && W().KestoShape1->UseBorderGradient());

  // The pictures: sample_1.png on the image button, sample_4.png cut into four frames, the stored 48 x 48
  // image on both buttons.
  const TKestoBitmap sample1 = TKestoBitmap::FromFile((kDesignData / "sample_1.png").string());
  EXPECT_EQ(W().KestoImageButton1->Bitmap().AsKestoBitmap().Width(), sample1.Width());
  EXPECT_EQ(W().KestoImageButton1->Bitmap().AsKestoBitmap().Height(), sample1.Height());
  ASSERT_NE(W().ThemeUtil(), nullptr);
  EXPECT_EQ(W().ThemeUtil()->FrameCount(), 4);
  EXPECT_EQ(W().ThemeUtil()->BorderWidth(), 6);
  EXPECT_EQ(W().FrameIndex(), 0);
  ASSERT_EQ(W().KestoImageList1->Count(), 1);
  EXPECT_EQ(W().KestoImageList1->Width(), 48);
  for (const TBitmap* glyph : {&W().KestoButton1->Glyph(), &W().KestoSpeedButton1->Glyph()}) {
    EXPECT_EQ(glyph->Width(), 48);
    EXPECT_EQ(glyph->Height(), 48);
    EXPECT_TRUE(SamePixels(glyph->AsKestoBitmap(), *W().KestoImageList1->Image(0)));
  }
}

// Pressing the knob points it at the pointer; values are degrees clockwise from the bottom.
TEST_F(AllOfThem, TheBarFollowsTheKnobTurnedByTheUser) {
  TKestoKnob& knob = *W().KestoKnob1;
  const int w = knob.Width(), h = knob.Height();
  const struct { int x, y, value; } cases[] = {{w / 2, 4, 180}, {4, h / 2, 90}, {w - 4, h / 2, 270}, {w / 2, h - 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const TPoint p = At(knob, c.x, c.y);
    B().MouseDown(W(), p.X, p.Y);
    B().MouseUp(W(), p.X, p.Y);
    EXPECT_NEAR(knob.Value(), c.value, 0.01);
    EXPECT_EQ(W().KestoFlashProgressBar1->Value(), int(knob.Value()));
  }
  // A drag ending just short of the top leaves the bar at the truncated value.
  const TPoint from = At(knob, 4, h / 2), to = At(knob, w / 2 - 1, 4);
  B().MouseDown(W(), from.X, from.Y);
  B().MouseMove(W(), to.X, to.Y, ssLeft);
  B().MouseUp(W(), to.X, to.Y);
  EXPECT_GT(knob.Value(), 178);
  EXPECT_LT(knob.Value(), 180);
  EXPECT_EQ(W().KestoFlashProgressBar1->Value(), int(knob.Value()));
}

// At 180 of 360 the bar's fill ends in the middle of the bar.
TEST_F(AllOfThem, KnobAt180ShowsHalfTheBar) {
  const TPoint top = At(*W().KestoKnob1, W().KestoKnob1->Width() / 2, 4);
  B().Click(W(), top.X, top.Y);
  ASSERT_EQ(W().KestoFlashProgressBar1->Value(), 180);
  const TKestoBitmap bar = Shot(*W().KestoFlashProgressBar1);
  bar.SaveToFile(KESTO_TEST_OUT "/allofthem_bar_180.png");
  // The filled part is in the bar's blue; the empty part is grey.
  auto blue = [&](int x) {
    const TKestoPixel p = bar.GetPixel(x, bar.Height() / 2);
    return int(p.blue) - int(p.red) > 40;
  };
  const int w = bar.Width();
  EXPECT_TRUE(blue(w / 4));
  EXPECT_TRUE(blue(w / 2 - 8));
  EXPECT_FALSE(blue(w / 2 + 8));
  EXPECT_FALSE(blue(3 * w / 4));
}

TEST_F(AllOfThem, FourClicksOnTheGraphicControlComeBackToTheFirstFrame) {
  TKestoGraphicControl& gc = *W().KestoGraphicControl1;
  const TKestoBitmap first = Shot(gc);
  gc.Bitmap().SaveToFile(KESTO_TEST_OUT "/allofthem_frame0.png");
  TKestoBitmap previous = first;
  for (int click = 1; click <= 4; ++click) {
    SCOPED_TRACE(click);
    B().ClickControl(gc);
    EXPECT_EQ(W().FrameIndex(), click % 4);
    const TKestoBitmap now = Shot(gc);
    EXPECT_FALSE(SamePixels(now, previous)); // each click shows another frame
    EXPECT_EQ(SamePixels(now, first), click == 4);
    previous = now;
  }
}

// The control's face is the frame, stretched to its size, over the half-transparent white fill discarded
// by the redraw handler: the corner pixels are the strip's own.
TEST_F(AllOfThem, TheGraphicControlShowsTheStripFrameStretched) {
  TKestoGraphicControl& gc = *W().KestoGraphicControl1;
  Shot(gc);
  const TKestoBitmap expected =
      W().ThemeUtil()->GetFrame(gc.Width(), gc.Height(), 0, TKestoFrameOptions{.ResampleMode = rmSimpleStretch});
  EXPECT_TRUE(SamePixels(gc.Bitmap(), expected));
}

TEST_F(AllOfThem, StrokesOnTheVirtualScreenLastUntilItRebuilds) {
  TKestoVirtualScreen& vs = *W().KestoVirtualScreen1;
  Shot(vs);
  const int w = vs.Width(), h = vs.Height();
  // The redraw handler's diagonal is there from the start.
  EXPECT_LT(vs.Bitmap().GetPixel(w / 2, (h - 1) * (w / 2) / (w - 1)).red, 0x50);
  const TKestoPixel ground = vs.Bitmap().GetPixel(w - 10, 10);
  EXPECT_EQ(ground, KestoRGBA(0x64, 0x64, 0x64));

  // Press at (120, 20), drag right to (150, 20) then down to (150, 50) with the button held.
  const TPoint a = At(vs, 120, 20), b = At(vs, 150, 20), c = At(vs, 150, 50);
  B().MouseDown(W(), a.X, a.Y);
  B().MouseMove(W(), b.X, b.Y, ssLeft);
  B().MouseMove(W(), c.X, c.Y, ssLeft);
  B().MouseUp(W(), c.X, c.Y);
  // Moving without the button draws nothing.
  const TPoint d = At(vs, 120, 80);
  B().MouseMove(W(), d.X, d.Y);
  const TKestoBitmap shown = Shot(vs);
  shown.SaveToFile(KESTO_TEST_OUT "/allofthem_strokes.png");
  const struct {
    int x, y;
    bool stroke;
  } points[] = {{120, 20, true}, {135, 20, true},  {150, 20, true},  {150, 35, true},
                {150, 49, true}, {135, 35, false}, {120, 50, false}, {120, 79, false}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(vs.Bitmap().GetPixel(p.x, p.y), p.stroke ? KestoBlack : ground);
    EXPECT_EQ(shown.GetPixel(p.x, p.y), vs.Bitmap().GetPixel(p.x, p.y)); // on screen as in the picture
  }

  // Closing the window and showing it again repaints it from the same picture.
  W().Close();
  Application.ProcessMessages();
  W().Show();
  Application.ProcessMessages();
  const TKestoBitmap reshown = Shot(vs);
  for (const auto& p : points)
    EXPECT_EQ(reshown.GetPixel(p.x, p.y), p.stroke ? KestoBlack : ground) << p.x << "," << p.y;

  // A resize rebuilds the picture: only the diagonal is left.
  B().ResizeWindow(W(), 700, 450);
  const TKestoBitmap rebuilt = Shot(vs);
  for (const auto& p : points) EXPECT_EQ(rebuilt.GetPixel(p.x, p.y), ground) << p.x << "," << p.y;
  EXPECT_LT(rebuilt.GetPixel(vs.Width() / 2, (vs.Height() - 1) * (vs.Width() / 2) / (vs.Width() - 1)).red, 0x50);
}

// A stroke dragged out of the screen keeps its part inside; the rest falls off the picture's edge.
TEST_F(AllOfThem, AStrokeLeavingTheScreenIsCutAtItsEdge) {
  TKestoVirtualScreen& vs = *W().KestoVirtualScreen1;
  Shot(vs);
  const TKestoPixel ground = vs.Bitmap().GetPixel(vs.Width() - 10, 10);
  const TPoint a = At(vs, 120, 30), out = At(vs, vs.Width() + 40, 30), back = At(vs, 140, 30);
  B().MouseDown(W(), a.X, a.Y);
  B().MouseMove(W(), out.X, out.Y, ssLeft);
  B().MouseMove(W(), back.X, back.Y, ssLeft);
  B().MouseUp(W(), back.X, back.Y);
  for (int x = 120; x < vs.Width(); ++x) ASSERT_EQ(vs.Bitmap().GetPixel(x, 30), KestoBlack) << x;
  EXPECT_EQ(vs.Bitmap().GetPixel(119, 30), ground);
  EXPECT_EQ(vs.Bitmap().GetPixel(130, 31), ground);
}

// A right press or a right drag leaves the picture alone.
TEST_F(AllOfThem, OnlyTheLeftButtonDraws) {
  TKestoVirtualScreen& vs = *W().KestoVirtualScreen1;
  const TKestoBitmap before = Shot(vs);
  const TPoint a = At(vs, 120, 20), b = At(vs, 150, 40);
  B().MouseDown(W(), a.X, a.Y, mbRight);
  B().MouseMove(W(), b.X, b.Y, ssRight);
  B().MouseUp(W(), b.X, b.Y, mbRight);
  EXPECT_TRUE(SamePixels(Shot(vs), before));
}

// Without its pictures the window still opens: no picture on the image button, a graphic control that
// shows nothing of its own and still counts its clicks.
TEST(AllOfThemWithoutFiles, OpensWithoutPictures) {
  AllOfThemIn w(EmptyDirectory("allofthem-empty"));
  EXPECT_TRUE(w.W().KestoImageButton1->Bitmap().AsKestoBitmap().Empty());
  EXPECT_EQ(w.W().ThemeUtil(), nullptr);
  TKestoGraphicControl& gc = *w.W().KestoGraphicControl1;
  w.Shot(gc);
  bool clear = true;
  for (int y = 0; y < gc.Bitmap().Height(); ++y)
    for (int x = 0; x < gc.Bitmap().Width(); ++x)
      if (gc.Bitmap().GetPixel(x, y).alpha != 0) clear = false;
  EXPECT_TRUE(clear);
  for (int click = 1; click <= 4; ++click) w.B().ClickControl(gc);
  EXPECT_EQ(w.W().FrameIndex(), 0);
  // The stored glyph does not depend on the working directory.
  EXPECT_EQ(w.W().KestoButton1->Glyph().Width(), 48);
}

} // namespace
