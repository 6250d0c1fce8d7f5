#pragma once
// The knob section of the gauges gallery: Phong-lit and flat knobs with each marker type, and the two
// knobs the showcase windows design (the glass menu's and the all-controls window's).
#include "platform/forms/form.h"

namespace kesto {

// Adds the section's controls to `form` from `top` down; returns the height it took.
int AddKnobSection(TForm& form, int top);

} // namespace kesto
