// Automatic sizing of a control: the cached preferred size, AdjustSize and its suspension.
#include "platform/controls/control.h"

#include "platform/controls/win_control.h"
#include "platform/core/scoped_flag.h"

namespace kesto {

// --- automatic sizing ---------------------------------------------------------------------------

void TControl::SetAutoSize(bool v) {
  if (m_autoSize == v) return;
  m_autoSize = v;
  InvalidatePreferredSize();
  if (v) AdjustSize();
}

// With no override both values stay 0, which GetPreferredSize reads as no preference.
void TControl::CalculatePreferredSize(int&, int&, bool) {}

void TControl::GetPreferredSize(int& PreferredWidth, int& PreferredHeight, bool Raw, bool WithThemeSpace) {
  if (!m_preferredValid) {
    int w = 0, h = 0;
    CalculatePreferredSize(w, h, WithThemeSpace);
    m_preferredWidth = w;
    m_preferredHeight = h;
    m_preferredValid = true;
  }
  PreferredWidth = m_preferredWidth;
  PreferredHeight = m_preferredHeight;
  // Raw callers, such as the layout description of a child, get the bare measurement, 0 included.
  // Otherwise a preferred width of 0 with a current width of 80 and a MinWidth of 100 gives 100.
  if (!Raw) {
    // No preference in a direction keeps the current size there.
    PreferredWidth = m_constraints.ConstrainWidth(PreferredWidth > 0 ? PreferredWidth : m_width);
    PreferredHeight = m_constraints.ConstrainHeight(PreferredHeight > 0 ? PreferredHeight : m_height);
  }
}

// Clears the ancestors too, since a container's preferred size is computed from its children.
void TControl::InvalidatePreferredSize() {
  for (TControl* c = this; c; c = c->m_parent) c->m_preferredValid = false;
}

bool TControl::AutoSizingSuspended() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (c->m_autoSizeDisabled > 0 || c->HasState(csLoading)) return true;
  return false;
}

void TControl::DisableAutoSizing() { ++m_autoSizeDisabled; }

void TControl::EnableAutoSizing() {
  if (m_autoSizeDisabled <= 0) return;
  // If an ancestor still suspends sizing, the pending flags are left set for that ancestor's own
  // EnableAutoSizing, which walks this subtree as well.
  if (--m_autoSizeDisabled > 0 || AutoSizingSuspended()) return;
  // Re-apply held-back sizing and layout in this subtree.
  std::vector<TControl*> stack{this};
  std::vector<TWinControl*> containers;
  while (!stack.empty()) {
    TControl* c = stack.back();
    stack.pop_back();
    if (c->m_autoSizePending) c->AdjustSize();
    if (auto* wc = dynamic_cast<TWinControl*>(c)) {
      containers.push_back(wc);
      for (int i = 0; i < wc->ControlCount(); ++i) stack.push_back(wc->Controls(i));
    }
  }
  // Parents were recorded before their descendants, so going backwards lays out inner containers
  // before the ones that hold them.
  for (auto it = containers.rbegin(); it != containers.rend(); ++it)
    if ((*it)->m_alignPending) (*it)->ReAlign();
}

void TControl::AdjustSize() {
  if (!m_autoSize || HasState(csDestroying)) return;
  if (AutoSizingSuspended()) {
    m_autoSizePending = true;
    return;
  }
  m_autoSizePending = false;
  // SetBounds in DoAutoSize can lead back here; the nested call is dropped instead of recursing.
  if (m_inAutoSize) return;
  TScopedFlag inAutoSize(m_inAutoSize);
  DoAutoSize();
}

void TControl::DoAutoSize() {
  int w = 0, h = 0;
  GetPreferredSize(w, h);
  SetBounds(m_left, m_top, w, h);
}

} // namespace kesto
