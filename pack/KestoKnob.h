#pragma once
// TKestoKnob: a round (or elliptical) rotary knob turned with the mouse. The value is an angle in
// degrees, 0 at the bottom (or the top) growing clockwise, kept within MinValue..MaxValue. The body, a
// Phong-lit dome or a flat ellipse, is cached and rebuilt only when its look or size changes; the marker
// is drawn over it at every paint, so turning the knob costs a copy and one small shape.
//
// Besides dragging (the marker follows the pointer's direction), the wheel steps the value by WheelStep
// degrees a notch (FineWheelStep with Shift), and a drag with Shift held turns the knob by FineDragRatio
// of the pointer's turn. Both raise OnValueChanged like a drag; setting Value from code never does.
// With TabStop on, the focused knob turns from the keyboard too: the arrows by KeyStep degrees (Up and
// Right clockwise, FineKeyStep with Shift), Page Up / Page Down by PageStep, Home and End to MinValue and
// MaxValue; each raises OnValueChanged like a drag.
#include <cstdint>
#include <functional>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/phong.h"
#include "pack/KestoFaceCache.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/press_tracker.h"

namespace kesto {

enum TKestoKnobPositionType : uint8_t { kptLineSquareCap, kptLineRoundCap, kptFilledCircle, kptHollowCircle };

using TKestoKnobValueChangedEvent = std::function<void(TObject* Sender, float Value)>;

class TKestoKnob : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  bool SetAccessibleValue(double Value) override;
  KESTO_CLASS(TKestoKnob)
  explicit TKestoKnob(TComponent* AOwner);
  ~TKestoKnob() override;

  // Degrees a wheel notch turns the knob, without and with Shift; the part of the pointer's turn that
  // a drag with Shift passes on.
  static constexpr float WheelStep = 5;
  static constexpr float FineWheelStep = 1;
  static constexpr float FineDragRatio = 0.25f;
  // Degrees an arrow key turns the knob, without and with Shift, and a Page Up / Page Down.
  static constexpr float KeyStep = 5;
  static constexpr float FineKeyStep = 1;
  static constexpr float PageStep = 30;

  // --- body (a change rebuilds it) ------------------------------------------------------------
  float CurveExponent() const { return m_curveExponent; }
  void SetCurveExponent(float v);
  TColor KnobColor() const { return m_knobColor; }
  void SetKnobColor(TColor v);
  int LightIntensity() const;
  void SetLightIntensity(int v);
  bool UsePhongLighting() const { return m_usePhong; }
  void SetUsePhongLighting(bool v);

  // --- marker (a change repaints) -------------------------------------------------------------
  TColor PositionColor() const { return m_positionColor; }
  void SetPositionColor(TColor v);
  float PositionWidth() const { return m_positionWidth; }
  void SetPositionWidth(float v);
  uint8_t PositionOpacity() const { return m_positionOpacity; }
  void SetPositionOpacity(uint8_t v);
  float PositionMargin() const { return m_positionMargin; }
  void SetPositionMargin(float v);
  TKestoKnobPositionType PositionType() const { return m_positionType; }
  void SetPositionType(TKestoKnobPositionType v);
  bool StartFromBottom() const { return m_startFromBottom; }
  void SetStartFromBottom(bool v);

  // --- value ----------------------------------------------------------------------------------
  // Each within 0..360; moving one past the other drags the other along.
  float MinValue() const { return m_minValue; }
  void SetMinValue(float v);
  float MaxValue() const { return m_maxValue; }
  void SetMaxValue(float v);
  // 0 <= Value < 360 (360 reads back as 0), to 1/10000 degree; set values are clamped into the range first.
  float Value() const;
  void SetValue(float v);

  // Clamps v into MinValue..MaxValue; true when it had to change it.
  virtual bool ClampValue(float& v) const;
  // Clamps the current value into the range; true when it had to change it.
  virtual bool ClampCurrentValue();

  // The position in radians, -pi..pi (0 is the value 270).
  float Angle() const { return m_angle; }
  bool Dragging() const { return m_press.Held(); }
  const TKestoPhongShading& Shading() const { return m_shading; }
  // The cached body, null until a paint builds it; and how many bodies were built so far.
  const TKestoBitmap* KnobImage() const { return m_body.Face(0); }
  int BodyBuilds() const { return m_body.Builds(); }

  // Body and marker at the client size into `face` (left empty for a knob without area); Paint draws it.
  void RenderFace(TKestoBitmap& face);

  TKestoKnobValueChangedEvent OnValueChanged;

protected:
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void Paint() override;

private:
  void BodyChanged();
  void BuildBody(TKestoBitmap& body) const;
  // Direction of a client point as a position angle, radians.
  float PointerAngle(int X, int Y) const;
  // The plain drag: the knob points along `angle` (radians), within the range.
  void PointAt(float angle);
  // Turns by `degrees` (wrapping round on a full-turn range) and reports a change as the user's.
  void StepValue(float degrees);
  // Goes to `v` (clamped) and reports a change as the user's.
  void TurnTo(float v);
  bool UserMoved(float angleBefore);

  TKestoPhongShading m_shading;
  TKestoFaceCache<1> m_body;
  TPressTracker m_press;
  float m_curveExponent{0.2f};
  TColor m_knobColor{clBtnFace};
  float m_angle{0};
  TColor m_positionColor{clBtnText};
  float m_positionMargin{4};
  uint8_t m_positionOpacity{192};
  TKestoKnobPositionType m_positionType{kptLineSquareCap};
  float m_positionWidth{4};
  bool m_usePhong{true};
  float m_minValue{30};
  float m_maxValue{330};
  bool m_startFromBottom{true};
  float m_lastPointerAngle{0}; // where the pointer pointed at the last press or move
  TKestoBitmap m_face;         // body with marker, reused by every paint
};

void RegisterKestoKnob();

} // namespace kesto
