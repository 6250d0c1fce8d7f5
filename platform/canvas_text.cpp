#include "platform/canvas_text.h"

#include <cmath>

namespace kesto::canvas_text {
namespace {

int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

} // namespace

// until kestobitmap/text.h lands: an estimate of half the line height per character, and no glyphs.
TSize Extent(std::string_view text, const TFont& font) {
  const int h = font.PixelHeight();
  return {int(std::lround(CodePoints(text) * h * 0.5)), h};
}

void Draw(TKestoBitmap&, const TRect&, int, int, std::string_view, const TFont&) {}

void DrawInRect(TKestoBitmap&, const TRect&, const TRect&, int, int, std::string_view, const TFont&,
                const TTextStyle&) {}

} // namespace kesto::canvas_text
