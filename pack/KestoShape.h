#pragma once
// TKestoShape: one anti-aliased figure filling the control, a regular polygon (rotated, with rounded
// corners) or an ellipse, filled and outlined with colours or gradients that span the whole control.
// It keeps no cache: every paint redraws the figure on a surface kept at the control's size.
#include <cstdint>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/canvas2d.h"
#include "kestobitmap/shapes_pen.h"
#include "pack/KestoControlsTypes.h"
#include "platform/core/change.h"
#include "platform/controls/graphic_control.h"

namespace kesto {

enum TKestoShapeType : uint8_t { stRegularPolygon, stEllipse };

// The box a figure fills: centre and half sizes (half the border is left on each side).
struct TKestoShapeBox {
  float cx{0}, cy{0}, rx{0}, ry{0};
};

// The corners of a regular n-gon turned clockwise by `angle` degrees (corner 0 straight up at 0), its
// bounding box stretched onto the box exactly, whatever n.
std::vector<TKestoPoint2D> RegularPolygonCorners(int n, float angle, const TKestoShapeBox& box);

class TKestoShape : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoShape)
  explicit TKestoShape(TComponent* AOwner);
  ~TKestoShape() override;

  // Degrees, clockwise on screen.
  float Angle() const { return m_angle; }
  void SetAngle(float v) { Store(m_angle, v); }
  // Pixels; 0 draws no border; a negative value stores 0.
  int BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(int v) { Store(m_borderWidth, v < 0 ? 0 : v); }
  uint8_t BorderOpacity() const { return m_borderOpacity; }
  void SetBorderOpacity(uint8_t v) { Store(m_borderOpacity, v); }
  TColor BorderColor() const { return m_borderColor; }
  void SetBorderColor(TColor v) { Store(m_borderColor, v); }
  // Copies the values of `v` into the shape's own gradient (null or the own object: nothing).
  TKestoGradient& BorderGradient() { return m_borderGradient; }
  void SetBorderGradient(const TKestoGradient* v) { CopyGradient(m_borderGradient, v); }
  TPenStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TPenStyle v) { Store(m_borderStyle, v); }
  TColor FillColor() const { return m_fillColor; }
  void SetFillColor(TColor v) { Store(m_fillColor, v); }
  uint8_t FillOpacity() const { return m_fillOpacity; }
  void SetFillOpacity(uint8_t v) { Store(m_fillOpacity, v); }
  TKestoGradient& FillGradient() { return m_fillGradient; }
  void SetFillGradient(const TKestoGradient* v) { CopyGradient(m_fillGradient, v); }
  // At least 3.
  int SideCount() const { return m_sideCount; }
  void SetSideCount(int v) { Store(m_sideCount, v < 3 ? 3 : v); }
  // Width to height of the figure while UseRatioXY; 0 means no constraint.
  float RatioXY() const { return m_ratioXY; }
  void SetRatioXY(float v) { Store(m_ratioXY, v); }
  bool UseRatioXY() const { return m_useRatioXY; }
  void SetUseRatioXY(bool v) { Store(m_useRatioXY, v); }
  bool UseFillGradient() const { return m_useFillGradient; }
  void SetUseFillGradient(bool v) { Store(m_useFillGradient, v); }
  bool UseBorderGradient() const { return m_useBorderGradient; }
  void SetUseBorderGradient(bool v) { Store(m_useBorderGradient, v); }
  TKestoShapeType ShapeType() const { return m_shapeType; }
  void SetShapeType(TKestoShapeType v) { Store(m_shapeType, v); }
  // Corner radius of polygons in pixels; a negative value stores 0.
  int RoundRadius() const { return m_roundRadius; }
  void SetRoundRadius(int v) { Store(m_roundRadius, v < 0 ? 0 : v); }

  // The box the figure fills at the control's size, after the ratio constraint.
  TKestoShapeBox FigureBox() const;
  // Draws the figure into Surface() (kept at the control's size); Paint calls it. A border wider than
  // the control leaves no room for a figure: the surface stays transparent.
  void RenderSurface();
  const TKestoBitmap& Surface() const { return m_surface; }

protected:
  void Resize() override;
  void Paint() override;

private:
  template <class T>
  void Store(T& field, T v) {
    if (Change(field, v)) Invalidate();
  }
  void CopyGradient(TKestoGradient& own, const TKestoGradient* v);
  void AddPath(TKestoCanvas2D& canvas, const TKestoShapeBox& box) const;

  TColor m_borderColor{clWindowText};
  uint8_t m_borderOpacity{255};
  TPenStyle m_borderStyle{psSolid};
  int m_borderWidth{1};
  TKestoGradient m_borderGradient{this};
  bool m_useBorderGradient{false};
  TColor m_fillColor{clWindow};
  uint8_t m_fillOpacity{255};
  TKestoGradient m_fillGradient{this};
  bool m_useFillGradient{false};
  int m_roundRadius{0};
  TKestoBitmap m_surface;
  int m_sideCount{4};
  float m_ratioXY{1.0f};
  bool m_useRatioXY{false};
  float m_angle{0.0f};
  TKestoShapeType m_shapeType{stRegularPolygon};
};

// Designed-window registration (safe to call more than once).
void RegisterKestoShape();

} // namespace kesto
