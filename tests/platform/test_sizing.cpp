/*
 * Exercises how controls get their bounds: size limits, automatic sizing, alignment, anchors,
 * child grids and the placement of forms. A headless session has to exist before a form is created
 * or the screen is asked for its figures, so it comes first in each test. Most checks read the
 * bounds right after the change that should move them, because layout is expected to run inside
 * the setter, while painting waits for ProcessMessages.
 */
#include <gtest/gtest.h>

#include "control_probe.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/screen.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// A control whose preferred size is its caption's length times 10 by 20.
class TSized : public TGraphicControl {
public:
  KESTO_CLASS(TSized)
  using TGraphicControl::TGraphicControl;
  // Counts the calculations, which lets a test tell a cached answer from a fresh one.
  int Queries{0};

protected:
  void CalculatePreferredSize(int& w, int& h, bool) override {
    ++Queries;
    w = int(Caption().size()) * 10;
    h = 20;
  }
};

TEST(Sizing, ClassDefaultSizeAndClientCoordinates) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  // With neither owner, parent nor bounds given, the control falls back on its class's default
  // size.
  TGraphicControl c(nullptr);
  EXPECT_EQ(c.BoundsRect(), Rect(0, 0, 75, 50));
  EXPECT_EQ(c.ClientRect(), Rect(0, 0, 75, 50));
  EXPECT_EQ(c.GetControlClassDefaultSize().cx, 75);
}

TEST(Sizing, ConstraintsStopAResize) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetBounds(0, 0, 400, 300);
  f->Show();
  f->Constraints().SetMinWidth(320);
  f->Constraints().SetMinHeight(240);
  f->Constraints().SetMaxWidth(800);
  // Each row holds a requested size and the size expected after clamping. No maximum height is
  // set, so 400 passes unchanged, while 900 wide is cut to 800 and 0 by 0 rises to 320 by 240.
  struct TCase {
    int w, h, ew, eh;
  } cases[] = {{300, 200, 320, 240}, {500, 400, 500, 400}, {900, 250, 800, 250}, {0, 0, 320, 240}};
  for (auto c : cases) {
    f->SetBounds(0, 0, c.w, c.h);
    EXPECT_EQ(f->Width(), c.ew) << c.w;
    EXPECT_EQ(f->Height(), c.eh) << c.h;
  }
  // The window is told its limits, and a user resize below them snaps back.
  EXPECT_EQ(s->Window(f->Handle()).MinW, 320);
  EXPECT_EQ(s->Window(f->Handle()).MaxW, 800);
  s->ResizeWindow(*f, 100, 100);
  EXPECT_EQ(f->Width(), 320);
  // The corrected width must reach the window as well, or form and window would disagree after the
  // resize.
  EXPECT_EQ(s->Window(f->Handle()).Params.Width, 320);
  // Tightening the limits re-applies them to the current size.
  f->Constraints().SetMinWidth(600);
  EXPECT_EQ(f->Width(), 600);
}

TEST(Sizing, AutoSizeFollowsThePreferredSizeAndCanBeSuspended) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* c = new TSized(f);
  c->SetParent(f);
  c->SetCaption("abc");
  // Switching automatic sizing on applies it at once: three characters give 30 by 20.
  c->SetAutoSize(true);
  EXPECT_EQ(c->Width(), 30);
  EXPECT_EQ(c->Height(), 20);
  c->SetCaption("abcdef"); // text change -> preferred size asked again
  EXPECT_EQ(c->Width(), 60);
  // While suspended, the shorter caption leaves the width at 60. Enabling again catches up with
  // the missed change, and one character gives 10.
  c->DisableAutoSizing();
  c->SetCaption("a");
  EXPECT_EQ(c->Width(), 60);
  c->EnableAutoSizing();
  EXPECT_EQ(c->Width(), 10);
  // The preferred size is cached until invalidated.
  int q = c->Queries;
  int w = 0, h = 0;
  c->GetPreferredSize(w, h);
  c->GetPreferredSize(w, h);
  EXPECT_EQ(c->Queries, q);
  c->InvalidatePreferredSize();
  c->GetPreferredSize(w, h);
  EXPECT_EQ(c->Queries, q + 1);
  // Constraints win over the preferred size.
  c->Constraints().SetMinWidth(25);
  // The caption is still one character, so the preferred width is 10 and the minimum lifts it to
  // 25.
  c->AdjustSize();
  EXPECT_EQ(c->Width(), 25);
}

