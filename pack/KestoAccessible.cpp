// How the pack's drawn controls describe themselves to a screen reader: role, states and value.
#include "pack/CustomKestoImageButton.h"
#include "pack/KestoButton.h"
#include "pack/KestoFlashProgressBar.h"
#include "pack/KestoGraphicControl.h"
#include "pack/KestoKnob.h"
#include "pack/KestoLabel.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoShape.h"
#include "pack/KestoSpriteAnimation.h"
#include "pack/KestoWin7ToolBar.h"

namespace kesto {

// Pressed reflects the Down property, not whether the pointer is holding the button at the moment.
void TCustomKestoButton::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = arPushButton;
  Info.Pressed = Down();
  Info.Clickable = true;
}

// The role follows Toggle, while Checked is reported in either role.
void TCustomKestoImageButton::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = Toggle() ? arToggleButton : arPushButton;
  Info.Checked = Checked();
  Info.Clickable = true;
}

void TKestoKnob::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = arSlider;
  Info.SetRange(Value(), MinValue(), MaxValue());
}

// A screen reader's change is the user's: it turns the knob and raises OnValueChanged.
bool TKestoKnob::SetAccessibleValue(double Value) {
  float v = float(Value);
  // The value is limited before the difference is taken, so the step is computed from an adjusted
  // target. If a request is limited to 100 and the knob stands at 30, StepValue receives 70. The
  // result is true even if that step is zero.
  ClampValue(v);
  StepValue(v - this->Value());
  return true;
}

// Reports value and limits just as the knob does, under a different role.
void TKestoFlashProgressBar::GetAccessibleInfo(TAccessibleInfo& Info) const {
  Info.Role = arProgressBar;
  Info.SetRange(Value(), MinValue(), MaxValue());
}

// From here on the controls set only their role and leave the other fields of Info as the caller
// passed them.
void TKestoLabel::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arLabel; }
void TKestoLabelFX::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arLabel; }
void TCustomKestoWin7ToolBar::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arToolBar; }
void TKestoGraphicControl::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arCanvas; }
void TKestoShape::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arImage; }
void TKestoSpriteAnimation::GetAccessibleInfo(TAccessibleInfo& Info) const { Info.Role = arImage; }

} // namespace kesto
