// The layout engine behind real controls on a headless form: the launcher's column, anchors and
// constraints through window resizes, and resolution scaling of a designed window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/application.h"
#include "platform/controls/control_scaling.h"
#include "platform/controls/graphic_control.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"

namespace kesto {
namespace {

// A windowless control whose preferred size the test sets.
class TSized : public TGraphicControl {
public:
  KESTO_CLASS(TSized)
  using TGraphicControl::TGraphicControl;
  // Plain fields that notify nobody: after changing one on a live control, a test has to
  // invalidate the preferred size and adjust the size itself.
  int PrefW{0}, PrefH{0};

protected:
  void CalculatePreferredSize(int& w, int& h, bool) override {
    w = PrefW;
    h = PrefH;
  }
};

// The session is a member, so it is already running when SetUp creates the form. The form starts
// out hidden, and tests normally build their controls first and show it afterwards.
struct LayoutForm : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};

  void SetUp() override { Application.CreateForm(form); }
  // The form owns the panel whatever its parent is. The parent is set before the bounds, so the
  // numbers are relative to that parent from the start.
  TPanel* Add(TWinControl* parent, int l, int t, int w, int h) {
    auto* p = new TPanel(form);
    p->SetParent(parent);
    p->SetBounds(l, t, w, h);
    return p;
  }
};

// The launcher: a style button, the list, twelve more buttons, in one column of 6-pixel spacings.
struct LauncherForm : LayoutForm {
  // In column order: 0 is the style button, 1 the list and 13 the last button.
  std::vector<TPanel*> kids;

  // The client size is set before the children are added, because their designed bounds assume 720
  // × 480. Extra room is shared equally among the cells and missing room is taken in proportion to
  // their size.
  void SetUp() override {
    LayoutForm::SetUp();
    form->SetClientSize(720, 480);
    auto& cs = form->ChildSizing();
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
    kids.push_back(Add(form, 6, 6, 708, 25));
    kids.push_back(Add(form, 6, 37, 708, 64));
    // A step of 31 is a 25-pixel button and a 6-pixel gap. The last one starts at 107 + 31 × 11 =
    // 448 and, one pixel higher than the rest, ends at 474, which leaves 6 at the bottom.
    for (int i = 0; i < 12; ++i) kids.push_back(Add(form, 6, 107 + 31 * i, 708, i == 11 ? 26 : 25));
    form->Show();
    Application.ProcessMessages();
  }
  // Walks down the visible children, expecting each to start where the previous one ended plus 6.
  // The final y includes the bottom spacing, so it must equal the client height; a hole, an
  // overlap or a lost pixel shows up.
  void ExpectFilled(int w, int h) {
    int y = 6;
    for (TPanel* k : kids) {
      if (!k->Visible()) continue;
      EXPECT_EQ(k->Left(), 6);
      EXPECT_EQ(k->Width(), w - 12);
      EXPECT_EQ(k->Top(), y);
      y = k->Top() + k->Height() + 6;
    }
    EXPECT_EQ(y, h);
  }
};

// The heights add up to 390 and the 13 gaps and two edges to 90, exactly 480, so showing the form
// has nothing to distribute and must not move anything.
TEST_F(LauncherForm, ColumnKeepsTheDesignedBoundsAt720x480) {
  EXPECT_EQ(kids[0]->BoundsRect(), Rect(6, 6, 714, 31));
  EXPECT_EQ(kids[1]->BoundsRect(), Rect(6, 37, 714, 101));
  EXPECT_EQ(kids[13]->BoundsRect(), Rect(6, 448, 714, 474));
  ExpectFilled(720, 480);
}

TEST_F(LauncherForm, HidingTheListClosesTheGapAndShowingItReopensIt) {
  // This frees 64 + 6 pixels, which the 13 buttons take up by growing.
  kids[1]->Hide();
  ExpectFilled(720, 480);
  EXPECT_EQ(kids[2]->Top(), kids[0]->Top() + kids[0]->Height() + 6);
  kids[1]->Show();
  // The exact designed bounds return, so the grown heights must not have become the new preferred
  // ones.
  EXPECT_EQ(kids[1]->BoundsRect(), Rect(6, 37, 714, 101));
  EXPECT_EQ(kids[13]->BoundsRect(), Rect(6, 448, 714, 474));
}

TEST_F(LauncherForm, ColumnFollowsTheWindowBothWays) {
  session->ResizeWindow(*form, 900, 600);
  Application.ProcessMessages();
  ExpectFilled(900, 600);
  session->ResizeWindow(*form, 720, 480);
  Application.ProcessMessages();
  EXPECT_EQ(kids[1]->BoundsRect(), Rect(6, 37, 714, 101)); // no drift after a round trip
}

