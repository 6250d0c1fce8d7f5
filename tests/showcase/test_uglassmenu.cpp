// The glass menu on its own: built from its compiled-in window file behind a plain main window and
// driven as a user would, the knob by its wheel and the background picture through the open dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/stock/button.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "showcase/uglassmenu.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

// Shows the glass menu over a main window and gives the tests what they need to work its open
// dialog. FolderWith prepares the files and points the dialog at them, a callback queued with
// B().Schedule acts while the dialog is open, and ChooseInDialog picks a file there. The callback
// has to be queued before the click on btnBackground, since that click opens the dialog.
// CountRedraws then tells whether the background was rebuilt.
struct GlassMenu : ::testing::Test {
  GlassMenu() {
    Application.CreateForm(main);
    main->SetBounds(100, 100, 800, 600);
    Application.CreateForm(frmGlassMenu);
    main->Show();
    W().Show();
    Application.ProcessMessages();
  }
  TfrmGlassMenu& W() { return *frmGlassMenu; }
  THeadlessBackend& B() { return session.Backend(); }
  // A folder of its own per test (ctest runs them in parallel) holding the given files.
  fs::path FolderWith(std::initializer_list<std::pair<const char*, const char*>> files) {
    const fs::path dir = fs::path(KESTO_TEST_OUT) /
                         ("glassmenu_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run left, so the dialog lists just the files of this test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the dialog can read the folder.
    for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
    W().dlgOpenBackground->SetInitialDir(dir.string());
    return dir;
  }
  template <class T>
  T* Find(TForm& f, const char* name) {
    // Gives null both for a missing component and for one of another type, so a caller can test
    // for either in one check.
    return dynamic_cast<T*>(f.FindComponent(name));
  }
  // Picks the listed entry `name` in the running open dialog and confirms it with OK.
  void ChooseInDialog(const std::string& name) {
    // Valid only while the dialog is open, hence the calls from scheduled callbacks.
    TForm& f = *W().dlgOpenBackground->DialogForm();
    auto* list = Find<TListBox>(f, "lbFiles");
    ASSERT_NE(list, nullptr);
    list->SetItemIndex(list->Items().IndexOf(name));
    // IndexOf gives -1 for a name not in the list, which leaves nothing selected. The ASSERT
    // returns from this helper alone; the calling test runs on.
    ASSERT_NE(list->ItemIndex(), -1) << name;
    B().ClickControl(*Find<TButton>(f, "btnOK"));
  }
  // Counts the rebuilds of the background's face from here on.
  int* CountRedraws() {
    auto redraw = W().vsBackground->OnRedraw;
    // The former handler is still called, so the picture is drawn as before. A second call of
    // CountRedraws in one test would wrap this wrapper and count every redraw twice.
    W().vsBackground->OnRedraw = [this, redraw](TObject* s, TKestoBitmap& b) {
      ++redraws;
      redraw(s, b);
    };
    return &redraws;
  }

  THeadlessSession session;
  TForm* main{nullptr};
  int redraws{0};
};

TEST_F(GlassMenu, DesignedWindowAndItsCreateStyling) {
  EXPECT_EQ(W().Caption(), "Glass Menu");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 630, 384));
  EXPECT_EQ(W().Position(), poDesktopCenter);
  EXPECT_EQ(W().vsBackground->Align(), alClient);
  EXPECT_EQ(W().btnBackground->Parent(), W().vsBackground);
  EXPECT_EQ(W().btnBackground->Anchors(), TAnchors(akLeft | akTop | akRight | akBottom));
  EXPECT_EQ(W().btnBackground->BoundsRect(), Rect(195, 92, 195 + 240, 92 + 200));
  EXPECT_EQ(W().knbButtonOpacity->MinValue(), 52);
  EXPECT_EQ(W().knbButtonOpacity->MaxValue(), 307);
  EXPECT_EQ(W().knbButtonOpacity->KnobColor(), TColor(0x00C08000));
  EXPECT_EQ(W().knbButtonOpacity->PositionType(), kptLineRoundCap);
  // The state FormCreate leaves: a transparent picture of the window's size, shown, blurred by 10.
  EXPECT_EQ(W().Background().Width(), W().Width());
  EXPECT_EQ(W().Background().Height(), W().Height());
  EXPECT_EQ(W().Background().GetPixel(10, 10).alpha, 0);
  EXPECT_EQ(W().BlurRadius(), 10);
  EXPECT_TRUE(W().ShowBackground());
  const TKestoButton& b = *W().btnBackground;
  EXPECT_EQ(b.GlobalOpacity(), 100);
  EXPECT_EQ(b.BodyNormal().BorderColorOpacity(), 200);
  EXPECT_EQ(b.BodyNormal().Gradient2().StartColorOpacity(), 50);
  EXPECT_EQ(b.BodyHover().BorderColorOpacity(), 250);
  EXPECT_EQ(b.BodyHover().Gradient1().StartColorOpacity(), 100);
  EXPECT_EQ(b.BodyHover().Gradient2().EndColorOpacity(), 100);
  EXPECT_EQ(b.BodyClicked().BorderColorOpacity(), 100);
  EXPECT_EQ(b.BodyClicked().Gradient1().EndColorOpacity(), 100);
  EXPECT_EQ(b.BodyClicked().Gradient2().StartColorOpacity(), 100);
}

