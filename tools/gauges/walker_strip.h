#pragma once
// A sprite strip drawn in code: a small figure walking, one stride in `frames` frames of
// frameWidth x frameHeight laid out left to right, on an opaque magenta key background (anti-aliased
// edges keep their own colour, so keying removes exactly the background).
#include "kestobitmap/bitmap.h"

namespace kesto {

inline constexpr TKestoPixel kWalkerKey = KestoRGBA(255, 0, 255, 255);

TKestoBitmap DrawWalkerStrip(int frames = 8, int frameWidth = 48, int frameHeight = 48);

} // namespace kesto
