// Caption measure and the caption, shadow and glyph of the main part. The caption height always follows
// the normal body's font; a state's body only brings its font name, style and colour.
#include <cmath>
#include <cstdlib>

#include "kestobitmap/blur.h"
#include "kestobitmap/text.h"
#include "pack/KestoButton.h"
#include "pack/KestoButtonLayout.h"

namespace kesto {

void TCustomKestoButton::ApplyCaptionFont(TKestoBitmap& bmp, TFontStyles style, const std::string& name) {
  const TFont& normal = m_bodyNormal->Font();
  Canvas().Font().Assign(normal);
  TKestoFontSettings& f = bmp.Font();
  f.Style = style;
  if (m_textCanvas) {
    f.Height = normal.PixelHeight();
    f.Quality = fqSystemClearType;
  } else {
    f.Height = Canvas().TextHeight(Caption());
    f.Quality = fqFineAntialiasing;
  }
  f.Name = name;
}

TSize TCustomKestoButton::MeasureCaption() {
  TKestoBitmap* bmp = m_faces.Face(bstPrepareNormal);
  if (Caption().empty() || !bmp) return {0, 0};
  const std::string& name = m_bodyNormal->Font().Name();
  ApplyCaptionFont(*bmp, m_bodyNormal->Font().Style(), name.empty() ? std::string("default") : name);
  TSize s = TextSize(*bmp, ParseMnemonic(Caption()).Text);
  if (m_textShadow) {
    s.cx += 2 * m_textShadowRadius + 2 * std::abs(m_textShadowOffsetX);
    s.cy += 2 * m_textShadowRadius + 2 * std::abs(m_textShadowOffsetY);
  }
  return s;
}

void TCustomKestoButton::DrawCaption(TKestoBitmap& Bitmap, TColor Colour, TFontStyles FontStyle,
                                     const std::string& FontName) {
  ApplyCaptionFont(Bitmap, FontStyle, FontName);
  const TMnemonicText text = ParseMnemonic(Caption());
  const TSize c = TextSize(Bitmap, text.Text);
  const int W = Width(), H = Height();
  const bool glyph = !m_glyph->Empty();

  TKestoCaptionInput in;
  in.Width = W;
  in.Height = H;
  in.BorderWidth = m_borderWidth;
  in.DropDownWidth = m_style == bbtDropDown ? m_dropDownWidth : 0;
  in.Caption = c;
  in.HasGlyph = glyph;
  in.GlyphWidth = m_glyph->Width();
  in.GlyphHeight = m_glyph->Height();
  in.GlyphMargin = m_glyphMargin;
  in.Align = m_textAlign;
  in.VAlign = m_textVAlign;
  // Pressed look: baked into the bitmap being rebuilt while the pointer holds the main part down.
  in.Pressed = m_pointerState == bpsClicked && m_activePart == bapMain && !m_staticButton;
  const TKestoCaptionPlacement at = PlaceKestoCaption(in);
  const int tx = at.TextX, ty = at.TextY, gx = at.GlyphX, gy = at.GlyphY;

  if (m_textShadow && !Caption().empty()) {
    const int R = m_textShadowRadius;
    TKestoBitmap shadow(c.cx + 2 * R, c.cy + 2 * R);
    shadow.Font() = Bitmap.Font();
    shadow.Font().Antialiasing = true;
    TextOutMnemonic(shadow, float(R), float(R), text, ColorToPixelWithAlpha(m_textShadowColor, m_textShadowColorOpacity));
    const TKestoBitmap blurred = FastRadialBlur(shadow, R);
    Bitmap.PutImage(tx + m_textShadowOffsetX - R, ty + m_textShadowOffsetY - R, blurred, dmDrawWithTransparency);
  }

  if (glyph) {
    const TKestoBitmap& g = m_glyph->AsKestoBitmap();
    // A glyph alone is centred on the whole client width, drop-down part included.
    Bitmap.PutImage(Caption().empty() ? (W - g.Width()) / 2 : gx, gy, g, dmDrawWithTransparency);
  }

  if (!Caption().empty())
    TextOutMnemonic(Bitmap, float(tx), float(ty), text, ColorToPixelWithAlpha(ResolveDefaultColor(Colour, clWindowText), 255));
}

} // namespace kesto
