/*
 * Works out where the caption and the glyph go from plain numbers, without drawing or reading the
 * button itself. The horizontal alignment sets both X values, the vertical one then sets both Y
 * values independently, and the pressed shift comes last so that it moves the finished group as a
 * whole.
 */
#include "pack/KestoButtonLayout.h"

#include <cmath>

namespace kesto {

namespace {
// Under the default rounding mode halves go to the even neighbour: 30.5 gives 30 and 61.5 gives
// 62.
int Round(long double v) { return int(std::nearbyintl(v)); }
} // namespace

TKestoCaptionPlacement PlaceKestoCaption(const TKestoCaptionInput& in) {
  const int W = in.Width, H = in.Height, bw = in.BorderWidth, dx = in.DropDownWidth;
  const int cx = in.Caption.cx, cy = in.Caption.cy;
  const bool glyph = in.HasGlyph;
  const int gw = glyph ? in.GlyphWidth : 0, gh = glyph ? in.GlyphHeight : 0, gm = in.GlyphMargin;
  TKestoCaptionPlacement p;
  switch (in.Align) {
    case btaLeft:
      p.GlyphX = 5;
      p.TextX = glyph ? p.GlyphX + gw + gm : 5;
      break;
    case btaCenter:
      if (glyph) {
        // The two halves are rounded separately. With W 123, dx 0, gw 16, cx 40 and gm 5 this is
        // 62 - 30 = 32, and the text starts at 53; rounding the difference once would give 31.
        p.GlyphX = Round((W - dx) / 2.0L) - Round((gw + cx + gm) / 2.0L);
        p.TextX = p.GlyphX + gw + gm;
      } else {
        p.TextX = Round((W - dx) / 2.0L) - Round(cx / 2.0L);
      }
      break;
    case btaRight:
      p.GlyphX = W - 5 - dx - gw - gm - cx;
      // gm stays set even without a glyph, so the text alone is placed without going through
      // GlyphX.
      p.TextX = glyph ? p.GlyphX + gw + gm : W - 5 - dx - cx;
      break;
  }
  // With a glyph taller than the caption at the top or bottom, the caption's top edge lies at the
  // glyph's vertical middle; otherwise the glyph is centred on the caption.
  const bool tall = glyph && gh > cy;
  // Used only when the glyph is no taller than the caption, so it is not negative there: cy 20 and
  // gh 16 give 2.
  const int glyphOnText = Round(cy / 2.0L - gh / 2.0L);
  switch (in.VAlign) {
    case btvaTop:
      if (tall) {
        p.GlyphY = bw + 2;
        p.TextY = p.GlyphY + Round(gh / 2.0L);
      } else {
        p.TextY = bw + 2;
        p.GlyphY = p.TextY + glyphOnText;
      }
      break;
    case btvaCenter:
      p.GlyphY = Round(H / 2.0L) - Round(gh / 2.0L);
      p.TextY = Round(H / 2.0L) - Round(cy / 2.0L);
      break;
    case btvaBottom:
      if (tall) {
        p.GlyphY = H - bw - gh - 2;
        p.TextY = p.GlyphY + Round(gh / 2.0L);
      } else {
        p.TextY = H - bw - 2 - cy;
        p.GlyphY = p.TextY + glyphOnText;
      }
      break;
  }
  if (in.Pressed) { ++p.TextX, ++p.TextY, ++p.GlyphX, ++p.GlyphY; }
  return p;
}

} // namespace kesto
