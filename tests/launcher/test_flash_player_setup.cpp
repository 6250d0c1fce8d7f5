// The installer window: its designed layout and the 100 ms download run started by INSTALL.
#include <cmath>

#include "launcher_fixture.h"
#include "showcase/uflashplayersetup.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// The windows are reached through their global pointers, which the base fixture's constructor
// fills by starting the showcase, so W() is usable before Open().
struct FlashPlayerSetup : ShowcaseFixture {
  TfrmFlashPlayerSetup& W() { return *frmFlashPlayerSetup; }
  void Open() {
    ShowMain();
    W().Show();
    Application.ProcessMessages();
  }
  // The click goes through the backend at the button's centre instead of calling the handler, so a
  // disabled button really gets its chance to refuse it.
  void Install() { ClickOn(W(), *W().btnInstall); }
  // Equals the interval of Timer1, so one call stands for one timer event of the run.
  void Tick() { B().AdvanceTime(100); }
  // Both lines of each pair show the same text.
  void ExpectStatus(const std::string& pos, const std::string& percent, const std::string& where) {
    EXPECT_EQ(W().LabelPos->Caption(), pos) << where;
    EXPECT_EQ(W().LabelPosShadow->Caption(), pos) << where;
    EXPECT_EQ(W().LabelPercent->Caption(), percent) << where;
    EXPECT_EQ(W().LabelPercentShadow->Caption(), percent) << where;
  }
};

TEST_F(FlashPlayerSetup, DesignedWindowStartsReady) {
  Open();
  EXPECT_EQ(W().Caption(), "Install Adobe\u00ae Flash\u00ae Player");
  EXPECT_EQ(W().ClientWidth(), 475);
  EXPECT_EQ(W().ClientHeight(), 270);
  EXPECT_EQ(W().vsButtonPanel->BoundsRect(), Rect(0, 202, 475, 270));
  EXPECT_EQ(W().vsBody->BoundsRect(), Rect(0, 0, 475, 202));
  EXPECT_EQ(W().btnInstall->BoundsRect(), Rect(319, 18, 457, 49));
  EXPECT_EQ(W().FlashProgressbar->MaxValue(), 2769);
  EXPECT_EQ(W().FlashProgressbar->Value(), 0);
  EXPECT_FALSE(W().Timer1->Enabled());
  EXPECT_EQ(W().Timer1->Interval(), 100u);
  ExpectStatus("Ready", "0%", "designed");
  // The shadow of each line lies behind it, one pixel lower.
  const TWinControl& body = *W().vsBody;
  // Place of a control among the body's children; a lower index is painted earlier and so lies
  // behind.
  auto index = [&](const TControl* c) {
    for (int i = 0; i < body.ControlCount(); ++i)
      if (body.Controls(i) == c) return i;
    return -1;
  };
  EXPECT_LT(index(W().LabelPosShadow), index(W().LabelPos));
  EXPECT_LT(index(W().LabelPercentShadow), index(W().LabelPercent));
  EXPECT_EQ(W().LabelPosShadow->Top(), W().LabelPos->Top() + 1);
  EXPECT_EQ(W().LabelPercentShadow->Top(), W().LabelPercent->Top() + 1);
}

// Each tick adds 128 until the bar is full: 21 ticks make 2688, and the 22nd would make 2816 but
// is cut to 2769. A full bar does not end the run; one more tick writes Done, enables the button
// and stops the timer.
TEST_F(FlashPlayerSetup, InstallRunsTwentyTwoGrowingTicksThenDone) {
  Open();
  Install();
  ExpectStatus("Initializing...", "0%", "after INSTALL");
  EXPECT_FALSE(W().btnInstall->Enabled());
  EXPECT_TRUE(W().Timer1->Enabled());
  for (int tick = 1; tick <= 22; ++tick) {
    Tick();
    const int value = std::min(128 * tick, 2769);
    // Rounded to the nearest whole percent: 128 is 4.62 and shows 5%, 2688 is 97.07 and shows 97%.
    const int percent = int(std::nearbyint(value * 100.0 / 2769));
    EXPECT_EQ(W().FlashProgressbar->Value(), value) << tick;
    ExpectStatus(std::to_string(value) + "k/2769k", std::to_string(percent) + "%", "tick " + std::to_string(tick));
    EXPECT_FALSE(W().btnInstall->Enabled()) << tick;
  }
  Tick();
  ExpectStatus("Done", "100%", "tick 23");
  EXPECT_TRUE(W().btnInstall->Enabled());
  EXPECT_FALSE(W().Timer1->Enabled());
  // With the timer off, more time must change nothing.
  Tick();
  ExpectStatus("Done", "100%", "after the run");
}

TEST_F(FlashPlayerSetup, KnownTicksShowTheirRoundedPercent) {
  Open();
  Install();
  const struct {
    int tick;
    const char* pos;
    const char* percent;
  } cases[] = {{1, "128k/2769k", "5%"}, {21, "2688k/2769k", "97%"}, {22, "2769k/2769k", "100%"}};
  int at = 0;
  for (const auto& c : cases) {
    // The count carries on from case to case, so the table must stay in rising tick order: 1 tick,
    // then 20 more, then 1 more.
    for (; at < c.tick; ++at) Tick();
    ExpectStatus(c.pos, c.percent, c.pos);
  }
}

TEST_F(FlashPlayerSetup, DisabledInstallIgnoresClicksAndDoneRestartsFromZero) {
  Open();
  Install();
  for (int i = 0; i < 5; ++i) Tick();
  Install(); // disabled: the run goes on
  // Five ticks of 128; a restart by the second click would have put the bar back to 0.
  EXPECT_EQ(W().FlashProgressbar->Value(), 640);
  // With the five before, these make the 23 ticks of a whole run.
  for (int i = 0; i < 18; ++i) Tick();
  ExpectStatus("Done", "100%", "done");
  Install();
  // The bar is cleared by the click itself, before the first tick of the new run.
  EXPECT_EQ(W().FlashProgressbar->Value(), 0);
  ExpectStatus("Initializing...", "0%", "restart");
  Tick();
  ExpectStatus("128k/2769k", "5%", "restart tick");
}

TEST_F(FlashPlayerSetup, QuitHidesTheWindowAndTheRunGoesOn) {
  Open();
  Install();
  ClickOn(W(), *W().btnQuit);
  Application.ProcessMessages();
  EXPECT_FALSE(W().Visible());
  // No tick has passed before Quit, so the hidden window goes through the whole run.
  for (int i = 0; i < 23; ++i) Tick();
  ExpectStatus("Done", "100%", "hidden");
  EXPECT_TRUE(W().btnInstall->Enabled());
}

TEST_F(FlashPlayerSetup, RunningWindowPicture) {
  Open();
  Install();
  // Twelve intervals: 12 * 128 = 1536 of 2769, about 55 percent, so the left end of the bar is
  // filled and the right end still empty.
  B().AdvanceTime(1200);
  const TKestoBitmap& shot = B().FormPixels(W());
  shot.SaveToFile(KESTO_TEST_OUT "/showcase_flash_player_setup.png");
  // Filled part of the bar is lighter than the empty trough beside it.
  const TRect bar = W().FlashProgressbar->BoundsRect();
  const TKestoPixel filled = shot.GetPixel(bar.Left + 20, bar.Top + 16);
  const TKestoPixel empty = shot.GetPixel(bar.Right - 20, bar.Top + 16);
  EXPECT_GT(filled.blue + filled.green, empty.blue + empty.green);
  EXPECT_GT(shot.GetPixel(200, 20).red, shot.GetPixel(200, 20).blue); // the red body
}

} // namespace
