#pragma once
// TKestoSpeedButton: the class layer's speed button under the pack's name, so that designed windows
// can name it beside the pack's own controls. Nothing is added or replaced.
#include "platform/stock/speed_button.h"

namespace kesto {

class TKestoSpeedButton : public TSpeedButton {
public:
  KESTO_CLASS(TKestoSpeedButton)
  using TSpeedButton::TSpeedButton;
};

// Designed-window registration with the speed button's published properties (safe to call more than once).
void RegisterKestoSpeedButton();

} // namespace kesto
