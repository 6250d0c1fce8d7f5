/*
 * Places a gradient's percentages on a concrete rectangle and joins its colours with their
 * opacities into a scanner, so one set of values serves any size. The same code holds the change
 * notification for controls and registers the gradient's properties, with the name tables for its
 * enumerated values.
 */
#include "pack/KestoControlsTypes.h"

#include <cmath>

#include "platform/stream/class_registry.h"

namespace kesto {

TKestoPixel ColorToPixelWithAlpha(TColor c, uint8_t alpha) {
  const TColor rgb = ColorToRGB(c);
  return KestoRGBA(Red(rgb), Green(rgb), Blue(rgb), alpha);
}

void NotifyControlChanged(TControl* c) {
  // An options object may have no control; then there is nobody to tell.
  if (!c) return;
  c->Perform(CM_CONTROLCHANGED, 0, 0);
  c->Invalidate();
}

void TKestoGradient::Assigned(const TKestoOptions& Source) {
  TKestoOptions::Assigned(Source);
  if (TControl* c = Control()) {
    c->InvalidatePreferredSize();
    c->AdjustSize();
  }
}

namespace {
// start + round(extent / 100 * percent): the division in extended precision, ties to the even pixel.
float PercentToPixel(int start, int end, float percent) {
  // Only the offset is rounded, not the sum, so a gradient keeps its layout wherever the rectangle
  // lies. From 11 to 61 at 25 percent the offset 12.5 becomes 12 and the result 23; rounding 23.5
  // would give 24. Percentages are not clamped: above 100 the point falls beyond the end.
  const long double v = static_cast<long double>(end - start) / 100.0L * static_cast<long double>(percent);
  return static_cast<float>(static_cast<long double>(start) + std::nearbyintl(v));
}
} // namespace

TPointF TKestoGradient::GradientPoint(const TRect& r, int which) const {
  // Every value other than 1 selects point 2.
  const bool first = which == 1;
  return {PercentToPixel(r.Left, r.Right, first ? m_v.Point1XPercent : m_v.Point2XPercent),
          PercentToPixel(r.Top, r.Bottom, first ? m_v.Point1YPercent : m_v.Point2YPercent)};
}

// With the default points a rectangle from (0, 0) to (200, 50) runs from (0, 0) to (0, 50),
// straight down. DrawMode does not travel with the scanner.
std::unique_ptr<TKestoGradientScanner> TKestoGradient::CreateGradientScanner(const TRect& rect) const {
  return std::make_unique<TKestoGradientScanner>(ColorToPixelWithAlpha(m_v.StartColor, m_v.StartColorOpacity),
                                                 ColorToPixelWithAlpha(m_v.EndColor, m_v.EndColorOpacity),
                                                 m_v.GradientType, GradientPoint(rect, 1), GradientPoint(rect, 2),
                                                 m_v.ColorCorrection, m_v.Sinus);
}

namespace {
// The strings are the stored names, so renaming one would break reading values saved under it.
constexpr TIdent kDrawModeIdents[] = {{"dmSet", dmSet},
                                      {"dmSetExceptTransparent", dmSetExceptTransparent},
                                      {"dmLinearBlend", dmLinearBlend},
                                      {"dmDrawWithTransparency", dmDrawWithTransparency},
                                      {"dmXor", dmXor}};
constexpr TIdent kGradientTypeIdents[] = {
    {"gtLinear", gtLinear}, {"gtReflected", gtReflected}, {"gtDiamond", gtDiamond}, {"gtRadial", gtRadial}};
} // namespace

std::span<const TIdent> KestoDrawModeIdents() { return kDrawModeIdents; }

void RegisterKestoControlsTypes() {
  if (TClassRegistry::Global().Contains("TKestoGradient")) return;
  using G = TKestoGradient;
  // The colours carry two defaults, the construction value and the one the stored form omits: a
  // start colour still at DefaultStartColor is written, a black one is left out.
  RegisterPersistent<G>("TKestoGradient", "TPersistent")
      .Color("StartColor", &G::StartColor, &G::SetStartColor, G::DefaultStartColor, clBlack)
      .Int("StartColorOpacity", &G::StartColorOpacity, &G::SetStartColorOpacity, 255, 255)
      .Enum("DrawMode", &G::DrawMode, &G::SetDrawMode, dmSet, dmSet, kDrawModeIdents)
      .Color("EndColor", &G::EndColor, &G::SetEndColor, G::DefaultEndColor, clWhite)
      .Int("EndColorOpacity", &G::EndColorOpacity, &G::SetEndColorOpacity, 255, 255)
      .Bool("ColorCorrection", &G::ColorCorrection, &G::SetColorCorrection, true, true)
      .Enum("GradientType", &G::GradientType, &G::SetGradientType, gtLinear, gtLinear, kGradientTypeIdents)
      .Float("Point1XPercent", &G::Point1XPercent, &G::SetPoint1XPercent, 0)
      .Float("Point1YPercent", &G::Point1YPercent, &G::SetPoint1YPercent, 0)
      .Float("Point2XPercent", &G::Point2XPercent, &G::SetPoint2XPercent, 0)
      .Float("Point2YPercent", &G::Point2YPercent, &G::SetPoint2YPercent, 100)
      .Bool("Sinus", &G::Sinus, &G::SetSinus, false, false);
}

} // namespace kesto
