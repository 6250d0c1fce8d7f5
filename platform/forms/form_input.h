#pragma once
// Pointer and keyboard routing inside one form (internal to the class layer). The press goes to the
// control under the pointer, which then holds the capture: it gets the moves and the release, also
// outside itself, until every button is up. Click = left press and release over the same control,
// raised before that release's MouseUp (a double click gives Click, then DblClick on the second
// press, and no second Click). Only one control is "under the pointer" at a time; it gets
// MouseEnter/MouseLeave as the pointer moves (while captured, only the captured control does) and
// the hover is settled again when the capture ends.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/control.h"

namespace kesto {

class TCustomForm;

class TFormInput {
public:
  explicit TFormInput(TCustomForm& form) : m_form(form) {}

  void MouseMove(int x, int y, TShiftState shift);
  void MouseDown(int x, int y, TMouseButton button, TShiftState shift, int clickCount);
  void MouseUp(int x, int y, TMouseButton button, TShiftState shift);
  void MouseWheel(int x, int y, int delta, TShiftState shift);
  void LeaveWindow();
  void KeyDown(uint16_t key, TShiftState shift);
  void KeyUp(uint16_t key, TShiftState shift);
  void Text(const std::string& utf8);

  // Drops capture, hover and press references to `c` and everything below it.
  void Forget(const TControl* c);
  // Like Forget, but a hovered control gets its MouseLeave first.
  void ControlHidden(TControl* c);
  // A modal window blocks the form: capture and press end, the hovered control gets its MouseLeave.
  void Block();
  // Ends the capture and the hover without delivering anything (the form hides).
  void Reset();

  TControl* Capture() const { return m_capture; }
  TControl* Hover() const { return m_hover; }

private:
  // The deepest visible, enabled control at the form point (the form itself when no child).
  TControl* ControlAt(int x, int y) const;
  // Where keys go: the focused control, else the form.
  TControl* KeyTarget() const;
  TPoint ToLocal(const TControl* c, int x, int y) const;
  void SetHover(TControl* c);
  void ReleaseCapture(int x, int y);
  void UpdateCursor();

  TCustomForm& m_form;
  TControl* m_capture{nullptr};
  TControl* m_hover{nullptr};
  TControl* m_press{nullptr};
  TShiftState m_buttons{0};
  int m_lastX{0}, m_lastY{0};
};

} // namespace kesto
