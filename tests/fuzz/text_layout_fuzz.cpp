// Text layout and wrapping: the first bytes choose the rectangle and the style, the rest is the text
// (any bytes, valid UTF-8 or not).
#include <cstdint>
#include <string_view>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int w = data[0] % 96 + 1, h = data[1] % 64 + 1;
  const uint8_t f = data[2], g = data[3];
  kesto::TTextStyle style;
  style.Alignment = kesto::TTextAlign(f % 3);
  style.Layout = kesto::TTextLayout((f / 3) % 3);
  style.WordBreak = f & 0x10;
  style.SingleLine = f & 0x20;
  style.ShowPrefix = f & 0x40;
  style.EndEllipsis = f & 0x80;
  style.Clipping = g & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
  kesto::TKestoBitmap b(w, h);
  b.Font().Height = 6 + g % 24;
  b.Font().Quality = kesto::TKestoFontQuality((g / 32) % 5);
  kesto::TextRect(b, kesto::TRect{0, 0, w, h}, 0, 0, text, style, kesto::TKestoPixel{0, 0, 0, 255});
  (void)kesto::TextLines(b.Font(), text, style, w);
  (void)kesto::TextSize(b, text);
  return 0;
}
