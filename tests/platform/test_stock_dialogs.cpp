// The modal dialogs driven on the headless backend: font dialog, open dialog and the message box.
#include <filesystem>
#include <fstream>

#include "platform/forms/screen.h"
#include "platform/stock/button.h"
#include "platform/stock/font_dialog.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "platform/stock/message_box.h"
#include "platform/stock/open_dialog.h"
#include "stock_fixture.h"

namespace fs = std::filesystem;

namespace kesto {
namespace {

// Drives modal dialogs from the inside. Execute() and ShowMessage() return only when the dialog
// has ended, so a test first hands a step to B().Schedule and then opens the dialog. The step runs
// while the dialog is up, finds controls by component name, acts on them as a user would and
// closes the dialog; without that last action the call would keep waiting. What the dialog left
// behind is checked after the call returns. File masks are tested directly, with no dialog.
template <class T>
T* Find(TForm& f, const char* name) {
  auto* c = dynamic_cast<T*>(f.FindComponent(name));
  // Null means a missing name or a component of another type. ASSERT works only in functions
  // returning void, so the failure is recorded here and the pointer is still returned.
  EXPECT_NE(c, nullptr) << name;
  return c;
}
void ClickOn(THeadlessBackend& b, TForm& f, TControl& c) {
  // Click takes form coordinates, so the control's centre is converted first. An 80 by 24 button
  // placed directly on the form at (10, 10) gives (40, 12), then (50, 22).
  TPoint p = c.ClientToParent(Point(c.Width() / 2, c.Height() / 2), &f);
  b.Click(f, p.X, p.Y);
}
void Save(THeadlessBackend& b, TForm& f, const std::string& name) {
  SaveKestoBitmapToFile(b.FormPixels(f), std::string(KESTO_TEST_OUT) + "/" + name + ".png");
}

struct FontDialogTest : StockFixture {
  TFontDialog dlg{nullptr};
  void SetUp() override {
    StockFixture::SetUp();
    dlg.SetTitle("KestoButton Font");
    dlg.SetPreviewText("KestoButton");
    // OtherFamily reads item 0 or 1, so two families are needed. A fatal failure in SetUp keeps
    // the test body from running.
    ASSERT_GE(FontFamilies().size(), 2u);
  }
  // The family that is not the current one, so a choice is visible.
  std::string OtherFamily(TListBox& lb) { return lb.Items()[lb.ItemIndex() == 0 ? 1 : 0]; }
};

TEST_F(FontDialogTest, OkCopiesTheChoiceIntoFont) {
  std::string picked;
  B().Schedule([&] {
    TForm& f = *dlg.DialogForm();
    EXPECT_EQ(f.Caption(), "KestoButton Font");
    auto* family = Find<TListBox>(f, "lbFamily");
    EXPECT_TRUE(family->Focused());
    EXPECT_GE(family->ItemIndex(), 0); // the default font's family is selected
    // Captured by reference, because the name chosen inside the step is compared with dlg.Font()
    // after Execute() has returned.
    picked = OtherFamily(*family);
    family->SetItemIndex(family->Items().IndexOf(picked));
    Find<TListBox>(f, "lbStyle")->SetItemIndex(3);
    auto* size = Find<TListBox>(f, "lbSize");
    size->SetItemIndex(size->Items().IndexOf("14"));
    // The preview is read before OK is pressed, so setting the list indexes in code must already
    // have updated it.
    auto* preview = Find<TLabel>(f, "lblPreview");
    EXPECT_EQ(preview->Caption(), "KestoButton");
    EXPECT_EQ(preview->Font().Name(), picked);
    EXPECT_EQ(preview->Font().Size(), 14);
    Save(B(), f, "stock_font_dialog");
    ClickOn(B(), f, *Find<TButton>(f, "btnOK"));
  });
  // Underline is set before the dialog opens. Row 3 of the style list brings bold and italic and
  // must leave underline alone, hence the three flags expected at the end.
  dlg.Font().SetStyle(fsUnderline);
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.DialogForm(), nullptr);
  EXPECT_EQ(dlg.Font().Name(), picked);
  EXPECT_EQ(dlg.Font().Size(), 14);
  EXPECT_EQ(dlg.Font().Style(), fsBold | fsItalic | fsUnderline);
}

TEST_F(FontDialogTest, CancelLeavesFontAsItWas) {
  struct Case {
    const char* how;
    std::function<void(THeadlessBackend&, TForm&)> close;
  };
  const Case cases[] = {
      {"Esc", [](THeadlessBackend& b, TForm& f) { b.KeyPress(f, VK_ESCAPE); }},
      {"Cancel button", [](THeadlessBackend& b, TForm& f) { ClickOn(b, f, *Find<TButton>(f, "btnCancel")); }},
      {"window closed", [](THeadlessBackend& b, TForm& f) { b.CloseWindow(f); }},
  };
  dlg.Font().SetName("DejaVu Sans");
  dlg.Font().SetSize(11);
  // The same dialog object serves all three cases, so a choice that leaked into Font in one run
  // would still show in the next.
  for (const Case& c : cases) {
    B().Schedule([&] {
      TForm& f = *dlg.DialogForm();
      auto* family = Find<TListBox>(f, "lbFamily");
      family->SetItemIndex(family->Items().IndexOf(OtherFamily(*family)));
      Find<TListBox>(f, "lbStyle")->SetItemIndex(1);
      c.close(B(), f);
    });
    EXPECT_FALSE(dlg.Execute()) << c.how;
    EXPECT_EQ(dlg.Font().Name(), "DejaVu Sans") << c.how;
    EXPECT_EQ(dlg.Font().Size(), 11) << c.how;
    EXPECT_EQ(dlg.Font().Style(), 0) << c.how;
  }
}

TEST_F(FontDialogTest, PreviewKeepsTheFontColourUnlessItWouldVanish) {
  struct Case {
    TColor font, preview;
  };
  // The last row is near white but not equal to it, so the preview must judge closeness to its
  // background and not just compare with clWhite.
  const Case cases[] = {{clRed, clRed},
                        {RGBToColor(0x2A, 0x41, 0x72), RGBToColor(0x2A, 0x41, 0x72)},
                        {clWhite, clWindowText},
                        {RGBToColor(250, 250, 240), clWindowText}};
  for (const Case& c : cases) {
    dlg.Font().SetColor(c.font);
    B().Schedule([&] {
      EXPECT_EQ(Find<TLabel>(*dlg.DialogForm(), "lblPreview")->Font().Color(), c.preview) << c.font;
      B().KeyPress(*dlg.DialogForm(), VK_ESCAPE);
    });
    dlg.Execute();
    // The replacement colour belongs to the preview alone; Font keeps white even where the preview
    // showed clWindowText.
    EXPECT_EQ(dlg.Font().Color(), c.font);
  }
}

TEST_F(FontDialogTest, EnterInTheListsConfirms) {
  B().Schedule([&] {
    TForm& f = *dlg.DialogForm();
    B().KeyPress(f, VK_DOWN); // the family list has the focus
    B().KeyPress(f, VK_RETURN);
  });
  EXPECT_TRUE(dlg.Execute());
}

TEST_F(FontDialogTest, OfferedSizesStayInsideTheLimits) {
  struct Case {
    int min, max, lo, hi;
  };
  // A limit of 0 leaves that side open, so {0, 9} gives 6 to 9 and {13, 0} gives 13 to 72. Limits
  // in the wrong order are swapped: {20, 10} offers 10 to 20.
  const Case cases[] = {{0, 0, 6, 72}, {10, 20, 10, 20}, {20, 10, 10, 20}, {0, 9, 6, 9}, {13, 0, 13, 72}};
  for (const Case& c : cases) {
    dlg.SetMinFontSize(c.min);
    dlg.SetMaxFontSize(c.max);
    const std::vector<int> sizes = dlg.OfferedSizes();
    // Fatal because front() and back() are undefined on an empty vector.
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), c.lo) << c.min << ".." << c.max;
    EXPECT_EQ(sizes.back(), c.hi) << c.min << ".." << c.max;
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
  }
}

