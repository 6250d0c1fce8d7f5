// The launcher window on a headless screen: its column layout, scaling at start-up, the first show,
// the style backgrounds, the font dialog and the showcase buttons.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "launcher_fixture.h"
#include "pack/KestoButton.h"
#include "platform/forms/screen.h"
#include "platform/stock/list_box.h"
#include "showcase/showcase_forms.h"
#include "tests/kestobitmap/pixel_test_util.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

struct Launcher : ShowcaseFixture {
  // The visible children of the launcher, top to bottom.
  std::vector<TControl*> Column() {
    // Taken in child order and not sorted by position, so ExpectColumnFills also proves that the
    // child order is the order on screen. Skipping hidden controls lets the same check serve while
    // the list is hidden.
    std::vector<TControl*> v;
    for (int i = 0; i < Main().ControlCount(); ++i)
      if (Main().Controls(i)->Visible()) v.push_back(Main().Controls(i));
    return v;
  }
  // Each control 6 pixels below the last, 6 from the sides, the last one 6 above the bottom.
  void ExpectColumnFills(int width, int height) {
    // The expected top of the next control. It moves on by the actual height of each one, so
    // single heights are not judged, only that they fill the window together: at 720 x 480 the
    // last button ends at 474, and 474 + 6 gives the height 480.
    int top = 6;
    for (TControl* c : Column()) {
      EXPECT_EQ(c->Left(), 6) << c->Name();
      EXPECT_EQ(c->Width(), width - 12) << c->Name();
      EXPECT_EQ(c->Top(), top) << c->Name();
      top = c->Top() + c->Height() + 6;
    }
    EXPECT_EQ(top, height);
  }
  // Picks the style through the list, as a user's choice would, then lets pending messages run so
  // that the background is up to date when it is read.
  void Select(const std::string& style) {
    Main().ListBox1->SetItemIndex(Main().ListBox1->Items().IndexOf(style));
    Application.ProcessMessages();
  }
  // Reads the launcher's own background bitmap, not the screen, so the buttons drawn over it do
  // not matter.
  TKestoPixel BackgroundAt(int x, int y) { return Main().Background().GetPixel(x, y); }
};

TEST_F(Launcher, ThirteenButtonsAndTheListFillTheWindowInDesignedOrder) {
  ShowMain();
  EXPECT_EQ(Application.MainForm(), frmMain);
  EXPECT_EQ(Main().Caption(), "Test Kesto Controls");
  EXPECT_EQ(Main().Width(), 720);
  EXPECT_EQ(Main().Height(), 480);
  const std::vector<std::string> names = {
      "btnStyle",       "ListBox1",       "btnFont",      "btnGoFlashPlayerSetup", "btnGoWin7ToolBar",
      "btnGoGlassMenu", "btnRibbon",      "btnMetroUI",   "btnMathGame",           "btnNiceButtons",
      "btniOSElements", "btnImageButton", "btnAnimation", "btnAllOfThem"};
  std::vector<std::string> got;
  for (TControl* c : Column()) got.push_back(c->Name());
  EXPECT_EQ(got, names);
  ExpectColumnFills(720, 480);
  // At 96 DPI the designed bounds hold exactly.
  EXPECT_EQ(Main().ListBox1->BoundsRect(), Rect(6, 37, 714, 101));
  EXPECT_EQ(Main().btnAllOfThem->BoundsRect(), Rect(6, 448, 714, 474));
  EXPECT_EQ(Main().btnGoFlashPlayerSetup->Cursor(), crHandPoint);
  EXPECT_EQ(Main().btnStyle->Cursor(), crDefault);
}

// The style button toggles the list. The column must fill the full 480 pixels in both states, so
// the remaining buttons take up the height the list gives back, and the selection must survive
// being hidden.
TEST_F(Launcher, HidingTheListClosesTheGapAndShowingItKeepsTheSelection) {
  ShowMain();
  ClickOn(Main(), *Main().btnStyle);
  Application.ProcessMessages();
  EXPECT_FALSE(Main().ListBox1->Visible());
  EXPECT_EQ(Main().btnFont->Top(), Main().btnStyle->Top() + Main().btnStyle->Height() + 6);
  ExpectColumnFills(720, 480);
  ClickOn(Main(), *Main().btnStyle);
  Application.ProcessMessages();
  EXPECT_TRUE(Main().ListBox1->Visible());
  EXPECT_EQ(Main().ListBox1->SelectedText(), "Green");
  ExpectColumnFills(720, 480);
}