TEST(Sizing, ResizeEventsFireOnceForAChangeAndNotForTheSameBounds) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  // The starting bounds are given before the handlers are attached, so the counts cover only the
  // three calls below.
  TProbe* p = new TProbe(f, f, Rect(0, 0, 10, 10), nullptr, "");
  int resizes = 0, bounds = 0;
  p->OnResize = [&](TObject*) { ++resizes; };
  p->OnChangeBounds = [&](TObject*) { ++bounds; };
  // Repeating the same bounds fires nothing, the move fires only OnChangeBounds, and the new width
  // fires both: one resize and two bounds changes in total.
  p->SetBounds(0, 0, 10, 10);
  p->SetLeft(5);
  p->SetWidth(20);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(bounds, 2);
}

// The launcher's arrangement: one column, 6-pixel spacings everywhere, children sharing the height
// and following the window's width.
struct TColumnFixture {
  // Declared first so that the session is already running when the constructor body creates the
  // form.
  THeadlessSession s;
  TForm* f{nullptr};
  std::vector<TProbe*> kids;
  TColumnFixture(int count) {
    Application.CreateForm(f);
    f->SetBounds(0, 0, 720, 480);
    auto& cs = f->ChildSizing();
    cs.SetLayout(cclLeftToRightThenTopToBottom);
    cs.SetControlsPerLine(1);
    cs.SetLeftRightSpacing(6);
    cs.SetTopBottomSpacing(6);
    cs.SetHorizontalSpacing(6);
    cs.SetVerticalSpacing(6);
    cs.SetEnlargeHorizontal(crsHomogenousChildResize);
    cs.SetEnlargeVertical(crsHomogenousChildResize);
    cs.SetShrinkHorizontal(crsScaleChilds);
    cs.SetShrinkVertical(crsScaleChilds);
    // Each child starts 25 high and 31 below the one before, which leaves the 6-pixel gap. The
    // right edge at 714 is the form's 720 less its spacing.
    for (int i = 0; i < count; ++i)
      kids.push_back(new TProbe(f, f, Rect(6, 6 + 31 * i, 714, 31 + 31 * i), nullptr, ""));
  }
};

TEST(Sizing, ColumnOfButtonsFillsTheWindow) {
  TColumnFixture fx(13);
  // 13 × 25 + 14 × 6 = 409 of 480: the 71 spare pixels are shared, so the column ends 6 px above the bottom.
  EXPECT_EQ(fx.kids.front()->BoundsRect().Left, 6);
  EXPECT_EQ(fx.kids.front()->BoundsRect().Top, 6);
  for (auto* k : fx.kids) EXPECT_EQ(k->Width(), 708);
  EXPECT_EQ(fx.kids.back()->BoundsRect().Bottom, 474);
  for (size_t i = 1; i < fx.kids.size(); ++i) {
    EXPECT_EQ(fx.kids[i]->Top(), fx.kids[i - 1]->BoundsRect().Bottom + 6);
    // 71 spare pixels over 13 children is about 5.5 each, so whole-pixel heights come out near
    // 30.5 and may differ from one another.
    EXPECT_NEAR(fx.kids[i]->Height(), 30.5, 1);
  }
  // Hiding one closes its gap; showing it again reopens it.
  fx.kids[1]->SetVisible(false);
  EXPECT_EQ(fx.kids[2]->Top(), fx.kids[0]->BoundsRect().Bottom + 6);
  EXPECT_EQ(fx.kids.back()->BoundsRect().Bottom, 474);
  fx.kids[1]->SetVisible(true);
  EXPECT_EQ(fx.kids[1]->Top(), fx.kids[0]->BoundsRect().Bottom + 6);
  // Growing the window grows the children.
  fx.f->SetBounds(0, 0, 900, 600);
  // 900 less 6 on either side is 888, and the last child ends at 600 - 6 = 594.
  EXPECT_EQ(fx.kids[0]->Width(), 888);
  EXPECT_EQ(fx.kids.back()->BoundsRect().Bottom, 594);
}

