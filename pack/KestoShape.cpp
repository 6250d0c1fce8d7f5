/*
 * Draws one polygon or ellipse for a graphic control and registers the class for designed windows.
 * Paint calls RenderSurface, which gets the box from FigureBox, lets AddPath lay the outline on a
 * canvas over m_surface, then fills and strokes it; Paint copies the result to the screen. Setters
 * only store and invalidate, so all drawing waits for the next paint.
 */
#include "pack/KestoShape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "pack/KestoBitmapIdents.h"
#include "platform/stream/class_registry.h"

namespace kesto {

// Corners are placed on a unit circle, then the bounds they span are stretched onto the box; a
// triangle at angle 0, reaching from y -1 only to 0.5, still touches top and bottom. With n 4,
// angle 0, centre 50,50 and half sizes 50, corner 0 at (0, -1) lands on (50, 0).
std::vector<TKestoPoint2D> RegularPolygonCorners(int n, float angle, const TKestoShapeBox& box) {
  if (n < 3) n = 3;
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  struct TUnit {
    float x, y;
  };
  std::vector<TUnit> unit;
  unit.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    const float a = (float(i) / float(n) + angle / 360.0f) * kTurn;
    unit.push_back({std::sin(a), -std::cos(a)});
  }
  float minx = unit[0].x, maxx = minx, miny = unit[0].y, maxy = miny;
  for (const TUnit& u : unit) {
    minx = std::min(minx, u.x);
    maxx = std::max(maxx, u.x);
    miny = std::min(miny, u.y);
    maxy = std::max(maxy, u.y);
  }
  // Three or more corners always span both directions; the guard only keeps a NaN out.
  const float sx = maxx > minx ? maxx - minx : 1.0f, sy = maxy > miny ? maxy - miny : 1.0f;
  std::vector<TKestoPoint2D> corners;
  corners.reserve(size_t(n));
  for (const TUnit& u : unit)
    corners.push_back(
        {((u.x - minx) / sx - 0.5f) * 2.0f * box.rx + box.cx, ((u.y - miny) / sy - 0.5f) * 2.0f * box.ry + box.cy});
  return corners;
}

TKestoShape::TKestoShape(TComponent* AOwner) : TGraphicControl(AOwner) {
  const TSize size = GetControlClassDefaultSize();
  SetBounds(0, 0, size.cx, size.cy);
  m_surface.SetSize(Width(), Height());
  m_borderGradient.SetPoint2XPercent(100.0f);
  m_borderGradient.SetStartColor(clWhite);
  m_borderGradient.SetEndColor(clBlack);
}

TKestoShape::~TKestoShape() = default;

void TKestoShape::CopyGradient(TKestoGradient& own, const TKestoGradient* v) {
  if (!v || v == &own) return;
  own.Assign(*v);
  Invalidate();
}

void TKestoShape::Resize() {
  m_surface.SetSize(Width(), Height());
  TGraphicControl::Resize();
}

// A positive ratio shrinks one direction and never enlarges the other: 100 x 50 with border 2
// gives half sizes 49 and 24, q about 2.04, so ratio 1 cuts rx to 24 and ratio 4 cuts ry to 12.25.
// A zero ry or ratio is skipped because both are divisors.
TKestoShapeBox TKestoShape::FigureBox() const {
  const float w = float(Width()), h = float(Height()), bw = float(m_borderWidth);
  TKestoShapeBox b{w / 2.0f, h / 2.0f, (w - bw) / 2.0f, (h - bw) / 2.0f};
  if (m_useRatioXY && b.ry != 0.0f && m_ratioXY != 0.0f) {
    const float q = b.rx / b.ry;
    if (m_ratioXY <= q) b.rx = b.rx / (q / m_ratioXY);
    else b.ry = b.ry / (m_ratioXY / q);
  }
  return b;
}

void TKestoShape::AddPath(TKestoCanvas2D& canvas, const TKestoShapeBox& box) const {
  if (m_shapeType == stEllipse) {
    // The scale applies only while the path is built; restoring it before the caller strokes keeps
    // the pen width unscaled.
    canvas.save();
    canvas.translate(box.cx, box.cy);
    canvas.scale(box.rx, box.ry);
    canvas.beginPath();
    canvas.arc(0, 0, 1, 0, 2 * std::numbers::pi, false);
    canvas.restore();
    return;
  }
  const std::vector<TKestoPoint2D> p = RegularPolygonCorners(m_sideCount, m_angle, box);
  const size_t n = p.size();
  canvas.beginPath();
  for (size_t i = 0; i < n; ++i) {
    const TKestoPoint2D& a = p[i];
    const TKestoPoint2D& b = p[(i + 1) % n];
    const TKestoPoint2D& c = p[(i + 2) % n];
    // Starting halfway along the edge from corner 0 to corner 1 gives each corner an arc between
    // two half edges; the last pass rounds corner 0.
    canvas.lineTo((b.x + a.x) * 0.5f, (b.y + a.y) * 0.5f);
    canvas.arcTo(b.x, b.y, c.x, c.y, m_roundRadius);
  }
  canvas.closePath();
}

