/*
 * Checks two small pieces of control logic by calling them directly, with no window or session
 * behind them. Change assigns a value when it differs and reports whether it did, so the tests
 * look at both the returned flag and the variable afterwards. TPressTracker is driven in the order
 * a control meets mouse events, from entering through pressing and moving to releasing, and its
 * state is read between the steps. Its release result keeps the end of a press apart from a click.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/change.h"
#include "platform/controls/press_tracker.h"

using namespace kesto;

namespace {

TEST(Change, StoresAndReportsOnlyADifferentValue) {
  int i = 3;
  EXPECT_FALSE(Change(i, 3));
  EXPECT_TRUE(Change(i, 4));
  EXPECT_EQ(i, 4);
  std::string s = "a";
  EXPECT_FALSE(Change(s, std::string("a")));
  EXPECT_TRUE(Change(s, std::string("b")));
  EXPECT_EQ(s, "b");
}

TEST(Change, FloatsNeverStoreANaNAndZeroHasOneSign) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TCase {
    const char* name;
    float stored, set;
    bool changed;
    float after;
  };
  // NaN compares unequal to itself, so a bare != would report a change for NaN over NaN. Zero and
  // -0 compare equal, which makes the last row no change.
  const TCase cases[] = {
      {"number over number", 1, 2, true, 2},   {"same number", 1, 1, false, 1},
      {"NaN over a number", 1, nan, false, 1}, {"NaN over NaN", nan, nan, false, nan},
      {"number over NaN", nan, 5, true, 5},    {"-0 over 0", 0.0f, -0.0f, false, 0.0f},
  };
  for (const TCase& c : cases) {
    float f = c.stored;
    EXPECT_EQ(Change(f, c.set), c.changed) << c.name;
    // EXPECT_EQ would fail even when f rightly holds NaN, so that outcome needs its own test.
    if (std::isnan(c.after)) EXPECT_TRUE(std::isnan(f)) << c.name;
    else EXPECT_EQ(f, c.after) << c.name;
  }
  double d = 0;
  EXPECT_FALSE(Change(d, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(d, 0);
}

TEST(PressTracker, PressAndReleaseInsideIsAClick) {
  TPressTracker t;
  EXPECT_TRUE(t.Enter());
  // The pointer is already inside, so a second Enter changes nothing and reports false.
  EXPECT_FALSE(t.Enter());
  EXPECT_TRUE(t.Press(mbLeft, true));
  EXPECT_TRUE(t.Held());
  EXPECT_TRUE(t.Pushed());
  // The arguments after the button say whether the pointer is inside and whether the control is
  // enabled. A click needs both.
  const TPressTracker::TRelease r = t.Release(mbLeft, true, true);
  EXPECT_TRUE(r.Ended);
  EXPECT_TRUE(r.Clicked);
  EXPECT_FALSE(t.Held());
  EXPECT_TRUE(t.Hovered());
}

TEST(PressTracker, TheCaptureCarriesTheHeldPressOutsideAndBack) {
  TPressTracker t;
  t.Enter();
  t.Press(mbLeft, true);
  EXPECT_TRUE(t.Move(false)); // dragged out: still held, no longer pushed
  EXPECT_TRUE(t.Held());
  EXPECT_FALSE(t.Pushed());
  EXPECT_TRUE(t.Move(true)); // and back in: pushed again
  EXPECT_TRUE(t.Pushed());
  // Leaving does not drop the held press: the release outside still ends it, but without a click.
  t.Leave();
  const TPressTracker::TRelease r = t.Release(mbLeft, false, true);
  EXPECT_TRUE(r.Ended);
  EXPECT_FALSE(r.Clicked);
}

TEST(PressTracker, OnlyAnEnabledLeftPressHolds) {
  struct TCase {
    const char* name;
    TMouseButton button;
    bool enabled;
    bool held;
  };
  const TCase cases[] = {
      {"left, enabled", mbLeft, true, true},
      {"left, disabled", mbLeft, false, false},
      {"right", mbRight, true, false},
      {"middle", mbMiddle, true, false},
  };
  for (const TCase& c : cases) {
    TPressTracker t;
    t.Enter();
    EXPECT_EQ(t.Press(c.button, c.enabled), c.held) << c.name;
    EXPECT_EQ(t.Held(), c.held) << c.name;
    // A release that no held press precedes is nothing.
    const TPressTracker::TRelease r = t.Release(c.button, true, true);
    EXPECT_EQ(r.Ended, c.held) << c.name;
  }
}

TEST(PressTracker, DisabledWhileHeldOrCancelledGivesNoClick) {
  TPressTracker t;
  t.Enter();
  t.Press(mbLeft, true);
  EXPECT_FALSE(t.Release(mbRight, true, true).Ended); // another button leaves the press held
  const TPressTracker::TRelease r = t.Release(mbLeft, true, false);
  EXPECT_TRUE(r.Ended);
  EXPECT_FALSE(r.Clicked);
  // Cancel reports true because a press was held, and the later release then finds nothing to end.
  t.Press(mbLeft, true);
  EXPECT_TRUE(t.Cancel());
  EXPECT_FALSE(t.Release(mbLeft, true, true).Ended);
}

} // namespace
