#pragma once
// Rendered glyph coverage, cached per sized font by (glyph, quarter-pixel offset, glyph mode), so that a
// caption drawn again costs only look-ups and compositing. The cache drops everything once it grows past
// its byte budget; a glyph reference is valid until the next Get on the same cache.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kestobitmap/font.h"

namespace kesto {

// Pixel offsets are relative to the pen position (whole pixel) on the baseline; Top is negative above it.
struct TKestoGlyph {
  int Left{0}, Top{0}, Width{0}, Height{0};
  int Channels{1};           // 1 grey coverage, 3 subpixel coverages in red, green, blue order
  std::vector<uint8_t> Data; // Height rows of Width * Channels bytes
  bool Empty() const { return Width <= 0 || Height <= 0; }
  const uint8_t* Row(int y) const { return Data.data() + size_t(y) * size_t(Width * Channels); }
};

class TKestoGlyphCache {
public:
  static constexpr int SubpixelSteps = 4; // horizontal positions per pixel in gmGrey
  static constexpr size_t ByteBudget = 8u << 20;

  explicit TKestoGlyphCache(TKestoFont::TImpl& font) : m_font(font) {}
  // subpixel is 0..SubpixelSteps-1 (quarters of a pixel to the right); ignored by the hinted modes.
  const TKestoGlyph& Get(uint32_t glyph, int subpixel, TKestoGlyphMode mode);
  size_t Count() const { return m_glyphs.size(); }
  size_t Bytes() const { return m_bytes; }
  void Clear();

private:
  TKestoGlyph Render(uint32_t glyph, int subpixel, TKestoGlyphMode mode);
  TKestoFont::TImpl& m_font;
  std::unordered_map<uint64_t, TKestoGlyph> m_glyphs;
  size_t m_bytes{0};
};

} // namespace kesto
