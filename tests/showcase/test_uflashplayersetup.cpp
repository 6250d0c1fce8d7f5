// The installer window on its own: built from its compiled-in window file behind a plain main window,
// driven by clicks and the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "showcase/uflashplayersetup.h"

using namespace kesto;

namespace {

// Opens the installer over a visible main window and leaves it idle at "Ready", the state from
// which the tests click INSTALL and step the clock. The main window is created first and given its
// bounds before the installer is shown, because the installer centres itself on it and its
// position is compared with those bounds. Install, Tick and ExpectStatus then form the usual path
// of a test: a click starts the timer, ticks move the bar, and the labels are compared with the
// expected texts.
struct Installer : ::testing::Test {
  Installer() {
    Application.CreateForm(main);
    main->SetBounds(100, 100, 800, 600);
    Application.CreateForm(frmFlashPlayerSetup);
    main->Show();
    W().Show();
    Application.ProcessMessages();
  }
  TfrmFlashPlayerSetup& W() { return *frmFlashPlayerSetup; }
  THeadlessBackend& B() { return session.Backend(); }
  void Install() { B().ClickControl(*W().btnInstall); }
  // One tick is 100 ms, the interval of Timer1, so Tick(n) fires the running timer n times.
  void Tick(int n = 1) { B().AdvanceTime(100 * uint64_t(n)); }
  std::string Pos() const { return frmFlashPlayerSetup->LabelPos->Caption(); }
  std::string Percent() const { return frmFlashPlayerSetup->LabelPercent->Caption(); }
  // Each status line is drawn twice, the copy behind one pixel lower; both always carry one text.
  void ExpectStatus(const std::string& pos, const std::string& percent, const std::string& where) {
    EXPECT_EQ(Pos(), pos) << where;
    EXPECT_EQ(W().LabelPosShadow->Caption(), pos) << where;
    EXPECT_EQ(Percent(), percent) << where;
    EXPECT_EQ(W().LabelPercentShadow->Caption(), percent) << where;
  }

