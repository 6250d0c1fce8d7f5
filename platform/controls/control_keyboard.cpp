// The keyboard side of every control: focus through the form (the host), key events, and the press that
// the keyboard, a mnemonic or an assistive tool gives instead of a click.
#include "platform/controls/control.h"
#include "platform/controls/win_control.h"

namespace kesto {

bool TControl::CanFocus() const {
  // The form itself need not be showing yet: focus set before (or while) it shows is kept.
  if ((ControlStyle() & csNoFocus) != 0 || !IsEnabled() || !Host()) return false;
  for (const TControl* c = this; c && c->Parent(); c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

bool TControl::Focused() const {
  TControlHost* h = Host();
  return h && h->ActiveControl() == this;
}

void TControl::SetFocus() {
  if (TControlHost* h = Host()) h->SetActiveControl(HostControl() == this ? nullptr : this);
}

bool TControl::PerformClick() {
  if (!IsVisible() || !IsEnabled() || !(ControlStyle() & csClickEvents)) return false;
  Click();
  return true;
}

void TControl::KeyDown(uint16_t& Key, TShiftState Shift) { Fire(OnKeyDown, this, Key, Shift); }
void TControl::KeyUp(uint16_t& Key, TShiftState Shift) { Fire(OnKeyUp, this, Key, Shift); }
void TControl::KeyPress(std::string& Key) { Fire(OnKeyPress, this, Key); }
void TControl::DoEnter() { Fire(OnEnter, this); }
void TControl::DoExit() { Fire(OnExit, this); }

} // namespace kesto
