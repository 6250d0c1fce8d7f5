#pragma once
// Enter and Esc on a form: a control that has no use for the key hands it here, and the form's
// visible, enabled Default button (Enter) or Cancel button (Esc) is clicked. A form without such a
// button but with a modal loop ends it with mrOk / mrCancel only through its buttons, never here.
#include <cstdint>

namespace kesto {

class TControl;

// True (and Key cleared) when a button took the key.
bool PerformDialogKey(TControl* from, uint16_t& Key);

} // namespace kesto