  THeadlessSession session;
  TForm* main{nullptr};
};

// Gives the place of c in the parent's child list, where a lower index lies further back, or -1
// when c is no child. A -1 on the left would satisfy the EXPECT_LT comparisons below, so they
// count on the parent checks made before them.
int IndexIn(const TWinControl& parent, const TControl* c) {
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (parent.Controls(i) == c) return i;
  return -1;
}

// Uses no fixture, so the installer is created alone, without a main window or a Show. Creation by
// itself must leave it hidden.
TEST(InstallerWindow, LoadsFromItsWindowFileWithoutErrors) {
  THeadlessSession session;
  EXPECT_NO_THROW(Application.CreateForm(frmFlashPlayerSetup));
  ASSERT_NE(frmFlashPlayerSetup, nullptr);
  EXPECT_FALSE(frmFlashPlayerSetup->Visible());
  EXPECT_EQ(frmFlashPlayerSetup->Name(), "frmFlashPlayerSetup");
}

TEST_F(Installer, DesignedWindow) {
  EXPECT_EQ(W().Caption(), "Install Adobe\u00ae Flash\u00ae Player");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 475, 270));
  EXPECT_EQ(W().BorderStyle(), bsDialog);
  EXPECT_EQ(W().BorderIcons(), TBorderIcons(biSystemMenu));
  EXPECT_EQ(W().Position(), poMainFormCenter);
  // What the desktop gets: a fixed-size window with the caption as its title.
  const auto& native = B().Window(W().Handle());
  // The Params hold what was handed to the backend for the native window, so these checks cover
  // the step from the form's properties to the desktop, which the property checks above do not
  // reach.
  EXPECT_EQ(native.Params.Title, W().Caption());
  EXPECT_FALSE(native.Params.Resizable);
  EXPECT_EQ(native.Params.Width, 475);
  EXPECT_EQ(native.Params.Height, 270);
  // Centred on the main window.
  EXPECT_EQ(W().Left(), main->Left() + (main->Width() - W().Width()) / 2);
  EXPECT_EQ(W().Top(), main->Top() + (main->Height() - W().Height()) / 2);

  EXPECT_EQ(W().vsButtonPanel->Align(), alBottom);
  EXPECT_EQ(W().vsButtonPanel->Color(), TColor(0x004C4C4C));
  EXPECT_EQ(W().vsBody->Align(), alClient);
  EXPECT_EQ(W().vsBody->Color(), TColor(0x0014036E));
  EXPECT_EQ(W().btnInstall->Anchors(), TAnchors(akTop | akRight));
  EXPECT_FALSE(W().Timer1->Enabled());
  EXPECT_EQ(W().Timer1->Interval(), 100u);
  EXPECT_EQ(W().FlashProgressbar->MinValue(), 0);
  EXPECT_EQ(W().FlashProgressbar->MaxValue(), 2769);
  EXPECT_EQ(W().FlashProgressbar->Value(), 0);
  EXPECT_EQ(W().FlashProgressbar->Color(), TColor(0x00E2A366));

  const struct {
    const TControl* control;
    const TWinControl* parent;
    TRect bounds;
  } placed[] = {
      {W().vsButtonPanel, &W(), Rect(0, 202, 475, 270)},
      {W().vsBody, &W(), Rect(0, 0, 475, 202)},
      {W().btnQuit, W().vsButtonPanel, Rect(18, 18, 156, 49)},
      {W().btnInstall, W().vsButtonPanel, Rect(319, 18, 457, 49)},
      {W().FlashProgressbar, W().vsBody, Rect(18, 56, 457, 89)},
      {W().LabelPercentShadow, W().vsBody, Rect(401, 96, 449, 110)},
      {W().LabelPercent, W().vsBody, Rect(401, 95, 449, 109)},
  };
  // Bounds are relative to the parent: btnQuit at top 18 lies 18 pixels down in the button panel,
  // at 202 + 18 = 220 in the window. The two panels share the client height without a gap, 202 +
  // 68 = 270.
  for (const auto& p : placed) {
    EXPECT_EQ(p.control->Parent(), p.parent) << p.control->Name();
    EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.control->Name();
  }

  // The percentage labels keep a fixed box, since an auto-sized one would fit the text and leave
  // right alignment nothing to do. A longer text such as "100%" thus grows to the left from a
  // fixed right edge.
  const struct {
    const TLabel* label;
    TColor color;
    TTextAlign alignment;
    bool autoSize;
  } labels[] = {
      {W().LabelPosShadow, clBlack, taLeftJustify, true},
      {W().LabelPos, TColor(0x00F0F0F0), taLeftJustify, true},
      {W().LabelPercentShadow, clBlack, taRightJustify, false},
      {W().LabelPercent, TColor(0x00F0F0F0), taRightJustify, false},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->Parent(), W().vsBody) << l.label->Name();
    EXPECT_EQ(l.label->Font().Color(), l.color) << l.label->Name();
    EXPECT_EQ(l.label->Font().Height(), 13) << l.label->Name();
    EXPECT_EQ(l.label->Alignment(), l.alignment) << l.label->Name();
    EXPECT_EQ(l.label->AutoSize(), l.autoSize) << l.label->Name();
  }
  // The shadow copies lie behind their lines, one pixel lower and at the same left edge.
  const TWinControl& body = *W().vsBody;
  EXPECT_LT(IndexIn(body, W().LabelPosShadow), IndexIn(body, W().LabelPos));
  EXPECT_LT(IndexIn(body, W().LabelPercentShadow), IndexIn(body, W().LabelPercent));
  EXPECT_LT(IndexIn(body, W().LabelPosShadow), IndexIn(body, W().FlashProgressbar));
  EXPECT_EQ(W().LabelPosShadow->Left(), W().LabelPos->Left());
  EXPECT_EQ(W().LabelPosShadow->Top(), W().LabelPos->Top() + 1);
  ExpectStatus("Ready", "0%", "designed");
}