void TKestoShape::RenderSurface() {
  if (m_surface.Width() != Width() || m_surface.Height() != Height()) m_surface.SetSize(Width(), Height());
  // Cleared before the early return, so no earlier figure stays behind when there is no room for
  // one.
  m_surface.Clear();
  const TKestoShapeBox box = FigureBox();
  // The negated >= also returns on a NaN half size, which fails every comparison.
  if (m_surface.Empty() || !(box.rx >= 0.0f && box.ry >= 0.0f)) return;

  const TRect all = m_surface.BoundsRect();
  // Declared before the canvas, so the scanners it is given are destroyed after it.
  std::unique_ptr<TKestoGradientScanner> fill, border;
  TKestoCanvas2D canvas(m_surface);
  canvas.setLineJoin(pjsRound);
  if (m_useBorderGradient) {
    border = m_borderGradient.CreateGradientScanner(all);
    canvas.setStrokeStyle(*border);
  } else {
    canvas.setStrokeStyle(ColorToPixelWithAlpha(m_borderColor, m_borderOpacity));
  }
  canvas.setLineStyle(m_borderStyle);
  if (m_borderWidth > 0) canvas.setLineWidth(m_borderWidth);
  if (m_useFillGradient) {
    fill = m_fillGradient.CreateGradientScanner(all);
    canvas.setFillStyle(*fill);
  } else {
    canvas.setFillStyle(ColorToPixelWithAlpha(m_fillColor, m_fillOpacity));
  }
  AddPath(canvas, box);
  // The fill reaches the centre line of the border, so a translucent border shows it under its
  // inner half.
  canvas.fill();
  if (m_borderWidth != 0) canvas.stroke();
}

void TKestoShape::Paint() {
  RenderSurface();
  Canvas().DrawKesto(0, 0, m_surface, false);
}

void RegisterKestoShape() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoShape")) return;
  RegisterKestoControlsTypes();
  static constexpr TIdent kShapeTypeIdents[] = {{"stRegularPolygon", stRegularPolygon}, {"stEllipse", stEllipse}};
  using S = TKestoShape;
  // The colours, the fill opacity and the gradients are always stored.
  RegisterClass<S>("TKestoShape", "TGraphicControl")
      .Float("Angle", &S::Angle, &S::SetAngle, 0.0, 0.0)
      .Int("BorderWidth", &S::BorderWidth, &S::SetBorderWidth, 1, 1)
      .Int("BorderOpacity", &S::BorderOpacity, &S::SetBorderOpacity, 255, 255)
      .Color("BorderColor", &S::BorderColor, &S::SetBorderColor, clWindowText)
      .Object("BorderGradient", [](S& s) -> TKestoGradient& { return s.BorderGradient(); })
      .Enum("BorderStyle", &S::BorderStyle, &S::SetBorderStyle, psSolid, psSolid, kKestoPenStyleIdents)
      .Color("FillColor", &S::FillColor, &S::SetFillColor, clWindow)
      .Int("FillOpacity", &S::FillOpacity, &S::SetFillOpacity, 255)
      .Object("FillGradient", [](S& s) -> TKestoGradient& { return s.FillGradient(); })
      .Int("SideCount", &S::SideCount, &S::SetSideCount, 4, 4)
      .Float("RatioXY", &S::RatioXY, &S::SetRatioXY, 1.0, 1.0)
      .Bool("UseRatioXY", &S::UseRatioXY, &S::SetUseRatioXY, false, false)
      .Bool("UseFillGradient", &S::UseFillGradient, &S::SetUseFillGradient, false, false)
      .Bool("UseBorderGradient", &S::UseBorderGradient, &S::SetUseBorderGradient, false, false)
      .Enum("ShapeType", &S::ShapeType, &S::SetShapeType, stRegularPolygon, stRegularPolygon, kShapeTypeIdents)
      .Int("RoundRadius", &S::RoundRadius, &S::SetRoundRadius, 0, 0);
}

} // namespace kesto
