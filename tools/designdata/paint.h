#pragma once
// Painting helpers shared by every generated picture: colours mixed the way a designer picks them, and
// rounded bodies given in pixel-edge coordinates (a box from 0 to W covers whole pixels 0 … W − 1), so
// that a 1-pixel border lands on exactly one ring of pixels.
#include <cstdint>

#include "kestobitmap/bitmap.h"

namespace kesto::designdata {

// 0xRRGGBB as written in colour pickers, with an alpha.
constexpr TKestoPixel Hex(uint32_t rgb, uint8_t a = 255) {
  return KestoRGBA(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a);
}
TKestoPixel Mix(TKestoPixel a, TKestoPixel b, double t); // t = 0 gives a, 1 gives b; alpha mixes too
TKestoPixel WithAlpha(TKestoPixel c, uint8_t a);

struct TBox {
  float Left{0}, Top{0}, Right{0}, Bottom{0};
  TBox Inset(float d) const { return {Left + d, Top + d, Right - d, Bottom - d}; }
  TBox Moved(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
};

// Rounded box filled with a vertical gradient from `top` (first row) to `bottom` (last row).
void FillBox(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel top, TKestoPixel bottom);
// The same over only the top `height` pixels of the box, its lower corners square: gloss and inset bands.
void FillTopBand(TKestoBitmap& bmp, const TBox& box, float radius, float height, TKestoPixel top, TKestoPixel bottom);
// A 1-pixel ring just inside the box edge, its colour running from `top` to `bottom` down the box.
void StrokeBox(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel top, TKestoPixel bottom);
// A soft halo of the box's shape: filled in `color`, blurred over `blur` pixels and blended under what
// is drawn next (call it before the body).
void Halo(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel color, int blur);

} // namespace kesto::designdata
