/*
 * Walks a fixed table of registration functions, the shared control types first, and calls them
 * one after another.
 */
#include "pack/KestoPackClasses.h"

#include "pack/KestoButton.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoFlashProgressBar.h"
#include "pack/KestoGraphicControl.h"
#include "pack/KestoImageButton.h"
#include "pack/KestoImageList.h"
#include "pack/KestoKnob.h"
#include "pack/KestoLabel.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoPanel.h"
#include "pack/KestoShape.h"
#include "pack/KestoSpeedButton.h"
#include "pack/KestoSpriteAnimation.h"
#include "pack/KestoVirtualScreen.h"
#include "pack/KestoWin7ToolBar.h"

namespace kesto {

void RegisterPackClasses() {
  using TRegistration = void (*)();
  // A new unit needs its include above and an entry here. The label, the panel and the effect
  // label also register the shared types they need themselves, so they work when called alone.
  static constexpr TRegistration kUnits[] = {
      RegisterKestoControlsTypes, RegisterKestoVirtualScreen,    RegisterKestoGraphicControl,
      RegisterKestoPanel,         RegisterKestoButton,           RegisterKestoSpeedButton,
      RegisterKestoImageList,     RegisterKestoFlashProgressBar, RegisterKestoWin7ToolBar,
      RegisterKestoLabel,         RegisterKestoTextFXTypes,      RegisterKestoLabelFX,
      RegisterKestoKnob,          RegisterKestoImageButton,      RegisterKestoSpriteAnimation,
      RegisterKestoShape,
  };
  // A second run does nothing for units such as the label, which return once their class is known.
  for (TRegistration r : kUnits) r();
}

} // namespace kesto
