// The explorer toolbar window driven through its buttons, list and spin edit on the headless backend.
#include <gtest/gtest.h>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "showcase/uwin7toolbar.h"

using namespace kesto;

namespace {

// Fixture for the tests below. The session member is built before the constructor body runs, so
// the headless backend is in place when the forms are created, and it is destroyed after that
// body's work is done with. Clicks go through the backend rather than straight to a handler, so a
// disabled button refuses them as it would for a user.
struct ExplorerToolBar : ::testing::Test {
  ExplorerToolBar() {
    Application.CreateForm(main);
    Application.CreateForm(frmWin7ToolBar);
    main->Show();
    W().Show();
    Application.ProcessMessages();
  }
  TfrmWin7ToolBar& W() { return *frmWin7ToolBar; }
  TKestoWin7ToolBar& Bar() { return *W().KestoWin7ToolBar1; }
  THeadlessBackend& B() { return session.Backend(); }
  void Click(TControl& c) { B().ClickControl(c); }
  // The seven buttons that share one design, for checks that apply to the whole row; the numbering
  // skips 4.
  std::vector<TKestoButton*> Buttons() {
    return {W().KestoButton2, W().KestoButton3, W().KestoButton1, W().KestoButton5,
            W().KestoButton6, W().KestoButton7, W().KestoButton8};
  }
  THeadlessSession session;
  TForm* main{nullptr};
};

TEST_F(ExplorerToolBar, DesignedWindow) {
  EXPECT_EQ(W().Caption(), "Windows 7 Explorer ToolBar");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 641, 270));
  EXPECT_TRUE(W().ShowHint());
  EXPECT_EQ(Bar().Align(), alTop);
  EXPECT_EQ(Bar().Style(), ssWin7ToolBarSmooth);
  EXPECT_EQ(W().ListBox1->Items().Count(), 16);
  EXPECT_EQ(W().ListBox1->Items()[3], "Windows 7 ToolBar Smooth");
  // The wheel test counts on these three numbers: start 8, top 80, step 2.
  EXPECT_EQ(W().SpinEdit1->Value(), 8);
  EXPECT_EQ(W().SpinEdit1->MaxValue(), 80);
  EXPECT_EQ(W().SpinEdit1->Increment(), 2);
  EXPECT_EQ(W().KestoButton8->Hint(), "Restore!");
  EXPECT_EQ(W().KestoButton1->Caption(), "");
  EXPECT_EQ(W().KestoButton1->Glyph().Width(), 24);
  EXPECT_EQ(W().KestoButton1->Glyph().Height(), 22);
  for (TKestoButton* b : Buttons()) {
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->Parent(), &Bar());
    EXPECT_EQ(b->RoundX(), 2);
    EXPECT_TRUE(b->TextCanvas());
    EXPECT_FALSE(b->TextShadow());
  }
}

TEST_F(ExplorerToolBar, AlignWalksTheBarClockwiseRoundTheWindow) {
  // The bar starts at alTop, so four clicks bring it full circle, and the checks after the loop
  // see it on top again.
  for (TAlign next : {alRight, alBottom, alLeft, alTop}) {
    Click(*W().KestoButton2);
    EXPECT_EQ(Bar().Align(), next);
    const bool side = next == alLeft || next == alRight;
    // A column on the sides as wide as its widest button, a row along the top and bottom.
    if (side) EXPECT_EQ(Bar().Width(), W().KestoButton7->Width() + 8);
    else EXPECT_EQ(Bar().Height(), W().KestoButton7->Height() + 8);
  }
  // Back on top: a row again along the top edge.
  EXPECT_EQ(Bar().Top(), 0);
  // Equal tops for two different buttons mean a row; in a column they would differ.
  EXPECT_EQ(W().KestoButton7->Top(), W().KestoButton2->Top());
}

