#pragma once
// One line of text shaped by HarfBuzz: glyph ids with advances and offsets in 1/64 pixel, and the byte
// offset of the UTF-8 cluster each glyph came from.
#include <cstdint>
#include <vector>

namespace kesto {

struct TKestoShapedGlyph {
  uint32_t Glyph{0};
  int32_t Advance{0};          // 1/64 px
  int32_t XOffset{0}, YOffset{0};  // 1/64 px, y up as in fonts
  uint32_t Cluster{0};         // byte offset into the shaped text
};

struct TKestoShapedRun {
  std::vector<TKestoShapedGlyph> Glyphs;
  // Total advance in 1/64 px: Fine adds the exact advances, Hinted the advances rounded to whole pixels.
  int32_t Fine{0}, Hinted{0};
  int32_t Advance(bool hinted) const { return hinted ? Hinted : Fine; }
  // Whole pixels the run takes, rounded up.
  int Width(bool hinted) const { return (Advance(hinted) + 63) >> 6; }
};

// Rounds a 1/64 px value to whole pixels (1/64 units), halves up.
inline int32_t RoundToPixel26(int32_t v) { return (v + 32) & ~63; }

} // namespace kesto