TEST_F(Launcher, ResizingKeepsTheColumnAndRepaintsTheBackgroundAtTheNewSize) {
  ShowMain();
  B().ResizeWindow(Main(), 800, 560);
  Application.ProcessMessages();
  ExpectColumnFills(800, 560);
  EXPECT_EQ(Main().Background().Width(), 800);
  EXPECT_EQ(Main().Background().Height(), 560);
  // The last pixel of the new size, which the old 720 x 480 bitmap did not have.
  EXPECT_EQ(BackgroundAt(799, 559), KestoRGBA(223, 226, 230));
}

TEST_F(Launcher, FirstShowFixesTheMinimumSizeAndSelectsGreen) {
  // These checks must come before ShowMain(): the first show replaces the minimum width of 320 and
  // the empty selection.
  EXPECT_EQ(Main().Constraints().MinWidth(), 320);
  EXPECT_EQ(Main().ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Main().ListBox1->Items().ToVector(),
            std::vector<std::string>(SampleStyleNames.begin(), SampleStyleNames.end()));
  ShowMain();
  EXPECT_EQ(Main().Constraints().MinWidth(), 720);
  EXPECT_EQ(Main().Constraints().MinHeight(), 480);
  EXPECT_EQ(Main().ListBox1->ItemIndex(), 14);
  EXPECT_EQ(Main().ListBox1->SelectedText(), "Green");
  // Smaller than the minimum both ways, so the window must end at 720 x 480 and not at 500 x 300.
  B().ResizeWindow(Main(), 500, 300);
  Application.ProcessMessages();
  EXPECT_EQ(Main().Width(), 720);
  EXPECT_EQ(Main().Height(), 480);
  // The window shows its background: the flat face of the Green style.
  EXPECT_EQ(B().FormPixels(Main()).GetPixel(2, 2), KestoRGBA(223, 226, 230));
}

TEST_F(Launcher, FlatWhiteAndDarkBackgroundsFollowTheStyle) {
  ShowMain();
  const struct {
    const char* style;
    TKestoPixel face;
  } cases[] = {
      {"Silver Squared", KestoRGBA(223, 226, 230)},
      {"Green", KestoRGBA(223, 226, 230)},
      {"Blue", KestoRGBA(223, 226, 230)},
      {"Default", KestoRGBA(255, 255, 255)},
      {"Windows 7", KestoRGBA(255, 255, 255)},
      {"Office 2010", KestoRGBA(255, 255, 255)},
      {"Mac OSX Lion", KestoRGBA(255, 255, 255)},
      {"Windows 7 Cristal", KestoRGBA(255, 255, 255)},
      {"Black", KestoRGBA(23, 23, 23)},
  };
  for (const auto& c : cases) {
    Select(c.style);
    // Two opposite corners and the centre; 719 and 479 are the last column and row of the window.
    for (auto [x, y] : {std::pair{0, 0}, {719, 479}, {360, 240}})
      EXPECT_EQ(BackgroundAt(x, y), c.face) << c.style << " at " << x << "," << y;
  }
}

// Each style's painter is run on a bitmap of its own, and the launcher's background must match it
// pixel for pixel. The bitmap has to have the window's size, 720 x 480, as the comparison covers
// the whole picture.
TEST_F(Launcher, PaintedBackgroundsComeFromTheirPainters) {
  ShowMain();
  const struct {
    const char* style;
    void (*paint)(TKestoBitmap&);
  } cases[] = {
      {"Flash Player", PaintFlashPlayerButtonPanel},
      {"Windows 7 ToolBar", [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alNone, false); }},
      {"Windows 7 ToolBar Smooth", [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alNone, true); }},
      {"iOS Bar", PaintiOSBarBackground},
      {"iOS ToolBar", [](TKestoBitmap& b) { PaintiOSToolBarBackground(b, false); }},
      {"iOS Background", PaintiOSStripes},
      {"Silver", PaintSilverBackground},
  };
  for (const auto& c : cases) {
    Select(c.style);
    TKestoBitmap expected(720, 480);
    c.paint(expected);
    EXPECT_TRUE(SamePixels(Main().Background(), expected)) << c.style;
  }
}

TEST_F(Launcher, UnknownOrNoSelectionGivesTheDefaultWhite) {
  ShowMain();
  // Green is selected by the first show, so clearing the selection is a real change and the white
  // cannot be left over from before.
  Main().ListBox1->SetItemIndex(-1);
  Application.ProcessMessages();
  EXPECT_EQ(BackgroundAt(10, 10), KestoRGBA(255, 255, 255));
  EXPECT_EQ(SampleStyleFromName("No such style"), ssDefault);
}

