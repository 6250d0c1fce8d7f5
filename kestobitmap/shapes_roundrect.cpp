#include <algorithm>
#include <cmath>
#include <utility>

#include "kestobitmap/shapes.h"
#include "kestobitmap/shapes_p.h"

namespace kesto {
namespace detail {

void AppendRoundRect(TKestoPath2D& path, double x1, double y1, double x2, double y2, double rx, double ry,
                     uint8_t options) {
  if (rx <= 0 || ry <= 0) options = rrTopLeftSquare | rrTopRightSquare | rrBottomRightSquare | rrBottomLeftSquare;
  struct Corner {
    double inX, inY, cX, cY, outX, outY;
    uint8_t square, bevel;
  };
  const Corner corners[4] = {
      {x1, y1 + ry, x1, y1, x1 + rx, y1, rrTopLeftSquare, rrTopLeftBevel},
      {x2 - rx, y1, x2, y1, x2, y1 + ry, rrTopRightSquare, rrTopRightBevel},
      {x2, y2 - ry, x2, y2, x2 - rx, y2, rrBottomRightSquare, rrBottomRightBevel},
      {x1 + rx, y2, x1, y2, x1, y2 - ry, rrBottomLeftSquare, rrBottomLeftBevel},
  };
  bool first = true;
  auto to = [&](double x, double y) {
    if (first) path.MoveTo(x, y);
    else path.LineTo(x, y);
    first = false;
  };
  for (const Corner& c : corners) {
    if (options & c.square) {
      to(c.cX, c.cY);
    } else if (options & c.bevel) {
      to(c.inX, c.inY);
      to(c.outX, c.outY);
    } else {
      to(c.inX, c.inY);
      path.CurveTo(c.inX + kKappa * (c.cX - c.inX), c.inY + kKappa * (c.cY - c.inY), c.outX + kKappa * (c.cX - c.outX),
                   c.outY + kKappa * (c.cY - c.outY), c.outX, c.outY);
    }
  }
  path.Close();
}

} // namespace detail

namespace {

struct TNormalRect {
  double x1, y1, x2, y2, rx, ry;
};

// Corners in order, radii non-negative and at most half the size; false for non-finite input.
bool Normalise(float x1, float y1, float x2, float y2, float rx, float ry, TNormalRect& r) {
  if (!detail::Finite({x1, y1, x2, y2, rx, ry})) return false;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  r = {x1,
       y1,
       x2,
       y2,
       std::min(std::fabs(double(rx)), (double(x2) - x1) / 2),
       std::min(std::fabs(double(ry)), (double(y2) - y1) / 2)};
  return true;
}

TKestoBoundsF Extents(const TNormalRect& r, double reach = 0) {
  return {r.x1 - reach, r.y1 - reach, r.x2 + reach, r.y2 + reach};
}

} // namespace

void FillRoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                            const TKestoPaint& fill, TRoundRectangleOptions options, TDrawMode mode) {
  TNormalRect r;
  if (!Normalise(x1, y1, x2, y2, rx, ry, r) || r.x2 <= r.x1 || r.y2 <= r.y1) return;
  const TKestoBoundsF ext = Extents(r);
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendRoundRect(path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  detail::FillPath(bmp, path, fill, mode, false, &ext);
}

void RoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& border, float penWidth, TRoundRectangleOptions options, TDrawMode mode) {
  TNormalRect r;
  if (!Normalise(x1, y1, x2, y2, rx, ry, r) || !std::isfinite(penWidth) || penWidth <= 0) return;
  TKestoStrokeStyle stroke;
  stroke.Width = penWidth;
  stroke.Join = pjsMiter; // square corners stay square; bevel corners meet at 135 degrees, well inside the limit
  const TKestoBoundsF ext = Extents(r);
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendRoundRect(path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  detail::StrokePath(bmp, path, border, stroke, mode, &ext);
}

void RoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& border, float penWidth, const TKestoPaint& fill,
                        TRoundRectangleOptions options, TDrawMode mode) {
  FillRoundRectAntialias(bmp, x1, y1, x2, y2, rx, ry, fill, options, mode);
  RoundRectAntialias(bmp, x1, y1, x2, y2, rx, ry, border, penWidth, options, mode);
}

std::optional<TKestoRoundRectF> ComputeInnerBorderOutline(float x1, float y1, float x2, float y2, float rx, float ry,
                                                          float w, TRoundRectangleOptions) {
  if (!detail::Finite({x1, y1, x2, y2, rx, ry, w})) return std::nullopt;
  if (!(std::fabs(x2 - x1) > w && std::fabs(y2 - y1) > w)) return std::nullopt;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  rx = std::min(std::max(rx, 0.0f), (x2 - x1) / 2);
  ry = std::min(std::max(ry, 0.0f), (y2 - y1) / 2);
  TKestoRoundRectF r{x1 + w / 2, y1 + w / 2, x2 - w / 2, y2 - w / 2, rx - 0.414214f * w, ry - 0.414214f * w};
  if (r.RadiusX <= 0 || r.RadiusY <= 0) r.RadiusX = r.RadiusY = 0;
  return r;
}

} // namespace kesto

namespace kesto {

void DrawInnerBorderLight(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                          float borderWidth, float lightWidth, const TKestoPaint& light,
                          TRoundRectangleOptions options) {
  if (!(lightWidth > 0)) return;
  const auto inner = ComputeInnerBorderOutline(x1, y1, x2, y2, rx, ry, borderWidth + lightWidth, options);
  if (!inner) return;
  RoundRectAntialias(bmp, inner->Left, inner->Top, inner->Right, inner->Bottom, inner->RadiusX, inner->RadiusY, light,
                     lightWidth, options);
}

} // namespace kesto
