#pragma once
// Enter and Esc on a form: a control that has no use for the key hands it here, and the form's
// visible, enabled Default button (Enter) or Cancel button (Esc) is clicked. A form without such a
// button leaves the key alone: Enter does nothing more, and Esc that nothing took closes a modal form
// (see form_input.cpp).
#include <cstdint>

namespace kesto {

class TControl;

// True (and Key cleared) when a button took the key.
bool PerformDialogKey(TControl* from, uint16_t& Key);

} // namespace kesto
