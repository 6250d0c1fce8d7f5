// Pointer, click and the state operations; the hover pulse and the sounds.
//
// The pulse timer runs only while its overlay can be seen: a leave or a release outside stops it
// whatever Animation says, and a tick that finds the overlay hidden (disabled, or a state without it)
// stops it too, so an idle button never keeps a timer ticking.
#include <filesystem>

#include "pack/CustomKestoImageButton.h"
#include "pack/KestoKeyboard.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/io/sound.h"

namespace kesto {

void TCustomKestoImageButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (alive.expired() || Button != mbLeft) return;
  m_press.Press(Button, Enabled());
  if (Enabled() && m_sound) {
    PlayButtonSound(m_soundClick);
    if (alive.expired()) return;
  }
  if (m_animation) m_fadeLevel = 0;
  EnterPressedState();
}

void TCustomKestoImageButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired()) return;
  m_press.Release(Button, X >= 0 && X <= Width() && Y >= 0 && Y <= Height(), Enabled());
  SettleAfterRelease();
}

void TCustomKestoImageButton::MouseEnter() {
  const auto alive = AliveToken();
  TGraphicControl::MouseEnter();
  if (alive.expired()) return;
  m_press.Enter();
  if (Enabled() && m_animation) StartFade();
  if (Enabled() && m_sound) {
    PlayButtonSound(m_soundEnter);
    if (alive.expired()) return;
  }
  EnterHoverState();
}

void TCustomKestoImageButton::MouseLeave() {
  const auto alive = AliveToken();
  TGraphicControl::MouseLeave();
  if (alive.expired()) return;
  m_press.Leave();
  if (m_animation || FadeRunning()) StopFade();
  if (m_animation && m_toggle && m_checked) Invalidate();
  EnterNormalState();
}

bool TCustomKestoImageButton::PerformClick() {
  if (!IsVisible() || !IsEnabled() || !(ControlStyle() & csClickEvents)) return false;
  // As a press and release over the button: the press plays the click sound, the release clicks.
  const auto alive = AliveToken();
  if (m_sound) {
    PlayButtonSound(m_soundClick);
    if (alive.expired()) return true;
  }
  Click();
  return true;
}

uint16_t TCustomKestoImageButton::MnemonicKey() const { return m_textVisible ? CaptionMnemonicKey(Caption()) : 0; }

void TCustomKestoImageButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  const auto alive = AliveToken();
  TGraphicControl::KeyDown(Key, Shift);
  if (!alive.expired()) ButtonKeyDown(*this, Key, Shift);
}

void TCustomKestoImageButton::Click() {
  if (m_modalResult != mrNone)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(m_modalResult);
  if (m_toggle) SetChecked(!m_checked);
  TGraphicControl::Click();
}

void TCustomKestoImageButton::CommitState(TButtonState target) {
  if (m_checked) {
    m_state = m_checkedState;
    target = m_checkedState;
  }
  if (m_state != target) {
    m_state = target;
    Invalidate();
  }
}

void TCustomKestoImageButton::EnterPressedState() { CommitState(bsDown); }

void TCustomKestoImageButton::EnterHoverState() {
  if (!Enabled()) m_state = bsUp;
  CommitState(Enabled() ? bsHot : bsUp);
}

void TCustomKestoImageButton::EnterNormalState() {
  if (!Enabled()) m_state = bsUp;
  CommitState(bsUp);
}

void TCustomKestoImageButton::SettleAfterRelease() {
  // Where the pointer is now, bounds inclusive.
  const TPoint p = ScreenToClient(Mouse.CursorPos());
  const bool inside = p.X >= 0 && p.X <= Width() && p.Y >= 0 && p.Y <= Height();
  if (!inside && FadeRunning()) StopFade();
  CommitState(inside ? bsHot : bsUp);
}

void TCustomKestoImageButton::StartFade() {
  m_fadeLevel = 0;
  m_fadeTimer->SetEnabled(true);
}

void TCustomKestoImageButton::StopFade() {
  m_fadeTimer->SetEnabled(false);
  m_fadeLevel = 0;
}

void TCustomKestoImageButton::FadeStep() {
  const TButtonState s = ShownState();
  if (!Enabled() || (s != bsHot && s != bsDown)) {
    StopFade(); // the overlay is not shown: nothing to animate
    Invalidate();
    return;
  }
  if (m_fadeLevel <= 0) m_fadeRising = true;
  if (m_fadeLevel >= 255) m_fadeRising = false;
  m_fadeLevel += m_fadeRising ? FadeStepSize : -FadeStepSize;
  Invalidate();
}

void TCustomKestoImageButton::PlayButtonSound(const std::string& FileName) {
  std::error_code ec;
  if (FileName.empty() || !std::filesystem::is_regular_file(FileName, ec)) return;
  if (!Fire(OnPlaySound, this, FileName, ShownState())) return;
  PlaySoundAsync(FileName);
}

} // namespace kesto
