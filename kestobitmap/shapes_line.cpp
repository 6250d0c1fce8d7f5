// Polygons and lines: the points make one subpath; caps and joins are the coverage engine's stroker.
#include <algorithm>
#include <cmath>

#include "kestobitmap/shapes.h"
#include "kestobitmap/shapes_p.h"

namespace kesto {
namespace detail {

// Draws polygons and lines by checking the points, taking their box, turning them into a subpath
// here and handing both to the shared fill or stroke helper. The line and polygon outline entry
// points only prepare arguments for DrawPolyLineAntialias, where the checks sit. The scratch path
// is one per thread and emptied on each request, so a shape has to be finished before the next one
// starts.
void AppendPoly(TKestoPath2D& path, std::span<const TPointF> points, bool closed) {
  bool first = true;
  for (const TPointF& p : points) {
    if (first) path.MoveTo(p.x, p.y);
    else path.LineTo(p.x, p.y);
    first = false;
  }
  // Without a first point there is no subpath to close, so an empty span leaves the path as it
  // was.
  if (closed && !first) path.Close();
}

} // namespace detail

namespace {

// Returns true for an empty span, so callers test the size themselves before Extents reads
// points[0].
bool FinitePoints(std::span<const TPointF> points) {
  for (const TPointF& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// The points' box is the path's extents, which spares the coverage engine a pass to find them.
TKestoBoundsF Extents(std::span<const TPointF> points) {
  // Starting from a real point rather than zeros keeps the origin out of the box: (5, 2) and (1,
  // 7) give 1, 2, 5, 7.
  TKestoBoundsF b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const TPointF& p : points) {
    b.Left = std::min<double>(b.Left, p.x);
    b.Top = std::min<double>(b.Top, p.y);
    b.Right = std::max<double>(b.Right, p.x);
    b.Bottom = std::max<double>(b.Bottom, p.y);
  }
  return b;
}

} // namespace

void FillPolyAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& fill, bool evenOdd,
                       TDrawMode mode) {
  // Fewer than three points enclose no area.
  if (points.size() < 3 || !FinitePoints(points)) return;
  const TKestoBoundsF ext = Extents(points);
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendPoly(path, points, true);
  detail::FillPath(bmp, path, fill, mode, evenOdd, &ext);
}

void DrawPolyLineAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& paint,
                           const TKestoPen& pen, bool closed, TDrawMode mode) {
  // A single point is let through and becomes a subpath with no segments.
  if (points.empty() || pen.Style == psClear || !std::isfinite(pen.Width) || pen.Width <= 0 || !FinitePoints(points))
    return;
  const TKestoBoundsF ext = Extents(points);
  TKestoPath2D& path = detail::ScratchPath();
  detail::AppendPoly(path, points, closed);
  detail::StrokePath(bmp, path, paint, StrokeStyleOf(pen), mode, &ext);
}

void DrawPolygonAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& paint,
                          const TKestoPen& pen, TDrawMode mode) {
  // Sets no minimum of three points: two points closed run out and back.
  DrawPolyLineAntialias(bmp, points, paint, pen, true, mode);
}

void DrawLineAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, const TKestoPaint& paint, float width,
                       TPenEndCap cap, TDrawMode mode) {
  // Join and style keep the pen's defaults, so the line is solid; width and coordinates are
  // checked in DrawPolyLineAntialias.
  TKestoPen pen;
  pen.Width = width;
  pen.EndCap = cap;
  const TPointF points[] = {{x1, y1}, {x2, y2}};
  DrawPolyLineAntialias(bmp, points, paint, pen, false, mode);
}

} // namespace kesto