// Wheeling the knob past either end stops it there: its range 52 .. 307 is the big button's 0 .. 255.
TEST_F(GlassMenu, TheKnobAtItsEndsMakesTheBigButtonClearOrOpaque) {
  // The expected opacity is the knob's value less 52. The third case returns to the lower end, so
  // that end is also reached from the far one and not just from the starting value.
  struct Case {
    int notch;
    float value;
    int opacity;
  } cases[] = {{-120, 52, 0}, {120, 307, 255}, {-120, 52, 0}};
  TKestoKnob& k = *W().knbButtonOpacity;
  for (const Case& c : cases) {
    // 300 notches against a range of 255 units, which leaves a surplus to push against the end
    // even at one unit a notch.
    for (int i = 0; i < 300; ++i) B().MouseWheel(W(), k.Left() + 36, k.Top() + 36, c.notch);
    EXPECT_EQ(k.Value(), c.value);
    EXPECT_EQ(W().btnBackground->GlobalOpacity(), c.opacity) << c.value;
  }
}

TEST_F(GlassMenu, ShowBkgAndTextOpacityToggle) {
  int* count = CountRedraws();
  B().ClickControl(*W().btnShowBkg);
  EXPECT_FALSE(W().ShowBackground());
  // At least one, as the number of repaints for a click is not part of what is tested.
  EXPECT_GE(*count, 1);
  B().ClickControl(*W().btnShowBkg);
  EXPECT_TRUE(W().ShowBackground());
  B().ClickControl(*W().btnTextOpacity);
  EXPECT_TRUE(W().btnBackground->TextApplyGlobalOpacity());
  B().ClickControl(*W().btnTextOpacity);
  EXPECT_FALSE(W().btnBackground->TextApplyGlobalOpacity());
}

TEST_F(GlassMenu, CancellingTheOpenDialogChangesNothing) {
  FolderWith({{"picture.png", "x"}});
  int* count = CountRedraws();
  // Proves that the callback ran with a dialog open; without it, a dialog that never appeared
  // would look like a cancelled one.
  bool shown = false;
  B().Schedule([&] {
    ASSERT_NE(W().dlgOpenBackground->DialogForm(), nullptr);
    shown = true;
    B().KeyPress(*W().dlgOpenBackground->DialogForm(), VK_ESCAPE);
  });
  B().ClickControl(*W().btnBackground);
  Application.ProcessMessages();
  EXPECT_TRUE(shown);
  EXPECT_EQ(W().Background().Width(), W().Width());
  EXPECT_EQ(*count, 0);
}

TEST_F(GlassMenu, AFileThatIsNoPictureIsSaidSoAndChangesNothing) {
  FolderWith({{"notes.txt", "not a picture"}});
  int* count = CountRedraws();
  std::string message;
  B().Schedule([&] {
    // Queued before the file is chosen, because confirming it brings up the message box, and this
    // inner callback must be waiting to read and close that box.
    B().Schedule([&] {
      auto* box = dynamic_cast<TForm*>(Application.InputForm());
      ASSERT_NE(box, nullptr);
      // If the label is not found the message stays empty and the search for the file name below
      // fails.
      if (auto* text = Find<TLabel>(*box, "lblText")) message = text->Caption();
      B().KeyPress(*box, VK_RETURN);
    });
    ChooseInDialog("notes.txt");
  });
  B().ClickControl(*W().btnBackground);
  Application.ProcessMessages();
  EXPECT_NE(message.find("notes.txt"), std::string::npos) << message;
  // The background still has the window's width, so the transparent picture from the form's
  // creation is in place, and no redraw was spent on the failed load.
  EXPECT_EQ(W().Background().Width(), W().Width());
  EXPECT_EQ(*count, 0);
}

TEST_F(GlassMenu, APictureBecomesTheBackgroundAtItsOwnSize) {
  const fs::path dir = FolderWith({});
  // Written after the folder is made but before the click, so the dialog finds it. Its size of 40
  // x 30 is far from the window's 630 x 384, which tells a picture kept at its own size from a
  // stretched one.
  TKestoBitmap(40, 30, TKestoPixel{0, 0, 255, 255}).SaveToFile((dir / "red.png").string());
  int* count = CountRedraws();
  B().Schedule([&] { ChooseInDialog("red.png"); });
  B().ClickControl(*W().btnBackground);
  Application.ProcessMessages();
  EXPECT_EQ(W().Background().Width(), 40);
  EXPECT_EQ(W().Background().Height(), 30);
  EXPECT_GE(*count, 1);
}

} // namespace
