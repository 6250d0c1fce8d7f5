#pragma once
// TPressTracker: the pointer bookkeeping of anything that can be pressed. It turns enter, leave,
// press, move and release into three facts, and each control maps them onto its own looks:
//   hovered  the pointer is over the control;
//   held     a left press that began while the control was enabled and is not released yet. The
//            control holds the pointer capture meanwhile, so moves and the release reach it also
//            from outside;
//   clicked  the release of a held press over the control while it is still enabled (the form
//            raises Click by the same rule; the tracker reports it so a control need not ask).
#include "platform/core/change.h"
#include "platform/core/control_types.h"

namespace kesto {

class TPressTracker {
public:
  struct TRelease {
    bool Ended{false};   // a held press ended
    bool Clicked{false}; // ... over the control, still enabled
  };

  bool Hovered() const { return m_hovered; }
  bool Held() const { return m_held; }
  // Held with the pointer over the control: the pushed-in look of most buttons.
  bool Pushed() const { return m_held && m_hovered; }

  // Each of these returns true when Hovered or Held changed.
  bool Enter() { return Set(m_hovered, true); }
  bool Leave() { return Set(m_hovered, false); }
  // Only the left button presses, and only an enabled control.
  bool Press(TMouseButton button, bool enabled) { return button == mbLeft && enabled && Set(m_held, true); }
  // A move reports where the pointer is; with the capture it may be outside.
  bool Move(bool inside) { return Set(m_hovered, inside); }
  TRelease Release(TMouseButton button, bool inside, bool enabled);
  // The press is forgotten without a click (capture lost, control hidden).
  bool Cancel() { return Set(m_held, false); }

private:
  static bool Set(bool& field, bool v) { return Change(field, v); }
  bool m_hovered{false};
  bool m_held{false};
};

inline TPressTracker::TRelease TPressTracker::Release(TMouseButton button, bool inside, bool enabled) {
  if (button != mbLeft || !m_held) return {};
  m_held = false;
  return {true, inside && enabled};
}

} // namespace kesto
