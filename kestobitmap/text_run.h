#pragma once
// One line of text shaped by HarfBuzz: glyph ids with advances and offsets in 1/64 pixel, and the byte
// offset of the UTF-8 cluster each glyph came from.
#include <cstdint>
#include <vector>

namespace kesto {

class TKestoFont;

struct TKestoShapedGlyph {
  uint32_t Glyph{0};
  int32_t Advance{0};             // 1/64 px
  int32_t XOffset{0}, YOffset{0}; // 1/64 px, y up as in fonts
  uint32_t Cluster{0};            // byte offset into the shaped text
  TKestoFont* Font{nullptr};      // the fallback face that draws it, null for the run's own font
};

// The coverage of a whole run for one glyph mode and start phase (quarter pixel), glyphs merged by
// saturating addition; placed relative to the whole-pixel pen start on the baseline.
struct TKestoRunMask {
  uint8_t Mode{0}, Phase{0};
  int Left{0}, Top{0}, Width{0}, Height{0};
  std::vector<uint8_t> Data;
};

struct TKestoShapedRun {
  std::vector<TKestoShapedGlyph> Glyphs;
  // Total advance in 1/64 px: Fine adds the exact advances, Hinted the advances rounded to whole pixels.
  int32_t Fine{0}, Hinted{0};
  int32_t Advance(bool hinted) const { return hinted ? Hinted : Fine; }
  // Whole pixels the run takes, rounded up.
  int Width(bool hinted) const { return (Advance(hinted) + 63) >> 6; }
  // Built on first draw; a caption drawn again is one mask composite.
  mutable std::vector<TKestoRunMask> Masks;
};

// Rounds a 1/64 px value to whole pixels (1/64 units), halves up.
inline int32_t RoundToPixel26(int32_t v) { return (v + 32) & ~63; }

} // namespace kesto
