#pragma once
// Reading a colour from text: "rgb(r, g, b)", "rgba(r, g, b, a)" (a from 0 to 1), "#rrggbb",
// "#rrggbbaa", "#rgb", "#rgba", "transparent" and the CSS colour names ("black", "cornflowerblue", ...).
// Case does not matter and spaces are allowed around every part. Channel values may be numbers
// (clamped to 0..255) or percentages. Anything else gives the caller's fall-back colour.
#include <string_view>

#include "kestobitmap/pixel.h"

namespace kesto {

TKestoPixel StrToKestoPixel(std::string_view text, TKestoPixel fallback);

// The opaque colour of a CSS colour name (lower case), or false.
bool KestoColorByName(std::string_view name, TKestoPixel& out);

} // namespace kesto