struct OpenDialogTest : StockFixture {
  fs::path dir;
  TOpenDialog dlg{nullptr};
  void SetUp() override {
    StockFixture::SetUp();
    // One folder per test: ctest runs them in parallel.
    dir = fs::path(KESTO_TEST_OUT) /
          ("open_dialog_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run left, since the tests compare the exact listing and its count.
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "Pictures");
    // The folders must exist first, as ofstream creates none. ".hidden.png" matches the image
    // mask, so only the rule for hidden files can keep it out, and "B.BMP" checks that masks
    // ignore case.
    for (const char* name : {"a.png", "B.BMP", "notes.txt", ".hidden.png", "sub/d.png"})
      std::ofstream(dir / name) << "x";
    dlg.SetFilter("Images|*.png;*.bmp|All files|*");
    dlg.SetInitialDir(dir.string());
  }
  // Usable only inside a scheduled step, because DialogForm() is null when no dialog is open.
  TListBox* List() { return Find<TListBox>(*dlg.DialogForm(), "lbFiles"); }
};

TEST_F(OpenDialogTest, ListsFoldersThenMatchingFiles) {
  B().Schedule([&] {
    // The parent comes first, then folders, then files. "a.png" before "B.BMP" shows an order that
    // ignores case; plain byte order would put the capital first.
    EXPECT_EQ(List()->Items().ToVector(), (std::vector<std::string>{"../", "Pictures/", "sub/", "a.png", "B.BMP"}));
    Save(B(), *dlg.DialogForm(), "stock_open_dialog");
    B().KeyPress(*dlg.DialogForm(), VK_ESCAPE);
  });
  EXPECT_FALSE(dlg.Execute());
  // Filter indexes count from 1, so 2 picks "All files".
  dlg.SetFilterIndex(2);
  B().Schedule([&] {
    EXPECT_EQ(List()->Items().Count(), 6); // notes.txt too, never the hidden file
    B().KeyPress(*dlg.DialogForm(), VK_ESCAPE);
  });
  EXPECT_FALSE(dlg.Execute());
}

