// Body rectangle, geometry refresh and the preferred size.
#include <algorithm>

#include "pack/KestoButton.h"
#include "platform/controls/win_control.h"

namespace kesto {

// The border pen is centred on the outline: inset by half its width (halves to even) and keep the
// right and bottom edges on the last pixel inside.
TRect TCustomKestoButton::InsetBody(TRect r) const {
  const int h = RoundHalfEven(m_borderWidth / 2.0);
  r.Left += h;
  r.Top += h;
  r.Right -= h + 1;
  r.Bottom -= h + 1;
  return r;
}

void TCustomKestoButton::RefreshGeometry() {
  m_bodyRect = InsetBody(Rect(0, 0, Width(), Height()));
  MarkAllStale();
  InvalidatePreferredSize();
  AdjustSize();
}

void TCustomKestoButton::BoundsChanged() {
  TGraphicControl::BoundsChanged();
  m_bodyRect = InsetBody(Rect(0, 0, Width(), Height()));
  MarkAllStale();
}

void TCustomKestoButton::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) {
  TGraphicControl::CalculatePreferredSize(PreferredWidth, PreferredHeight, WithThemeSpace);
  if (!Parent() || !Parent()->HandleAllocated()) return;
  TSize c = MeasureCaption();
  int w = c.cx, h = c.cy;
  if (m_style == bbtDropDown) w += 2 * m_borderWidth + m_dropDownWidth;
  if (!m_glyph->Empty()) {
    if (Caption().empty()) {
      w += m_glyph->Width();
      h += m_glyph->Height();
    } else {
      w += m_glyphMargin + m_glyph->Width();
      h = std::max(h, m_glyph->Height());
    }
  }
  PreferredWidth = w + m_autoSizeExtraWidth;
  PreferredHeight = h + m_autoSizeExtraHeight;
}

} // namespace kesto
