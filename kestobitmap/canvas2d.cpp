/*
 * Keeps a canvas drawing state and turns fills and strokes into composited pixels. State setters
 * drop bad numbers and leave the old value in place, and save and restore copy the whole state to
 * and from a stack; the current path is outside it and survives both. Each drawing call ends in
 * FillPath or StrokePath, which take a path already in device coordinates, have it rendered to a
 * coverage mask within the surface bounds and composite a paint through that mask.
 */
#include "kestobitmap/canvas2d.h"

#include <cmath>
#include <initializer_list>

#include "kestobitmap/composite.h"
#include "kestobitmap/coverage.h"

namespace kesto {
namespace {

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

} // namespace

TKestoAffine2D TKestoAffine2D::Then(const TKestoAffine2D& m) const {
  return {m.a * a + m.c * b, m.b * a + m.d * b,       m.a * c + m.c * d,
          m.b * c + m.d * d, m.a * e + m.c * f + m.e, m.b * e + m.d * f + m.f};
}

// The limit is absolute, so a uniform scale of 1e-7 (determinant 1e-14) already counts as
// singular. The finite test also rejects products that overflowed.
bool TKestoAffine2D::Invertible() const {
  const double det = a * d - b * c;
  return std::isfinite(det) && std::fabs(det) > 1e-12;
}

TKestoAffine2D TKestoAffine2D::Inverse() const {
  if (!Invertible()) return {};
  const double det = a * d - b * c;
  // Scale 2 with offset e = 10 gives 0.5 and (0 - 2 * 10) / 4 = -5, so 12 maps back to 1.
  return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

void TKestoCanvas2D::save() { m_saved.push_back(m_state); }

void TKestoCanvas2D::restore() {
  if (m_saved.empty()) return;
  m_state = std::move(m_saved.back());
  m_saved.pop_back();
}

// New transforms apply first to user coordinates, then the current transform: current x new.
void TKestoCanvas2D::transform(double a, double b, double c, double d, double e, double f) {
  // A single NaN would spread through every later product until the transform was set anew or
  // restored.
  if (!Finite({a, b, c, d, e, f})) return;
  m_state.Transform = TKestoAffine2D{a, b, c, d, e, f}.Then(m_state.Transform);
}

void TKestoCanvas2D::setTransform(double a, double b, double c, double d, double e, double f) {
  if (!Finite({a, b, c, d, e, f})) return;
  m_state.Transform = {a, b, c, d, e, f};
}

void TKestoCanvas2D::translate(double x, double y) { transform(1, 0, 0, 1, x, y); }
void TKestoCanvas2D::scale(double x, double y) { transform(x, 0, 0, y, 0, 0); }
// With y pointing down, a quarter turn takes (1, 0) to (0, 1), clockwise on screen. An infinite
// angle yields NaN here and transform drops it.
void TKestoCanvas2D::rotate(double r) { transform(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0); }

void TKestoCanvas2D::setLineWidth(double v) {
  if (std::isfinite(v) && v > 0) m_state.LineWidth = v;
}

void TKestoCanvas2D::setMiterLimit(double v) {
  if (std::isfinite(v) && v > 0) m_state.MiterLimit = v;
}

void TKestoCanvas2D::setLineDash(const std::vector<double>& segments) {
  for (double s : segments)
    if (!std::isfinite(s) || s < 0) return;
  m_state.Dash = segments;
  // 5, 3, 2 becomes 5, 3, 2, 5, 3, 2. The copy comes from segments because a vector can't insert a
  // range of itself.
  if (m_state.Dash.size() % 2) m_state.Dash.insert(m_state.Dash.end(), segments.begin(), segments.end());
  // getLineDash prefers the per-width pattern, so a leftover one would hide the new list.
  m_state.DashPerWidth.clear();
  m_state.StrokeClear = false;
}

std::vector<double> TKestoCanvas2D::getLineDash() const {
  if (m_state.DashPerWidth.empty()) return m_state.Dash;
  // Worked out on each call, so StrokePath gets lengths that match the width and cap at that
  // moment.
  return DashesForWidth(m_state.DashPerWidth, m_state.LineWidth, m_state.Cap);
}

void TKestoCanvas2D::setLineDashOffset(double v) {
  if (std::isfinite(v)) m_state.DashOffset = v;
}

void TKestoCanvas2D::setLineStyle(TPenStyle style) {
  m_state.Dash.clear();
  m_state.DashPerWidth = PenStyleToDashes(style);
  m_state.StrokeClear = style == psClear;
}

void TKestoCanvas2D::FillPath(const TKestoPath2D& path, const TKestoPaint& paint, bool evenOdd, TDrawMode mode) {
  if (path.Empty() || m_surface.Empty()) return;
  const TKestoCoverage cov = RenderCoverage(m_surface.BoundsRect(), path, nullptr, evenOdd, poPixelEdge);
  if (cov.Empty()) return;
  CompositeMask(m_surface, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(),
                cov.Stride, paint, mode);
}

void TKestoCanvas2D::StrokePath(const TKestoPath2D& path) {
  if (path.Empty() || m_surface.Empty() || m_state.StrokeClear) return;
  const TKestoAffine2D& t = m_state.Transform;
  TKestoStrokeStyle s;
  s.Width = m_state.LineWidth;
  s.Cap = m_state.Cap;
  s.Join = m_state.Join;
  s.MiterLimit = m_state.MiterLimit;
  s.Dashes = getLineDash();
  s.DashOffset = m_state.DashOffset;
  s.PenXX = t.a;
  s.PenYX = t.b;
  s.PenXY = t.c;
  s.PenYY = t.d;
  const TKestoCoverage cov = RenderCoverage(m_surface.BoundsRect(), path, &s, false, poPixelEdge);
  if (cov.Empty()) return;
  CompositeMask(m_surface, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(),
                cov.Stride, m_state.Stroke, dmDrawWithTransparency);
}

void TKestoCanvas2D::fill(bool evenOdd) { FillPath(m_path, m_state.Fill, evenOdd, dmDrawWithTransparency); }
void TKestoCanvas2D::stroke() { StrokePath(m_path); }

namespace {

// Corners are mapped one by one, so a rotated or skewed rectangle comes out as a parallelogram.
TKestoPath2D RectPath(const TKestoAffine2D& t, double x, double y, double w, double h) {
  TKestoPath2D p;
  p.MoveTo(t.Apply(x, y));
  p.LineTo(t.Apply(x + w, y));
  p.LineTo(t.Apply(x + w, y + h));
  p.LineTo(t.Apply(x, y + h));
  p.Close();
  return p;
}

} // namespace

void TKestoCanvas2D::fillRect(double x, double y, double w, double h) {
  // Negative sizes pass: they only move the corners to the other side of x or y.
  if (!Finite({x, y, w, h}) || w == 0 || h == 0) return;
  FillPath(RectPath(m_state.Transform, x, y, w, h), m_state.Fill, false, dmDrawWithTransparency);
}

void TKestoCanvas2D::strokeRect(double x, double y, double w, double h) {
  // Zero sizes are let through, unlike in fillRect, since a collapsed rectangle still has an
  // outline to stroke.
  if (!Finite({x, y, w, h})) return;
  StrokePath(RectPath(m_state.Transform, x, y, w, h));
}

void TKestoCanvas2D::clearRect(double x, double y, double w, double h) {
  if (!Finite({x, y, w, h}) || w == 0 || h == 0) return;
  // Drawing a transparent colour over the surface would change nothing, hence dmSet.
  FillPath(RectPath(m_state.Transform, x, y, w, h), TKestoPaint::Solid(KestoTransparent), false, dmSet);
}

} // namespace kesto
