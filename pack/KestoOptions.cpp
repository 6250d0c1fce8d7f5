#include "pack/KestoOptions.h"

namespace kesto {

void TKestoOptionsBase::Changed() {
  if (!m_control) return;
  if (m_message != NoMessage) m_control->Perform(m_message, 0, 0);
  // The font-changed message repaints the control on its own.
  if (m_message != CM_FONTCHANGED) m_control->Invalidate();
}

} // namespace kesto
