// Turning the knob with the pointer and the wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pack/KestoFlashProgressBar.h"
#include "tests/pack/knob_fixture.h"

namespace kesto {
namespace {

using knobtest::KnobFixture;

// A press in the direction of `pointer` (a dial value) on a knob of the given size and range.
struct TDragCase {
  int w, h;
  float min, max;
  float pointer;
  float expected;
};

TEST_F(KnobFixture, APressPointsTheKnobAtThePointerWithinTheRange) {
  const TDragCase cases[] = {
      {100, 100, 30, 330, 90, 90},   {100, 100, 30, 330, 200, 200},
      {100, 100, 30, 330, 10, 30},   {100, 100, 30, 330, 29, 30},   // between the bottom and the minimum
      {100, 100, 30, 330, 350, 330}, {100, 100, 30, 330, 331, 330}, // between the maximum and the bottom
      {100, 100, 0, 360, 350, 350},  {100, 100, 52, 307, 40, 52},
      {200, 100, 30, 330, 135, 135}, // on an elliptical knob the direction is taken in its own proportions
  };
  for (const TDragCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.pointer) + " on " + std::to_string(c.min) + ".." + std::to_string(c.max));
    knob->SetBounds(knobtest::kLeft, knobtest::kTop, c.w, c.h);
    knob->SetMinValue(0);
    knob->SetMaxValue(c.max);
    knob->SetMinValue(c.min);
    knob->SetValue(180);
    events.clear();
    const TPoint p = Toward(c.pointer);
    Down(p);
    EXPECT_TRUE(knob->Dragging());
    EXPECT_NEAR(knob->Value(), c.expected, 1.5);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], knob->Value()) << "the event carries the clamped value";
    Up(p);
    EXPECT_FALSE(knob->Dragging());
  }
}

TEST_F(KnobFixture, DraggingFollowsThePointerAndReportsOnlyRealChanges) {
  Down(Toward(90));
  Move(Toward(120));
  Move(Toward(120)); // the same point: no change, no event
  Move(Toward(20));  // below the minimum: stops at 30
  Move(Toward(10));  // still the minimum: no event
  Move(Toward(60));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_NEAR(events[0], 90, 1.5);
  EXPECT_NEAR(events[1], 120, 1.5);
  EXPECT_EQ(events[2], 30);
  EXPECT_NEAR(events[3], 60, 1.5);
  // Dragging may leave the knob: the capture keeps it turning.
  Move({knobtest::kLeft + 300, knobtest::kTop + 50});
  EXPECT_NEAR(knob->Value(), 270, 0.5);
  Up({knobtest::kLeft + 300, knobtest::kTop + 50});
  const size_t n = events.size();
  session->MouseMove(*form, knobtest::kLeft + 50, knobtest::kTop + 90);
  EXPECT_EQ(events.size(), n) << "a move after the release turns nothing";
  // Only the left button turns the knob.
  session->MouseDown(*form, knobtest::kLeft + 10, knobtest::kTop + 50, mbRight);
  session->MouseUp(*form, knobtest::kLeft + 10, knobtest::kTop + 50, mbRight);
  EXPECT_EQ(events.size(), n);
  // Values set from code raise nothing.
  knob->SetValue(100);
  knob->SetMinValue(200);
  EXPECT_EQ(events.size(), n);
}

// Wheel notches: delta, shift, the start value and range, the value afterwards and whether it moved.
struct TWheelCase {
  const char* what;
  int delta;
  TShiftState shift;
  float min, max, start;
  float expected;
  bool event;
};

TEST_F(KnobFixture, TheWheelStepsTheValueAndReportsTheChange) {
  const TWheelCase cases[] = {
      {"a notch away", 120, 0, 30, 330, 100, 100 + TKestoKnob::WheelStep, true},
      {"a notch back", -120, 0, 30, 330, 100, 100 - TKestoKnob::WheelStep, true},
      {"two notches", 240, 0, 30, 330, 100, 100 + 2 * TKestoKnob::WheelStep, true},
      {"a fine notch", 120, ssShift, 30, 330, 100, 100 + TKestoKnob::FineWheelStep, true},
      {"half a notch of a smooth wheel", 60, 0, 30, 330, 100, 100 + TKestoKnob::WheelStep / 2, true},
      {"up to the maximum", 120, 0, 30, 330, 328, 330, true},
      {"at the maximum", 120, 0, 30, 330, 330, 330, false},
      {"at the minimum", -120, 0, 30, 330, 30, 30, false},
      {"round past the bottom of a full turn", 120, 0, 0, 360, 358, 3, true},
      {"back past the bottom of a full turn", -120, 0, 0, 360, 2, 357, true},
  };
  for (const TWheelCase& c : cases) {
    SCOPED_TRACE(c.what);
    knob->SetMinValue(0);
    knob->SetMaxValue(c.max);
    knob->SetMinValue(c.min);
    knob->SetValue(c.start);
    events.clear();
    Wheel(c.delta, c.shift);
    EXPECT_NEAR(knob->Value(), c.expected, 1e-3);
    EXPECT_EQ(events.size(), c.event ? 1u : 0u);
    if (!events.empty()) { EXPECT_EQ(events[0], knob->Value()); }
  }
}