TEST(Sizing, AlignedBarAndAnchoredChildFollowTheParent) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetBounds(0, 0, 300, 200);
  auto* bar = new TBox(f, f, Rect(0, 0, 50, 40));
  bar->SetAlign(alTop);
  auto* corner = new TProbe(f, f, Rect(250, 150, 290, 190), nullptr, "");
  // Anchored right and bottom only, the control keeps its size and its 10-pixel distance from
  // those edges: at 400 by 260 it ends at 390, 250.
  corner->SetAnchors(akRight | akBottom);
  auto* stretch = new TProbe(f, f, Rect(10, 50, 290, 100), nullptr, "");
  // Holding both left and right makes the width follow the parent, from 280 to 380, while the
  // height stays 50.
  stretch->SetAnchors(akLeft | akRight | akTop);
  // Top alignment overrides the width of 50 but keeps the height of 40.
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 300, 40));
  f->SetBounds(0, 0, 400, 260);
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 400, 40));
  EXPECT_EQ(corner->BoundsRect(), Rect(350, 210, 390, 250));
  EXPECT_EQ(stretch->BoundsRect(), Rect(10, 50, 390, 100));
  // Shrinking back must restore the exact starting place, so repeated resizes do not let an
  // anchored control drift.
  f->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(corner->BoundsRect(), Rect(250, 150, 290, 190));
}

TEST(Sizing, ScreenResolutionAndSizeComeFromTheBackend) {
  THeadlessConfig cfg;
  cfg.PixelsPerInch = 120;
  cfg.ScreenWidth = 1280;
  cfg.ScreenHeight = 1024;
  THeadlessSession s(cfg);
  EXPECT_EQ(Screen.PixelsPerInch(), 120);
  EXPECT_EQ(Screen.Width(), 1280);
  // A change during the session must show through Screen too, not just the figures it was started
  // with.
  s->SetScreenPixelsPerInch(144);
  EXPECT_EQ(Screen.PixelsPerInch(), 144);
  // The two directions apart; the single figure is the vertical one.
  s->SetScreenDpi({144, 120});
  EXPECT_EQ(Screen.PixelsPerInchX(), 144);
  EXPECT_EQ(Screen.PixelsPerInchY(), 120);
  EXPECT_EQ(Screen.PixelsPerInch(), 120);
}

TEST(Sizing, PositionPlacesTheFormAtItsFirstShow) {
  THeadlessConfig cfg;
  cfg.ScreenWidth = 1000;
  cfg.ScreenHeight = 800;
  THeadlessSession s(cfg);
  TForm* main = nullptr;
  TForm* child = nullptr;
  TForm* designed = nullptr;
  Application.CreateForm(main);
  Application.CreateForm(child);
  Application.CreateForm(designed);
  // Centring replaces only left and top: (1000 - 720) / 2 = 140 and (800 - 480) / 2 = 160.
  main->SetBounds(445, 190, 720, 480);
  main->SetPosition(poDesktopCenter);
  child->SetBounds(0, 0, 200, 100);
  child->SetPosition(poMainFormCenter);
  designed->SetBounds(30, 40, 100, 100);
  // The main form is shown first so that it is already centred when the child takes its place from
  // it. Its middle is then 500, 400, which puts the 200 by 100 child at 400, 350; the earlier
  // bounds would have given a left of 705.
  main->Show();
  child->Show();
  designed->Show();
  EXPECT_EQ(main->BoundsRect(), Rect(140, 160, 860, 640));
  EXPECT_EQ(child->BoundsRect(), Rect(400, 350, 600, 450));
  // A form with no position set keeps the bounds it was given.
  EXPECT_EQ(designed->BoundsRect(), Rect(30, 40, 130, 140));
  EXPECT_EQ(s->Window(main->Handle()).Params.X, 140);
}

} // namespace

