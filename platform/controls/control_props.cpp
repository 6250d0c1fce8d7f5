#include "platform/controls/control_props.h"

#include <type_traits>

namespace kesto {

// Each Assign copies every field and notifies once, so a copied part triggers one re-layout.
template <class P>
static bool AssignPart(const TPersistent& source, auto& values) {
  auto* s = dynamic_cast<const P*>(&source);
  if (!s) return false;
  values = s->Values();
  return true;
}

void TControlBorderSpacing::Assign(const TPersistent& Source) {
  if (!AssignPart<std::remove_cvref_t<decltype(*this)>>(Source, m_v)) return TPersistent::Assign(Source);
  Changed();
}

void TSizeConstraints::Assign(const TPersistent& Source) {
  if (!AssignPart<std::remove_cvref_t<decltype(*this)>>(Source, m_v)) return TPersistent::Assign(Source);
  Changed();
}

void TControlChildSizing::Assign(const TPersistent& Source) {
  if (!AssignPart<std::remove_cvref_t<decltype(*this)>>(Source, m_v)) return TPersistent::Assign(Source);
  Changed();
}

} // namespace kesto