TEST_F(KnobFixture, ADisabledKnobLetsTheWheelAndThePointerPass) {
  bool formWheel = false;
  form->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& handled) { formWheel = handled = true; };
  knob->SetEnabled(false);
  Wheel(120);
  Down(Toward(90));
  Move(Toward(120));
  EXPECT_EQ(knob->Value(), 270);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(formWheel) << "the wheel goes on to the parent";
  // A handler of the knob's own wheel event takes the notch first.
  knob->SetEnabled(true);
  knob->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  Wheel(120);
  EXPECT_EQ(knob->Value(), 270);
}

TEST_F(KnobFixture, AShiftDragTurnsAFractionOfThePointersTurnFromWhereTheKnobIs) {
  knob->SetValue(100);
  Down(Toward(200), ssShift);
  EXPECT_EQ(knob->Value(), 100) << "a fine press does not jump to the pointer";
  EXPECT_TRUE(events.empty());
  // A quarter turn clockwise in small moves, then back a little.
  for (float p = 210; p <= 290; p += 10) Move(Toward(p), ssShift);
  EXPECT_NEAR(knob->Value(), 100 + 90 * TKestoKnob::FineDragRatio, 1);
  EXPECT_EQ(events.size(), 9u);
  Move(Toward(250), ssShift);
  EXPECT_NEAR(knob->Value(), 100 + 50 * TKestoKnob::FineDragRatio, 1);
  EXPECT_EQ(events.back(), knob->Value());
  // A long way back, then a small step across the left, where the pointer's angle wraps from pi to -pi.
  Move(Toward(85), ssShift);
  Move(Toward(95), ssShift);
  EXPECT_NEAR(knob->Value(), 100 + (90 - 40 - 165 + 10) * TKestoKnob::FineDragRatio, 1.5);
  // Letting go of Shift mid-drag is a plain drag again: the knob points at the pointer.
  Move(Toward(200));
  EXPECT_NEAR(knob->Value(), 200, 1.5);
  Up(Toward(200));
}

TEST_F(KnobFixture, AShiftDragStopsAtTheRangesBounds) {
  knob->SetValue(320);
  Down(Toward(90), ssShift);
  for (float p = 100; p <= 180; p += 10) Move(Toward(p), ssShift); // 22.5 wanted, 10 allowed
  EXPECT_EQ(knob->Value(), 330);
  const size_t n = events.size();
  Move(Toward(190), ssShift);
  EXPECT_EQ(events.size(), n) << "pushing against the bound changes nothing";
}

TEST_F(KnobFixture, TheAllControlsKnobTurnedToTheTopShowsHalfItsProgressBar) {
  // As the all-controls window wires them: a full-turn knob driving a 0..360 bar.
  auto* bar = new TKestoFlashProgressBar(form);
  bar->SetParent(form);
  bar->SetBounds(0, 200, 340, 33);
  bar->SetMaxValue(360);
  bar->SetValue(50);
  knob->SetBounds(knobtest::kLeft, knobtest::kTop, 112, 112);
  knob->SetMinValue(0);
  knob->SetMaxValue(360);
  knob->SetValue(50);
  knob->OnValueChanged = [&](TObject*, float v) { bar->SetValue(int(v)); };
  Down(Toward(180));
  Up(Toward(180));
  EXPECT_EQ(knob->Value(), 180);
  EXPECT_EQ(bar->Value(), 180);
  EXPECT_EQ(2 * (bar->Value() - bar->MinValue()), bar->MaxValue() - bar->MinValue());
}

} // namespace
} // namespace kesto
