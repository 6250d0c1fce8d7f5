#pragma once
// The focus ring of the pack's drawn controls: drawn into the control's face at its pixel size (never a
// picture stretched), one pixel wide at 96 dpi and a whole number of pixels at every resolution, laid on
// pixel boundaries so it stays sharp. Its colour comes from the control's own look (the caption colour
// of a button, the marker colour of the knob), so it reads against the face in every style.
#include "kestobitmap/bitmap.h"
#include "kestobitmap/shapes.h"
#include "platform/paint/color.h"

namespace kesto {

// Ring width in pixels at the screen's resolution: 1 at 96 dpi, 2 at 192 and so on (at least 1).
int FocusRingWidth();
// The ring's colour: `text` resolved (clDefault as the window text colour), opaque.
TKestoPixel FocusRingColor(TColor text);
// A rounded ring inside the outline r (pixel-centre coordinates, as the bodies are drawn), `inset`
// pixels in from it, with the outline's corner shapes and radii reduced by the inset.
void DrawFocusRing(TKestoBitmap& b, const TRect& r, int inset, float rx, float ry, TRoundRectangleOptions corners,
                   TKestoPixel color);
// An elliptic ring inside the ellipse that fills the box r (pixel-centre coordinates), `inset` in.
void DrawFocusRingEllipse(TKestoBitmap& b, const TRect& r, int inset, TKestoPixel color);

} // namespace kesto
