#pragma once
// TSpinEdit: an integer field with up/down buttons. The value always lies between the bounds (taken
// in order, so MinValue > MaxValue still gives a usable range). Holding a button repeats the step
// after a short delay; the arrow keys, PageUp/PageDown (ten steps) and the wheel step too. Typed
// digits (and a leading minus) are only text until Enter or focus loss commits them, clamped; Esc
// puts the current value back. OnChange fires whenever Value changes, whoever changed it.
#include <string>

#include "platform/controls/custom_control.h"
#include "platform/core/timer.h"

namespace kesto {

class TSpinEdit : public TCustomControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  bool SetAccessibleValue(double Value) override;
  KESTO_CLASS(TSpinEdit)
  explicit TSpinEdit(TComponent* AOwner);

  int MinValue() const { return m_minValue; }
  void SetMinValue(int v);
  int MaxValue() const { return m_maxValue; }
  void SetMaxValue(int v);
  int Increment() const { return m_increment; }
  void SetIncrement(int v);
  int Value() const { return m_value; }
  void SetValue(int v);
  // The field's text: the value, or what is being typed.
  const std::string& EditText() const { return m_text; }
  // Clamps `v` into the bounds.
  int ClampValue(int64_t v) const;
  // Commits typed text now.
  void EditingDone();
  // One step up (+1) or down (-1), times Increment.
  void Step(int steps);

  TNotifyEvent OnChange;

  void Loaded() override;

  TSize GetControlClassDefaultSize() const override { return {60, 23}; }

protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseLeave() override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(std::string& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;

private:
  enum TPart : int8_t { spNone, spUp, spDown };
  TPart PartAt(int X, int Y) const;
  TRect PartRect(TPart p) const;
  void BoundsChangedValue();
  void ShowValue();
  void RepeatTick();

  int m_minValue{0};
  int m_maxValue{100};
  int m_increment{1};
  int m_value{0};
  std::string m_text{"0"};
  bool m_editing{false};
  TPart m_pressed{spNone};
  TPart m_hot{spNone};
  TTimer* m_repeat{nullptr};
};

} // namespace kesto