TEST_F(Launcher, FontDialogConfirmSetsEveryButtonsFontAndCancelChangesNothing) {
  ShowMain();
  // Gathers the buttons among the launcher's direct children; the list box fails the cast and
  // drops out, which leaves 13 of the 14 controls.
  auto buttons = [&] {
    std::vector<TKestoButton*> v;
    for (int i = 0; i < Main().ControlCount(); ++i)
      if (auto* b = dynamic_cast<TKestoButton*>(Main().Controls(i))) v.push_back(b);
    return v;
  };
  // Stops the test here if the search finds too few buttons, as the loop at the end would
  // otherwise check fewer of them, or none, and still pass.
  ASSERT_EQ(buttons().size(), 13u);
  const int before = Main().btnAllOfThem->BodyNormal().Font().Size();
  // Scheduled before the click handler is called, because that call returns only after the dialog
  // has closed. The callback runs while the dialog is open, picks a size and ends it with a key;
  // without it nothing would close the dialog.
  B().Schedule([&] {
    TForm& f = *Main().fntDialog->DialogForm();
    EXPECT_EQ(f.Caption(), "KestoButton Font");
    auto& size = Find<TListBox>(f, "lbSize");
    size.SetItemIndex(size.Items().IndexOf("20"));
    // Escape comes after 20 has been picked, so the check below shows that the choice is dropped
    // and not merely that none was made.
    B().KeyPress(f, VK_ESCAPE);
  });
  Main().btnFontClick(Main().btnFont);
  EXPECT_EQ(Main().btnAllOfThem->BodyNormal().Font().Size(), before);

  B().Schedule([&] {
    TForm& f = *Main().fntDialog->DialogForm();
    auto& size = Find<TListBox>(f, "lbSize");
    size.SetItemIndex(size.Items().IndexOf("20"));
    B().KeyPress(f, VK_RETURN);
  });
  Main().btnFontClick(Main().btnFont);
  // Each button holds a separate font for its normal, hover and clicked body, so all three are
  // checked; a missed one would show only when the pointer is over the button.
  for (TKestoButton* b : buttons())
    for (TBody* body : {&b->BodyNormal(), &b->BodyHover(), &b->BodyClicked()})
      EXPECT_EQ(body->Font().Size(), 20) << b->Name();
}

TEST_F(Launcher, ShowcaseButtonsOpenTheirWindowModallyAndOthersDoNothing) {
  ShowMain();
  TCustomForm* setup = FindShowcaseForm("frmFlashPlayerSetup");
  ASSERT_NE(setup, nullptr);
  bool wasModal = false;
  // The click below opens the window modally and does not return until it is closed, so the state
  // is recorded and the window closed from this callback. wasModal starts as false and stays so if
  // the callback never runs.
  B().Schedule([&] {
    wasModal = setup->Visible() && Application.InputForm() == setup;
    setup->Close();
  });
  ClickOn(Main(), *Main().btnGoFlashPlayerSetup);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(setup->Visible());
  EXPECT_EQ(Main().SampleFormName(Main().btnGoFlashPlayerSetup), std::string("frmFlashPlayerSetup"));
  EXPECT_EQ(Main().SampleFormName(Main().btnMathGame), std::string("frmJuego"));
  EXPECT_EQ(Main().SampleFormName(Main().btnImageButton), std::string("frmibtest"));
  // A button with no window of its own gives a null name, and ShowSampleForm must take a null
  // sender without opening anything.
  EXPECT_EQ(Main().SampleFormName(Main().btnStyle), nullptr);
  Main().ShowSampleForm(nullptr);
  EXPECT_EQ(Application.InputForm(), nullptr);
}

// Every window once, hidden, in the entry point's order: the image-button test last, after the scaling.
TEST_F(Launcher, EveryWindowIsCreatedOnceHiddenInTheEntryPointsOrder) {
  const std::vector<std::string> expected = {"frmMain",        "frmFlashPlayerSetup", "frmWin7ToolBar", "frmRibbon",
                                             "frmMetroUI",     "frmGlassMenu",        "frmJuego",       "frmNice",
                                             "frmiOSElements", "frmAnimation",        "frmAllOfThem",   "frmibtest"};
  std::vector<std::string> created;
  // ShowMain() is left out on purpose of the check: all windows, the main one included, must still
  // be hidden after start-up. The list of forms is compared in order, so a new window has to be
  // added at its place.
  for (int i = 0; i < Screen.FormCount(); ++i) {
    created.push_back(Screen.Forms(i)->Name());
    EXPECT_FALSE(Screen.Forms(i)->Visible()) << Screen.Forms(i)->Name();
  }
  EXPECT_EQ(created, expected);
}

