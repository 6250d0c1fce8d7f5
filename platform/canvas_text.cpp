/*
 * Measures and draws text for a canvas. The presence of kestobitmap/text.h at compile time picks
 * one of two versions of the same functions: one hands the work to that library, the other only
 * estimates sizes and draws nothing.
 */
#include "platform/canvas_text.h"

#include <cmath>

namespace kesto::canvas_text {

#if __has_include("kestobitmap/text.h")

TSize Extent(std::string_view text, const TFont& font) { return TextSize(font.ToKestoFontSettings(), text); }

void Draw(TKestoBitmap& target, const TRect& clip, int x, int y, std::string_view text, const TFont& font) {
  if (clip.IsEmpty()) return;
  TextOut(target, font.ToKestoFontSettings(), float(x), float(y), text,
          TKestoPaint::Solid(ColorToKestoPixel(font.ResolvedColor())), taLeftJustify, &clip);
}

void DrawInRect(TKestoBitmap& target, const TRect& clip, const TRect& box, int x, int y, std::string_view text,
                const TFont& font, const TTextStyle& style) {
  if (clip.IsEmpty()) return;
  TextRect(target, font.ToKestoFontSettings(), box, x, y, text, style,
           TKestoPaint::Solid(ColorToKestoPixel(font.ResolvedColor())), &clip);
}

#else

namespace {
// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: the two
// bytes C3 A9 count as one.
int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
} // namespace

// until kestobitmap/text.h lands: an estimate of half the line height per character, and no glyphs.
TSize Extent(std::string_view text, const TFont& font) {
  const int h = font.PixelHeight();
  // Five characters at height 15 give 5 * 15 * 0.5 = 37.5, rounded to 38. Empty text has width 0
  // but keeps the line height.
  return {int(std::lround(CodePoints(text) * h * 0.5)), h};
}
void Draw(TKestoBitmap&, const TRect&, int, int, std::string_view, const TFont&) {}
void DrawInRect(TKestoBitmap&, const TRect&, const TRect&, int, int, std::string_view, const TFont&,
                const TTextStyle&) {}

#endif

} // namespace kesto::canvas_text
