// The ribbon window and its sample routines, on the headless backend.
#include <gtest/gtest.h>

#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"
#include "platform/forms/application.h"
#include "platform/stock/label.h"
#include "showcase/ribbonsamples.h"
#include "showcase/uribbon.h"

using namespace kesto;

namespace {

// Checks the ribbon window's layout and button looks, then the styling and painting routines
// behind them. The fixture shows a main form and frmRibbon and processes messages, so looks and
// pixels are read from a painted window. Most looks are read back as properties, while the flat
// body buttons are also checked by comparing a pixel before and after the pointer moves over one.
// The RibbonSamples tests run without the fixture, on their own controls and bitmaps.
struct Ribbon : ::testing::Test {
  Ribbon() {
    Application.CreateForm(main);
    Application.CreateForm(frmRibbon);
    main->Show();
    W().Show();
    Application.ProcessMessages();
  }
  TfrmRibbon& W() { return *frmRibbon; }
  THeadlessBackend& B() { return session.Backend(); }
  THeadlessSession session;
  TForm* main{nullptr};
};

TEST_F(Ribbon, DesignedWindow) {
  EXPECT_EQ(W().Caption(), "Test KestoControls");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 640, 480));
  // The three bands fill the window's height without gaps: 35 + 133 + 312 = 480.
  EXPECT_EQ(W().vsTab->BoundsRect(), Rect(0, 0, 640, 35));
  EXPECT_EQ(W().vsBody->BoundsRect(), Rect(0, 35, 640, 168));
  EXPECT_EQ(W().vsForm->BoundsRect(), Rect(0, 168, 640, 480));
  EXPECT_EQ(W().btnHelp->Anchors(), TAnchors(akTop | akRight));
  EXPECT_EQ(W().btnList->Style(), bbtDropDown);
  EXPECT_EQ(W().btnSeparator2->BoundsRect(), Rect(240, 5, 243, 125));
}

TEST_F(Ribbon, SeparatorsLoseTheirCaptionsAndGoStaticWhileBodyButtonsStayFlatUntilHovered) {
  // Losing the caption and turning static belong to separators alone; the second loop and
  // btnMini2's "2" show that other buttons keep both.
  for (TKestoButton* s : {W().btnSeparator1, W().btnSeparator2}) {
    SCOPED_TRACE(s->Name());
    EXPECT_EQ(s->Caption(), "");
    EXPECT_TRUE(s->StaticButton());
    EXPECT_EQ(s->BodyNormal().Style(), bbsColor);
    EXPECT_EQ(s->BodyNormal().Color(), RGBToColor(165, 184, 208));
    EXPECT_EQ(s->BodyNormal().BorderColorOpacity(), 150);
  }
  for (TKestoButton* b : {W().btnBig, W().btnList, W().btnMini1, W().btnMini3, W().btnHelp}) {
    SCOPED_TRACE(b->Name());
    EXPECT_FALSE(b->StaticButton());
    EXPECT_EQ(b->BodyNormal().Style(), bbsClear);
    EXPECT_EQ(b->BodyNormal().BorderStyle(), bboNone);
    EXPECT_EQ(b->BodyHover().BorderColor(), RGBToColor(255, 183, 0));
    EXPECT_EQ(b->BodyHover().Gradient2().Point1YPercent(), 60);
  }
  EXPECT_EQ(W().btnMini2->Caption(), "2");
  // Flat: the ribbon body shows through a body button until the pointer is over it.
  const TPoint at = W().btnMini2->ClientToParent({16, 28}, &W());
  // Kept as a pixel value before the pointer moves, because hovering repaints the button. The
  // point is in window coordinates, as FormPixels covers the whole window.
  const TKestoPixel before = B().FormPixels(W()).GetPixel(at.X, at.Y);
  B().MouseMoveOver(*W().btnMini2, 16, 28);
  const TKestoPixel hovered = B().FormPixels(W()).GetPixel(at.X, at.Y);
  EXPECT_GT(int(before.blue) - int(before.red), 0) << "blue-white ribbon body";
  // The margin of 60 asks for a clear orange, not just a slight shift away from the blue body.
  EXPECT_GT(int(hovered.red) - int(hovered.blue), 60) << "light orange under the pointer";
}

TEST_F(Ribbon, MenuAndTabTakeTheirLooks) {
  EXPECT_EQ(W().btnMenu->BodyNormal().Font().Color(), clWhite);
  EXPECT_EQ(W().btnMenu->BodyNormal().Gradient1EndPercent(), 50);
  EXPECT_EQ(W().btnMenu->BodyClicked().BorderStyle(), bboNone);
  EXPECT_EQ(W().btnTab->BodyHover().Color(), clWhite);
  EXPECT_EQ(W().btnTab->BodyClicked().BorderColor(), RGBToColor(186, 201, 219));
  EXPECT_EQ(W().btnTab->RoundX(), 1);
}

TEST(RibbonSamples, ATreeWithoutGradientButtonsIsLeftUnchanged) {
  THeadlessSession session;
  TForm* form = nullptr;
  Application.CreateForm(form);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* label = new TLabel(form);
  label->SetParent(panel);
  // A label that reads "-" shows whether styling touches controls that are not gradient buttons:
  // its text must survive even the separator style.
  label->SetCaption("-");
  StyleRibbonBody(panel);
  ApplyRibbonStyle(form, rkSeparator);
  // Serves only as the source of the look to copy, so it needs no owner or parent.
  TKestoButton tmpl(nullptr);
  RibbonMenuStyle(tmpl);
  CopyButtonStyle(form, tmpl);
  // Null roots are accepted by both routines and do nothing.
  CopyButtonStyle(nullptr, tmpl);
  StyleRibbonBody(nullptr);
  EXPECT_EQ(label->Caption(), "-");
  // Styling must neither add nor remove controls.
  EXPECT_EQ(panel->ControlCount(), 1);
  EXPECT_EQ(form->ControlCount(), 1);
}

TEST(RibbonSamples, BackgroundsEndInTheirEdgeRows) {
  // The tab and body bitmaps have the heights of vsTab and vsBody, 35 and 133, so their last rows
  // are 34 and 132.
  TKestoBitmap tab(20, 35), body(20, 133), area(20, 50);
  PaintRibbonTabBar(tab);
  PaintRibbonBody(body);
  PaintRibbonFormArea(area);
  // The tab bar is read inside and on its last row, the body on its last two rows, and the form
  // area on its first, where its edge lies.
  const struct {
    const TKestoBitmap* bmp;
    int x, y;
    TKestoPixel want;
  } rows[] = {
      {&tab, 5, 10, KestoRGBA(223, 233, 245, 255)},   {&tab, 19, 34, KestoRGBA(186, 201, 219, 255)},
      {&body, 7, 131, KestoRGBA(206, 219, 235, 255)}, {&body, 7, 132, KestoRGBA(159, 174, 194, 255)},
      {&area, 7, 0, KestoRGBA(197, 207, 223, 255)},
  };
  for (const auto& r : rows) {
    const TKestoPixel p = r.bmp->GetPixel(r.x, r.y);
    EXPECT_EQ(p.red, r.want.red) << r.x << "," << r.y;
    EXPECT_EQ(p.green, r.want.green) << r.x << "," << r.y;
    EXPECT_EQ(p.blue, r.want.blue) << r.x << "," << r.y;
    // The painted rows must be fully opaque.
    EXPECT_EQ(p.alpha, 255) << r.x << "," << r.y;
  }
  // The body's white outline lightens its left edge over the gradient inside.
  EXPECT_GE(body.GetPixel(0, 60).red, body.GetPixel(5, 60).red);
}

} // namespace
