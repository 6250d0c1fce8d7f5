#pragma once
// Text on a bitmap: measuring, drawing a line with its top-left corner at (x, y), and laying out text in a
// rectangle (alignment, layout, word break, clipping, prefix and ellipsis). All text is UTF-8; invalid bytes
// show as the replacement character, tabs as spaces, other control characters are dropped.
// The bitmap overloads use the bitmap's own font settings (TKestoBitmap::Font()); the others take the font
// explicitly and an optional clip rectangle in bitmap pixels, so a canvas can draw through its clip.
// Glyphs come from the font's glyph cache and are composited under the paint by CompositeMask; subpixel
// qualities blend each colour channel with its own coverage where the destination is opaque.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "kestobitmap/scanner.h"

namespace kesto {

enum TTextAlign : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

struct TTextStyle {
  TTextAlign Alignment{taLeftJustify};
  TTextLayout Layout{tlTop};
  bool Clipping{true};     // nothing outside the rectangle
  bool WordBreak{false};   // wrap between words to the rectangle's width
  bool SingleLine{false};  // line breaks in the text do not start new lines
  bool ShowPrefix{false};  // "&x" underlines x, "&&" shows one ampersand
  bool EndEllipsis{false}; // a line too wide for the rectangle ends in an ellipsis
};

// Width (whole pixels, rounded up) and line height of one line of text; empty text is (0, line height).
TSize TextSize(const TKestoFontSettings& font, std::string_view text);
inline TSize TextSize(const TKestoBitmap& bmp, std::string_view text) { return TextSize(bmp.Font(), text); }

// One line of text; (x, y) is the top-left corner of its line box for left alignment, the top centre for
// taCenter and the top right for taRightJustify. Fractional x positions the glyphs to a quarter pixel in
// the fine qualities; y is rounded to whole pixels.
void TextOut(TKestoBitmap& dst, const TKestoFontSettings& font, float x, float y, std::string_view text,
             const TKestoPaint& paint, TTextAlign align = taLeftJustify, const TRect* clip = nullptr,
             TDrawMode mode = dmDrawWithTransparency);
inline void TextOut(TKestoBitmap& dst, float x, float y, std::string_view text, const TKestoPaint& paint,
                    TTextAlign align = taLeftJustify) {
  TextOut(dst, dst.Font(), x, y, text, paint, align);
}
inline void TextOut(TKestoBitmap& dst, float x, float y, std::string_view text, TKestoPixel color,
                    TTextAlign align = taLeftJustify) {
  TextOut(dst, dst.Font(), x, y, text, TKestoPaint::Solid(color), align);
}

// A caption with mnemonic ampersands as it is shown on one line: "&x" marks x, "&&" is one ampersand, a
// lone "&" at the end is dropped. Text without "&" comes back as TextOut would draw it.
struct TMnemonicText {
  std::string Text;
  int PrefixAt{-1}; // byte offset in Text of the marked character, or -1
  // The marked character as a key: a letter in upper case or a digit; 0 for none or anything else.
  char Key() const;
};
TMnemonicText ParseMnemonic(std::string_view caption);
// TextOut of the shown text with the marked character underlined (in the line's underline row and
// thickness, so it follows the font at every size).
void TextOutMnemonic(TKestoBitmap& dst, float x, float y, const TMnemonicText& text, TKestoPixel color);

// Text laid out in r. Left-aligned lines start at x and top-laid-out text at y; centred, right, centre and
// bottom placement is computed from r (halves to even). Word break wraps to r's width, breaking inside a
// word only when the word alone is wider. Lines are one line height apart.
void TextRect(TKestoBitmap& dst, const TKestoFontSettings& font, const TRect& r, int x, int y, std::string_view text,
              const TTextStyle& style, const TKestoPaint& paint, const TRect* clip = nullptr,
              TDrawMode mode = dmDrawWithTransparency);
inline void TextRect(TKestoBitmap& dst, const TRect& r, int x, int y, std::string_view text, const TTextStyle& style,
                     TKestoPixel color) {
  TextRect(dst, dst.Font(), r, x, y, text, style, TKestoPaint::Solid(color));
}

// The lines TextRect would draw for a rectangle `width` pixels wide (width <= 0: no wrapping or ellipsis).
struct TTextLine {
  std::string Text; // as shaped, ellipsis included
  int Width{0};     // pixels
  int PrefixAt{-1}; // byte offset in Text of the character to underline, or -1
};
std::vector<TTextLine> TextLines(const TKestoFontSettings& font, std::string_view text, const TTextStyle& style,
                                 int width);
// Size of that block: widest line by the number of lines times the line height (0 lines: (0, 0)).
TSize TextBlockSize(const TKestoFontSettings& font, std::string_view text, const TTextStyle& style, int width);

} // namespace kesto
