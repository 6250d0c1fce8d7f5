/*
 * Drives an animation control that cuts one horizontal strip into equal frames, steps through them
 * on a timer and paints the current one. The tests change it through its setters, move the
 * session's simulated clock with AdvanceTime, or force a paint, and then read positions, events or
 * pixels back. Strips whose pixels encode their own column let a painted colour tell which part of
 * the strip it came from. The strip has to be set before the frame count, because a count is
 * judged against the width of the strip present at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "pack/KestoSpriteAnimation.h"
#include "platform/stream/class_registry.h"
#include "tests/pack/surface_fixture.h"

namespace kesto {
namespace {

using surfacetest::InkBox;
using surfacetest::SurfaceFixture;

// A strip whose every column tells its x (red: low byte, green: high byte), opaque.
TKestoBitmap ColumnStrip(int w, int h) {
  TKestoBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, KestoRGBA(uint8_t(x & 255), uint8_t(x >> 8), 7, 255));
  return b;
}
// The TBitmap is gone when this function returns, so tests that paint later depend on the control
// not holding on to the pointer.
void SetStrip(TKestoSpriteAnimation& s, const TKestoBitmap& b) {
  TBitmap strip;
  strip.FromKestoBitmap(b);
  s.SetSprite(&strip);
}
// Undoes the coding of ColumnStrip: column 280 is stored as red 24 and green 1, and 24 | (1 << 8)
// gives 280 again.
int ColumnOf(TKestoPixel p) { return p.red | (p.green << 8); }

struct SpriteAnimation : SurfaceFixture {
  // The strip goes in before the count, since on an empty strip a count of 8 would be stored as 1.
  // With the defaults a frame is 320 / 8 = 40 pixels wide and 43 high.
  TKestoSpriteAnimation* Add(int w, int h, int stripWidth = 320, int stripHeight = 43, uint32_t count = 8) {
    auto* s = new TKestoSpriteAnimation(form);
    s->SetParent(form);
    s->SetBounds(8, 40, w, h);
    SetStrip(*s, ColumnStrip(stripWidth, stripHeight));
    s->SetSpriteCount(count);
    return s;
  }
  // Moves the clock by n whole timer intervals, read from the control at the call. Set the speed
  // first: at speed 100, seven ticks are 700 units of session time, while at the initial 1000 they
  // would be 7000.
  void Ticks(TKestoSpriteAnimation& s, int n) { session->AdvanceTime(uint64_t(n) * s.AnimSpeed()); }
};

// The control has no owner and no parent here, which shows that the timer runs from construction
// and needs no window.
TEST_F(SpriteAnimation, NewAnimationRunsOnItsTimerWithTheTableValues) {
  TKestoSpriteAnimation s(nullptr);
  EXPECT_EQ(s.BoundsRect(), Rect(0, 0, 75, 50));
  EXPECT_EQ(s.AnimPosition(), 1u);
  EXPECT_EQ(s.SpriteCount(), 1u);
  EXPECT_EQ(s.AnimSpeed(), 1000u);
  EXPECT_EQ(s.SpriteKeyColor(), clNone);
  EXPECT_EQ(s.SpriteResampleFilter(), rfLinear);
  EXPECT_TRUE(s.Stretch() && s.Proportional() && s.Center());
  EXPECT_TRUE(s.Sprite().Empty());
  EXPECT_TRUE(s.Timer().Enabled());
  EXPECT_EQ(s.Timer().Interval(), 1000u);
  // A new speed has to reach the timer at once, without a stop and restart.
  s.SetAnimSpeed(40);
  EXPECT_EQ(s.Timer().Interval(), 40u);
  s.SetAnimStatic(true);
  EXPECT_FALSE(s.Timer().Enabled()) << "a stopped animation has no running timer";
  // Registration comes first because the registry looks the class up by name. An empty list means
  // that it reports no difference in the construction values.
  RegisterKestoSpriteAnimation();
  EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues("TKestoSpriteAnimation"), std::vector<std::string>{});
}

// Counted from the left, a frame starts at (position - 1) * 40; inverted, it starts at (8 -
// position) * 40, so position 3 gives 80 or 200. The last position and the first one swap their
// columns when inverted.
TEST_F(SpriteAnimation, FrameIsTheColumnsOfItsPositionFromEitherEnd) {
  // 320 wide, 8 frames: 40-pixel frames; position 3 is columns 80..119, from the right end 200..239.
  struct Case {
    bool invert;
    uint32_t position;
    int first;
  } cases[] = {{false, 3, 80}, {true, 3, 200}, {false, 1, 0}, {true, 1, 280}, {false, 8, 280}, {true, 8, 0}};
  TKestoSpriteAnimation* s = Add(155, 172);
  // The timer is still running in this loop, but nothing advances the clock, so the positions set
  // here stay put.
  for (const Case& c : cases) {
    s->SetAnimInvert(c.invert);
    s->SetAnimPosition(c.position);
    const TKestoBitmap f = s->CurrentFrame();
    ASSERT_EQ(f.Width(), 40);
    ASSERT_EQ(f.Height(), 43);
    // The first and last pixels are checked together: the pair fixes both the offset of the frame
    // and its 40-column extent.
    EXPECT_EQ(ColumnOf(f.GetPixel(0, 0)), c.first) << c.invert << " " << c.position;
    EXPECT_EQ(ColumnOf(f.GetPixel(39, 42)), c.first + 39) << c.invert << " " << c.position;
  }
  // Paint hands the same frame to OnRedrawBefore.
  s->SetAnimStatic(true);
  s->SetAnimInvert(false);
  s->SetAnimPosition(3);
  // Each call of the handler adds two entries, so the comparison with exactly {80, 40} also proves
  // that one paint raises the event once.
  std::vector<int> seen;
  s->OnRedrawBefore = [&](TObject* sender, TKestoBitmap& b) {
    EXPECT_EQ(sender, s);
    seen.push_back(ColumnOf(b.GetPixel(0, 0)));
    seen.push_back(b.Width());
  };
  s->Invalidate();
  Paint();
  EXPECT_EQ(seen, (std::vector<int>{80, 40}));
}

// Three frames of 40 pixels, starting at position 1. Ticks one and two step to 2 and 3, and
// reaching 3 counts the lap; tick three wraps to 1 without counting another. The "changing"
// handlers still read the old value and the "changed" handlers the new one, and the position
// events come before the lap events of the same tick.
TEST_F(SpriteAnimation, TickInvalidatesThenStepsAndCountsALapOnArrivalAtTheLastFrame) {
  TKestoSpriteAnimation* s = Add(40, 43, 120, 43, 3);
  s->SetAnimSpeed(100);
  std::vector<std::string> log;
  s->OnPositionChanging = [&](TObject*) { log.push_back("changing " + std::to_string(s->AnimPosition())); };
  s->OnPositionChanged = [&](TObject*) { log.push_back("pos " + std::to_string(s->AnimPosition())); };
  s->OnLapChanging = [&](TObject*) { log.push_back("lap changing " + std::to_string(s->AnimRepeatLap())); };
  s->OnLapChanged = [&](TObject*) { log.push_back("lap " + std::to_string(s->AnimRepeatLap())); };
  int paints = 0;
  s->OnRedrawBefore = [&](TObject*, TKestoBitmap&) { ++paints; };
  // This paint uses up the invalidation left by the setup, and the counter is cleared after it, so
  // only repaints caused by ticks are counted.
  Paint();
  paints = 0;
  // No Paint call is made here: advancing the session's clock is enough to get the invalidated
  // control drawn, once per tick.
  for (int i = 0; i < 3; ++i) Ticks(*s, 1);
  const std::vector<std::string> expected = {"changing 1",     "pos 2", "changing 2", "pos 3",
                                             "lap changing 0", "lap 1", "changing 3", "pos 1"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(paints, 3) << "every tick repaints";
}

// With one frame, position 1 is both the first and the last. Each tick steps beyond the count, is
// corrected back to 1, and so arrives at the last frame again: five ticks make five laps.
TEST_F(SpriteAnimation, OneFrameStripCountsALapOnEveryTick) {
  TKestoSpriteAnimation* s = Add(16, 16, 16, 16, 1);
  s->SetAnimSpeed(20);
  int positionEvents = 0;
  s->OnPositionChanged = [&](TObject*) { ++positionEvents; };
  Ticks(*s, 5);
  EXPECT_EQ(positionEvents, 5) << "the position is corrected back to 1, and that is a change";
  EXPECT_EQ(s->AnimPosition(), 1u);
  EXPECT_EQ(s->AnimRepeatLap(), 5u);
}

// From position 1 it takes 7 ticks to reach frame 8 and count lap 1; each later lap takes a full
// 8. The limit of 10 is therefore reached after 7 + 72 = 79 ticks.
TEST_F(SpriteAnimation, RepeatLimitStopsOnceAndARestartRunsWithoutEnd) {
  TKestoSpriteAnimation* s = Add(155, 172);
  s->SetAnimSpeed(100);
  s->SetAnimRepeat(10);
  Ticks(*s, 7);
  EXPECT_EQ(s->AnimRepeatLap(), 1u) << "7 ticks to the first arrival at the last frame";
  Ticks(*s, 8 * 9);
  EXPECT_EQ(s->AnimRepeatLap(), 10u);
  EXPECT_TRUE(s->AnimStatic());
  EXPECT_FALSE(s->Timer().Enabled());
  EXPECT_EQ(s->AnimPosition(), 8u) << "it stops showing the last frame";
  Ticks(*s, 50);
  EXPECT_EQ(s->AnimPosition(), 8u);
  EXPECT_EQ(s->AnimRepeatLap(), 10u);

  // Clearing the static flag resets neither the lap count nor the position. From frame 8 and lap
  // 10, 240 ticks add 240 / 8 = 30 laps, and passing 11 to 40 does not trigger the limit of 10.
  s->SetAnimStatic(false);
  Ticks(*s, 8 * 30);
  EXPECT_EQ(s->AnimRepeatLap(), 40u) << "the count is past the limit, so it never stops again";
  EXPECT_FALSE(s->AnimStatic());
  EXPECT_TRUE(s->Timer().Enabled());
}

// A bad count is replaced by 1 and not clamped to the nearest valid one: on the 320-pixel strip
// 321 stores 1, while 320 is kept and gives frames one pixel wide.
TEST_F(SpriteAnimation, OutOfRangeCountsAndPositionsStoreOne) {
  struct Case {
    uint32_t count, stored;
  } cases[] = {{0, 1}, {321, 1}, {320, 320}, {8, 8}, {1, 1}};
  TKestoSpriteAnimation* s = Add(40, 43);
  s->SetAnimStatic(true);
  for (const Case& c : cases) {
    s->SetSpriteCount(c.count);
    EXPECT_EQ(s->SpriteCount(), c.stored) << c.count;
  }
  // The loop leaves the count at 1, so the count has to be raised again before position 6 can be
  // accepted.
  s->SetSpriteCount(8);
  s->SetAnimPosition(6);
  int events = 0;
  // The handler is attached after the setup, so it counts only the corrections and changes made
  // below.
  s->OnPositionChanged = [&](TObject*) { ++events; };
  s->SetSpriteCount(4);
  EXPECT_EQ(s->AnimPosition(), 1u) << "a count below the position resets it";
  EXPECT_EQ(events, 1);
  s->SetAnimPosition(9);
  EXPECT_EQ(s->AnimPosition(), 1u);
  EXPECT_EQ(events, 2) << "the correction back to the old value still raises the event";
  s->SetAnimPosition(1);
  EXPECT_EQ(events, 2) << "setting the same value does nothing";
}

TEST_F(SpriteAnimation, EmptyOrTooNarrowStripDrawsNothing) {
  auto* s = new TKestoSpriteAnimation(form);
  s->SetParent(form);
  s->SetBounds(8, 8, 60, 60);
  s->SetSpriteCount(5);
  EXPECT_EQ(s->SpriteCount(), 1u) << "an empty strip has room for no more than one frame";
  const TRect area{0, 0, 100, 100};
  EXPECT_EQ(InkBox(Paint(), area, KestoWhite), TRect{});
  session->AdvanceTime(3000); // ticks on an empty strip are harmless

  // A count chosen for a wide strip, then a strip too narrow for it: frames of width 0.
  SetStrip(*s, ColumnStrip(80, 10));
  // The count must be set while the strip is still 80 wide. Set on the 3-pixel strip, 8 would be
  // out of range and stored as 1, and the frame would have a width. Here 3 / 8 leaves width 0.
  s->SetSpriteCount(8);
  SetStrip(*s, ColumnStrip(3, 10));
  EXPECT_TRUE(s->CurrentFrame().Empty());
  EXPECT_EQ(InkBox(Paint(), area, KestoWhite), TRect{});
  s->SetSprite(nullptr);
  EXPECT_EQ(s->Sprite().Width(), 3) << "a null strip is ignored";
}

// Proportional fitting takes the smaller of the two scales: min(155 / 40, 172 / 43) = 3.875, and
// 43 * 3.875 truncates to 166. Centring halves the remainder, (172 - 166) / 2 = 3. Without
// stretch, the proportional flag only shrinks: 400 x 100 becomes 100 x 25 at top (100 - 25) / 2 =
// 37, but 40 x 43 keeps its size.
TEST(SpriteDestRect, FitsStretchesOrCentresThePicture) {
  struct Case {
    int pw, ph, cw, ch;
    bool stretch, proportional, center;
    TRect r;
  } cases[] = {
      {40, 43, 155, 172, true, true, true, {0, 3, 155, 169}}, // the animation window's frame: 155 x 166
      {40, 43, 155, 172, true, true, false, {0, 0, 155, 166}},
      {40, 43, 155, 172, true, false, true, {0, 0, 155, 172}},  // stretched, not proportional
      {40, 43, 155, 172, false, true, true, {57, 64, 97, 107}}, // smaller: its own size, centred
      {40, 43, 155, 172, false, false, false, {0, 0, 40, 43}},
      {400, 100, 100, 100, false, true, true, {0, 37, 100, 62}},       // larger: shrinks to fit
      {300, 300, 100, 50, false, false, true, {-100, -125, 200, 175}}, // larger, kept: centring goes negative
      {0, 43, 155, 172, true, true, true, {0, 0, 155, 172}},           // no width: plain stretch, no division
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpriteDestRect(c.pw, c.ph, c.cw, c.ch, c.stretch, c.proportional, c.center), c.r)
        << c.pw << "x" << c.ph << " in " << c.cw << "x" << c.ch << " " << c.stretch << c.proportional << c.center;
}

TEST_F(SpriteAnimation, ProportionalFrameIsDrawnCentredInTheControl) {
  // The client area must hold the whole control, which reaches to x = 163 and y = 212; otherwise
  // the ink box would be cut off.
  form->SetClientSize(378, 225);
  TKestoSpriteAnimation* s = Add(155, 172);
  s->SetAnimStatic(true);
  // 40 x 43 into 155 x 172: 155 x 166 at (0, 3) of the control at (8, 40).
  EXPECT_EQ(InkBox(Paint(), form->ClientRect(), KestoWhite), Rect(8, 43, 163, 209));
}

// Each transformation on a 2 x 2 frame with four colours, seen after all of them ran (OnRedrawAfter).
TEST_F(SpriteAnimation, KeyOpacityFlipAndTurnApplyInOrder) {
  // The fourth colour equals clFuchsia, the key colour used further down, so keying affects
  // exactly one of the four pixels.
  const TKestoPixel a = KestoRGBA(255, 0, 0), b = KestoRGBA(0, 255, 0), c = KestoRGBA(0, 0, 255),
                    d = KestoRGBA(255, 0, 255);
  TKestoBitmap px(2, 2);
  px.SetPixel(0, 0, a);
  px.SetPixel(1, 0, b);
  px.SetPixel(0, 1, c);
  px.SetPixel(1, 1, d);
  auto* s = new TKestoSpriteAnimation(form);
  s->SetParent(form);
  s->SetBounds(0, 0, 20, 20);
  s->SetAnimStatic(true);
  SetStrip(*s, px);
  TKestoBitmap after;
  // The frame is copied out in the handler, because the reference is only handed over for the
  // length of the call.
  s->OnRedrawAfter = [&](TObject*, TKestoBitmap& f) { after = f; };
  auto run = [&] {
    s->Invalidate();
    Paint();
    std::vector<TKestoPixel> v;
    for (int y = 0; y < after.Height(); ++y)
      for (int x = 0; x < after.Width(); ++x) v.push_back(after.GetPixel(x, y));
    return v;
  };
  // The last case fixes the order of the steps. Flipping first gives b a / d c, and the clockwise
  // turn then gives d b / c a; turning first would end in a c / b d.
  struct Case {
    TFlipMode flip;
    TRotationMode turn;
    std::vector<TKestoPixel> pixels; // row by row
  } cases[] = {{flNone, rtNone, {a, b, c, d}},           {flHorizontal, rtNone, {b, a, d, c}},
               {flVertical, rtNone, {c, d, a, b}},       {flBoth, rtNone, {d, c, b, a}},
               {flNone, rtClockWise, {c, a, d, b}},      {flNone, rtCounterClockWise, {b, d, a, c}},
               {flHorizontal, rtClockWise, {d, b, c, a}}};
  for (const Case& k : cases) {
    s->SetSpriteFlipMode(k.flip);
    s->SetSpriteRotation(k.turn);
    EXPECT_EQ(run(), k.pixels) << int(k.flip) << " " << int(k.turn);
  }
  s->SetSpriteFlipMode(flNone);
  s->SetSpriteRotation(rtNone);
  // Opacity changes only alpha: red is still 255 at alpha 128, so the colours are not
  // premultiplied.
  s->SetSpriteKeyColor(clFuchsia);
  s->SetSpriteFillOpacity(128);
  const std::vector<TKestoPixel> keyed = run();
  EXPECT_EQ(keyed[3], KestoTransparent) << "the key colour becomes fully transparent";
  EXPECT_EQ(keyed[0].alpha, 128);
  EXPECT_EQ(keyed[0].red, 255);

  s->SetSpriteKeyColor(clNone);
  s->SetSpriteFillOpacity(255);
  // Tiling enlarges the frame to the control's 20 x 20. Pixel (2, 2) maps to (0, 0) of the 2 x 2
  // frame, and (19, 18) to (1, 0).
  s->SetTile(true);
  run();
  ASSERT_EQ(after.Width(), 20);
  ASSERT_EQ(after.Height(), 20);
  EXPECT_EQ(after.GetPixel(2, 2), a);
  EXPECT_EQ(after.GetPixel(19, 18), b) << "the frame repeats from the top-left corner";
}

TEST_F(SpriteAnimation, FineResamplingSmoothsWhatSimpleStretchRepeats) {
  // A black | white two-column frame stretched to 100 x 10.
  TKestoBitmap px(2, 1, KestoBlack);
  px.SetPixel(1, 0, KestoWhite);
  auto* s = new TKestoSpriteAnimation(form);
  s->SetParent(form);
  s->SetBounds(0, 0, 100, 10);
  s->SetAnimStatic(true);
  // With proportions kept, the 2 x 1 frame would become only 20 x 10; switched off, it covers all
  // 100 columns that are sampled.
  s->SetProportional(false);
  SetStrip(*s, px);
  // The best filter is chosen while the resample mode is still the initial one, so the first count
  // of 0 shows that the filter alone smooths nothing.
  s->SetSpriteResampleFilter(rfBestQuality);
  // Counts the pixels of row 5 that are neither black nor white by their red channel, which only
  // blending between the two columns can produce.
  auto greys = [&] {
    s->Invalidate();
    const TKestoBitmap& b = Paint();
    int n = 0;
    for (int x = 0; x < 100; ++x) n += b.GetPixel(x, 5).red != 0 && b.GetPixel(x, 5).red != 255;
    return n;
  };
  EXPECT_EQ(greys(), 0);
  s->SetSpriteResampleMode(rmFineResample);
  EXPECT_GT(greys(), 10);
  s->SetStretch(false);
  EXPECT_EQ(greys(), 0) << "fine resampling only with Stretch";
}

} // namespace
} // namespace kesto
