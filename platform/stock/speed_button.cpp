/*
 * Draws a button without a window of its own, whose face follows from enabled state, pointer
 * tracking and the Down flag. Whatever affects the size, such as glyph, caption, font or spacing,
 * goes through one routine that measures again and repaints. Group behavior has no shared object:
 * the button set down walks the controls of its parent and releases those with the same group
 * index.
 */
#include "platform/stock/speed_button.h"

#include <algorithm>

#include "kestobitmap/text.h"
#include "platform/stock/stock_theme.h"
#include "platform/controls/win_control.h"

namespace kesto {

namespace {
// The values are the frame positions in the glyph picture from left to right, so their order must
// not change.
enum TGlyphFrame { gfUp, gfDisabled, gfPressed, gfDown };
constexpr int kMargin = 4;
} // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), m_glyph(std::make_unique<TBitmap>()) {
  SetControlStyle(ControlStyle() & ~csSetCaption);
  const TSize size = TSpeedButton::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
  // Edits made directly on the bitmap returned by Glyph() arrive here as well, so callers need not
  // tell the button.
  m_glyph->OnChange = [this](TObject*) { GlyphChanged(); };
}

// The handler captures this; detaching it keeps the bitmap from calling into a button that is
// being destroyed.
TSpeedButton::~TSpeedButton() { m_glyph->OnChange = nullptr; }

void TSpeedButton::GlyphChanged() {
  InvalidatePreferredSize();
  AdjustSize();
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int v) {
  // Zero is kept as zero, and FrameCount reads it as one frame, so the division in GlyphSize has a
  // valid divisor.
  v = std::clamp(v, 0, 4);
  if (v == m_numGlyphs) return;
  m_numGlyphs = v;
  GlyphChanged();
}

void TSpeedButton::SetFlat(bool v) {
  if (v == m_flat) return;
  m_flat = v;
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  if (v == m_spacing) return;
  m_spacing = v;
  GlyphChanged();
}

void TSpeedButton::SetGroupIndex(int v) {
  if (v == m_groupIndex) return;
  m_groupIndex = v;
  if (v == 0) SetDown(false);
}

// Group index 0 forces the button up. AllowAllUp is not looked at here but in Click, so code can
// release the last button of a group. Without a parent there are no siblings to release.
void TSpeedButton::SetDown(bool v) {
  // While loading, the group index may still follow (Loaded checks again).
  if (m_groupIndex == 0 && !HasState(csLoading)) v = false;
  if (v == m_down) return;
  m_down = v;
  Invalidate();
  AccessibleChanged(acState);
  if (!v || !Parent()) return;
  // One button of a group is down at a time.
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    if (other && other != this && other->m_groupIndex == m_groupIndex && other->m_down) {
      other->m_down = false;
      other->Invalidate();
    }
  }
}

void TSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  if (m_down && m_groupIndex == 0) {
    m_down = false;
    Invalidate();
  }
}

void TSpeedButton::Click() {
  // The toggle comes before the inherited Click, so code run from there sees the new Down state.
  // Clicking the button that is already down leaves it down unless AllowAllUp is set.
  if (m_groupIndex != 0) {
    if (!m_down) SetDown(true);
    else if (m_allowAllUp) SetDown(false);
  }
  TGraphicControl::Click();
}

int TSpeedButton::FrameCount() const { return std::max(1, m_numGlyphs); }

TSize TSpeedButton::GlyphSize() const {
  if (m_glyph->Empty()) return {0, 0};
  // The division drops a remainder: a picture 50 wide with 3 frames gives frames of 16, and the
  // last 2 columns are not drawn.
  return {m_glyph->Width() / FrameCount(), m_glyph->Height()};
}

