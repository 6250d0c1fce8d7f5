// The knob's properties and the mapping between its angle (radians, 0 pointing right with the value
// 270) and its value (degrees clockwise from the bottom, or from the top without StartFromBottom).
#include "pack/KestoKnob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/change.h"

namespace kesto {

// The cache calls the lambda when it needs the body, so BuildBody sees the settings in force at
// that moment rather than those at construction.
TKestoKnob::TKestoKnob(TComponent* AOwner)
    : TGraphicControl(AOwner), m_body([this](size_t, TKestoBitmap& body) { BuildBody(body); }) {
  const TSize size = GetControlClassDefaultSize();
  SetBounds(0, 0, size.cx, size.cy);
  m_shading.SetLightSourceIntensity(300);
  m_shading.SetLightPositionZ(100);
  m_shading.SetAmbientFactor(0.5f);
  m_shading.SetDiffusionFactor(0.6f);
  m_shading.SetNegativeDiffusionFactor(0.8f);
  SetValue(270);
}

TKestoKnob::~TKestoKnob() = default;

// Builds nothing itself: the body is marked stale and RenderFace has it rebuilt through Ensure at
// the next paint. The marker's setters skip this and just invalidate, since the marker is drawn
// over a copy of the body.
void TKestoKnob::BodyChanged() {
  m_body.MarkStale(0);
  Invalidate();
}

void TKestoKnob::SetCurveExponent(float v) {
  if (Change(m_curveExponent, v)) BodyChanged();
}

void TKestoKnob::SetKnobColor(TColor v) {
  if (Change(m_knobColor, v)) BodyChanged();
}

int TKestoKnob::LightIntensity() const { return int(std::nearbyint(m_shading.LightSourceIntensity())); }

void TKestoKnob::SetLightIntensity(int v) {
  // The intensity lives in the shading object, so it is compared there instead of through Change.
  if (float(v) == m_shading.LightSourceIntensity()) return;
  m_shading.SetLightSourceIntensity(float(v));
  BodyChanged();
}

void TKestoKnob::SetUsePhongLighting(bool v) {
  if (Change(m_usePhong, v)) BodyChanged();
}

void TKestoKnob::SetPositionColor(TColor v) {
  if (Change(m_positionColor, v)) Invalidate();
}

void TKestoKnob::SetPositionWidth(float v) {
  if (Change(m_positionWidth, v)) Invalidate();
}

void TKestoKnob::SetPositionOpacity(uint8_t v) {
  if (Change(m_positionOpacity, v)) Invalidate();
}

void TKestoKnob::SetPositionMargin(float v) {
  if (Change(m_positionMargin, v)) Invalidate();
}

void TKestoKnob::SetPositionType(TKestoKnobPositionType v) {
  if (Change(m_positionType, v)) Invalidate();
}

void TKestoKnob::SetStartFromBottom(bool v) {
  if (Change(m_startFromBottom, v)) Invalidate();
}

// A minimum above the maximum lifts the maximum with it. With a range of 30..330 and a value of
// 270, a minimum of 340 gives the range 340..340 and moves the value to 340. The range itself is
// not drawn, so a repaint is needed only when the value moved.
void TKestoKnob::SetMinValue(float v) {
  if (!Change(m_minValue, std::clamp(v, 0.0f, 360.0f))) return;
  if (m_maxValue < m_minValue) m_maxValue = m_minValue;
  if (ClampCurrentValue()) Invalidate();
}

void TKestoKnob::SetMaxValue(float v) {
  if (!Change(m_maxValue, std::clamp(v, 0.0f, 360.0f))) return;
  if (m_minValue > m_maxValue) m_minValue = m_maxValue;
  if (ClampCurrentValue()) Invalidate();
}

// Turns the counter-clockwise angle into clockwise degrees. An angle of -pi/4 becomes d = 315,
// then v = -45, which wraps to 315.
float TKestoKnob::Value() const {
  double d = double(m_angle) * 180 / std::numbers::pi;
  if (d < 0) d += 360;
  double v = 270 - d;
  if (v < 0) v += 360;
  // Read to a ten-thousandth of a degree: the single-precision angle is good to about 1e-5 degrees, so
  // a set value (a range bound above all) reads back exactly instead of a hair below it.
  v = std::nearbyint(v * 1e4) / 1e4;
  // The rounding above can lift 359.99996 to 360, so the upper end is folded back to 0 after it,
  // not before.
  return v >= 360 ? 0.0f : float(v);
}

// The inverse of Value. For 45 the angle is 270 - 45 = 225 degrees, which is above 180 and so is
// stored as -135 degrees, in radians.
void TKestoKnob::SetValue(float v) {
  ClampValue(v);
  double a = 1.5 * std::numbers::pi - double(v) * std::numbers::pi / 180;
  if (a > std::numbers::pi) a -= 2 * std::numbers::pi;
  if (a < -std::numbers::pi) a += 2 * std::numbers::pi;
  if (Change(m_angle, float(a))) {
    Invalidate();
    AccessibleChanged(acValue);
  }
}

bool TKestoKnob::ClampValue(float& v) const {
  if (v < m_minValue) {
    v = m_minValue;
    return true;
  }
  if (v > m_maxValue) {
    v = m_maxValue;
    return true;
  }
  return false;
}

// Works from the stored angle, so PointAt can write a raw pointer angle first and have it pulled
// back into the range here.
bool TKestoKnob::ClampCurrentValue() {
  float v = Value();
  const bool clamped = ClampValue(v);
  if (clamped) SetValue(v);
  return clamped;
}

void TKestoKnob::Resize() {
  const auto alive = AliveToken();
  TGraphicControl::Resize();
  if (alive.expired()) return;
  // A body of the old size is dropped at once; RenderFace creates one of the new size when it is
  // next needed. Before the first paint there is no body to drop.
  const TKestoBitmap* body = m_body.Face(0);
  if (body && (body->Width() != ClientWidth() || body->Height() != ClientHeight())) m_body.Release(0);
}

void TKestoKnob::Paint() {
  RenderFace(m_face);
  // RenderFace leaves the face empty when the client area has no width or height.
  if (!m_face.Empty()) Canvas().DrawKesto(0, 0, m_face, false);
}

} // namespace kesto
