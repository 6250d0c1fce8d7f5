// How the stock controls describe themselves to a screen reader.
#include "platform/stock/button.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "platform/stock/speed_button.h"
#include "platform/stock/spin_edit.h"

#include <algorithm>
#include <cmath>

namespace kesto {

void TButton::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = arPushButton;
  Info.Clickable = true;
}

void TLabel::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arLabel; }

void TListBox::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arList; }

void TSpeedButton::GetAccessibleInfo(TAccessibleInfo& Info) const {
  // Belonging to a group (GroupIndex other than 0) decides the role, while Checked carries the
  // Down state under either role.
  Info.Role = GroupIndex() != 0 ? arToggleButton : arPushButton;
  Info.Checked = Down();
  Info.Clickable = true;
}

void TSpinEdit::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = arSpinButton;
  // SetRange gets the bounds in ascending order, since MinValue may exceed MaxValue: a control
  // with MinValue 10 and MaxValue 0 reports 0 to 10.
  Info.SetRange(Value(), std::min(MinValue(), MaxValue()), std::max(MinValue(), MaxValue()));
}

bool TSpinEdit::SetAccessibleValue(double Value) {
  // lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
  SetValue(int(std::lround(Value)));
  return true;
}

} // namespace kesto
