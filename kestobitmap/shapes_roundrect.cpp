/*
 * Draws rounded rectangles on a bitmap, filled, stroked or both, with each corner curved, square
 * or bevelled. The drawing calls pass their floats through Normalise, which gives ordered edges
 * and limited radii in doubles; AppendRoundRect turns those into one closed contour. Fills first
 * try FillFolded, which rasterises a shortened shape and repeats one row, and fall back to
 * FillWhole when it declines. ComputeInnerBorderOutline only works out an inset outline, which
 * DrawInnerBorderLight then strokes.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "kestobitmap/shapes.h"
#include "kestobitmap/shapes_p.h"

namespace kesto {
namespace detail {

// Walks the corners clockwise on screen from the top left. The line to a corner's first point also
// draws the side before it, so the order of the table matters.
void AppendRoundRect(TKestoPath2D& path, double x1, double y1, double x2, double y2, double rx, double ry,
                     uint8_t options) {
  // Without a radius on both axes there is no room for a curve or bevel, so the contour becomes a
  // plain four-point rectangle.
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
    // Square is tested first, so it wins when both bits of a corner are set.
    if (options & c.square) {
      to(c.cX, c.cY);
    } else if (options & c.bevel) {
      to(c.inX, c.inY);
      to(c.outX, c.outY);
    } else {
      to(c.inX, c.inY);
      // Each control point lies kKappa of the way from its end of the curve to the sharp corner,
      // so the curve meets both sides along their direction.
      path.CurveTo(c.inX + kKappa * (c.cX - c.inX), c.inY + kKappa * (c.cY - c.inY), c.outX + kKappa * (c.cX - c.outX),
                   c.outY + kKappa * (c.cY - c.outY), c.outX, c.outY);
    }
  }
  // Close adds the last side, from the bottom-left corner back to the first point.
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
  // Half sizes are computed in double to avoid float rounding of the difference. A radius of 8 on
  // a side of 10 becomes 5, so opposite curves meet but do not cross.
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

void FillWhole(TKestoBitmap& bmp, const TNormalRect& r, uint8_t options, const TKestoPaint& fill, TDrawMode mode) {
  const TKestoBoundsF ext = Extents(r);
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendRoundRect(path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  detail::FillPath(bmp, path, fill, mode, false, &ext);
}

// Every pixel row wholly between the corners (rows of Cairo's pixel-edge coordinates) crosses the same two
// vertical edges at the same places, so its coverage is the same. A shape with several such rows is
// rasterised with them folded into one: the points of the lower half move up by whole rows (exactly, in
// doubles), so the rasteriser meets every edge at the same fraction of a pixel; that one row is then
// composited onto each straight row. Only for a shape wholly inside the bitmap, where no clip cuts it.
// False when the shape does not qualify.
bool FillFolded(TKestoBitmap& bmp, const TNormalRect& r, uint8_t options, const TKestoPaint& fill, TDrawMode mode) {
  // Row k spans k to k + 1 in edge coordinates, which are the shape's own plus 0.5. With y1 = 0,
  // y2 = 20 and ry = 4, first is 5 and last is 15.
  const double first = std::ceil(r.y1 + r.ry + 0.5), last = std::floor(r.y2 - r.ry + 0.5) - 1;
  if (!(last - first >= 2)) return false;
  const TRect whole{int(std::floor(r.x1 + 0.5)), int(std::floor(r.y1 + 0.5)), int(std::ceil(r.x2 + 0.5)),
                    int(std::ceil(r.y2 + 0.5))};
  if (whole.Left < 0 || whole.Top < 0 || whole.Right > bmp.Width() || whole.Bottom > bmp.Height()) return false;
  const int straight = int(first), fold = int(last - first); // the first straight row; rows folded away
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendRoundRect(path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  thread_local TKestoPath2D folded;
  folded.Clear();
  const double middle = (r.y1 + r.y2) / 2;
  // The straight rows separate the top corners' points from the bottom ones, so no corner is split
  // at middle. In the example fold is 10: y 16 becomes 6 and 20 becomes 10, while 4 stays.
  auto at = [&](TKestoPoint2D p) { return TKestoPoint2D{p.x, p.y > middle ? p.y - fold : p.y}; };
  // Advances in step with the ops: one point for a move or line, three for a curve, none for a
  // close.
  const TKestoPoint2D* p = path.Points().data();
  for (TKestoPathOp op : path.Ops()) {
    switch (op) {
      case popMove: folded.MoveTo(at(*p++)); break;
      case popLine: folded.LineTo(at(*p++)); break;
      case popCurve:
        folded.CurveTo(at(p[0]), at(p[1]), at(p[2]));
        p += 3;
        break;
      case popClose: folded.Close(); break;
    }
  }
  const TKestoBoundsF ext{r.x1, r.y1, r.x2, r.y2 - fold};
  const TKestoCoverage cov = RenderCoverage(bmp.BoundsRect(), folded, nullptr, false, poPixelCentre, &ext);
  // The loop reads w bytes per row starting at whole.Left, so the bounds must match exactly.
  // Nothing is composited yet, so the caller can still draw the whole shape without blending
  // twice.
  if (cov.Bounds != TRect{whole.Left, whole.Top, whole.Right, whole.Bottom - fold}) return false;
  const int w = whole.Width();
  // In the example rows 0 to 4 keep their place, row 5 is painted on 5 to 15, and rows 6 to 10
  // land on 16 to 20.
  for (int y = whole.Top; y < cov.Bounds.Bottom; ++y) {
    if (y == straight)
      for (int k = 0; k <= fold; ++k) CompositeSpan(bmp, whole.Left, y + k, w, cov.Row(y), fill, mode);
    else CompositeSpan(bmp, whole.Left, y < straight ? y : y + fold, w, cov.Row(y), fill, mode);
  }
  return true;
}

} // namespace

void FillRoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                            const TKestoPaint& fill, TRoundRectangleOptions options, TDrawMode mode) {
  TNormalRect r;
  if (!Normalise(x1, y1, x2, y2, rx, ry, r) || r.x2 <= r.x1 || r.y2 <= r.y1) return;
  if (detail::Invisible(fill, mode) || bmp.Empty()) return;
  if (!FillFolded(bmp, r, options, fill, mode)) FillWhole(bmp, r, options, fill, mode);
}

namespace detail {
void FillRoundRectWhole(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& fill, uint8_t options, TDrawMode mode) {
  TNormalRect r;
  if (!Normalise(x1, y1, x2, y2, rx, ry, r) || r.x2 <= r.x1 || r.y2 <= r.y1) return;
  FillWhole(bmp, r, options, fill, mode);
}
} // namespace detail

void RoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& border, float penWidth, TRoundRectangleOptions options, TDrawMode mode) {
  TNormalRect r;
  // Unlike the fills, a stroke accepts a rectangle of zero width or height.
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
  // The fill goes first so that the border is blended over its edge.
  FillRoundRectAntialias(bmp, x1, y1, x2, y2, rx, ry, fill, options, mode);
  RoundRectAntialias(bmp, x1, y1, x2, y2, rx, ry, border, penWidth, options, mode);
}

std::optional<TKestoRoundRectF> ComputeInnerBorderOutline(float x1, float y1, float x2, float y2, float rx, float ry,
                                                          float w, TRoundRectangleOptions) {
  if (!detail::Finite({x1, y1, x2, y2, rx, ry, w})) return std::nullopt;
  // Strictly more than w, so the inset of w / 2 on each side leaves a positive size.
  if (!(std::fabs(x2 - x1) > w && std::fabs(y2 - y1) > w)) return std::nullopt;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  rx = std::min(std::max(rx, 0.0f), (x2 - x1) / 2);
  ry = std::min(std::max(ry, 0.0f), (y2 - y1) / 2);
  // For a 20 by 10 rectangle at the origin with radii 4 and w = 2 this gives (1, 1, 19, 9) and
  // radii of about 3.17.
  TKestoRoundRectF r{x1 + w / 2, y1 + w / 2, x2 - w / 2, y2 - w / 2, rx - 0.414214f * w, ry - 0.414214f * w};
  // One used-up radius clears both, which AppendRoundRect draws as square corners.
  if (r.RadiusX <= 0 || r.RadiusY <= 0) r.RadiusX = r.RadiusY = 0;
  return r;
}

} // namespace kesto

namespace kesto {

void DrawInnerBorderLight(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                          float borderWidth, float lightWidth, const TKestoPaint& light,
                          TRoundRectangleOptions options) {
  if (!(lightWidth > 0)) return;
  // The light's centre line lies (borderWidth + lightWidth) / 2 inside the edge. With both widths
  // 1 it is inset by 1 and the light covers 0.5 to 1.5, starting where a border centred on the
  // edge ends.
  const auto inner = ComputeInnerBorderOutline(x1, y1, x2, y2, rx, ry, borderWidth + lightWidth, options);
  if (!inner) return;
  RoundRectAntialias(bmp, inner->Left, inner->Top, inner->Right, inner->Bottom, inner->RadiusX, inner->RadiusY, light,
                     lightWidth, options);
}

} // namespace kesto
