#pragma once
// Blurs and the 3x3 smoothing filter. Every filter works on premultiplied values, so a transparent
// pixel never lends its (meaningless) colour to its neighbours, and returns a new bitmap of the
// source's size with the source's settings (TKestoBitmap::TakeSettingsOf). Pixels beyond the edges repeat the edge pixel, so an opaque picture stays opaque
// up to its border; callers that want a soft halo leave a transparent margin around the content.
#include "kestobitmap/bitmap.h"

namespace kesto {

// Kinds of radial blur, in this order. rbFast (4) is three stacked box blurs whose radii add up to
// the radius, so the blur reaches exactly `radius` pixels and its cost does not grow with it;
// rbBox is a single box. The other kinds are drawn as rbFast.
enum TRadialBlurType : uint8_t { rbNormal, rbDisk, rbCorona, rbPrecise, rbFast, rbBox };

// Smooth, roughly Gaussian blur that spreads each pixel over `radius` pixels in every direction.
// radius <= 0 returns an exact copy; radii above 300 (or the picture's size) blur as that much.
// Up to radius 64 the work runs in 16-bit SIMD lanes (blur_fast_p.h), beyond in 32-bit sums;
// above radius 24 the kernel is made of more, smaller boxes, so it is a little narrower for its reach.
TKestoBitmap FastRadialBlur(const TKestoBitmap& src, int radius);

TKestoBitmap RadialBlur(const TKestoBitmap& src, int radius, TRadialBlurType kind = rbFast);

// Box blur of (2 * radius + 1) pixels, horizontally then vertically.
TKestoBitmap BoxBlur(const TKestoBitmap& src, int radius);

// Weights 1 2 1 / 2 4 2 / 1 2 1 over 16: takes the edge off single-pixel detail.
TKestoBitmap Smooth3x3(const TKestoBitmap& src);

} // namespace kesto