TEST_F(LauncherForm, ScaledTo120DpiTheColumnFills900x600) {
  // Single heights do not scale to whole pixels, 25 becomes 31.25, yet the column has to fill 600
  // exactly. ExpectFilled still counts 6-pixel spacings, so the call is expected to leave those
  // unscaled.
  ScaleControlTreeFromDPI(*form, 120, 120, 96);
  EXPECT_EQ(form->ClientWidth(), 900);
  EXPECT_EQ(form->ClientHeight(), 600);
  ExpectFilled(900, 600);
}

TEST_F(LayoutForm, AutoSizeFollowsThePreferredSize) {
  form->SetClientSize(300, 200);
  auto* free = new TSized(form);
  free->SetParent(form);
  free->SetBounds(10, 20, 50, 50);
  free->BorderSpacing().SetInnerBorder(2);
  free->PrefW = 120;
  free->PrefH = 30;
  // Switched on after the preferred size is set, so the first measurement already sees 120 × 30.
  free->SetAutoSize(true);
  auto* bar = new TSized(form);
  bar->SetParent(form);
  bar->SetAlign(alBottom);
  bar->PrefW = 10;
  bar->PrefH = 24;
  bar->SetAutoSize(true);
  form->Show();
  EXPECT_EQ(free->BoundsRect(), Rect(10, 20, 134, 54)); // 120 × 30 and the inner border around it
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 176, 300, 200)); // its height, the strip's width
  bar->PrefH = 40;
  // The order matters: the old measurement is dropped first, then the control is resized from a
  // new one. The bottom edge stays at 200, so the top moves up to 160.
  bar->InvalidatePreferredSize();
  bar->AdjustSize();
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 160, 300, 200));
}

TEST_F(LayoutForm, AnchorsAndConstraintsThroughAResize) {
  form->SetClientSize(378, 225);
  TPanel* stretched = Add(form, 8, 40, 155, 172);
  stretched->SetAnchors(akAll);
  TPanel* topRight = Add(form, 211, 40, 132, 172);
  topRight->SetAnchors(akTop | akRight);
  TPanel* bottomLeft = Add(form, 8, 200, 50, 20);
  bottomLeft->SetAnchors(akLeft | akBottom);
  // Above the designed width of 155, so the limit has no effect until the form grows.
  stretched->Constraints().SetMaxWidth(200);
  form->Show();
  // Both directions gain 100. The stretched panel would become 255 wide and stops at 200, while
  // its height goes freely from 172 to 272.
  form->SetClientSize(478, 325);
  EXPECT_EQ(topRight->BoundsRect(), Rect(311, 40, 443, 212));
  EXPECT_EQ(bottomLeft->BoundsRect(), Rect(8, 300, 58, 320));
  EXPECT_EQ(stretched->BoundsRect(), Rect(8, 40, 208, 312)); // width stopped by MaxWidth
  form->SetClientSize(378, 225);
  EXPECT_EQ(topRight->BoundsRect(), Rect(211, 40, 343, 212));
  // Back to a width of 155: the stretch is computed from the remembered bounds, not from the
  // capped 200.
  EXPECT_EQ(stretched->BoundsRect(), Rect(8, 40, 163, 212));
}

TEST_F(LayoutForm, WindowConstraintsStopTheResize) {
  form->SetClientSize(720, 480);
  form->Constraints().SetMinWidth(720);
  form->Constraints().SetMinHeight(480);
  TPanel* client = Add(form, 0, 0, 10, 10);
  client->SetAlign(alClient);
  form->Show();
  // Asks for less than both minimums. The request is raised to 720 × 480, and the client child is
  // laid out in the size really granted.
  form->SetBounds(form->Left(), form->Top(), 300, 200);
  EXPECT_EQ(form->Width(), 720);
  EXPECT_EQ(form->Height(), 480);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 720, 480));
}

TEST_F(LayoutForm, TopBarAndClientAreaOfAPanel) {
  form->SetClientSize(640, 480);
  TPanel* body = Add(form, 0, 0, 10, 10);
  body->SetAlign(alClient);
  // Without the outer bevel the children's area starts at the panel's own corner, as the expected
  // zeros require.
  body->SetBevelOuter(bvNone);
  TPanel* bar = Add(body, 0, 0, 100, 30);
  bar->SetAlign(alTop);
  bar->BorderSpacing().SetAround(4);
  TPanel* rest = Add(body, 0, 0, 10, 10);
  rest->SetAlign(alClient);
  form->Show();
  EXPECT_EQ(bar->BoundsRect(), Rect(4, 4, 636, 34));
  EXPECT_EQ(rest->BoundsRect(), Rect(0, 38, 640, 480));
  bar->SetVisible(false);
  // The bar's 30 pixels and the spacing around it are both released as soon as it is hidden.
  EXPECT_EQ(rest->BoundsRect(), Rect(0, 0, 640, 480));
}

