#pragma once
// Resolution scaling of a designed control tree (the arithmetic is in dpi_scale.h).
#include "platform/controls/control.h"

namespace kesto {

// Scales `control` from fromDPI to toDpiX × toDpiY: Left, Top, Width and Height in that order, each
// on its own, then its fonts by the vertical resolution (ScaleFontsFromDPI), then (for a windowed
// control) each child in child order, recursively. Layout is held in
// the whole tree until every control is scaled: otherwise the window's new size would first move its
// anchored children, and scaling those moved bounds would count the growth twice. Nothing happens
// when both resolutions equal fromDPI.
void ScaleControlTreeFromDPI(TControl& control, int toDpiX, int toDpiY, int fromDPI);

} // namespace kesto
