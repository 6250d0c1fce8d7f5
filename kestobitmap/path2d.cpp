/*
 * Records a path as a list of operations and a separate list of points, tracking the current point
 * and the subpath's start.
 */
#include "kestobitmap/path2d.h"

#include <cstddef>

namespace kesto {

void TKestoPath2D::MoveTo(TKestoPoint2D p) {
  m_ops.push_back(popMove);
  m_points.push_back(p);
  m_current = m_start = p;
  m_hasSubpath = true;
}

void TKestoPath2D::LineTo(TKestoPoint2D p) {
  if (!m_hasSubpath) {
    MoveTo(p);
    return;
  }
  m_ops.push_back(popLine);
  m_points.push_back(p);
  m_current = p;
}

void TKestoPath2D::CurveTo(TKestoPoint2D c1, TKestoPoint2D c2, TKestoPoint2D p) {
  // The first control point then doubles as the curve's start.
  if (!m_hasSubpath) MoveTo(c1);
  m_ops.push_back(popCurve);
  m_points.insert(m_points.end(), {c1, c2, p});
  m_current = p;
}

void TKestoPath2D::Close() {
  if (!m_hasSubpath) return;
  m_ops.push_back(popClose);
  m_current = m_start;
}

} // namespace kesto