TEST_F(Installer, ButtonsTakeTheInstallerStyle) {
  for (TKestoButton* b : {W().btnQuit, W().btnInstall}) {
    SCOPED_TRACE(b->Caption());
    EXPECT_TRUE(b->TextCanvas());
    EXPECT_EQ(b->TextShadowOffsetX(), 1);
    EXPECT_EQ(b->TextShadowOffsetY(), 1);
    EXPECT_EQ(b->TextShadowRadius(), 1);
    // The style's square corners replace the designed round ones.
    const TKestoBorderStyleOptions& c = b->BorderStyle();
    EXPECT_EQ(c.TopLeft(), bsSquare);
    EXPECT_EQ(c.TopRight(), bsSquare);
    EXPECT_EQ(c.BottomRight(), bsSquare);
    EXPECT_EQ(c.BottomLeft(), bsSquare);
    // Gradient 1 is flat, with g1 at both ends, while gradient 2 runs from g2top to g2bottom.
    // Against the normal body the hover one is lighter and the clicked one darker, for example 118
    // and 92 against 104.
    const struct {
      const TBody* body;
      int g1, g2top, g2bottom;
    } bodies[] = {{&b->BodyNormal(), 104, 103, 71}, {&b->BodyHover(), 118, 117, 81}, {&b->BodyClicked(), 92, 91, 62}};
    // Puts the same value in all three colour bytes, so 24 becomes 0x181818 and the byte order
    // does not matter.
    auto grey = [](int v) { return TColor(v | v << 8 | v << 16); };
    for (const auto& x : bodies) {
      EXPECT_EQ(x.body->BorderColor(), grey(24));
      EXPECT_EQ(x.body->Font().Color(), clWhite);
      EXPECT_EQ(x.body->LightOpacity(), 20);
      EXPECT_EQ(x.body->LightWidth(), 1);
      EXPECT_EQ(x.body->Gradient1().StartColor(), grey(x.g1));
      EXPECT_EQ(x.body->Gradient1().EndColor(), grey(x.g1));
      EXPECT_EQ(x.body->Gradient2().StartColor(), grey(x.g2top));
      EXPECT_EQ(x.body->Gradient2().EndColor(), grey(x.g2bottom));
    }
  }
  EXPECT_EQ(W().btnQuit->Caption(), "QUIT");
  EXPECT_EQ(W().btnInstall->Caption(), "INSTALL");
}

TEST_F(Installer, DownloadRunsAtOneHundredMillisecondTicks) {
  Install();
  ExpectStatus("Initializing...", "0%", "INSTALL");
  EXPECT_EQ(W().FlashProgressbar->Value(), 0);
  EXPECT_FALSE(W().btnInstall->Enabled());
  // One millisecond short of the interval, so the timer must not have fired yet.
  B().AdvanceTime(99);
  EXPECT_EQ(Pos(), "Initializing..."); // the period starts at the click

  // Tick n shows the new value; 2769 / 128 needs 22 growing ticks, the 22nd clamped, then "Done".
  const struct {
    int tick;
    const char* pos;
    const char* percent;
    bool installEnabled;
  } cases[] = {
      {1, "128k/2769k", "5%", false},                                 // 4.62 %
      {2, "256k/2769k", "9%", false},                                 // 9.25 %
      {12, "1536k/2769k", "55%", false},                              // 55.47 %
      {21, "2688k/2769k", "97%", false},                              // 97.07 %
      {22, "2769k/2769k", "100%", false},                             // 2816 clamped to the maximum
      {23, "Done", "100%", true},         {30, "Done", "100%", true}, // the timer is off
  };
  // Completes the first 100 ms and with it tick 1, which is why the count below starts at 1 and
  // not at 0.
  B().AdvanceTime(1);
  int at = 1;
  // Here at is the number of ticks already fired. The inner loop runs up to the tick of the case
  // and checks the button before every step, so ticks between the listed cases are covered too;
  // for the first case it does nothing.
  for (const auto& c : cases) {
    for (; at < c.tick; ++at) {
      EXPECT_EQ(W().btnInstall->Enabled(), at >= 23) << "tick " << at;
      Tick();
    }
    const std::string where = "tick " + std::to_string(c.tick);
    ExpectStatus(c.pos, c.percent, where);
    EXPECT_EQ(W().btnInstall->Enabled(), c.installEnabled) << where;
    // The timer and the button are opposites throughout: the button comes back on the tick that
    // stops the timer.
    EXPECT_EQ(W().Timer1->Enabled(), !c.installEnabled) << where;
  }
  // Still the maximum after 30 ticks, 7 more than the run needs.
  EXPECT_EQ(W().FlashProgressbar->Value(), 2769);
}

TEST_F(Installer, DisabledInstallIgnoresClicksWhileRunning) {
  Install();
  Tick(5);
  // A second click in mid-run must neither reset the bar, which stands at 5 * 128 = 640, nor
  // change its pace: the next tick adds the usual 128 and gives 768.
  Install();
  EXPECT_EQ(W().FlashProgressbar->Value(), 640);
  EXPECT_EQ(Pos(), "640k/2769k");
  Tick();
  EXPECT_EQ(Pos(), "768k/2769k");
}

TEST_F(Installer, InstallAfterDoneRestartsFromZero) {
  Install();
  Tick(23);
  ASSERT_EQ(Pos(), "Done");
  // Moves the second click off the 100 ms grid of the first run. If the timer kept its old phase,
  // a tick would fall 50 ms after the restart and the check at 99 ms would see it.
  B().AdvanceTime(50);
  Install();
  ExpectStatus("Initializing...", "0%", "restart");
  EXPECT_EQ(W().FlashProgressbar->Value(), 0);
  EXPECT_FALSE(W().btnInstall->Enabled());
  B().AdvanceTime(99);
  EXPECT_EQ(Pos(), "Initializing...");
  B().AdvanceTime(1);
  ExpectStatus("128k/2769k", "5%", "first tick of the second run");
}

