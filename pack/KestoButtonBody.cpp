// The body painter: a plain fill with its outline, or two stacked gradients textured into the rounded
// outline with the border on top (one multi-shape pass, so the two meet without a seam), then the light
// line just inside the border.
#include <cmath>

#include "kestobitmap/multishape.h"
#include "kestobitmap/texture.h"
#include "pack/KestoButton.h"

namespace kesto {

void TCustomKestoButton::DrawBody(TKestoBitmap& Bitmap, const TBody& Body, const TRect& R,
                                  TRoundRectangleOptions Corners) const {
  const float l = float(R.Left), t = float(R.Top), r = float(R.Right), b = float(R.Bottom);
  const float rx = float(m_roundX), ry = float(m_roundY), bw = float(m_borderWidth);
  const TKestoPixel border =
      Body.BorderStyle() == bboNone ? KestoTransparent : ColorToPixelWithAlpha(Body.BorderColor(), Body.BorderColorOpacity());
  if (Body.Style() != bbsGradient) {
    const TKestoPixel fill = Body.Style() == bbsClear
                                 ? KestoTransparent
                                 : ColorToPixelWithAlpha(ResolveDefaultColor(Body.Color(), clBtnFace), Body.ColorOpacity());
    RoundRectAntialias(Bitmap, l, t, r, b, rx, ry, TKestoPaint::Solid(border), bw, TKestoPaint::Solid(fill), Corners);
    return;
  }
  TKestoMultiShapeFiller filler;
  filler.SetAntialiasing(true);
  if (border.alpha != 0) filler.AddRoundRectangleBorder(l, t, r, b, rx, ry, bw, TKestoPaint::Solid(border), Corners);

  TKestoBitmap texture(ClientWidth(), ClientHeight());
  TRect r1 = R, r2 = R;
  const float split = Body.Gradient1EndPercent();
  if (split > 0) {
    // The percentage scales the bottom coordinate itself, not the height below Top.
    r1.Bottom = int(std::nearbyintl(static_cast<long double>(r1.Bottom) / 100.0L * split));
    texture.FillRect(r1, *Body.Gradient1().CreateGradientScanner(r1), dmSet);
  }
  if (split < 100) {
    if (r1.Bottom < R.Bottom) r2.Top = r1.Bottom - 1;  // overwrite the first gradient's last row
    texture.FillRect(r2, *Body.Gradient2().CreateGradientScanner(r2), dmSet);
  }
  TKestoTextureScanner interior(texture);
  filler.AddRoundRectangle(l, t, r, b, rx, ry, TKestoPaint::Of(interior), Corners);
  filler.Draw(Bitmap);

  if (Body.LightWidth() > 0)
    DrawInnerBorderLight(Bitmap, l, t, r, b, rx, ry, bw, float(Body.LightWidth()),
                         TKestoPaint::Solid(ColorToPixelWithAlpha(Body.LightColor(), Body.LightOpacity())), Corners);
}

} // namespace kesto