TEST_F(OpenDialogTest, DoubleClickOpensAFolderAndEnterChoosesAFile) {
  B().Schedule([&] {
    TForm& f = *dlg.DialogForm();
    TListBox* lb = List();
    const TRect r = lb->ItemRect(2); // "sub/"
    TPoint p = lb->ClientToParent(Point(r.Left + 20, (r.Top + r.Bottom) / 2), &f);
    B().MouseDown(f, p.X, p.Y);
    B().MouseUp(f, p.X, p.Y);
    // The final 2 is the click count that makes this press a double click. It opens the folder at
    // once, so the release after it lands on row 2 of a list that now has two items, and must do
    // no harm.
    B().MouseDown(f, p.X, p.Y, mbLeft, 0, 2);
    B().MouseUp(f, p.X, p.Y);
    EXPECT_EQ(fs::path(dlg.CurrentDir()), fs::weakly_canonical(dir / "sub"));
    EXPECT_EQ(lb->Items().ToVector(), (std::vector<std::string>{"../", "d.png"}));
    // Down has to end on "d.png" at index 1; starting from no selection it would reach only "../"
    // at index 0.
    B().KeyPress(f, VK_DOWN);
    B().KeyPress(f, VK_RETURN);
  });
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(fs::path(dlg.FileName()), fs::weakly_canonical(dir / "sub" / "d.png"));
}

TEST_F(OpenDialogTest, UpFolderAndCancelKeepTheFileName) {
  dlg.SetFileName("");
  B().Schedule([&] {
    TForm& f = *dlg.DialogForm();
    ClickOn(B(), f, *Find<TButton>(f, "btnUp"));
    EXPECT_EQ(fs::path(dlg.CurrentDir()), fs::weakly_canonical(dir).parent_path());
    // The folder just left appears in the list with its trailing slash, which proves that the list
    // was read again.
    EXPECT_NE(List()->Items().IndexOf(dir.filename().string() + "/"), -1);
    ClickOn(B(), f, *Find<TButton>(f, "btnCancel"));
  });
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(dlg.FileName(), "");
}

