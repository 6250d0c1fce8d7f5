#pragma once
// Classic 3D frames of panels: a raised bevel is light on its top and left edges and dark on its
// bottom and right edges, a lowered one the other way round, and a space bevel takes room without
// drawing anything.
#include "kestobitmap/frame3d.h"
#include "kestobitmap/geometry_types.h"
#include "platform/paint/canvas.h"
#include "platform/paint/color.h"

namespace kesto {

// The drawing library's bevel kinds, so that both headers can be used together.
using TPanelBevel = TGraphicsBevelCut;
using TBevelCut = TPanelBevel;

// `width` one-pixel rings along the inside of `r`: the top row and left column (less the last pixel
// of each) in `topLeft`, the bottom row and right column in full in `bottomRight`. `r` shrinks by
// `width` on every side.
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width);

// A bevel in the theme's highlight and shadow colours; bvNone draws nothing and keeps `r`, bvSpace
// draws nothing but still shrinks `r`.
void DrawBevel(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width);

// Room a bevel takes on each side.
constexpr int BevelSize(TPanelBevel bevel, int width) { return bevel == bvNone || width < 0 ? 0 : width; }

} // namespace kesto
