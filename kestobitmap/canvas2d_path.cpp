// Path building of the 2D canvas: lines, curves and the two arc operations with the canvas's rules.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestobitmap/canvas2d.h"

namespace kesto {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

} // namespace

void TKestoCanvas2D::moveTo(double x, double y) {
  if (Finite({x, y})) m_path.MoveTo(Device(x, y));
}

void TKestoCanvas2D::lineTo(double x, double y) {
  if (Finite({x, y})) m_path.LineTo(Device(x, y));
}

void TKestoCanvas2D::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!Finite({c1x, c1y, c2x, c2y, x, y})) return;
  m_path.CurveTo(Device(c1x, c1y), Device(c2x, c2y), Device(x, y));
}

void TKestoCanvas2D::quadraticCurveTo(double cx, double cy, double x, double y) {
  if (!Finite({cx, cy, x, y})) return;
  if (!m_path.HasSubpath()) m_path.MoveTo(Device(cx, cy));
  // The quadratic raised to a cubic, worked out in device space (affine maps keep curves).
  const TKestoPoint2D p0 = m_path.CurrentPoint(), c = Device(cx, cy), p = Device(x, y);
  m_path.CurveTo({p0.x + 2.0 / 3 * (c.x - p0.x), p0.y + 2.0 / 3 * (c.y - p0.y)},
                 {p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y)}, p);
}

void TKestoCanvas2D::rect(double x, double y, double w, double h) {
  if (!Finite({x, y, w, h})) return;
  m_path.MoveTo(Device(x, y));
  m_path.LineTo(Device(x + w, y));
  m_path.LineTo(Device(x + w, y + h));
  m_path.LineTo(Device(x, y + h));
  m_path.Close();
}

// Appends the arc from angle `start` over `sweep` (radians, positive = clockwise on screen) as cubic pieces
// of at most a quarter turn, starting from the current point, which is the arc's start.
void TKestoCanvas2D::AddArc(double cx, double cy, double r, double start, double sweep) {
  const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double a = start;
  for (int i = 0; i < pieces; ++i) {
    const double b = a + step;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    m_path.CurveTo(Device(cx + r * (ca - k * sa), cy + r * (sa + k * ca)),
                   Device(cx + r * (cb + k * sb), cy + r * (sb - k * cb)), Device(cx + r * cb, cy + r * sb));
    a = b;
  }
}

void TKestoCanvas2D::arc(double x, double y, double radius, double startAngle, double endAngle, bool anticlockwise) {
  if (!Finite({x, y, radius, startAngle, endAngle}) || radius < 0) return;
  const TKestoPoint2D first = Device(x + radius * std::cos(startAngle), y + radius * std::sin(startAngle));
  m_path.LineTo(first); // or starts the subpath there
  double sweep;
  if (!anticlockwise && endAngle - startAngle >= kTwoPi) sweep = kTwoPi;
  else if (anticlockwise && startAngle - endAngle >= kTwoPi) sweep = -kTwoPi;
  else {
    // The way round from start to end in the asked direction, less than a full turn.
    double d = std::fmod(endAngle - startAngle, kTwoPi);
    if (d < 0) d += kTwoPi;
    sweep = anticlockwise ? (d == 0 ? 0 : d - kTwoPi) : d;
  }
  if (radius == 0 || sweep == 0) return;
  AddArc(x, y, radius, startAngle, sweep);
}

void TKestoCanvas2D::arcTo(double x1, double y1, double x2, double y2, double radius) {
  if (!Finite({x1, y1, x2, y2, radius}) || radius < 0) return;
  if (!m_path.HasSubpath()) {
    m_path.MoveTo(Device(x1, y1));
    return;
  }
  const TKestoAffine2D& t = m_state.Transform;
  if (!t.Invertible()) {
    lineTo(x1, y1);
    return;
  }
  // The current point back in user space, where the radius is measured.
  const TKestoPoint2D dev = m_path.CurrentPoint();
  const TKestoPoint2D p0 = t.Inverse().Apply(dev.x, dev.y);
  const double ux = p0.x - x1, uy = p0.y - y1, vx = x2 - x1, vy = y2 - y1;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  const double cross = ux * vy - uy * vx;
  if (radius == 0 || lu < 1e-12 || lv < 1e-12 || std::fabs(cross) <= 1e-12 * lu * lv) {
    lineTo(x1, y1);
    return;
  }
  // Angle between the two legs at the corner; the tangent points sit r / tan(angle / 2) from it.
  const double cosA = std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0, 1.0);
  const double half = std::acos(cosA) / 2;
  const double dist = radius / std::tan(half);
  const double t1x = x1 + ux / lu * dist, t1y = y1 + uy / lu * dist;
  const double t2x = x1 + vx / lv * dist, t2y = y1 + vy / lv * dist;
  const double bx = ux / lu + vx / lv, by = uy / lu + vy / lv, lb = std::hypot(bx, by);
  const double cd = radius / std::sin(half);
  const double cx = x1 + bx / lb * cd, cy = y1 + by / lb * cd;
  m_path.LineTo(Device(t1x, t1y));
  const double a1 = std::atan2(t1y - cy, t1x - cx), a2 = std::atan2(t2y - cy, t2x - cx);
  double sweep = a2 - a1; // the short way round: a fillet never turns half a circle
  if (sweep > std::numbers::pi) sweep -= kTwoPi;
  if (sweep < -std::numbers::pi) sweep += kTwoPi;
  AddArc(cx, cy, radius, a1, sweep);
}

} // namespace kesto
