#include "platform/forms/form_input.h"

#include "platform/forms/application.h"
#include "platform/backends/backend.h"
#include "platform/forms/form.h"
#include "platform/forms/hint_window.h"
#include "platform/forms/screen.h"

namespace kesto {

namespace {
// A pointer that survives its target being freed by a handler.
struct TAliveRef {
  TControl* c;
  std::weak_ptr<void> token;
  explicit TAliveRef(TControl* p) : c(p), token(p ? p->AliveToken() : std::weak_ptr<void>{}) {}
  TControl* get() const { return c && !token.expired() ? c : nullptr; }
};
} // namespace

TControl* TFormInput::ControlAt(int x, int y) const {
  TControl* c = &m_form;
  TPoint p = Point(x, y);
  for (;;) {
    auto* wc = dynamic_cast<TWinControl*>(c);
    if (!wc) break;
    TControl* child = wc->ControlAtPos(p, false, true, false);
    if (!child) break;
    p = Point(p.X - child->Left(), p.Y - child->Top());
    c = child;
  }
  return c;
}

TPoint TFormInput::ToLocal(const TControl* c, int x, int y) const { return c->ParentToClient(Point(x, y), nullptr); }

void TFormInput::SetHover(TControl* c) {
  if (c == m_hover) return;
  TAliveRef old(m_hover), next(c);
  m_hover = c;
  Screen.SetMouseControl(c);
  if (TControl* o = old.get()) o->Perform(CM_MOUSELEAVE);
  if (m_hover != c) return; // a leave handler moved the hover on
  if (TControl* n = next.get()) n->Perform(CM_MOUSEENTER);
  UpdateCursor();
}

void TFormInput::UpdateCursor() {
  if (!m_form.FormHandleAllocated() || !HasBackend()) return;
  TCursor cur = crDefault;
  for (const TControl* c = m_capture ? m_capture : m_hover; c; c = c->Parent())
    if (c->Cursor() != crDefault) {
      cur = c->Cursor();
      break;
    }
  Backend().SetCursor(m_form.Handle(), cur);
}

void TFormInput::MouseMove(int x, int y, TShiftState shift) {
  m_lastX = x;
  m_lastY = y;
  shift |= m_buttons;
  if (m_capture) {
    TAliveRef cap(m_capture);
    TPoint p = ToLocal(m_capture, x, y);
    bool inside = Rect(0, 0, m_capture->Width(), m_capture->Height()).Contains(p.X, p.Y);
    if (inside && m_hover != m_capture) SetHover(m_capture);
    else if (!inside && m_hover == m_capture) SetHover(nullptr);
    if (TControl* c = cap.get()) c->MouseMove(shift, p.X, p.Y);
    return;
  }
  TControl* target = ControlAt(x, y);
  SetHover(target);
  if (TControl* c = TAliveRef(target).get()) {
    TPoint p = ToLocal(c, x, y);
    HintManager::PointerOver(c);
    c->MouseMove(shift, p.X, p.Y);
  }
}

void TFormInput::MouseDown(int x, int y, TMouseButton button, TShiftState shift, int clickCount) {
  HintManager::Cancel();
  m_lastX = x;
  m_lastY = y;
  TControl* target = m_capture ? m_capture : ControlAt(x, y);
  if (!m_capture) SetHover(target);
  TAliveRef ref(target);
  if (!ref.get()) return;
  if (!m_capture && (target->ControlStyle() & csCaptureMouse)) {
    m_capture = target;
    if (m_form.FormHandleAllocated()) Backend().CapturePointer(m_form.Handle(), true);
  }
  m_buttons |= ShiftOfButton(button);
  // A press gives the focus to a windowed tab stop. A drawn one takes it from the keyboard only (as
  // buttons do on the Mac), so pointer use looks and behaves as it does without tab stops.
  if (auto* wc = dynamic_cast<TWinControl*>(target))
    if (wc != &m_form && wc->TabStop() && wc->CanFocus()) wc->SetFocus();
  if (!ref.get()) return;
  // The second press of a double click is a double-click press (ssDouble, then DblClick) for a
  // control that takes double clicks; its release raises no second Click. Others see a plain press.
  const bool dbl = clickCount >= 2 && (target->ControlStyle() & csDoubleClicks);
  if (button == mbLeft) {
    m_press = target;
    TControlState st = target->ControlState() | csLButtonDown;
    if (!dbl) st |= csClicked;
    target->SetControlState(st);
  }
  shift |= m_buttons;
  if (dbl) shift |= ssDouble;
  TPoint p = ToLocal(target, x, y);
  target->MouseDown(button, shift, p.X, p.Y);
  if (dbl && button == mbLeft && ref.get() && (target->ControlStyle() & csClickEvents)) target->DblClick();
}

void TFormInput::MouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  m_lastX = x;
  m_lastY = y;
  TControl* target = m_capture ? m_capture : ControlAt(x, y);
  TAliveRef ref(target);
  m_buttons &= ~ShiftOfButton(button);
  // The native capture ends with the last button, before any handler runs: a click that opens a
  // modal window must not leave the pointer held by this one.
  if (m_buttons == 0 && m_capture && m_form.FormHandleAllocated() && HasBackend())
    Backend().CapturePointer(m_form.Handle(), false);
  if (ref.get()) {
    TPoint p = ToLocal(target, x, y);
    bool click = false;
    if (button == mbLeft) {
      click = m_press == target && target->HasControlState(csClicked) &&
              Rect(0, 0, target->Width(), target->Height()).Contains(p.X, p.Y) && target->IsEnabled() &&
              (target->ControlStyle() & csClickEvents);
      target->SetControlState(target->ControlState() & ~(csClicked | csLButtonDown));
      m_press = nullptr;
    }
    if (click) target->Click();
    if (ref.get()) target->MouseUp(button, shift | m_buttons, p.X, p.Y);
    bool handled = false;
    if (button == mbRight && ref.get()) target->DoContextPopup(p, handled);
    if (button == mbRight && ref.get() && !handled)
      if (TPopupMenuBase* menu = target->PopupMenu()) {
        TPoint s = target->ClientToScreen(p);
        menu->SetPopupComponent(target);
        menu->PopUp(s.X, s.Y);
      }
  }
  if (m_buttons == 0) ReleaseCapture(x, y);
}

