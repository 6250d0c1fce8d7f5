#pragma once
// TKestoImageButton: the image button with its published properties; all behaviour is in
// TCustomKestoImageButton (CustomKestoImageButton.h).
#include "pack/CustomKestoImageButton.h"

namespace kesto {

class TKestoImageButton : public TCustomKestoImageButton {
public:
  KESTO_CLASS(TKestoImageButton)
  using TCustomKestoImageButton::TCustomKestoImageButton;
};

// Designed-window registration of the image button and its options (safe to call more than once).
void RegisterKestoImageButton();

} // namespace kesto
