/*
 * Draws a text in the client area and works out the size that text needs. Changes that only move
 * the text or its background just repaint; caption, font and word wrap go through LookChanged,
 * which also measures anew. Style serves both measuring and drawing, so both break lines alike.
 */
#include "platform/stock/label.h"

#include "platform/stock/stock_theme.h"
#include "platform/controls/win_control.h"

namespace kesto {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle((ControlStyle() | csSetCaption) & ~csCaptureMouse);
  SetAutoSize(true);
  const TSize size = TLabel::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
}

void TLabel::SetAlignment(TTextAlign v) {
  if (v == m_alignment) return;
  m_alignment = v;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
  if (v == m_layout) return;
  m_layout = v;
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (v == m_transparent) return;
  m_transparent = v;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  if (v == m_wordWrap) return;
  m_wordWrap = v;
  LookChanged();
}

void TLabel::LookChanged() {
  // The cached size has to go first, or AdjustSize could still use the measurement of the old
  // text.
  InvalidatePreferredSize();
  AdjustSize();
  Invalidate();
}

// m_wrapWidth remembers the width last measured, so a move or a change of height alone keeps the
// cached size.
void TLabel::BoundsChanged() {
  TGraphicControl::BoundsChanged();
  // A wrapping label's height depends on its width.
  if (m_wordWrap && Width() != m_wrapWidth) InvalidatePreferredSize();
}

void TLabel::TextChanged() {
  TGraphicControl::TextChanged();
  LookChanged();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  LookChanged();
}

TTextStyle TLabel::Style() const {
  TTextStyle s;
  s.Alignment = m_alignment;
  s.Layout = m_layout;
  s.WordBreak = m_wordWrap;
  s.Clipping = true;
  return s;
}

void TLabel::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) {
  (void)WithThemeSpace;
  const TKestoFontSettings font = Font().ToKestoFontSettings();
  // An empty caption is measured as one space, which keeps the label one line high.
  const std::string& text = Caption().empty() ? std::string(" ") : Caption();
  m_wrapWidth = Width();
  const TSize s = TextBlockSize(font, text, Style(), m_wordWrap ? Width() : 0);
  PreferredWidth = m_wordWrap ? Width() : s.cx;
  PreferredHeight = s.cy;
}

void TLabel::Paint() {
  TCanvas& c = Canvas();
  const TRect r = ClientRect();
  if (!m_transparent) {
    TColor fill = Color() == clDefault && Parent() ? Parent()->Color() : Color();
    // Reached with clDefault when the parent has no colour of its own either, or when there is no
    // parent.
    if (fill == clDefault) fill = clBtnFace;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(fill);
    c.FillRect(r);
  }
  c.Font().Assign(Font());
  if (!IsEnabled()) c.Font().SetColor(StockTheme().TextDisabled);
  c.Brush().SetStyle(bsClear);
  c.TextRect(r, r.Left, r.Top, Caption(), Style());
  TGraphicControl::Paint();
}

} // namespace kesto
