/*
 * Draws the bar's face into an off-screen bitmap and puts that on the canvas. RenderFace works
 * from the outside in: two nested rectangles, a grey trough with noise, then the filled part,
 * whose width follows the value's place in the range. The setters only adjust the numbers and
 * request a repaint.
 */
#include "pack/KestoFlashProgressBar.h"

#include <cmath>

#include "kestobitmap/gradient.h"
#include "kestobitmap/lightness.h"
#include "platform/paint/color.h"
#include "platform/core/random.h"
#include "platform/stream/class_registry.h"
#include "platform/core/ticks.h"

namespace kesto {

TKestoFlashProgressBar::TKestoFlashProgressBar(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, GetControlClassDefaultSize().cx, 33);
  // Each bar has its own noise, seeded from the clock; its own generator leaves everyone else's draws alone.
  m_seed = uint32_t(GetTickCount64());
  // The same colour is given as the Color default at registration; the two must change together.
  SetColor(0x00E2A366);
}

TKestoFlashProgressBar::~TKestoFlashProgressBar() = default;

void TKestoFlashProgressBar::SetMinValue(int v) {
  if (v == m_minValue) return;
  m_minValue = v;
  // The new limit wins and pushes the others along: with 0..100 and value 30, a minimum of 120
  // makes all three 120. SetMaxValue mirrors this downwards.
  if (m_value < m_minValue) m_value = m_minValue;
  if (m_maxValue < m_minValue) m_maxValue = m_minValue;
  Invalidate();
}

void TKestoFlashProgressBar::SetMaxValue(int v) {
  if (v == m_maxValue) return;
  m_maxValue = v;
  if (m_value > m_maxValue) m_value = m_maxValue;
  if (m_minValue > m_maxValue) m_minValue = m_maxValue;
  Invalidate();
}

void TKestoFlashProgressBar::SetValue(int v) {
  if (v == m_value) return;
  m_value = v < m_minValue ? m_minValue : v > m_maxValue ? m_maxValue : v;
  Invalidate();
  AccessibleChanged(acValue);
}

void TKestoFlashProgressBar::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool) {
  PreferredWidth = 379;
  PreferredHeight = 33;
}

void TKestoFlashProgressBar::DrawBar(const TRect& r) {
  const TKestoPixel base = ColorToKestoPixel(Color());
  auto L = [&](uint16_t lightness) { return SetLightness(base, lightness); };
  DoubleGradientFill(m_bitmap, r, L(37000), L(29000), L(26000), L(18000), 0.53);
  // One pixel smaller and darker at each stop, so the first fill stays visible as a lighter rim.
  const TRect inner{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  DoubleGradientFill(m_bitmap, inner, L(28000), L(22000), L(19000), L(11000), 0.53);
}

void TKestoFlashProgressBar::RenderFace() {
  const int W = ClientWidth(), H = ClientHeight();
  if (m_bitmap.Width() != W || m_bitmap.Height() != H) m_bitmap.SetSize(W, H);
  m_bitmap.FillTransparent();
  m_bitmap.Rectangle(0, 0, W, H, KestoRGBA(255, 255, 255, 6), dmSet);
  if (W > 2 && H > 2) m_bitmap.Rectangle(1, 1, W - 1, H - 1, KestoRGBA(29, 29, 29, 255), dmSet);
  // The rectangles take two pixels on each side: a size of 5 leaves one pixel of trough, 4 leaves
  // none.
  if (W <= 4 || H <= 4) return;

  const TRect c{2, 2, W - 2, H - 2};
  // Restarted from the stored seed on each render; a running generator would make the trough
  // flicker between repaints.
  TRandomGenerator noise(m_seed);
  for (int y = c.Top; y < c.Bottom; ++y) {
    const int row = y - c.Top;
    // The two top rows have fixed greys and draw no random number. Later rows draw one each, which
    // gives horizontal streaks rather than specks.
    const int g = row == 0 ? 33 : row == 1 ? 43 : 47 + noise.Random(4);
    m_bitmap.SetHorizLine(c.Left, y, c.Right - 1, KestoRGBA(uint8_t(g), uint8_t(g), uint8_t(g), 255));
  }
  if (W >= 6) m_bitmap.DrawVertLine(c.Right - 1, c.Top, c.Bottom - 1, KestoRGBA(0, 0, 0, 32));

  // An empty range shows the bare trough and would otherwise divide by zero below.
  if (m_maxValue <= m_minValue) return;
  // In 64 bits: a range wider than 2^31 would overflow an int.
  const double fraction = double(int64_t(m_value) - m_minValue) / double(int64_t(m_maxValue) - m_minValue);
  // At client width 379 the trough spans columns 2 to 376, 375 pixels. Value 50 of 0..100 gives
  // 187.5, rounded to the even 188, so xpos is 190 and the bar ends at column 189.
  const int xpos = c.Left + int(std::nearbyint(fraction * (c.Right - c.Left)));
  if (xpos <= c.Left) return;
  DrawBar({c.Left, c.Top, xpos, c.Bottom});
  // Column xpos gets a dark edge beside the bar; a full bar leaves no column for it.
  if (xpos < c.Right) {
    m_bitmap.SetPixel(xpos, c.Top, KestoRGBA(62, 62, 62, 255));
    m_bitmap.SetVertLine(xpos, c.Top + 1, c.Bottom - 1, KestoRGBA(40, 40, 40, 255));
  }
}

void TKestoFlashProgressBar::Paint() {
  RenderFace();
  Canvas().DrawKesto(0, 0, m_bitmap, false);
}

void RegisterKestoFlashProgressBar() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoFlashProgressBar")) return;
  using P = TKestoFlashProgressBar;
  // The range is always stored; the order keeps a loaded value inside a loaded range.
  RegisterClass<P>("TKestoFlashProgressBar", "TGraphicControl")
      .Defaults("Color", TColor(0x00E2A366), clDefault)
      .Int("MinValue", &P::MinValue, &P::SetMinValue, 0)
      .Int("MaxValue", &P::MaxValue, &P::SetMaxValue, 100)
      .Int("Value", &P::Value, &P::SetValue, 30);
}

} // namespace kesto
