// Turning the knob: a plain drag points it at the pointer; a drag with Shift and the wheel turn it by
// steps from where it is. Every user turn that moves the knob raises OnValueChanged once.
#include <cmath>
#include <numbers>

#include "pack/KestoKnob.h"
#include "platform/stock/dialog_keys.h"

namespace kesto {

namespace {

// `a` wrapped into -pi..pi.
float WrapAngle(float a) { return float(std::remainder(double(a), 2 * std::numbers::pi)); }

} // namespace

float TKestoKnob::PointerAngle(int X, int Y) const {
  const float W = float(ClientWidth()), H = float(ClientHeight());
  const float s = m_startFromBottom ? 1.0f : -1.0f;
  // Offsets over the full width and height, so the direction holds on an elliptical knob too.
  return std::atan2(-s * (float(Y) - H / 2) / H, s * (float(X) - W / 2) / W);
}

bool TKestoKnob::UserMoved(float angleBefore) {
  if (m_angle == angleBefore) return true;
  return Fire(OnValueChanged, this, Value());
}

void TKestoKnob::PointAt(float angle) {
  const float before = m_angle;
  m_angle = angle;
  ClampCurrentValue();
  Invalidate();
  UserMoved(before);
}

void TKestoKnob::StepValue(float degrees) {
  float v = Value() + degrees;
  // A range of a whole turn has no stop: stepping past the bottom comes round again.
  if (m_maxValue - m_minValue >= 360) v -= 360 * std::floor(v / 360);
  const float before = m_angle;
  SetValue(v);
  UserMoved(before);
}

void TKestoKnob::TurnTo(float v) {
  const float before = m_angle;
  SetValue(v);
  UserMoved(before);
}

void TKestoKnob::KeyDown(uint16_t& Key, TShiftState Shift) {
  const auto alive = AliveToken();
  TGraphicControl::KeyDown(Key, Shift);
  if (alive.expired() || !IsEnabled() || (Shift & (ssAlt | ssCtrl))) return;
  const float step = (Shift & ssShift) ? FineKeyStep : KeyStep;
  switch (Key) {
    case VK_UP:
    case VK_RIGHT: StepValue(step); break;
    case VK_DOWN:
    case VK_LEFT: StepValue(-step); break;
    case VK_PRIOR: StepValue(PageStep); break;
    case VK_NEXT: StepValue(-PageStep); break;
    case VK_HOME: TurnTo(m_minValue); break;
    case VK_END: TurnTo(m_maxValue); break;
    default: PerformDialogKey(this, Key); return;
  }
  Key = 0;
}

void TKestoKnob::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (alive.expired() || ClientWidth() <= 0 || ClientHeight() <= 0) return;
  if (!m_press.Press(Button, IsEnabled())) return;
  m_lastPointerAngle = PointerAngle(X, Y);
  // With Shift the press only takes hold; the knob turns from where it is as the pointer moves.
  if (!(Shift & ssShift)) PointAt(m_lastPointerAngle);
}

void TKestoKnob::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseMove(Shift, X, Y);
  if (alive.expired() || !m_press.Held() || ClientWidth() <= 0 || ClientHeight() <= 0) return;
  const float previous = m_lastPointerAngle;
  m_lastPointerAngle = PointerAngle(X, Y);
  if (!(Shift & ssShift)) {
    PointAt(m_lastPointerAngle);
    return;
  }
  // The value grows clockwise, against the angle.
  const float turned = WrapAngle(m_lastPointerAngle - previous);
  StepValue(-turned * float(180 / std::numbers::pi) * FineDragRatio);
}

void TKestoKnob::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired()) return;
  m_press.Release(Button, X >= 0 && Y >= 0 && X < Width() && Y < Height(), IsEnabled());
}

bool TKestoKnob::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  const auto alive = AliveToken();
  if (TGraphicControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  if (alive.expired() || !IsEnabled() || WheelDelta == 0) return false;
  // A notch away from the user turns clockwise, as it raises most values.
  StepValue(float(WheelDelta) / WHEEL_DELTA * ((Shift & ssShift) ? FineWheelStep : WheelStep));
  return true;
}

} // namespace kesto
