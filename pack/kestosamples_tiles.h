#pragma once
// Flat accent-colour tiles: gradient buttons turned into solid tiles with white shadowed text, and the
// walks that style every tile under a control from the tile's own Color.
#include "pack/KestoButton.h"
#include "platform/controls/control.h"
#include "platform/paint/color.h"

namespace kesto {

// Solid Color body and border with white "Segoe WP Light" text; the hover face is white (the text then
// shows through its shadow).
void ApplyMetroStyle(TKestoButton& Button, TColor Color);
// Every gradient button at or under Control gets ApplyMetroStyle with its own Color.
void ApplyMetroStyles(TControl* Control);
// Every image button at or under Control gets ApplyNiceStyle with its own Color.
void ApplyNiceStyles(TControl* Control);

} // namespace kesto