// Each showcase button opens its own window, the all-controls one included.
TEST_F(Launcher, EachShowcaseButtonOpensItsWindow) {
  ShowMain();
  for (TKestoButton* button :
       {Main().btnGoFlashPlayerSetup, Main().btnGoWin7ToolBar, Main().btnGoGlassMenu, Main().btnRibbon,
        Main().btnMetroUI, Main().btnMathGame, Main().btnNiceButtons, Main().btniOSElements, Main().btnImageButton,
        Main().btnAnimation, Main().btnAllOfThem}) {
    // Names the button in each failure message, since the checks below are the same for all
    // eleven.
    SCOPED_TRACE(button->Name());
    TCustomForm* form = FindShowcaseForm(Main().SampleFormName(button));
    ASSERT_NE(form, nullptr);
    // Fresh for each button, so a window opened by the one before cannot pass for this one's. The
    // callback writes to it by reference and has run by the time ClickOn returns.
    TCustomForm* opened = nullptr;
    B().Schedule([&] {
      opened = Application.InputForm();
      if (opened) opened->Close();
    });
    ClickOn(Main(), *button);
    EXPECT_EQ(opened, form);
    EXPECT_FALSE(form->Visible());
  }
}

TEST_F(Launcher, AnIdleLauncherPaintsNothing) {
  ShowMain();
  // Brings the picture up to date first, so that painting still due from the first show is not
  // counted against the idle time.
  B().FormPixels(Main());
  const int paints = Main().PaintCount();
  B().AdvanceTime(5000);
  EXPECT_EQ(Main().PaintCount(), paints);
}

struct LauncherAt120Dpi : ShowcaseFixture {
  // The resolution goes through the base constructor because the session and the showcase are
  // started there; setting it later would miss the scaling at start-up.
  LauncherAt120Dpi() : ShowcaseFixture(120) {}
};

// Everything is designed for 96 DPI, so the factor is 1.25: 720 becomes 900, and the installer's
// width of 475 becomes 593.75. Scaling twice would give 1125 for the launcher.
TEST_F(LauncherAt120Dpi, EveryWindowAndControlIsScaledOnce) {
  EXPECT_EQ(Main().Width(), 900);
  EXPECT_EQ(Main().Height(), 600);
  TCustomForm* setup = FindShowcaseForm("frmFlashPlayerSetup");
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->Width(), 594);  // 593.75
  EXPECT_EQ(setup->Height(), 338); // 337.5, halves away from zero
  auto& install = Find<TControl>(*setup, "btnInstall");
  EXPECT_EQ(install.Left(), 399);  // 398.75, anchored right but not moved twice
  EXPECT_EQ(install.Width(), 173); // 172.5
  ShowMain();
  // The first show takes the minimum from the window as already scaled, not from the designed 720.
  EXPECT_EQ(Main().Constraints().MinWidth(), 900);
}