void TFormInput::ReleaseCapture(int x, int y) {
  if (!m_capture) return;
  m_capture = nullptr;
  // The pointer may have come to rest over another control meanwhile.
  if (x >= 0 && y >= 0 && x < m_form.Width() && y < m_form.Height()) SetHover(ControlAt(x, y));
  else SetHover(nullptr);
}

void TFormInput::MouseWheel(int x, int y, int delta, TShiftState shift) {
  HintManager::Cancel();
  TControl* c = m_capture ? m_capture : ControlAt(x, y);
  while (c) {
    TAliveRef ref(c);
    TControl* parent = c->Parent();
    TAliveRef pref(parent);
    if (c->DoMouseWheel(shift | m_buttons, delta, ToLocal(c, x, y))) return;
    if (!ref.get()) return;
    c = pref.get();
  }
}

void TFormInput::LeaveWindow() {
  if (m_capture) return; // the captured control keeps the pointer
  HintManager::PointerOver(nullptr);
  SetHover(nullptr);
}

void TFormInput::Block() {
  // A modal window took over: what was pressed or pointed at here is let go, and the arrow shows.
  if (m_capture && m_form.FormHandleAllocated() && HasBackend()) Backend().CapturePointer(m_form.Handle(), false);
  if (TControl* p = TAliveRef(m_press).get()) p->SetControlState(p->ControlState() & ~(csClicked | csLButtonDown));
  m_capture = nullptr;
  m_press = nullptr;
  m_buttons = 0;
  SetHover(nullptr);
  UpdateCursor();
}

TControl* TFormInput::KeyTarget() const { return m_form.ActiveControl() ? m_form.ActiveControl() : &m_form; }

void TFormInput::KeyDown(uint16_t key, TShiftState shift) {
  HintManager::Cancel();
  TControl* target = KeyTarget();
  TAliveRef ref(target);
  target->KeyDown(key, shift);
  if (key == VK_TAB && ref.get() && !(shift & (ssCtrl | ssAlt))) m_form.SelectNext(target, (shift & ssShift) == 0);
  // Alt with a letter or digit the focused control left alone presses the control it names.
  else if ((shift & (ssAlt | ssCtrl)) == ssAlt && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')))
    m_form.PerformMnemonic(key);
  // Escape that nothing took (no Cancel button either) closes a modal window, as the close box would.
  else if (key == VK_ESCAPE && shift == 0 && m_form.Modal()) m_form.Close();
}

void TFormInput::KeyUp(uint16_t key, TShiftState shift) { KeyTarget()->KeyUp(key, shift); }

void TFormInput::Text(const std::string& utf8) {
  std::string key = utf8;
  KeyTarget()->KeyPress(key);
}

void TFormInput::Forget(const TControl* c) {
  if (!c) return;
  if (m_capture && c->IsParentOf(m_capture)) {
    m_capture = nullptr;
    m_buttons = 0;
    if (m_form.FormHandleAllocated() && HasBackend()) Backend().CapturePointer(m_form.Handle(), false);
  }
  if (m_hover && c->IsParentOf(m_hover)) {
    m_hover = nullptr;
    if (Screen.MouseControl() && c->IsParentOf(Screen.MouseControl())) Screen.SetMouseControl(nullptr);
  }
  if (m_press && c->IsParentOf(m_press)) m_press = nullptr;
}

void TFormInput::ControlHidden(TControl* c) {
  if (m_hover && c->IsParentOf(m_hover) && !(m_capture && c->IsParentOf(m_capture))) SetHover(nullptr);
  Forget(c);
}

void TFormInput::Reset() {
  if (m_capture && m_form.FormHandleAllocated() && HasBackend()) Backend().CapturePointer(m_form.Handle(), false);
  m_capture = nullptr;
  m_press = nullptr;
  m_buttons = 0;
  if (m_hover && Screen.MouseControl() == m_hover) Screen.SetMouseControl(nullptr);
  m_hover = nullptr;
}

} // namespace kesto
