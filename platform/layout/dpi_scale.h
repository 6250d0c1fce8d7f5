#pragma once
// Resolution scaling arithmetic for windows designed at one DPI and shown at another. Each value is
// value × toDPI ÷ fromDPI, computed exactly in 64 bits and rounded to the nearest integer with halves
// away from zero (not to even: these are whole-window sizes, and 2.5 pixels must not shrink to 2).
#include "kestobitmap/geometry_types.h"
#include "platform/paint/font.h"

namespace kesto {

int ScaleFromDPI(int value, int toDPI, int fromDPI);

// Left, top, width and height scaled one by one (the horizontal ones by dpiX, the vertical ones by
// dpiY), so the scaled right edge is left' + width', not a scaled right edge.
TRect ScaleBoundsFromDPI(const TRect& bounds, int dpiX, int dpiY, int fromDPI);

// A font meant for fromDPI redone for toDPI: an explicit height is scaled like a vertical size and the
// font's PixelsPerInch becomes toDPI (so the default font and Size follow). One change notification.
void ScaleFontFromDPI(TFont& font, int toDPI, int fromDPI);

} // namespace kesto
