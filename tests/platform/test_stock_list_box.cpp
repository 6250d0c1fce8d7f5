// TListBox on a headless form: who raises the selection event, keys, wheel and scroll bar.
#include <utility>
#include <vector>

#include "platform/stock/list_box.h"
#include "stock_fixture.h"

namespace kesto {
namespace {

struct ListBoxTest : StockFixture {
  TListBox* lb{nullptr};
  std::vector<std::pair<int, bool>> events; // (ItemIndex, User)

  void SetUp() override {
    StockFixture::SetUp();
    lb = Add<TListBox>(10, 10, 150, 102); // 100 px inside the border: five 20 px rows
    lb->SetItemHeight(20);
    for (int i = 0; i < 16; ++i) lb->Items().Add("Item " + std::to_string(i));
    lb->OnSelectionChange = [this](TObject*, bool user) { events.push_back({lb->ItemIndex(), user}); };
  }
  // Form point of the middle of visible row `row`.
  TPoint Row(int row) const { return Point(10 + 40, 10 + 1 + row * 20 + 10); }
};

TEST_F(ListBoxTest, CodeSettingTheIndexRaisesTheEventWithUserFalseOnlyWhenItChanges) {
  lb->SetItemIndex(14);
  lb->SetItemIndex(14); // unchanged: nothing
  lb->SetItemIndex(99); // out of range: ignored
  lb->SetItemIndex(-2);
  lb->SetItemIndex(-1);
  EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{14, false}, {-1, false}}));
  lb->SetItemIndex(14);
  EXPECT_EQ(lb->SelectedText(), "Item 14");
  EXPECT_EQ(lb->TopIndex(), 10); // scrolled so the selection shows as the last full row
}

TEST_F(ListBoxTest, ClickSelectsWithUserTrueAndTakesTheFocus) {
  B().Click(*form, Row(2).X, Row(2).Y);
  EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{2, true}}));
  EXPECT_TRUE(lb->Focused());
  B().Click(*form, Row(2).X, Row(2).Y); // same item: no event
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ListBoxTest, ClickBelowTheLastItemSelectsNothing) {
  lb->Items().Assign({"a", "b"});
  B().Click(*form, Row(3).X, Row(3).Y);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(lb->ItemIndex(), -1);
}

TEST_F(ListBoxTest, KeysMoveTheSelection) {
  struct Case {
    int start;
    uint16_t key;
    int expected;
  };
  const Case cases[] = {
      {-1, VK_DOWN, 0}, {-1, VK_UP, 0},  {3, VK_DOWN, 4},  {3, VK_UP, 2},    {0, VK_UP, 0},     {15, VK_DOWN, 15},
      {7, VK_HOME, 0},  {7, VK_END, 15}, {7, VK_NEXT, 11}, {7, VK_PRIOR, 3}, {14, VK_NEXT, 15}, {1, VK_PRIOR, 0},
  };
  lb->SetFocus();
  for (const Case& c : cases) {
    lb->SetItemIndex(c.start);
    events.clear();
    B().KeyPress(*form, c.key);
    EXPECT_EQ(lb->ItemIndex(), c.expected) << "from " << c.start << " key " << c.key;
    if (c.expected != c.start) EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{c.expected, true}}));
    else EXPECT_TRUE(events.empty());
    // The selection always stays in view.
    EXPECT_GE(lb->ItemIndex(), lb->TopIndex());
    EXPECT_LT(lb->ItemIndex(), lb->TopIndex() + lb->VisibleRows());
  }
}

TEST_F(ListBoxTest, WheelScrollsWithoutSelecting) {
  B().MouseWheel(*form, Row(1).X, Row(1).Y, -WHEEL_DELTA);
  EXPECT_EQ(lb->TopIndex(), 3);
  B().MouseWheel(*form, Row(1).X, Row(1).Y, -3 * WHEEL_DELTA);
  EXPECT_EQ(lb->TopIndex(), 11); // 16 items, 5 rows: the last top index
  B().MouseWheel(*form, Row(1).X, Row(1).Y, WHEEL_DELTA);
  EXPECT_EQ(lb->TopIndex(), 8);
  EXPECT_TRUE(events.empty());
  // A click now selects what is shown there.
  B().Click(*form, Row(0).X, Row(0).Y);
  EXPECT_EQ(lb->ItemIndex(), 8);
}

TEST_F(ListBoxTest, ScrollBarOnlyWhenTheItemsDoNotFitAndDraggingItsThumbScrolls) {
  EXPECT_TRUE(lb->ScrollBarVisible());
  // Drag the thumb from the top to the bottom of the track.
  const int x = 10 + 150 - 1 - StockTheme().ScrollBarWidth / 2;
  B().MouseMove(*form, x, 14);
  B().MouseDown(*form, x, 14);
  B().MouseMove(*form, x, 200, ssLeft);
  B().MouseUp(*form, x, 200);
  EXPECT_EQ(lb->TopIndex(), 11);
  EXPECT_TRUE(events.empty());
  lb->Items().Assign({"a", "b", "c", "d", "e"});
  EXPECT_FALSE(lb->ScrollBarVisible());
  EXPECT_EQ(lb->TopIndex(), 0);
}

TEST_F(ListBoxTest, RemovingTheSelectedItemClearsTheSelection) {
  lb->SetItemIndex(15);
  events.clear();
  lb->Items().Delete(15);
  EXPECT_EQ(lb->ItemIndex(), -1);
  EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{-1, false}}));
}

TEST_F(ListBoxTest, SelectionIsPaintedInTheAccentWhileFocused) {
  form->SetColor(clWhite);
  lb->SetItemIndex(1);
  const TKestoPixel accent = ColorToKestoPixel(StockTheme().Accent);
  const TKestoPixel inactive = ColorToKestoPixel(StockTheme().SelectionInactive);
  EXPECT_EQ(Paint().GetPixel(Row(1).X + 60, Row(1).Y), inactive);
  lb->SetFocus();
  EXPECT_EQ(Paint().GetPixel(Row(1).X + 60, Row(1).Y), accent);
  EXPECT_GT(InkCount(Paint(), Rect(16, Row(2).Y - 8, 100, Row(2).Y + 8), ColorToKestoPixel(clWindow)), 20);
  Shot("stock_list_box");
}

} // namespace
} // namespace kesto
