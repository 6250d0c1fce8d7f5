/*
 * Converts a TFont to the drawing library's settings and a solid paint afresh on each call, then
 * passes on text, position and clip, so no font state is kept here.
 */
#include "platform/paint/canvas_text.h"

namespace kesto::canvas_text {

TSize Extent(std::string_view text, const TFont& font) { return TextSize(font.ToKestoFontSettings(), text); }

void Draw(TKestoBitmap& target, const TRect& clip, int x, int y, std::string_view text, const TFont& font) {
  if (clip.IsEmpty()) return;
  // With no argument, ResolvedColor turns clDefault into clWindowText, black in the theme.
  TextOut(target, font.ToKestoFontSettings(), float(x), float(y), text,
          TKestoPaint::Solid(ColorToKestoPixel(font.ResolvedColor())), taLeftJustify, &clip);
}

void DrawInRect(TKestoBitmap& target, const TRect& clip, const TRect& box, int x, int y, std::string_view text,
                const TFont& font, const TTextStyle& style) {
  if (clip.IsEmpty()) return;
  TextRect(target, font.ToKestoFontSettings(), box, x, y, text, style,
           TKestoPaint::Solid(ColorToKestoPixel(font.ResolvedColor())), &clip);
}

} // namespace kesto::canvas_text
