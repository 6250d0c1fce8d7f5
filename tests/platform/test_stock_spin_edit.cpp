// TSpinEdit: clamping of typed text, steps and swapped bounds; buttons with auto-repeat, keys, wheel.
#include "platform/stock/spin_edit.h"
#include "stock_fixture.h"

namespace kesto {
namespace {

// One editor with range 8 to 80 and increment 2. OnChange is connected last, so the assignments
// made during setup are not counted in changes.
struct SpinEditTest : StockFixture {
  TSpinEdit* se{nullptr};
  int changes{0};
  void SetUp() override {
    StockFixture::SetUp();
    se = Add<TSpinEdit>(10, 10, 80, 24);
    se->SetMinValue(8);
    se->SetMaxValue(80);
    se->SetIncrement(2);
    se->SetValue(8);
    se->OnChange = [this](TObject*) { ++changes; };
  }
  // Sends one text event per character, as a keyboard would, instead of the whole string at once.
  void Type(const std::string& s) {
    for (char ch : s) B().Text(*form, std::string(1, ch));
  }
  // The editor is 80 x 24 at (10, 10), so both points lie 5 px inside the right edge: the up
  // button at (85, 14), the down button at (85, 30).
  TPoint UpButton() const { return Point(10 + 80 - 5, 10 + 4); }
  TPoint DownButton() const { return Point(10 + 80 - 5, 10 + 20); }
};

TEST_F(SpinEditTest, TypedTextIsClampedWhenCommitted) {
  struct Case {
    std::string typed;
    uint16_t commit;
    int expected;
  };
  // Each case starts from 20, and the typed text replaces it. Numbers outside the range go to the
  // nearer bound, even 99999999999, which does not fit in 32 bits. Text that is no number ("-",
  // "abc") and Escape bring back 20.
  const Case cases[] = {
      {"42", VK_RETURN, 42},          {"3", VK_RETURN, 8},  {"500", VK_RETURN, 80}, {"-7", VK_RETURN, 8},
      {"99999999999", VK_RETURN, 80}, {"-", VK_RETURN, 20}, {"abc", VK_RETURN, 20}, {"77", VK_TAB, 77},
      {"50", VK_ESCAPE, 20},
  };
  // Gives Tab a control to move to, so the commit by losing focus can be checked.
  auto* other = Add<TSpinEdit>(10, 50, 80, 24);
  for (const Case& c : cases) {
    se->SetValue(20);
    // Needed in each round, because the Tab case leaves the focus on the other editor.
    se->SetFocus();
    Type(c.typed);
    B().KeyPress(*form, c.commit);
    EXPECT_EQ(se->Value(), c.expected) << c.typed;
    EXPECT_EQ(se->EditText(), std::to_string(c.expected)) << c.typed;
    if (c.commit == VK_TAB) { EXPECT_TRUE(other->Focused()); }
  }
}

TEST_F(SpinEditTest, StepsStayInsideTheBoundsAndOnChangeFollowsTheValue) {
  struct Case {
    int start, steps, expected;
  };
  // Steps count increments of 2: 79 + 5 * 2 = 89 is cut to 80, while 80 - 36 * 2 = 8 lands exactly
  // on the lower bound.
  const Case cases[] = {{8, 1, 10}, {8, -1, 8}, {78, 1, 80}, {79, 5, 80}, {80, -36, 8}};
  for (const Case& c : cases) {
    se->SetValue(c.start);
    // Cleared after SetValue() so that only the step is counted.
    changes = 0;
    se->Step(c.steps);
    EXPECT_EQ(se->Value(), c.expected);
    // One notification per Step() call however many increments it covers, and none when the value
    // stays put, as for 8 stepped down.
    EXPECT_EQ(changes, c.expected != c.start ? 1 : 0);
  }
}

TEST_F(SpinEditTest, SwappedBoundsStillGiveTheirRange) {
  se->SetMinValue(50);
  EXPECT_EQ(se->Value(), 50);
  // Minimum 50 and maximum 10 now act as the range 10 to 50, so 100 becomes 50 and -3 becomes 10.
  se->SetMaxValue(10);
  EXPECT_EQ(se->Value(), 50);
  se->SetValue(100);
  EXPECT_EQ(se->Value(), 50);
  se->SetValue(-3);
  EXPECT_EQ(se->Value(), 10);
  se->SetValue(30);
  EXPECT_EQ(se->Value(), 30);
}

TEST_F(SpinEditTest, NarrowedBoundsPullTheValueIn) {
  se->SetValue(60);
  changes = 0;
  se->SetMaxValue(40);
  EXPECT_EQ(se->Value(), 40);
  EXPECT_EQ(changes, 1);
}

TEST_F(SpinEditTest, KeysAndWheelStep) {
  se->SetFocus();
  se->SetValue(20);
  struct Case {
    uint16_t key;
    int expected;
  };
  // The expected values build on each other from 20: the arrows move by one increment, the page
  // keys by ten (10 * 2 = 20).
  for (const Case& c : {Case{VK_UP, 22}, Case{VK_DOWN, 20}, Case{VK_PRIOR, 40}, Case{VK_NEXT, 20}}) {
    B().KeyPress(*form, c.key);
    EXPECT_EQ(se->Value(), c.expected);
  }
  B().MouseWheel(*form, 30, 20, WHEEL_DELTA);
  EXPECT_EQ(se->Value(), 22);
  B().MouseWheel(*form, 30, 20, -WHEEL_DELTA);
  EXPECT_EQ(se->Value(), 20);
}

TEST_F(SpinEditTest, HeldButtonRepeatsAfterADelayUntilReleased) {
  se->SetValue(20);
  B().MouseMove(*form, UpButton().X, UpButton().Y);
  B().MouseDown(*form, UpButton().X, UpButton().Y);
  EXPECT_EQ(se->Value(), 22); // the press itself steps once
  B().AdvanceTime(300);
  EXPECT_EQ(se->Value(), 22); // still inside the delay
  // Held for 580 ms in total: repeats at 400, 460, 520 and 580 ms add 4 * 2 to 22.
  B().AdvanceTime(100 + 60 * 3);
  EXPECT_EQ(se->Value(), 30); // the first repeat at 400 ms, then three more
  B().MouseUp(*form, UpButton().X, UpButton().Y);
  // Long enough for many repeats, so an unchanged value shows that the release stopped them.
  B().AdvanceTime(1000);
  EXPECT_EQ(se->Value(), 30);
  B().Click(*form, DownButton().X, DownButton().Y);
  EXPECT_EQ(se->Value(), 28);
}

TEST_F(SpinEditTest, Screenshot) {
  form->SetColor(clWhite);
  se->SetValue(42);
  auto* focused = Add<TSpinEdit>(10, 44, 80, 24);
  focused->SetValue(7);
  focused->SetFocus();
  auto* disabled = Add<TSpinEdit>(10, 78, 80, 24);
  disabled->SetEnabled(false);
  // Rests the pointer on the first editor's up button so that the picture includes its look under
  // the pointer.
  B().MouseMove(*form, UpButton().X, UpButton().Y);
  Shot("stock_spin_edit");
}

} // namespace
} // namespace kesto
