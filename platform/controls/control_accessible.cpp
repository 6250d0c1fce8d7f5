// What a control shows a screen reader by default, and the path its changes take to the bridge.
#include "platform/controls/control.h"
#include "platform/controls/win_control.h"

namespace kesto {

void TControl::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = dynamic_cast<const TWinControl*>(this) ? arPanel : arUnknown;
}

std::string TControl::AccessibleName() const {
  // "&&" is a literal ampersand, a lone '&' marks the mnemonic letter and is not read out.
  std::string name;
  const std::string& c = Caption();
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i] == '&') {
      if (i + 1 < c.size() && c[i + 1] == '&') name += '&', ++i;
      continue;
    }
    name += c[i];
  }
  return name.empty() ? Hint() : name;
}

void TControl::AccessibleChanged(TAccessibleChange What) const {
  if (TAccessibleObserver* o = AccessibleObserver(); o && !HasState(csDestroying)) o->ControlChanged(this, What);
}

} // namespace kesto
