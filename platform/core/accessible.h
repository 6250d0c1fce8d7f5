#pragma once
// What a control tells assistive technology about itself: its role, the states a button or a slider
// has beyond enabled/visible/focused, and a value with its range. Controls fill it in
// TControl::GetAccessibleInfo; the platform's screen-reader bridge reads it and owns nothing of it.
namespace kesto {

enum TAccessibleRole : unsigned char {
  arUnknown,
  arFrame, // a form
  arPanel,
  arPushButton,
  arToggleButton,
  arSlider,
  arLabel,
  arProgressBar,
  arList,
  arListItem,
  arSpinButton,
  arToolBar,
  arImage,
  arCanvas
};

struct TAccessibleInfo {
  TAccessibleRole Role{arUnknown};
  bool Checked{false}; // a toggle button that is on
  bool Pressed{false}; // a button held down
  bool HasValue{false};
  double Value{0}, Min{0}, Max{0};
  // A control with a value in a range (slider, progress bar, spin button).
  void SetRange(double value, double min, double max) {
    HasValue = true;
    Value = value;
    Min = min;
    Max = max;
  }
  // Buttons: the bridge offers a click action that calls PerformClick.
  bool Clickable{false};
};

// What changed, for the bridge's events.
enum TAccessibleChange : unsigned char { acState, acValue, acName };

} // namespace kesto
