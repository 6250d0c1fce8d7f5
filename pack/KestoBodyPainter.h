#pragma once
// The body painter that the gradient button's bodies and the label's background share: a plain fill
// inside its outline, or two stacked gradients textured into the rounded outline with the border on top
// (one multi-shape pass, so the two meet without a seam), then the light line just inside the border.
// Callers turn their own options into pixels first, so the painter knows no option class.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/shapes.h"
#include "pack/KestoControlsTypes.h"

namespace kesto {

// The fill of a body; the label's background style has the same three members.
enum TKestoButtBodyStyle : uint8_t { bbsClear, bbsColor, bbsGradient };

struct TKestoBodyLook {
  TKestoButtBodyStyle Style{bbsGradient};
  TKestoPixel Border{KestoTransparent};     // fully transparent: a gradient body gets no border shape
  TKestoPixel Fill{KestoTransparent};       // bbsClear and bbsColor only
  const TKestoGradient* Gradient1{nullptr}; // bbsGradient only: the upper and lower gradient
  const TKestoGradient* Gradient2{nullptr};
  float Gradient1EndPercent{35};
  int LightWidth{0}; // 0 or less: no light line (never for bbsClear, bbsColor)
  TKestoPixel Light{KestoTransparent};
};

struct TKestoBodyShape {
  int RoundX{1}, RoundY{1};
  int BorderWidth{1};
  TRoundRectangleOptions Corners{0};
  TSize Client; // the control's client size: the gradients are drawn into a texture of this size
};

// Paints the body into R (corners (Left, Top) and (Right, Bottom)) of Bitmap, blending over what is there.
void DrawKestoBody(TKestoBitmap& Bitmap, const TRect& R, const TKestoBodyLook& Look, const TKestoBodyShape& Shape);

} // namespace kesto
