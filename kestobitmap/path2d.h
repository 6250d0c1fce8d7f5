#pragma once
// A path as the 2D canvas keeps it: subpaths of lines and cubic curves in device coordinates (points are
// transformed when they are added, as the HTML canvas does), handed to Cairo for coverage.
#include <cstdint>
#include <vector>

#include <cairo.h>

namespace kesto {

struct TKestoPoint2D {
  double x{0}, y{0};
  friend bool operator==(const TKestoPoint2D&, const TKestoPoint2D&) = default;
};

class TKestoPath2D {
public:
  void Clear() { m_ops.clear(); m_points.clear(); m_hasSubpath = false; }
  bool Empty() const { return m_ops.empty(); }
  bool HasSubpath() const { return m_hasSubpath; }
  TKestoPoint2D CurrentPoint() const { return m_current; }

  void MoveTo(TKestoPoint2D p);
  void LineTo(TKestoPoint2D p); // starts a subpath at p when there is none
  void CurveTo(TKestoPoint2D c1, TKestoPoint2D c2, TKestoPoint2D p);
  // Closes the subpath; the next segment starts from its first point.
  void Close();

  void AppendTo(cairo_t* cr) const;

private:
  enum TOp : uint8_t { opMove, opLine, opCurve, opClose };
  std::vector<TOp> m_ops;
  std::vector<TKestoPoint2D> m_points;
  TKestoPoint2D m_current{}, m_start{};
  bool m_hasSubpath{false};
};

} // namespace kesto
