// The drop-down arrow: a small triangle filled several times over so that its anti-aliased edges come
// out dense and crisp; flipped to point up with FlipArrow.
#include <cmath>

#include "pack/KestoButton.h"

namespace kesto {

void TCustomKestoButton::DrawArrow(TKestoBitmap& Bitmap, const TRect& R) const {
  auto round = [](long double v) { return int(std::nearbyintl(v)); };
  const int d = (m_pointerState == bpsClicked && m_activePart == bapDropDown && !m_staticButton) ? 1 : 0;
  const int ax = R.Right - round(m_dropDownWidth / 2.0L);
  const int ay = R.Bottom - round((R.Bottom - R.Top) / 2.0L);
  const int q = round(m_arrowSize / 4.0L), half = round(m_arrowSize / 2.0L);
  const TPointF points[] = {{float(ax + d), float(ay + q + d)},
                            {float(ax + half + d), float(ay - q + d)},
                            {float(ax - half + d), float(ay - q + d)}};
  const uint8_t alpha = m_textApplyGlobalOpacity ? m_globalOpacity : 255;
  const TKestoPaint paint =
      TKestoPaint::Solid(ColorToPixelWithAlpha(ResolveDefaultColor(m_bodyNormal->Font().Color(), clWindowText), alpha));
  TKestoBitmap arrow(Bitmap.Width(), Bitmap.Height());
  for (int i = 0; i < 6; ++i) FillPolyAntialias(arrow, points, paint);
  if (m_flipArrow) arrow.FlipVertical();
  Bitmap.PutImage(0, 0, arrow, dmDrawWithTransparency);
}

} // namespace kesto
