#pragma once
// TKestoBitmap: a width x height block of non-premultiplied BGRA pixels, plus the font settings that
// text drawing on it uses. Drawing outside the bitmap is clipped. Operations beyond pixel storage live
// in their own headers (drawing, geometry, gradient, filters, text, ...) as free functions.
#include <cstdint>
#include <string>
#include <vector>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/pixel.h"

namespace kesto {

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t; // a set of TFontStyle bits

// Values in this order; code 2 is the fine anti-aliased renderer.
enum TKestoFontQuality : uint8_t {
  fqSystem, fqSystemClearType, fqFineAntialiasing, fqFineClearTypeRGB, fqFineClearTypeBGR
};

// What text drawing on a bitmap uses. Height is the full line height (ascent + descent) in pixels;
// Antialiasing off renders glyphs as hard-edged pixels whatever the quality.
struct TKestoFontSettings {
  std::string Name{"default"};   // "default" or empty: the default sans font
  int Height{16};                // full line height in pixels
  TFontStyles Style{0};
  TKestoFontQuality Quality{fqFineAntialiasing};
  bool Antialiasing{true};
  friend bool operator==(const TKestoFontSettings&, const TKestoFontSettings&) = default;
};

class TKestoBitmap {
public:
  TKestoBitmap() = default;
  TKestoBitmap(int width, int height);                    // fully transparent
  TKestoBitmap(int width, int height, TKestoPixel fill);
  TKestoBitmap(const TKestoBitmap&) = default;
  TKestoBitmap& operator=(const TKestoBitmap&) = default;
  TKestoBitmap(TKestoBitmap&&) noexcept;
  TKestoBitmap& operator=(TKestoBitmap&&) noexcept;
  virtual ~TKestoBitmap() = default;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }
  int PixelCount() const { return m_width * m_height; }
  TRect BoundsRect() const { return {0, 0, m_width, m_height}; }

  // Resizes and clears to fully transparent (content is not kept). Negative sizes count as 0.
  void SetSize(int width, int height);

  TKestoPixel* Data() { return m_pixels.data(); }
  const TKestoPixel* Data() const { return m_pixels.data(); }
  TKestoPixel* ScanLine(int y) { return m_pixels.data() + size_t(y) * size_t(m_width); }
  const TKestoPixel* ScanLine(int y) const { return m_pixels.data() + size_t(y) * size_t(m_width); }

  bool InBounds(int x, int y) const { return unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height); }
  TKestoPixel GetPixel(int x, int y) const { return InBounds(x, y) ? ScanLine(y)[x] : KestoTransparent; }
  void SetPixel(int x, int y, TKestoPixel c) { if (InBounds(x, y)) ScanLine(y)[x] = c; }
  void DrawPixel(int x, int y, TKestoPixel c, TDrawMode mode = dmDrawWithTransparency) {
    if (InBounds(x, y)) CombinePixel(ScanLine(y)[x], c, mode);
  }

  void Fill(TKestoPixel c);
  void FillTransparent() { Fill(KestoTransparent); }

  TKestoFontSettings& Font() { return m_font; }
  const TKestoFontSettings& Font() const { return m_font; }

private:
  int m_width{0}, m_height{0};
  std::vector<TKestoPixel> m_pixels;
  TKestoFontSettings m_font;
};

} // namespace kesto
