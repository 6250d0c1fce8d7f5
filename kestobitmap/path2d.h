#pragma once
// A path: subpaths of lines and cubic curves. Every anti-aliased shape is built as one and handed to the
// coverage engine (coverage.h); the 2D canvas keeps its path in device coordinates (points are transformed
// when they are added, as the HTML canvas does). Segment semantics follow the usual path model: a line or
// curve without a subpath starts one, and after Close the next segment starts from the subpath's first point.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kestobitmap/geometry_types.h"

namespace kesto {

enum TKestoPathOp : uint8_t { popMove, popLine, popCurve, popClose };

class TKestoPath2D {
public:
  // Empties the path; the storage is kept, so a reused path costs no allocation.
  void Clear() {
    m_ops.clear();
    m_points.clear();
    m_hasSubpath = false;
  }
  bool Empty() const { return m_ops.empty(); }
  bool HasSubpath() const { return m_hasSubpath; }
  TKestoPoint2D CurrentPoint() const { return m_current; }

  void MoveTo(TKestoPoint2D p);
  void LineTo(TKestoPoint2D p); // starts a subpath at p when there is none
  void CurveTo(TKestoPoint2D c1, TKestoPoint2D c2, TKestoPoint2D p);
  // Closes the subpath; the next segment starts from its first point.
  void Close();

  void MoveTo(double x, double y) { MoveTo(TKestoPoint2D{x, y}); }
  void LineTo(double x, double y) { LineTo(TKestoPoint2D{x, y}); }
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
    CurveTo(TKestoPoint2D{x1, y1}, TKestoPoint2D{x2, y2}, TKestoPoint2D{x, y});
  }

  // The segments in order; a move or line takes one point, a curve three, a close none.
  const std::vector<TKestoPathOp>& Ops() const { return m_ops; }
  const std::vector<TKestoPoint2D>& Points() const { return m_points; }

private:
  std::vector<TKestoPathOp> m_ops;
  std::vector<TKestoPoint2D> m_points;
  TKestoPoint2D m_current{}, m_start{};
  bool m_hasSubpath{false};
};

// Appends a closed ellipse around (cx, cy), four Bezier quarters starting at its rightmost point.
void AppendEllipsePath(TKestoPath2D& path, double cx, double cy, double rx, double ry);

} // namespace kesto