// Builds a copy of one frame pixel by pixel. A frame the picture lacks is read from the up frame,
// and greyed if it is the disabled one.
TKestoBitmap TSpeedButton::GlyphFrame(int index) const {
  const TSize s = GlyphSize();
  const bool present = index < FrameCount();
  const int from = (present ? index : gfUp) * s.cx;
  const TKestoBitmap& src = m_glyph->AsKestoBitmap();
  TKestoBitmap out(s.cx, s.cy);
  for (int y = 0; y < s.cy; ++y)
    for (int x = 0; x < s.cx; ++x) {
      TKestoPixel p = src.GetPixel(from + x, y);
      if (index == gfDisabled && !present) {
        // Grey and faded, alpha kept.
        const uint8_t g = uint8_t((p.red * 77 + p.green * 151 + p.blue * 28) >> 8);
        // The weights add up to 256, hence the shift by 8. Pure red 255 gives g = 76 and a grey of
        // 166; results lie between 128 and 255, so the picture looks pale. Alpha 255 becomes 191.
        p.red = p.green = p.blue = uint8_t(128 + g / 2);
        p.alpha = uint8_t(p.alpha * 3 / 4);
      }
      out.SetPixel(x, y, p);
    }
  return out;
}

void TSpeedButton::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) {
  (void)WithThemeSpace;
  const TSize g = GlyphSize();
  int w = g.cx, h = g.cy;
  if (!Caption().empty()) {
    const TSize t = TextSize(Font().ToKestoFontSettings(), Caption());
    // Spacing counts only when both parts exist. A 16x16 glyph, a 30x13 caption and a spacing of 4
    // give 50x16, and 58x24 with the margins.
    w += t.cx + (g.cx > 0 ? m_spacing : 0);
    h = std::max(h, t.cy);
  }
  PreferredWidth = w + 2 * kMargin;
  PreferredHeight = h + 2 * kMargin;
}

void TSpeedButton::Paint() {
  const TStockTheme& t = StockTheme();
  TCanvas& c = Canvas();
  const bool enabled = IsEnabled();
  const bool pushed = m_press.Pushed() || m_down;
  const TRect r = ClientRect();
  // The order decides: pressed or down wins over hover, and both need an enabled button. A flat
  // button at rest gets no box, even when disabled.
  if (enabled && pushed) DrawStockBox(c, r, t.FacePressed, t.BorderHover, t.Radius);
  else if (enabled && m_press.Hovered()) DrawStockBox(c, r, t.FaceHover, t.BorderHover, t.Radius);
  else if (!m_flat)
    DrawStockBox(c, r, enabled ? t.Field : t.FieldDisabled, enabled ? t.Border : t.BorderDisabled, t.Radius);

  const TSize g = GlyphSize();
  TSize text{0, 0};
  c.Font().Assign(Font());
  if (!Caption().empty()) text = c.TextExtent(Caption());
  const int gap = g.cx > 0 && text.cx > 0 ? m_spacing : 0;
  const int total = g.cx + gap + text.cx;
  const int shift = pushed ? 1 : 0;
  int x = (r.Width() - total) / 2 + shift;
  if (g.cx > 0) {
    const int frame = !enabled ? gfDisabled : m_down ? gfDown : pushed ? gfPressed : gfUp;
    // The held-down frame needs four frames. With three the pressed frame stands in, with fewer
    // the up frame; a missing pressed frame is handled in GlyphFrame.
    const int pick = frame == gfDown && FrameCount() <= gfDown ? (FrameCount() > gfPressed ? gfPressed : gfUp) : frame;
    c.DrawKesto(x, (r.Height() - g.cy) / 2 + shift, GlyphFrame(pick), false);
    x += g.cx + gap;
  }
  if (text.cx > 0) {
    c.Font().SetColor(enabled ? Font().ResolvedColor(t.Text) : ColorToRGB(t.TextDisabled));
    c.Brush().SetStyle(bsClear);
    c.TextOut(x, (r.Height() - text.cy) / 2 + shift, Caption());
  }
  TGraphicControl::Paint();
}

void TSpeedButton::MouseEnter() {
  m_press.Enter();
  Invalidate();
  TGraphicControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  m_press.Leave();
  Invalidate();
  TGraphicControl::MouseLeave();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (m_press.Press(Button, IsEnabled())) Invalidate();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (m_press.Release(Button, ClientRect().Contains(X, Y), IsEnabled()).Ended) Invalidate();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSpeedButton::TextChanged() {
  TGraphicControl::TextChanged();
  GlyphChanged();
}

void TSpeedButton::FontChanged() {
  TGraphicControl::FontChanged();
  GlyphChanged();
}

void TSpeedButton::EnabledChanged() {
  TGraphicControl::EnabledChanged();
  Invalidate();
}

} // namespace kesto
