#pragma once
// TKestoTextEffect: one line of text turned once into coverage masks, then drawn as plain text, as a
// contour along the glyph edges or as a blurred shadow, wherever and in whatever paint the caller wants.
// All positions are the top-left corner of the text's box (its width by the line height), as TextOut.
// Masks reach beyond the box where glyphs overhang it; the contour mask is built per pen width on demand.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "kestobitmap/scanner.h"
#include "kestobitmap/text.h"

namespace kesto {

// An 8-bit coverage mask placed at Bounds, relative to the text box's top-left corner.
struct TKestoTextMask {
  TRect Bounds{};
  std::vector<uint8_t> Data; // Bounds.Width() bytes per row
  bool Empty() const { return Bounds.IsEmpty(); }
  uint8_t At(int x, int y) const {
    return Bounds.Contains(x, y) ? Data[size_t(y - Bounds.Top) * size_t(Bounds.Width()) + size_t(x - Bounds.Left)] : 0;
  }
};

class TKestoTextEffect {
public:
  // Font name, height and style (underline and strike-out included) come from `font`; so does the
  // anti-aliasing flag (off: hard-edged glyphs). Subpixel qualities are drawn with grey coverage here.
  TKestoTextEffect(std::string_view text, const TKestoFontSettings& font);

  const std::string& Text() const { return m_text; }
  int Width() const { return m_size.cx; }
  int Height() const { return m_size.cy; }
  TSize Size() const { return m_size; }

  void Draw(TKestoBitmap& dst, int x, int y, const TKestoPaint& paint) const;
  void Draw(TKestoBitmap& dst, int x, int y, TKestoPixel color) const { Draw(dst, x, y, TKestoPaint::Solid(color)); }

  // Contour of the glyphs, centred on their edges, `penWidth` pixels wide (at least a tenth of a pixel).
  void DrawOutline(TKestoBitmap& dst, int x, int y, const TKestoPaint& paint, float penWidth = 1.0f);
  void DrawOutline(TKestoBitmap& dst, int x, int y, TKestoPixel color, float penWidth = 1.0f) {
    DrawOutline(dst, x, y, TKestoPaint::Solid(color), penWidth);
  }

  // The glyph shapes blurred over `radius` pixels (FastRadialBlur): reaches up to radius pixels beyond the
  // glyphs on every side. radius <= 0 is a sharp copy of the text.
  void DrawShadow(TKestoBitmap& dst, int x, int y, int radius, const TKestoPaint& paint) const;
  void DrawShadow(TKestoBitmap& dst, int x, int y, int radius, TKestoPixel color) const {
    DrawShadow(dst, x, y, radius, TKestoPaint::Solid(color));
  }

  const TKestoTextMask& TextMask() const { return m_mask; }
  const TKestoTextMask& OutlineMask(float penWidth = 1.0f);

private:
  std::string m_text;
  TKestoFontSettings m_font;
  TSize m_size;
  TKestoTextMask m_mask;
  std::map<int, TKestoTextMask> m_outlines; // by pen width in 1/64 px
};

} // namespace kesto
