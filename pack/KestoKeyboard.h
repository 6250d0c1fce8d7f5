#pragma once
// Keys on the pack's drawn buttons: Space and Enter press the focused button as a click would, and the
// keys a button has no use for (Escape, Enter with Ctrl) go on to the form's Cancel and Default buttons.
#include <cstdint>

#include "platform/controls/control.h"

namespace kesto {

// Call from a button's KeyDown after the inherited one; clears Key when the key was used.
void ButtonKeyDown(TControl& button, uint16_t& Key, TShiftState Shift);
// The key of the mnemonic in a caption ("&Save" is S), 0 when none.
uint16_t CaptionMnemonicKey(const std::string& caption);

} // namespace kesto
