#pragma once
// Placing a shaped run's cached glyphs and putting their coverage on a bitmap or into a mask.
#include <cstdint>
#include <string>
#include <string_view>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/font.h"
#include "kestobitmap/glyph_cache.h"
#include "kestobitmap/scanner.h"
#include "kestobitmap/text_run.h"

namespace kesto {

// Pen starts snap to quarter pixels, so a run has four placements per pixel.
inline int32_t SnapToQuarter26(int32_t v) { return (v + 8) & ~15; }

// Where the pen puts a glyph: its pixel column and, in the fine mode, its quarter-pixel phase. Moves
// the pen past the glyph.
struct TGlyphPlace {
  int x{0}, sub{0};
};
inline TGlyphPlace PlaceGlyph(int32_t& pen, const TKestoShapedGlyph& sg, bool hinted) {
  const int32_t gx = pen + sg.XOffset;
  TGlyphPlace at;
  if (hinted) {
    at.x = RoundToPixel26(gx) >> 6;
  } else {
    const int32_t q = (gx + 8) >> 4; // quarter pixels
    at.x = q >> 2;
    at.sub = q & 3;
  }
  pen += hinted ? RoundToPixel26(sg.Advance) : sg.Advance;
  return at;
}

// Calls f(glyph, left, top) for every glyph with ink; (left, top) is where its coverage's top-left pixel
// lands. x26 is the pen start in 1/64 px, baseline a pixel row. Hinted modes snap to whole pixels, the
// fine mode to quarter pixels.
template <class F>
void ForEachGlyph(TKestoFont& font, const TKestoShapedRun& run, int32_t x26, int baseline, TKestoGlyphMode mode,
                  F&& f) {
  const bool hinted = IsHintedMode(mode);
  int32_t pen = hinted ? RoundToPixel26(x26) : SnapToQuarter26(x26);
  for (const TKestoShapedGlyph& sg : run.Glyphs) {
    const TGlyphPlace at = PlaceGlyph(pen, sg, hinted);
    const TKestoGlyph& g = (sg.Font ? *sg.Font : font).Glyphs().Get(sg.Glyph, at.sub, mode);
    if (!g.Empty()) f(g, at.x + g.Left, baseline - ((sg.YOffset + 32) >> 6) + g.Top);
  }
}

// The text that TextOut and TextSize shape: tabs and line breaks become spaces, other control characters
// go. Returns `text` itself when it is clean, else a view of `scratch`.
std::string_view OneLineText(std::string_view text, std::string& scratch);

// Composites the run's glyphs under the paint, clipped to `clip` (and the bitmap).
void DrawGlyphRun(TKestoBitmap& dst, TKestoFont& font, const TKestoShapedRun& run, int32_t x26, int baseline,
                  TKestoGlyphMode mode, const TKestoPaint& paint, TDrawMode drawMode, const TRect& clip);

// CompositeMask with a faster path for a solid colour in source-over mode; same pixels.
void CompositeTextMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int w, int h, int stride,
                       const TKestoPaint& paint, TDrawMode mode);

// Fills rows [top, top + rows) from x over width pixels (underline, strike-out), clipped.
void DrawTextBar(TKestoBitmap& dst, int x, int top, int width, int rows, const TKestoPaint& paint, TDrawMode drawMode,
                 const TRect& clip);

// Adds the run's grey coverage into an 8-bit mask (saturating); (0, 0) of the run space is mask pixel (0, 0).
void AddRunToMask(TKestoFont& font, const TKestoShapedRun& run, int32_t x26, int baseline, TKestoGlyphMode mode,
                  uint8_t* mask, int width, int height, int stride);

} // namespace kesto
