#include "pack/KestoBodyPainter.h"

#include <cmath>

#include "kestobitmap/multishape.h"
#include "kestobitmap/texture.h"

namespace kesto {

void DrawKestoBody(TKestoBitmap& Bitmap, const TRect& R, const TKestoBodyLook& Look, const TKestoBodyShape& Shape) {
  const float l = float(R.Left), t = float(R.Top), r = float(R.Right), b = float(R.Bottom);
  const float rx = float(Shape.RoundX), ry = float(Shape.RoundY), bw = float(Shape.BorderWidth);
  if (Look.Style != bbsGradient) {
    const TKestoPixel fill = Look.Style == bbsClear ? KestoTransparent : Look.Fill;
    RoundRectAntialias(Bitmap, l, t, r, b, rx, ry, TKestoPaint::Solid(Look.Border), bw, TKestoPaint::Solid(fill),
                       Shape.Corners);
    return;
  }
  TKestoMultiShapeFiller filler;
  filler.SetAntialiasing(true);
  if (Look.Border.alpha != 0)
    filler.AddRoundRectangleBorder(l, t, r, b, rx, ry, bw, TKestoPaint::Solid(Look.Border), Shape.Corners);

  TKestoBitmap texture(Shape.Client.cx, Shape.Client.cy);
  TRect r1 = R, r2 = R;
  const float split = Look.Gradient1EndPercent;
  if (split > 0 && Look.Gradient1) {
    // The percentage scales the bottom coordinate itself, not the height below Top.
    r1.Bottom = int(std::nearbyintl(static_cast<long double>(r1.Bottom) / 100.0L * split));
    texture.FillRect(r1, *Look.Gradient1->CreateGradientScanner(r1), dmSet);
  }
  if (split < 100 && Look.Gradient2) {
    if (r1.Bottom < R.Bottom) r2.Top = r1.Bottom - 1; // overwrite the first gradient's last row
    texture.FillRect(r2, *Look.Gradient2->CreateGradientScanner(r2), dmSet);
  }
  TKestoTextureScanner interior(texture);
  filler.AddRoundRectangle(l, t, r, b, rx, ry, TKestoPaint::Of(interior), Shape.Corners);
  filler.Draw(Bitmap);

  if (Look.LightWidth > 0)
    DrawInnerBorderLight(Bitmap, l, t, r, b, rx, ry, bw, float(Look.LightWidth), TKestoPaint::Solid(Look.Light),
                         Shape.Corners);
}

} // namespace kesto
