// TPopupMenu on the headless backend: the popup window, hover, click, keys and the ways it closes.
#include <string>
#include <vector>

#include "platform/stock/list_box.h"
#include "platform/stock/popup_menu.h"
#include "platform/stock/popup_window.h"
#include "stock_fixture.h"

namespace kesto {
namespace {

// Runs a popup menu whose PopUp() returns only after the menu has closed. A test queues a step
// with Then and opens the menu; the step works on the popup window and must choose an item or
// close it, or PopUp() would not return. Each item adds its caption to clicked and OnClose raises
// closes, so the checks after PopUp() see what was chosen and how often the menu closed.
struct PopupTest : StockFixture {
  TPopupMenu* menu{nullptr};
  std::vector<std::string> clicked;
  int closes{0};

  void SetUp() override {
    StockFixture::SetUp();
    menu = new TPopupMenu(form);
    for (const char* caption : {"Open", "Save", "-", "Disabled", "Quit"}) {
      auto* item = new TMenuItem(form);
      item->SetCaption(caption);
      // Compared as std::string, since comparing the two char pointers would compare addresses.
      item->SetEnabled(std::string(caption) != "Disabled");
      item->OnClick = [this, item](TObject*) {
        EXPECT_EQ(menu->Window(), nullptr); // the window is gone before the item runs
        clicked.push_back(item->Caption());
      };
      menu->Items().Add(item);
    }
    menu->OnClose = [this](TObject*) { ++closes; };
  }
  // Runs `step` on the showing popup window once the menu's loop is idle.
  void Then(std::function<void(TPopupMenuWindow&)> step) {
    // The step is copied into the lambda because Then returns before it runs.
    B().Schedule([this, step] {
      ASSERT_NE(menu->Window(), nullptr);
      step(*menu->Window());
    });
  }
  static TPoint Centre(TPopupMenuWindow& w, int index) {
    TRect r = w.ItemRect(index);
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
};

TEST_F(PopupTest, ShowsAPopupWindowAtThePointAndClickRunsTheItem) {
  Then([this](TPopupMenuWindow& w) {
    EXPECT_EQ(w.Left(), 200);
    EXPECT_EQ(w.Top(), 150);
    EXPECT_EQ(B().Window(w.Handle()).Params.Kind, nwkPopup);
    EXPECT_TRUE(B().Window(w.Handle()).Visible);
    EXPECT_EQ(w.ItemCount(), 5);
    TPoint p = Centre(w, 1);
    B().MouseMove(w, p.X, p.Y);
    EXPECT_EQ(w.HotIndex(), 1);
    SaveKestoBitmapToFile(B().FormPixels(w), std::string(KESTO_TEST_OUT) + "/stock_popup_menu.png");
    B().Click(w, p.X, p.Y);
  });
  menu->PopUp(200, 150);
  EXPECT_EQ(clicked, std::vector<std::string>{"Save"});
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(menu->Window(), nullptr);
}

TEST_F(PopupTest, SeparatorsAndDisabledItemsTakeNoClick) {
  Then([this](TPopupMenuWindow& w) {
    for (int index : {2, 3}) {
      TPoint p = Centre(w, index);
      B().Click(w, p.X, p.Y);
      // Clicks on the separator (2) and the disabled item (3) must leave the same window open, so
      // Esc is needed afterwards to end the menu.
      EXPECT_EQ(menu->Window(), &w); // still open
    }
    B().KeyPress(w, VK_ESCAPE);
  });
  menu->PopUp(10, 10);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(PopupTest, ClosesWithoutAChoice) {
  struct Case {
    const char* how;
    std::function<void(THeadlessBackend&, TPopupMenuWindow&)> act;
  };
  const Case cases[] = {
      {"Esc", [](THeadlessBackend& b, TPopupMenuWindow& w) { b.KeyPress(w, VK_ESCAPE); }},
      {"press outside", [](THeadlessBackend& b, TPopupMenuWindow& w) { b.Click(w, -20, w.Height() + 30); }},
      {"focus lost",
       [](THeadlessBackend& b, TPopupMenuWindow& w) {
         // Loss of focus is sent as a backend event addressed to the popup's own handle.
         TBackendEvent e;
         e.Kind = bevFocusOut;
         e.Window = w.Handle();
         b.PostEvent(e);
       }},
  };
  for (const Case& c : cases) {
    Then([this, &c](TPopupMenuWindow& w) { c.act(B(), w); });
    menu->PopUp(10, 10);
    EXPECT_TRUE(clicked.empty()) << c.how;
    EXPECT_EQ(menu->Window(), nullptr) << c.how;
  }
  // One OnClose for each of the three runs, even though nothing was chosen.
  EXPECT_EQ(closes, 3);
}

TEST_F(PopupTest, KeyboardMovesOverEnabledItemsAndEnterChooses) {
  Then([this](TPopupMenuWindow& w) {
    B().KeyPress(w, VK_DOWN);
    EXPECT_EQ(w.HotIndex(), 0);
    B().KeyPress(w, VK_DOWN);
    // The two presses go from 0 to 1 and then from 1 to 4, passing 2 and 3.
    B().KeyPress(w, VK_DOWN); // over the separator and the disabled item
    EXPECT_EQ(w.HotIndex(), 4);
    B().KeyPress(w, VK_DOWN); // wraps round
    EXPECT_EQ(w.HotIndex(), 0);
    // Up from 0 wraps back to 4, so Enter chooses "Quit".
    B().KeyPress(w, VK_UP);
    B().KeyPress(w, VK_RETURN);
  });
  menu->PopUp(10, 10);
  EXPECT_EQ(clicked, std::vector<std::string>{"Quit"});
}

TEST_F(PopupTest, RightClickOnAControlOpensItsMenuAtThePointer) {
  // The form is moved away from the screen's origin so that form and screen coordinates differ: a
  // click at (30, 40) must open the menu at (130, 90).
  form->SetBounds(100, 50, 320, 240);
  auto* lb = Add<TListBox>(10, 10, 100, 100);
  lb->SetPopupMenu(menu);
  TControl* opener = nullptr;
  menu->OnPopup = [&](TObject*) { opener = menu->PopupComponent(); };
  Then([this](TPopupMenuWindow& w) {
    EXPECT_EQ(w.Left(), 100 + 30);
    EXPECT_EQ(w.Top(), 50 + 40);
    B().KeyPress(w, VK_ESCAPE);
  });
  // The right click itself opens the menu, so the step had to be queued before it.
  B().Click(*form, 30, 40, mbRight);
  EXPECT_EQ(opener, lb);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(lb->ItemIndex(), -1); // a right click does not select
}

TEST_F(PopupTest, StaysOnTheScreenNearItsEdge) {
  Then([this](TPopupMenuWindow& w) {
    // Near the edge the window opens up and to the left: its right and bottom edges meet the point
    // (1915, 1075) instead of its left and top.
    EXPECT_EQ(w.Left() + w.Width(), 1915);
    EXPECT_EQ(w.Top() + w.Height(), 1075);
    B().KeyPress(w, VK_ESCAPE);
  });
  menu->PopUp(1915, 1075);
}

} // namespace
} // namespace kesto
