#include "pack/KestoBodyPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kestobitmap/multishape.h"
#include "kestobitmap/texture.h"

namespace kesto {

namespace {
// The gradients' texture, kept between bodies: a launcher or a form of many buttons rebuilds bodies of
// one size over and over, and a fresh client-sized bitmap per body was an allocation and a clear each.
// Everything runs on the one UI thread; the texture is only read inside one DrawKestoBody call.
TKestoBitmap& GradientTexture(int w, int h) {
  static TKestoBitmap texture;
  if (texture.Width() != std::max(w, 0) || texture.Height() != std::max(h, 0))
    texture = TKestoBitmap::Uninitialized(w, h);
  return texture;
}

// Clears every pixel of the texture that the gradients did not just set, so it reads exactly as a
// freshly cleared bitmap would. Both gradient rectangles span the same columns (R's); `rows` are their
// row ranges as filled (normalised, as FillRect takes them).
void ClearOutside(TKestoBitmap& texture, int left, int right, const std::vector<std::pair<int, int>>& rows) {
  if (left > right) std::swap(left, right);
  const int w = texture.Width();
  left = std::clamp(left, 0, w);
  right = std::clamp(right, 0, w);
  for (int y = 0; y < texture.Height(); ++y) {
    TKestoPixel* row = texture.ScanLine(y);
    bool set = false;
    for (const auto& [top, bottom] : rows) set = set || (y >= top && y < bottom);
    if (!set) {
      std::fill(row, row + w, KestoTransparent);
      continue;
    }
    std::fill(row, row + left, KestoTransparent);
    std::fill(row + right, row + w, KestoTransparent);
  }
}
} // namespace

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

  TKestoBitmap& texture = GradientTexture(Shape.Client.cx, Shape.Client.cy);
  TRect r1 = R, r2 = R;
  std::vector<std::pair<int, int>> rows; // what the gradients set
  auto add = [&rows](const TRect& r) { rows.emplace_back(std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)); };
  const float split = Look.Gradient1EndPercent;
  if (split > 0 && Look.Gradient1) {
    // The percentage scales the bottom coordinate itself, not the height below Top.
    r1.Bottom = int(std::nearbyintl(static_cast<long double>(r1.Bottom) / 100.0L * split));
    texture.FillRect(r1, *Look.Gradient1->CreateGradientScanner(r1), dmSet);
    add(r1);
  }
  if (split < 100 && Look.Gradient2) {
    if (r1.Bottom < R.Bottom) r2.Top = r1.Bottom - 1; // overwrite the first gradient's last row
    texture.FillRect(r2, *Look.Gradient2->CreateGradientScanner(r2), dmSet);
    add(r2);
  }
  ClearOutside(texture, R.Left, R.Right, rows);
  TKestoTextureScanner interior(texture);
  filler.AddRoundRectangle(l, t, r, b, rx, ry, TKestoPaint::Of(interior), Shape.Corners);
  filler.Draw(Bitmap);

  if (Look.LightWidth > 0)
    DrawInnerBorderLight(Bitmap, l, t, r, b, rx, ry, bw, float(Look.LightWidth), TKestoPaint::Solid(Look.Light),
                         Shape.Corners);
}

} // namespace kesto