TEST_F(LayoutForm, AutoSizedBarTakesItsChildrenRowHeight) {
  form->SetClientSize(641, 270);
  TPanel* bar = Add(form, 0, 0, 641, 42);
  bar->SetAlign(alTop);
  bar->SetBevelOuter(bvNone);
  bar->ChildSizing().SetLayout(cclTopToBottomThenLeftToRight);
  bar->ChildSizing().SetLeftRightSpacing(4);
  bar->ChildSizing().SetTopBottomSpacing(4);
  const int widths[] = {62, 69, 48};
  std::vector<TPanel*> buttons;
  for (int w : widths) buttons.push_back(Add(bar, 0, 0, w, 33));
  bar->SetAutoSize(true);
  form->Show();
  // The designed height of 42 shrinks to 4 + 33 + 4 = 41. The second button starts after the edge
  // and the first one, at 4 + 62 = 66.
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 641, 41));
  EXPECT_EQ(buttons[1]->BoundsRect(), Rect(66, 4, 135, 37));
  // Moved to the right side with a column layout: as wide as the widest child plus spacings.
  bar->ChildSizing().SetLayout(cclLeftToRightThenTopToBottom);
  bar->SetAlign(alRight);
  // The widest button is 69, plus 4 on both sides makes 77. The others are widened to 69 too, and
  // the third starts at 4 + 2 × 33 = 70.
  EXPECT_EQ(bar->BoundsRect(), Rect(641 - 77, 0, 641, 270));
  EXPECT_EQ(buttons[2]->BoundsRect(), Rect(4, 70, 73, 103));
}

TEST_F(LayoutForm, ResolutionScalingKeepsAnchoredDistancesScaled) {
  // A designed window with an anchored child inside a stretched panel, from 96 to 120 DPI.
  form->SetBounds(100, 100, 378, 225);
  TPanel* body = Add(form, 8, 8, 362, 209);
  body->SetAnchors(akAll);
  TPanel* child = Add(body, 211, 40, 132, 152);
  child->SetAnchors(akTop | akRight);
  ScaleControlTreeFromDPI(*form, 120, 120, 96);
  EXPECT_EQ(form->BoundsRect(), Rect(125, 125, 125 + 473, 125 + 281)); // 472.5 and 281.25
  EXPECT_EQ(body->BoundsRect(), Rect(10, 10, 10 + 453, 10 + 261));
  // Position and size are scaled by 1.25 and rounded separately: 211 gives 263.75, so 264, while
  // 132 gives exactly 165.
  EXPECT_EQ(child->BoundsRect(), Rect(264, 50, 264 + 165, 50 + 190));
  // The scaled bounds are the new base: showing and resizing keep the scaled distances.
  form->Show();
  EXPECT_EQ(child->BoundsRect(), Rect(264, 50, 264 + 165, 50 + 190));
  form->SetWidth(form->Width() + 10);
  // The stretched body passes the 10 extra pixels on to its right-anchored child, from 264 to 274.
  EXPECT_EQ(child->Left(), 274);
}

TEST_F(LayoutForm, ResolutionScalingScalesOwnFontsOnceAndParentFontsThroughTheParent) {
  // Fonts made on a 96-DPI screen, scaled to 192: explicit heights double once, the default font
  // grows with the resolution, and a child that takes its parent's font is not scaled a second time.
  TPanel* body = Add(form, 8, 8, 362, 209);
  body->Font().SetHeight(-13);
  TPanel* inherits = Add(body, 0, 0, 50, 20);
  TPanel* own = Add(body, 0, 0, 50, 20);
  own->Font().SetHeight(18);
  TPanel* plain = Add(form, 0, 0, 50, 20);
  // Cut off from the form's font and given no height, it keeps height 0, the default font, and
  // just its pixel height follows the resolution.
  plain->SetParentFont(false);
  ASSERT_TRUE(inherits->ParentFont());
  // The two target resolutions differ on purpose, so a font scaled along the wrong axis would
  // show.
  ScaleControlTreeFromDPI(*form, 120, 192, 96);
  const struct {
    TControl* control;
    int height, pixels;
  } cases[] = {{body, -26, 30}, {inherits, -26, 30}, {own, 36, 36}, {plain, 0, 28}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.control->Font().Height(), c.height) << c.control->Name();
    EXPECT_EQ(c.control->Font().PixelHeight(), c.pixels) << c.control->Name();
    EXPECT_EQ(c.control->Font().PixelsPerInch(), 192) << c.control->Name(); // the vertical resolution
  }
  // 13 pixels at 96 and 26 at 192 are both 9.75 points, reported as 10.
  EXPECT_EQ(body->Font().Size(), 10); // 9.75 pt before and after
}

TEST_F(LayoutForm, ResolutionScalingAtTheDesignResolutionChangesNothing) {
  form->SetBounds(100, 100, 378, 225);
  // Odd sizes, so that any rounding in the scaling would show even at a factor of one.
  TPanel* child = Add(form, 211, 40, 133, 171);
  ScaleControlTreeFromDPI(*form, 96, 96, 96);
  EXPECT_EQ(form->BoundsRect(), Rect(100, 100, 478, 325));
  EXPECT_EQ(child->BoundsRect(), Rect(211, 40, 344, 211));
}

} // namespace
} // namespace kesto
