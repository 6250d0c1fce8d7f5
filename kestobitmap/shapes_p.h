#pragma once
// Internal helpers shared by the shape modules: build a path, rasterise it and blend it with a paint.
#include <cmath>
#include <initializer_list>
#include <span>

#include "kestobitmap/composite.h"
#include "kestobitmap/coverage.h"

namespace kesto::detail {

inline bool Finite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A solid paint with alpha 0 blended over changes nothing, so it is not even rasterised. Replace modes do
// change pixels with it.
inline bool Invisible(const TKestoPaint& p, TDrawMode mode) {
  return !p.Scanner && p.Color.alpha == 0 && (mode == dmDrawWithTransparency || mode == dmSetExceptTransparent);
}

inline void Blend(TKestoBitmap& bmp, const TKestoCoverage& cov, const TKestoPaint& paint, TDrawMode mode) {
  if (cov.Empty()) return;
  CompositeMask(bmp, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(), cov.Stride,
                paint, mode);
}

inline void FillPath(TKestoBitmap& bmp, const TKestoPath2D& path, const TKestoPaint& paint, TDrawMode mode,
                     bool evenOdd = false, const TKestoBoundsF* extents = nullptr) {
  if (Invisible(paint, mode) || bmp.Empty()) return;
  Blend(bmp, RenderCoverage(bmp.BoundsRect(), path, nullptr, evenOdd, poPixelCentre, extents), paint, mode);
}

inline void StrokePath(TKestoBitmap& bmp, const TKestoPath2D& path, const TKestoPaint& paint,
                       const TKestoStrokeStyle& stroke, TDrawMode mode, const TKestoBoundsF* extents = nullptr) {
  if (Invisible(paint, mode) || bmp.Empty()) return;
  Blend(bmp, RenderCoverage(bmp.BoundsRect(), path, &stroke, false, poPixelCentre, extents), paint, mode);
}

// Cubic Bezier weight for a quarter ellipse.
inline constexpr double kKappa = 0.55228474983079;

// An emptied path of this thread for one shape; it keeps its storage, so drawing a shape allocates nothing.
inline TKestoPath2D& ScratchPath() {
  thread_local TKestoPath2D path;
  path.Clear();
  return path;
}

// FillRoundRectAntialias rasterising every row: the reference for its fill of straight rows.
void FillRoundRectWhole(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& fill, uint8_t options, TDrawMode mode);

// Appends a closed rounded-rectangle outline (normalised corners and radii).
void AppendRoundRect(TKestoPath2D& path, double x1, double y1, double x2, double y2, double rx, double ry,
                     uint8_t options);
// Appends the points as one subpath, closed if asked.
void AppendPoly(TKestoPath2D& path, std::span<const TPointF> points, bool closed);

} // namespace kesto::detail
