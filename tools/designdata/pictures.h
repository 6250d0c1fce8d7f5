#pragma once
// The pictures stored inside designed windows: the explorer tool bar's folder glyph, the animation
// window's sprite strip and star, and the all-controls window's image-list icon.
#include "kestobitmap/bitmap.h"

namespace kesto::designdata {

inline constexpr int kSpriteFrames = 8;
inline constexpr TKestoPixel kSpriteKey{255, 0, 255, 255}; // magenta, keyed out by the sprite control

TKestoBitmap PaintFolderGlyph();  // 24 × 22, alpha
TKestoBitmap PaintBouncingBall(); // 320 × 43: eight 40 × 43 frames of a ball bouncing, on magenta
TKestoBitmap PaintStar();         // 16 × 16, alpha
TKestoBitmap PaintKnobIcon();     // 48 × 48, alpha

} // namespace kesto::designdata