TEST_F(OpenDialogTest, OkOnAFileChoosesIt) {
  B().Schedule([&] {
    TForm& f = *dlg.DialogForm();
    // Index 3 is "a.png", after "../", "Pictures/" and "sub/".
    List()->SetItemIndex(3);
    ClickOn(B(), f, *Find<TButton>(f, "btnOK"));
  });
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(fs::path(dlg.FileName()).filename(), "a.png");
  // The next run starts in the chosen file's folder.
  B().Schedule([&] {
    EXPECT_EQ(fs::path(dlg.CurrentDir()), fs::weakly_canonical(dir));
    B().KeyPress(*dlg.DialogForm(), VK_ESCAPE);
  });
  dlg.Execute();
}

TEST(FileMask, Matching) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  // A mask must cover the whole name, so "a.png.txt" fails "*.png". A star may stand for nothing,
  // as in "abc" against "a*b*c", while a question mark takes exactly one character. "acb" fails
  // because no c follows its b.
  const Case cases[] = {
      {"a.png", "*.png", true}, {"A.PNG", "*.png", true},   {"a.png.txt", "*.png", false}, {"png", "*.png", false},
      {"x.bmp", "?.bmp", true}, {"xy.bmp", "?.bmp", false}, {"anything", "*", true},       {"", "*", true},
      {"a.b.c", "*.*.c", true}, {"abc", "a*b*c", true},     {"acb", "a*b*c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

struct MessageBoxTest : StockFixture {
  // ShowMessage hands out no form, so the box is found as the application's input form; the result
  // is null when none is open.
  TForm* Box() { return dynamic_cast<TForm*>(Application.InputForm()); }
};

TEST_F(MessageBoxTest, EveryWayOfAnsweringEndsIt) {
  struct Case {
    const char* how;
    std::function<void(THeadlessBackend&, TForm&)> act;
  };
  const Case cases[] = {
      {"Enter", [](THeadlessBackend& b, TForm& f) { b.KeyPress(f, VK_RETURN); }},
      {"Esc", [](THeadlessBackend& b, TForm& f) { b.KeyPress(f, VK_ESCAPE); }},
      {"OK", [](THeadlessBackend& b, TForm& f) { ClickOn(b, f, *Find<TButton>(f, "btnOK")); }},
      {"close", [](THeadlessBackend& b, TForm& f) { b.CloseWindow(f); }},
  };
  for (const Case& c : cases) {
    // Shows that the step really ran. The ASSERT inside it leaves only the lambda, and a
    // ShowMessage that returned at once would otherwise go unnoticed.
    bool ran = false;
    B().Schedule([&] {
      ASSERT_NE(Box(), nullptr);
      ran = true;
      c.act(B(), *Box());
    });
    ShowMessage("Done");
    EXPECT_TRUE(ran) << c.how;
    EXPECT_EQ(Application.InputForm(), nullptr) << c.how;
  }
}

TEST_F(MessageBoxTest, LineBreaksStartNewLines) {
  Application.SetTitle("Math Game");
  B().Schedule([&] {
    TForm& f = *Box();
    EXPECT_EQ(f.Caption(), "Math Game");
    auto* text = Find<TLabel>(f, "lblText");
    const int line = TextSize(text->Font().ToKestoFontSettings(), "H").cy;
    // Three line breaks make four lines, each as high as one line of the label's font.
    EXPECT_EQ(text->Height(), 4 * line);
    Save(B(), f, "stock_message_box");
    B().KeyPress(f, VK_RETURN);
  });
  ShowMessage("Game Over.\n12 Hits.\n20 Attempts.\n60% Effectiveness.");
}

} // namespace
} // namespace kesto
