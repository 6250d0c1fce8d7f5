// The pointer states: the press tracker's facts mapped onto one pointer state shared by both parts, and
// the part the pointer last moved over. Entering shows the hover look (also while a press is held, as
// the press began before), leaving the normal one; a held press shows the clicked look until its
// release. Every event repaints; paint only picks cached bitmaps, so that stays cheap.
#include "pack/KestoButton.h"
#include "pack/KestoKeyboard.h"

namespace kesto {

void TCustomKestoButton::MouseEnter() {
  if (Designing()) return;
  m_press.Enter();
  m_pointerState = bpsHover;
  Invalidate();
  TGraphicControl::MouseEnter();
}

void TCustomKestoButton::MouseLeave() {
  if (Designing()) return;
  m_press.Leave();
  m_pointerState = bpsNormal;
  Invalidate();
  TGraphicControl::MouseLeave();
}

void TCustomKestoButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (alive.expired()) return;
  if (!Designing() && m_press.Press(Button, IsEnabled())) {
    m_pointerState = bpsClicked;
    Invalidate();
  }
}

void TCustomKestoButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired() || Designing()) return;
  const TPressTracker::TRelease release = m_press.Release(Button, ClientRect().Contains(X, Y), IsEnabled());
  // Disabling the button during the press keeps the clicked state (only a press changes it back).
  if (release.Ended && Enabled() && m_pointerState == bpsClicked) {
    m_pointerState = bpsHover;
    Invalidate();
  }
  if (m_activePart == bapDropDown && PopupMenu() && Enabled()) {
    // Anchored at the drop-down part's left edge, below the button (above it when the arrow points up).
    const TPoint anchor = Point(Width() - m_dropDownWidth - 2 * m_borderWidth, m_flipArrow ? -1 : Height() + 1);
    const TPoint s = ClientToScreen(anchor);
    PopupMenu()->SetPopupComponent(this);
    PopupMenu()->PopUp(s.X, s.Y);
  }
}

void TCustomKestoButton::DoContextPopup(TPoint, bool& Handled) {
  // The release over the drop-down part has opened the menu at its anchor already.
  if (m_activePart == bapDropDown && PopupMenu() && Enabled()) Handled = true;
}

void TCustomKestoButton::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseMove(Shift, X, Y);
  if (alive.expired()) return;
  m_activePart = (m_style == bbtDropDown && X >= Width() - m_dropDownWidth) ? bapDropDown : bapMain;
  Invalidate();
}

bool TCustomKestoButton::PerformClick() {
  if (Designing() || !IsVisible() || !IsEnabled() || !(ControlStyle() & csClickEvents)) return false;
  TGraphicControl::Click();
  return true;
}

uint16_t TCustomKestoButton::MnemonicKey() const { return CaptionMnemonicKey(Caption()); }

void TCustomKestoButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  const auto alive = AliveToken();
  TGraphicControl::KeyDown(Key, Shift);
  if (!alive.expired()) ButtonKeyDown(*this, Key, Shift);
}

void TCustomKestoButton::Click() {
  if (m_activePart == bapDropDown && OnButtonClick) {
    Fire(OnButtonClick, this);
    return;
  }
  TGraphicControl::Click();
}

} // namespace kesto
