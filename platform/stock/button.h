#pragma once
// TButton: a push button with a caption, used by the dialogs. Space or Enter on the focused button
// clicks it; a click sets the form's ModalResult when the button has one. Enter anywhere on the form
// clicks the Default button and Esc the Cancel button (see dialog_keys.h).
#include "platform/controls/custom_control.h"
#include "platform/core/messages.h"
#include "platform/controls/press_tracker.h"

namespace kesto {

class TButton : public TCustomControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TButton)
  explicit TButton(TComponent* AOwner);

  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult v) { m_modalResult = v; }
  bool Default() const { return m_default; }
  void SetDefault(bool v);
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool v) { m_cancel = v; }
  // Clicks the button as the user would (OnClick, then the modal result).
  void Click() override;

  TSize GetControlClassDefaultSize() const override { return {75, 25}; }

protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void TextChanged() override;
  void EnabledChanged() override;

private:
  TModalResult m_modalResult{mrNone};
  bool m_default{false};
  bool m_cancel{false};
  TPressTracker m_press;
};

} // namespace kesto
