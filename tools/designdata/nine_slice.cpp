/*
 * Cuts a state's frame out of a vertical strip and rebuilds it at another size from nine pieces,
 * each taken from the frame and drawn alone into its place. Corners keep their size while the
 * other pieces take up the difference.
 */
#include "tools/designdata/nine_slice.h"

#include <algorithm>

namespace kesto::designdata {

TKestoBitmap StripFrame(const TKestoBitmap& strip, int frames, int index) {
  // Whole-number division: rows left over at the bottom of the strip belong to no frame. The count
  // must not be zero.
  const int h = strip.Height() / frames;
  return strip.GetPart({0, index * h, strip.Width(), (index + 1) * h}, false);
}

namespace {
void DrawPiece(TKestoBitmap& dst, const TKestoBitmap& src, const TRect& from, const TRect& to, bool tile,
               TResampleMode mode) {
  // A border of 0 leaves its outer pieces empty, and they are skipped here.
  if (from.IsEmpty() || to.IsEmpty()) return;
  const TKestoBitmap piece = src.GetPart(from, false);
  if (tile) {
    TKestoBitmap tiled(to.Width(), to.Height());
    tiled.FillRect(tiled.BoundsRect(), piece);
    dst.PutImage(to.Left, to.Top, tiled);
  } else {
    dst.StretchPutImage(to, piece, dmDrawWithTransparency, 255, mode);
  }
}
} // namespace

TKestoBitmap NineSlice(const TKestoBitmap& frame, int w, int h, const TSliceOptions& o) {
  const int sw = frame.Width(), sh = frame.Height();
  // At most half the frame, so the cuts below never cross: a border of 12 on a frame 20 wide
  // becomes 10, leaving no centre column.
  const int bw = std::clamp(o.BorderWidth, 0, sw / 2), bh = std::clamp(o.BorderHeight, 0, sh / 2);
  // A target smaller than both borders is built at its minimum and shrunk, so corners never overlap.
  const int w2 = std::max(w, 2 * bw), h2 = std::max(h, 2 * bh);
  TKestoBitmap out(w2, h2);
  const int cols[] = {0, bw, sw - bw, sw}, rows[] = {0, bh, sh - bh, sh};
  // With a border of 12 and a width of 412 the target cuts are 0, 12, 400 and 412.
  const int dcols[] = {0, bw, w2 - bw, w2}, drows[] = {0, bh, h2 - bh, h2};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      DrawPiece(out, frame, {cols[i], rows[j], cols[i + 1], rows[j + 1]},
                {dcols[i], drows[j], dcols[i + 1], drows[j + 1]}, o.TileCenter && i == 1 && j == 1, o.Resample);
  if (w2 == w && h2 == h) return out;
  TKestoBitmap shrunk(w, h);
  shrunk.StretchPutImage(shrunk.BoundsRect(), out, dmDrawWithTransparency, 255, o.Resample);
  return shrunk;
}

} // namespace kesto::designdata
