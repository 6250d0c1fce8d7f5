/*
 * Turns keys on drawn buttons into clicks or passes them to the form, and finds a caption's
 * mnemonic key.
 */
#include "pack/KestoKeyboard.h"

#include "kestobitmap/text.h"
#include "platform/stock/dialog_keys.h"

namespace kesto {

void ButtonKeyDown(TControl& button, uint16_t& Key, TShiftState Shift) {
  if ((Key == VK_SPACE || Key == VK_RETURN) && !(Shift & (ssAlt | ssCtrl))) {
    // Cleared before the click, whose handler may destroy the button.
    Key = 0;
    button.PerformClick();
    return;
  }
  PerformDialogKey(&button, Key);
}

uint16_t CaptionMnemonicKey(const std::string& caption) {
  if (caption.find('&') == std::string::npos) return 0;
  return uint16_t(ParseMnemonic(caption).Key());
}

} // namespace kesto