namespace {

TEST(Sizing, TwoPerLineGridInsideATopBar) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetBounds(0, 0, 400, 300);
  // A top-aligned bar laying its children out in a row, 4 px from its edges.
  auto* bar = new TBox(f, f, Rect(0, 0, 100, 40));
  bar->SetAlign(alTop);
  bar->ChildSizing().SetLayout(cclTopToBottomThenLeftToRight);
  bar->ChildSizing().SetLeftRightSpacing(4);
  bar->ChildSizing().SetTopBottomSpacing(4);
  auto* b1 = new TProbe(f, bar, Rect(0, 0, 30, 20), nullptr, "");
  auto* b2 = new TProbe(f, bar, Rect(0, 0, 50, 20), nullptr, "");
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 400, 40));
  EXPECT_EQ(b1->BoundsRect(), Rect(4, 4, 34, 24));
  // No horizontal spacing is set on the bar, so the second child begins where the first ends, at 4
  // + 30.
  EXPECT_EQ(b2->Left(), 34);
  // Below it, a client-aligned panel with a homogeneous two-per-line grid and 10-pixel margins.
  auto* grid = new TBox(f, f, Rect(0, 0, 10, 10));
  // Client alignment takes what the bar leaves, 300 - 40 = 260 high, whatever bounds the panel was
  // created with.
  grid->SetAlign(alClient);
  auto& cs = grid->ChildSizing();
  cs.SetLayout(cclLeftToRightThenTopToBottom);
  cs.SetControlsPerLine(2);
  cs.SetLeftRightSpacing(10);
  cs.SetTopBottomSpacing(10);
  cs.SetHorizontalSpacing(10);
  cs.SetVerticalSpacing(10);
  cs.SetEnlargeHorizontal(crsHomogenousChildResize);
  cs.SetEnlargeVertical(crsHomogenousChildResize);
  std::vector<TProbe*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(new TProbe(f, grid, Rect(0, 0, 50, 50), nullptr, ""));
  EXPECT_EQ(grid->BoundsRect(), Rect(0, 40, 400, 300));
  // 400 wide: 10 + w + 10 + w + 10 → w = 185; 260 high: 10 + h + 10 + h + 10 → h = 115.
  EXPECT_EQ(cells[0]->BoundsRect(), Rect(10, 10, 195, 125));
  EXPECT_EQ(cells[1]->BoundsRect(), Rect(205, 10, 390, 125));
  // Child bounds are relative to the panel, not the form: the second row starts at 10 + 115 + 10 =
  // 135 and ends 10 above the panel's height of 260.
  EXPECT_EQ(cells[3]->BoundsRect(), Rect(205, 135, 390, 250));
}

TEST(Sizing, AutoSizedContainerWrapsItsChildren) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* box = new TBox(f, f, Rect(0, 0, 10, 10));
  box->SetBorderWidth(3);
  new TProbe(f, box, Rect(5, 5, 45, 25), nullptr, "");
  box->SetAutoSize(true);
  int w = 0, h = 0;
  box->GetPreferredSize(w, h, true);
  // The box must actually have taken the size it reports as preferred, not merely have calculated
  // it.
  EXPECT_EQ(box->Width(), w);
  EXPECT_EQ(box->Height(), h);
  // The child keeps its place; the box ends at its right and bottom edges plus the border.
  EXPECT_EQ(w, 45 + 3);
  EXPECT_EQ(h, 25 + 3);
}

} // namespace

namespace {

TEST(Sizing, FormUpdateHoldsLayoutAndPaintUntilTheEnd) {
  TColumnFixture fx(3);
  fx.f->Show();
  // Lets the first paint happen now, so that the count taken next is a settled baseline.
  Application.ProcessMessages();
  const int passes = fx.f->PaintCount();
  const TRect before = fx.kids[0]->BoundsRect();
  fx.f->BeginFormUpdate();
  fx.f->SetBounds(0, 0, 800, 480);
  fx.kids[1]->SetVisible(false);
  // Messages are processed in the middle of the update to show that painting is held back, not
  // just still waiting in the queue.
  Application.ProcessMessages();
  EXPECT_EQ(fx.kids[0]->BoundsRect(), before); // layout held back
  EXPECT_EQ(fx.f->PaintCount(), passes);       // no paint while updating
  fx.f->EndFormUpdate();
  // Ending the update lays out at once, before any message is handled: 800 - 12 = 788, with the
  // hidden child's gap closed.
  EXPECT_EQ(fx.kids[0]->Width(), 788);
  EXPECT_EQ(fx.kids[2]->Top(), fx.kids[0]->BoundsRect().Bottom + 6);
  Application.ProcessMessages();
  // The resize and the hiding together cost a single paint.
  EXPECT_EQ(fx.f->PaintCount(), passes + 1);
}

} // namespace
