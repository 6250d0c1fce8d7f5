/*
 * Copies the settings of one sizing or placement part to another of the same class, then reports
 * the change so that the control can lay itself out again.
 */
#include "platform/control_props.h"

namespace kesto {

// Each Assign copies every field and notifies once, so a copied part triggers one re-layout.
void TControlBorderSpacing::Assign(const TPersistent& Source) {
  auto* s = dynamic_cast<const TControlBorderSpacing*>(&Source);
  // A source of another class makes the cast give null; the base Assign then handles it, and this
  // method reports no change.
  if (!s) return TPersistent::Assign(Source);
  m_left = s->m_left; m_top = s->m_top; m_right = s->m_right; m_bottom = s->m_bottom;
  m_around = s->m_around; m_innerBorder = s->m_innerBorder;
  Changed();
}

void TSizeConstraints::Assign(const TPersistent& Source) {
  auto* s = dynamic_cast<const TSizeConstraints*>(&Source);
  if (!s) return TPersistent::Assign(Source);
  m_minWidth = s->m_minWidth; m_minHeight = s->m_minHeight;
  m_maxWidth = s->m_maxWidth; m_maxHeight = s->m_maxHeight;
  // Called without comparing, unlike in Store: assigning equal limits still fires OnChange.
  Changed();
}

void TControlChildSizing::Assign(const TPersistent& Source) {
  auto* s = dynamic_cast<const TControlChildSizing*>(&Source);
  if (!s) return TPersistent::Assign(Source);
  m_layout = s->m_layout; m_controlsPerLine = s->m_controlsPerLine;
  m_leftRightSpacing = s->m_leftRightSpacing; m_topBottomSpacing = s->m_topBottomSpacing;
  m_horizontalSpacing = s->m_horizontalSpacing; m_verticalSpacing = s->m_verticalSpacing;
  m_enlargeHorizontal = s->m_enlargeHorizontal; m_enlargeVertical = s->m_enlargeVertical;
  m_shrinkHorizontal = s->m_shrinkHorizontal; m_shrinkVertical = s->m_shrinkVertical;
  Changed();
}

} // namespace kesto