// The largest difference in any one colour channel, alpha left out: (200,40,40) against
// (40,200,40) gives 160.
int ChannelDistance(TKestoPixel a, TKestoPixel b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Where a control's caption puts ink: the pixels of its bounds that change clearly when the caption
// goes (faint edge coverage is about one pixel wide at any size, so it would not scale).
TRect CaptionInk(THeadlessBackend& b, TCustomForm& form, TControl& c) {
  // A copy, not a reference, because the form is drawn again without the caption before the two
  // pictures are compared.
  const TKestoBitmap with = b.FormPixels(form);
  const std::string caption = c.Caption();
  c.SetCaption("");
  const TKestoBitmap& without = b.FormPixels(form);
  TRect ink{};
  // Bounds are relative to the parent, so they serve as form coordinates only for a control placed
  // directly on the form.
  const TRect r = c.BoundsRect();
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (ChannelDistance(with.GetPixel(x, y), without.GetPixel(x, y)) >= 96)
        ink = ink.IsEmpty() ? Rect(x, y, x + 1, y + 1) : UnionRect(ink, Rect(x, y, x + 1, y + 1));
  // Put back so that the next button is measured on an unchanged form.
  c.SetCaption(caption);
  return ink;
}

// The launcher started as the entry point starts it on a screen of `ppi`, in the style it opens with,
// and the caption ink of some of its buttons.
std::vector<TRect> LauncherCaptionsAt(int ppi) {
  // Each call runs a session of its own, which ends with the function; only plain rectangles are
  // handed back, so results from several resolutions can be kept side by side.
  THeadlessSession session(AtDpi(ppi));
  StartShowcase();
  frmMain->Show();
  Application.ProcessMessages();
  std::vector<TRect> ink;
  for (TKestoButton* c : {frmMain->btnGoFlashPlayerSetup, frmMain->btnStyle, frmMain->btnNiceButtons}) {
    c->SetTextShadow(false); // its radius and offsets are pixels of the style, not of the text
    ink.push_back(CaptionInk(session.Backend(), *frmMain, *c));
  }
  return ink;
}

TEST(LauncherDpi, CaptionsScaleWithTheWindowRasterisedAtTheirNewSize) {
  const std::vector<TRect> at96 = LauncherCaptionsAt(96);
  // Two empty rectangles would agree at every scale, so the comparison means something only if ink
  // was found at 96 DPI.
  for (const TRect& r : at96) ASSERT_FALSE(r.IsEmpty());
  EXPECT_GE(at96[0].Width(), 100); // "Flash Player Setup" at 9 pt
  for (int ppi : {144, 192}) {     // line heights 21 and 28 are exact (120 DPI rounds 17.5 to 17)
    const std::vector<TRect> scaled = LauncherCaptionsAt(ppi);
    for (size_t i = 0; i < at96.size(); ++i) {
      // 1.5 at 144 DPI and 2 at 192: a caption 100 pixels wide must come out at 150 and 200, give
      // or take 2 pixels for rounding and glyph edges.
      const double k = ppi / 96.0;
      EXPECT_NEAR(scaled[i].Width(), at96[i].Width() * k, 2) << ppi << " dpi, caption " << i;
      EXPECT_NEAR(scaled[i].Height(), at96[i].Height() * k, 2) << ppi << " dpi, caption " << i;
      // Centred as at 96 DPI: the ink's centre scales with the window.
      EXPECT_NEAR((scaled[i].Left + scaled[i].Right) / 2.0, (at96[i].Left + at96[i].Right) / 2.0 * k, 2) << ppi;
    }
  }
}

} // namespace

namespace {

// Left, top, width and height are each scaled and rounded by themselves, not the right and bottom
// edges. At 144 DPI the child's left 5 becomes 7.5, so 8, and its width 11 becomes 16.5, so 17,
// which puts the right edge at 25; scaling the edge 16 directly would give 24.
TEST(ScaleControlFromDPI, BoundsScaleOneByOneWithHalvesAwayFromZero) {
  const struct {
    int ppiX, ppiY;
    TRect form, child;
  } cases[] = {
      {96, 96, Rect(445, 190, 445 + 720, 190 + 480), Rect(5, 3, 5 + 11, 3 + 7)},
      {120, 120, Rect(556, 238, 556 + 900, 238 + 600), Rect(6, 4, 6 + 14, 4 + 9)},   // 556.25, 237.5, 13.75, 8.75
      {144, 144, Rect(668, 285, 668 + 1080, 285 + 720), Rect(8, 5, 8 + 17, 5 + 11)}, // 667.5, 7.5, 4.5, 16.5, 10.5
      {72, 72, Rect(334, 143, 334 + 540, 143 + 360), Rect(4, 2, 4 + 8, 2 + 5)}, // 333.75, 142.5, 3.75, 2.25, 8.25, 5.25
      // Each direction by its own resolution, also when only one of them differs from the designed 96.
      {144, 120, Rect(668, 238, 668 + 1080, 238 + 600), Rect(8, 4, 8 + 17, 4 + 9)},
      {96, 120, Rect(445, 238, 445 + 720, 238 + 600), Rect(5, 4, 5 + 11, 4 + 9)},
      {120, 96, Rect(556, 190, 556 + 900, 190 + 480), Rect(6, 3, 6 + 14, 3 + 7)},
  };
  for (const auto& c : cases) {
    THeadlessConfig config;
    // The two directions are set apart, so the mixed cases can catch a scale taken from the wrong
    // axis.
    config.PixelsPerInch = c.ppiX;
    config.PixelsPerInchY = c.ppiY;
    THeadlessSession session(config);
    TForm* form = nullptr;
    Application.CreateForm(form);
    form->SetBounds(445, 190, 720, 480);
    auto* child = new TKestoButton(form);
    child->SetParent(form);
    child->SetBounds(5, 3, 11, 7);
    // 96 is the resolution the bounds were designed for, so they must be set before this call. At
    // 72 DPI the factor is 0.75 and the form shrinks: 445 becomes 333.75, so 334.
    ScaleFormsFromDPI(96);
    EXPECT_EQ(form->BoundsRect(), c.form) << c.ppiX << "x" << c.ppiY;
    EXPECT_EQ(child->BoundsRect(), c.child) << c.ppiX << "x" << c.ppiY;
  }
}

} // namespace
