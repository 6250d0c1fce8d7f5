// Ellipses: four cubic arcs, so fill and outline rasterise the same curve.
#include <cmath>

#include "kestobitmap/shapes.h"
#include "kestobitmap/shapes_p.h"

namespace kesto {

// Fills and strokes ellipses by checking the input, boxing the curve, building this outline in the
// thread's scratch path and passing both to detail::FillPath or detail::StrokePath. Each quarter
// places its control points kKappa of a radius along the end tangents, so rx = 10 gives kx of
// about 5.52. Radii are used as given here; the drawing routines make them non-negative first
// through Usable.
void AppendEllipsePath(TKestoPath2D& path, double x, double y, double rx, double ry) {
  const double kx = detail::kKappa * rx, ky = detail::kKappa * ry;
  path.MoveTo(x + rx, y);
  path.CurveTo(x + rx, y + ky, x + kx, y + ry, x, y + ry);
  path.CurveTo(x - kx, y + ry, x - rx, y + ky, x - rx, y);
  path.CurveTo(x - rx, y - ky, x - kx, y - ry, x, y - ry);
  path.CurveTo(x + kx, y - ry, x + rx, y - ky, x + rx, y);
  path.Close();
}

namespace {

// Rewrites the caller's radii in place, so Extents must run afterwards: a radius left at -4 would
// swap the box's sides.
bool Usable(float x, float y, float& rx, float& ry) {
  if (!detail::Finite({x, y, rx, ry})) return false;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  return true;
}

// Widening before the arithmetic keeps the sums in double, as in the path's own coordinates.
TKestoBoundsF Extents(float x, float y, float rx, float ry) {
  return {double(x) - rx, double(y) - ry, double(x) + rx, double(y) + ry};
}

void Stroke(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& paint,
            const TKestoStrokeStyle& stroke, TDrawMode mode) {
  // Zero radii pass here, unlike in the fill, since a flattened ellipse still has an outline.
  if (!Usable(x, y, rx, ry)) return;
  // Bounds the curve alone, without the pen's half width: centre 10 and radius 4 give 6 to 14 for
  // any pen.
  const TKestoBoundsF ext = Extents(x, y, rx, ry);
  TKestoPath2D& path = detail::ScratchPath();
  AppendEllipsePath(path, x, y, rx, ry);
  detail::StrokePath(bmp, path, paint, stroke, mode, &ext);
}

} // namespace

void FillEllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& fill,
                          TDrawMode mode) {
  if (!Usable(x, y, rx, ry) || rx == 0 || ry == 0) return;
  const TKestoBoundsF ext = Extents(x, y, rx, ry);
  TKestoPath2D& path = detail::ScratchPath();
  AppendEllipsePath(path, x, y, rx, ry);
  detail::FillPath(bmp, path, fill, mode, false, &ext);
}

void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& border,
                      float penWidth, TDrawMode mode) {
  if (!std::isfinite(penWidth) || penWidth <= 0) return;
  TKestoStrokeStyle stroke;
  stroke.Width = penWidth;
  Stroke(bmp, x, y, rx, ry, border, stroke, mode);
}

void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& border,
                      float penWidth, const TKestoPaint& fill, TDrawMode mode) {
  // Each call does its own checks, so a pen width of 0 still leaves the fill drawn.
  FillEllipseAntialias(bmp, x, y, rx, ry, fill, mode);
  EllipseAntialias(bmp, x, y, rx, ry, border, penWidth, mode);
}

void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPen& pen,
                      const TKestoPaint& border, TDrawMode mode) {
  // A clear pen has an empty dash pattern just like a solid one, so the style itself must be
  // tested.
  if (pen.Style == psClear || !std::isfinite(pen.Width) || pen.Width <= 0) return;
  Stroke(bmp, x, y, rx, ry, border, StrokeStyleOf(pen), mode);
}

} // namespace kesto