TEST_F(ExplorerToolBar, ButtonsToggleTheirOwnStatesAndRestorePutsThemBack) {
  Click(*W().KestoButton3);
  EXPECT_FALSE(W().KestoButton3->Down());
  Click(*W().KestoButton3);
  EXPECT_TRUE(W().KestoButton3->Down());
  // The button starts down, so a third click leaves it up. Without it the restore check below
  // would pass even if restoring did nothing.
  Click(*W().KestoButton3);

  Click(*W().KestoButton5);
  EXPECT_FALSE(W().KestoButton5->Enabled());
  EXPECT_EQ(W().KestoButton5->Caption(), "not enabled");
  Click(*W().KestoButton5); // disabled for good until restored
  EXPECT_FALSE(W().KestoButton5->Enabled());

  Click(*W().KestoButton6);
  EXPECT_FALSE(W().KestoButton6->StaticButton());
  Click(*W().KestoButton7);
  EXPECT_EQ(W().KestoButton7->Style(), bbtButton);
  Click(*W().KestoButton7);
  EXPECT_EQ(W().KestoButton7->Style(), bbtDropDown);
  // Again an odd number of clicks: the style is left at bbtButton, so that restoring has to bring
  // bbtDropDown back.
  Click(*W().KestoButton7);

  Click(*W().KestoButton1);
  EXPECT_EQ(W().KestoButton1->Caption(), "glyph");
  Click(*W().KestoButton1);
  EXPECT_EQ(W().KestoButton1->Caption(), "");

  Click(*W().KestoButton8);
  EXPECT_TRUE(W().KestoButton3->Down());
  EXPECT_TRUE(W().KestoButton5->Enabled());
  EXPECT_EQ(W().KestoButton5->Caption(), "enabled");
  EXPECT_TRUE(W().KestoButton6->StaticButton());
  EXPECT_EQ(W().KestoButton7->Style(), bbtDropDown);
}

TEST_F(ExplorerToolBar, SpinEditSizesTheButtonsAndClosingPutsThemBack) {
  const int heightAt8 = Bar().Height();
  // The wheel over the spin edit, one step of 2 a notch, past its top.
  for (int i = 0; i < 40; ++i) B().MouseWheel(W(), 452, 144, 120);
  // Forty notches of 2 from 8 would give 88; the value reaches 80 after 36 and the last four
  // change nothing. The sizes below are derived from 80, so the test stops here if it is not
  // reached.
  ASSERT_EQ(W().SpinEdit1->Value(), 80);
  EXPECT_EQ(Bar().ChildSizing().LeftRightSpacing(), 40);
  EXPECT_EQ(Bar().ChildSizing().TopBottomSpacing(), 40);
  // Sizes follow the spin value v: arrow v, drop-down 2v, extra height v, extra width 3v, and the
  // bar's spacing v / 2. For 80 that is 80, 160, 80, 240 and 40; for 8 it is 8, 16, 8, 24 and 4.
  for (TKestoButton* b : Buttons()) {
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->ArrowSize(), 80);
    EXPECT_EQ(b->DropDownWidth(), 160);
    EXPECT_EQ(b->AutoSizeExtraHeight(), 80);
    EXPECT_EQ(b->AutoSizeExtraWidth(), 240);
  }
  // The spacing above and below goes from 4 to 40 pixels each, so 8 pixels of the old height give
  // way to 80.
  EXPECT_EQ(Bar().Height(), heightAt8 - 8 + 80) << "the bar grows with its spacing";
  // Closing hides the window and keeps the form alive, which is why its controls can still be read
  // below.
  B().CloseWindow(W());
  EXPECT_FALSE(W().Visible());
  EXPECT_EQ(W().SpinEdit1->Value(), 8);
  EXPECT_EQ(Bar().ChildSizing().LeftRightSpacing(), 4);
  for (TKestoButton* b : Buttons()) {
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->ArrowSize(), 8);
    EXPECT_EQ(b->DropDownWidth(), 16);
    EXPECT_EQ(b->AutoSizeExtraHeight(), 8);
    EXPECT_EQ(b->AutoSizeExtraWidth(), 24);
  }
  EXPECT_EQ(Bar().Height(), heightAt8);
}

TEST_F(ExplorerToolBar, TheListRestylesTheBar) {
  // Selecting from code is enough to restyle the bar, with no click on the list. The item is
  // looked up by its text, so the test does not depend on its position.
  W().ListBox1->SetItemIndex(W().ListBox1->Items().IndexOf("Black"));
  EXPECT_EQ(Bar().Style(), ssBlack);
  W().ListBox1->SetItemIndex(W().ListBox1->Items().IndexOf("Office 2010"));
  EXPECT_EQ(Bar().Style(), ssOffice2010);
}

} // namespace
