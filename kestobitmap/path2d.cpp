#include "kestobitmap/path2d.h"

#include <cstddef>

namespace kesto {

void TKestoPath2D::MoveTo(TKestoPoint2D p) {
  m_ops.push_back(opMove);
  m_points.push_back(p);
  m_current = m_start = p;
  m_hasSubpath = true;
}

void TKestoPath2D::LineTo(TKestoPoint2D p) {
  if (!m_hasSubpath) { MoveTo(p); return; }
  m_ops.push_back(opLine);
  m_points.push_back(p);
  m_current = p;
}

void TKestoPath2D::CurveTo(TKestoPoint2D c1, TKestoPoint2D c2, TKestoPoint2D p) {
  if (!m_hasSubpath) MoveTo(c1);
  m_ops.push_back(opCurve);
  m_points.insert(m_points.end(), {c1, c2, p});
  m_current = p;
}

void TKestoPath2D::Close() {
  if (!m_hasSubpath) return;
  m_ops.push_back(opClose);
  m_current = m_start;
}

void TKestoPath2D::AppendTo(cairo_t* cr) const {
  size_t k = 0;
  for (TOp op : m_ops) {
    switch (op) {
      case opMove: cairo_move_to(cr, m_points[k].x, m_points[k].y); ++k; break;
      case opLine: cairo_line_to(cr, m_points[k].x, m_points[k].y); ++k; break;
      case opCurve:
        cairo_curve_to(cr, m_points[k].x, m_points[k].y, m_points[k + 1].x, m_points[k + 1].y, m_points[k + 2].x,
                       m_points[k + 2].y);
        k += 3;
        break;
      case opClose: cairo_close_path(cr); break;
    }
  }
}

} // namespace kesto
