// Visibility, enabling, caption and the look a control can take from its parent (font, colour,
// show-hint), plus cursor and popup menu.
#include "platform/controls/control.h"

#include "platform/controls/win_control.h"
#include "platform/core/scoped_flag.h"
#include "platform/layout/dpi_scale.h"

namespace kesto {

// --- state and look -----------------------------------------------------------------------------

void TControl::SetVisible(bool v) {
  if (m_visible == v) return;
  m_visible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  AccessibleChanged(acState);
}

// Walks up through the parents, so one hidden ancestor is enough to make the answer false,
// whatever this control's own m_visible says.
bool TControl::IsVisible() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_visible) return false;
  // A chain of visible controls that does not end in a form still counts as not visible.
  return GetParentForm(this) != nullptr;
}

void TControl::SetEnabled(bool v) {
  if (m_enabled == v) return;
  m_enabled = v;
  Perform(CM_ENABLEDCHANGED);
  AccessibleChanged(acState);
}

bool TControl::IsEnabled() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_enabled) return false;
  return true;
}

void TControl::SetText(const std::string& v) {
  if (v == m_caption) return;
  RealSetText(v);
  Perform(CM_TEXTCHANGED);
  AccessibleChanged(acName);
}

void TControl::RealSetText(const std::string& v) { m_caption = v; }

void TControl::SetName(const std::string& v) {
  // Worked out before TComponent::SetName runs, because the caption has to be compared with the
  // old name. If name and caption are both "Box1", renaming to "Box2" changes both; a caption of
  // "Totals" stays as it is.
  const bool follow = (m_controlStyle & csSetCaption) && m_caption == Name() && !HasState(csLoading);
  TComponent::SetName(v);
  if (follow) SetText(v);
}

void TControl::FontObjectChanged() {
  // A font change made outside TakeParentLook means the control now has a font of its own, so it
  // stops following the parent.
  if (!m_takingParentFont) m_parentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool v) {
  if (m_parentFont == v) return;
  m_parentFont = v;
  if (v) TakeParentLook();
}

void TControl::SetColor(TColor v) {
  if (m_color == v) return;
  m_parentColor = false;
  StoreColor(v);
}

// Stores without touching m_parentColor, which lets TakeParentLook copy the parent's colour while
// the control goes on following it.
void TControl::StoreColor(TColor v) {
  if (m_color == v) return;
  m_color = v;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v) {
  if (m_parentColor == v) return;
  m_parentColor = v;
  if (v) TakeParentLook();
}

void TControl::ScaleFontsFromDPI(int toDPI, int fromDPI) {
  // A followed font comes from the parent, which is scaled by its own call; scaling it here too
  // could count the change twice.
  if (!m_parentFont) ScaleFontFromDPI(m_font, toDPI, fromDPI);
}

void TControl::TakeParentLook() {
  if (!m_parent) return;
  if (m_parentFont) {
    // Stays set until after EndUpdate, so that notifications raised by this copy do not make
    // FontObjectChanged clear m_parentFont.
    TScopedFlag taking(m_takingParentFont);
    m_font.BeginUpdate();
    m_font.Assign(m_parent->Font());
    m_font.SetPixelsPerInch(m_parent->Font().PixelsPerInch()); // the same font, so the same default size
    m_font.EndUpdate();
  }
  if (m_parentColor) StoreColor(m_parent->Color());
  if (m_parentShowHint) m_showHint = m_parent->EffectiveShowHint();
}

void TControl::SetCursor(TCursor v) {
  if (m_cursor == v) return;
  m_cursor = v;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool v) {
  m_parentShowHint = false;
  if (m_showHint == v) return;
  m_showHint = v;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
  if (m_parentShowHint == v) return;
  m_parentShowHint = v;
  if (v && m_parent) {
    m_showHint = m_parent->EffectiveShowHint();
    Perform(CM_SHOWHINTCHANGED);
  }
}

// Climbs while each control follows its parent; the stored m_showHint decides only at the first
// one that does not follow or has no parent.
bool TControl::EffectiveShowHint() const {
  if (m_parentShowHint && m_parent) return m_parent->EffectiveShowHint();
  return m_showHint;
}

void TControl::SetPopupMenu(TPopupMenuBase* v) {
  if (m_popupMenu == v) return;
  if (m_popupMenu) m_popupMenu->RemoveFreeNotification(this);
  m_popupMenu = v;
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The registration made in SetPopupMenu brings the menu's removal here, so the pointer does not
  // outlive the menu.
  if (Operation == opRemove && AComponent == m_popupMenu) m_popupMenu = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  TakeParentLook();
  // AdjustSize only marks itself pending while csLoading is set, so the held-back sizing is asked
  // for again here, after the parent's font has been taken.
  if (m_autoSizePending || m_autoSize) AdjustSize();
}

} // namespace kesto