TEST_F(Installer, QuitHidesTheWindowAndTheDownloadGoesOn) {
  Install();
  Tick(3);
  B().ClickControl(*W().btnQuit);
  // Lets the close requested by the click take effect before visibility is read. The main window
  // stays open, so the application must go on running.
  Application.ProcessMessages();
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(Application.Terminated());
  // 3 + 20 = 23 ticks, exactly the one on which the run reports "Done"; a timer held up while the
  // window was hidden would fall short of it.
  Tick(20);
  ExpectStatus("Done", "100%", "finished while hidden");
  EXPECT_TRUE(W().btnInstall->Enabled());
}

TEST_F(Installer, PictureAfterTwelveTicks) {
  Install();
  // 12 ticks of 128 bring the bar to 1536, the value the edge below is worked out from.
  B().AdvanceTime(1200);
  const TKestoBitmap& shot = B().FormPixels(W());
  shot.SaveToFile(KESTO_TEST_OUT "/installer_running.png");
  ASSERT_EQ(shot.Width(), 475);
  ASSERT_EQ(shot.Height(), 270);
  auto px = [&](int x, int y) { return shot.GetPixel(x, y); };

  // Red body, lighter at the top; the dark button panel below with its edge lines.
  EXPECT_GT(px(240, 10).red, 180);
  EXPECT_LT(px(240, 10).green, 40);
  EXPECT_GT(px(240, 10).red, px(240, 190).red);
  // The panel covers rows 202 to 269, so these are its first and last rows. Row 225 shows the
  // plain fill, where 76 is the 0x4C of the designed panel colour.
  EXPECT_EQ(px(240, 202), (TKestoPixel{30, 30, 30, 255}));
  EXPECT_EQ(px(240, 269), (TKestoPixel{62, 62, 62, 255}));
  EXPECT_EQ(px(240, 225), (TKestoPixel{76, 76, 76, 255}));

  // The bar: 1536 of 2769 over the content width 435 ends at x = 2 + 241 inside the control.
  const TRect bar = W().FlashProgressbar->BoundsRect();
  // 1536 / 2769 * 435 is 241.3, rounded to 241, so the edge is at 18 + 2 + 241 = 261. The width
  // 435 is the control's 439 less 2 pixels on either side. The bar's bounds serve as window
  // coordinates unchanged because its parent, vsBody, starts at (0, 0).
  const int edge = bar.Left + 2 + int(std::nearbyint(1536.0 / 2769 * 435));
  const TKestoPixel filled = px(edge - 10, bar.Top + 16);
  const TKestoPixel trough = px(edge + 10, bar.Top + 16);
  EXPECT_GT(filled.blue, 150);
  EXPECT_GT(filled.blue, filled.red);
  EXPECT_EQ(trough.red, trough.blue);
  EXPECT_LT(trough.red, 60);
  EXPECT_EQ(px(edge, bar.Top + 10), (TKestoPixel{40, 40, 40, 255}));

  // Status lines: light text with black beneath it; the percentage hugs the right edge of its box.
  auto lightIn = [&](TRect r) {
    // Green is tested along with red because the body itself is strong in red but low in green,
    // and would otherwise count as light text.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (px(x, y).red > 200 && px(x, y).green > 200) ++n;
    return n;
  };
  auto darkIn = [&](TRect r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (px(x, y).red < 40) ++n;
    return n;
  };
  const TRect pos = W().LabelPos->BoundsRect();
  EXPECT_GT(lightIn(pos), 20);
  // The box is one row taller than the label so that it takes in the lowest row of the shadow
  // copy.
  EXPECT_GT(darkIn(Rect(pos.Left, pos.Top, pos.Right, pos.Bottom + 1)), 10);
  const TRect pc = W().LabelPercent->BoundsRect();
  // The box is 48 pixels wide and "55%" needs only its right part. Text aligned to the left would
  // put light pixels in these first 16 columns.
  EXPECT_EQ(lightIn(Rect(pc.Left, pc.Top, pc.Left + 16, pc.Bottom)), 0);
  EXPECT_GT(lightIn(Rect(pc.Right - 24, pc.Top, pc.Right, pc.Bottom)), 10);
}

} // namespace
