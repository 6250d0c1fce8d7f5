// Paint of the label: background, then caption and shadow, in the order that global opacity asks for,
// greyed when disabled, then blended onto the parent. Everything is drawn again at every paint.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kestobitmap/blur.h"
#include "kestobitmap/text.h"
#include "pack/KestoLabel.h"

namespace kesto {

namespace {
constexpr TTextAlign kAlignments[] = {taLeftJustify, taCenter, taRightJustify}; // by TKestoTextAlign
constexpr TTextLayout kLayouts[] = {tlTop, tlCenter, tlBottom};                 // by TKestoTextVAlign
} // namespace

void TKestoLabel::Paint() {
  const int W = ClientWidth(), H = ClientHeight();
  const int h = int(std::nearbyint(m_look.BorderWidth / 2.0));
  const TRect body = Rect(h, h, W - (h + 1), H - (h + 1));
  m_main.SetSize(W, H);
  m_main.FillTransparent();
  DrawBackground(body);
  // By default only the background fades; caption and shadow keep their alpha.
  if (m_look.TextApplyGlobalOpacity) {
    DrawText(Font().Color(), Font().Style(), Font().Name());
    m_main.ApplyGlobalOpacity(m_look.GlobalOpacity);
  } else {
    m_main.ApplyGlobalOpacity(m_look.GlobalOpacity);
    DrawText(Font().Color(), Font().Style(), Font().Name());
  }
  if (!Enabled()) {
    // Only the drawn area: the transparent rest stays exactly as it is.
    const TRect drawn = m_main.GetImageBounds();
    if (!drawn.IsEmpty()) m_main.InplaceGrayscale(drawn);
  }
  Canvas().DrawKesto(0, 0, m_main, false);
}

// The button's body painter with no border (a transparent pen of the border's width), all four corners
// round and a white light line.
void TKestoLabel::DrawBackground(const TRect& r) {
  const TKestoBackground& b = *m_background;
  TKestoBodyLook look;
  look.Style = b.Style();
  look.Fill = ColorToPixelWithAlpha(ResolveDefaultColor(b.Color(), clBtnFace), b.ColorOpacity());
  look.Gradient1 = &b.Gradient1();
  look.Gradient2 = &b.Gradient2();
  look.Gradient1EndPercent = b.Gradient1EndPercent();
  look.LightWidth = b.LightWidth();
  look.Light = KestoRGBA(255, 255, 255, b.LightOpacity());
  DrawKestoBody(m_main, r, look,
                {m_look.RoundX, m_look.RoundY, m_look.BorderWidth, 0, {ClientWidth(), ClientHeight()}});
}

void TKestoLabel::DrawText(TColor Colour, TFontStyles FontStyle, const std::string& FontName) {
  if (Caption().empty()) return;
  const int W = ClientWidth(), H = ClientHeight();
  const int R = m_look.TextShadowRadius, OX = m_look.TextShadowOffsetX, OY = m_look.TextShadowOffsetY;
  // Room for the shadow's blur on every side whatever the offsets' signs.
  const int bw = std::max(0, W + 2 * R + std::abs(OX)), bh = std::max(0, H + 2 * R + std::abs(OY));
  ApplyCaptionFont(m_text, FontStyle, FontName);
  m_text.Font().Antialiasing = m_look.TextAntialiasing;

  TTextStyle style;
  style.Alignment = kAlignments[m_look.TextAlign];
  style.Layout = kLayouts[m_look.TextVAlign];
  style.Clipping = true;
  style.WordBreak = m_look.WordWrap;

  if (m_look.TextShadow) {
    m_shadow.SetSize(bw, bh);
    m_shadow.FillTransparent();
    m_shadow.Font() = m_text.Font();
    m_shadow.Font().Antialiasing = m_look.TextShadowAntialiasing;
    // The caption's own rectangle moved by the blur margin, so the shadow lands at the offsets for
    // every alignment, not only at the top left.
    TextRect(m_shadow, Rect(R, R, W + R, H + R), R, R, Caption(), style,
             ColorToPixelWithAlpha(m_look.TextShadowColor, m_look.TextShadowColorOpacity));
    m_main.PutImage(OX - R, OY - R, FastRadialBlur(m_shadow, R), dmDrawWithTransparency);
  }

  m_text.SetSize(W, H);
  m_text.FillTransparent();
  TextRect(m_text, Rect(0, 0, W, H), 0, 0, Caption(), style,
           ColorToPixelWithAlpha(ResolveDefaultColor(Colour, clWindowText), 255));
  m_main.PutImage(0, 0, m_text, dmDrawWithTransparency);
}

} // namespace kesto
