#pragma once
// A plain nine-slice of one frame for previews: the corners are copied, the edges and the centre
// stretched (or the centre tiled) to fill a w × h picture, as image buttons rebuild their frames.
#include "kestobitmap/bitmap.h"
#include "kestobitmap/resample.h"

namespace kesto::designdata {

struct TSliceOptions {
  int BorderWidth{0}, BorderHeight{0};
  bool TileCenter{false};
  TResampleMode Resample{rmSimpleStretch};
};

// Frame `index` of a vertical strip of `frames` equal frames.
TKestoBitmap StripFrame(const TKestoBitmap& strip, int frames, int index);
TKestoBitmap NineSlice(const TKestoBitmap& frame, int w, int h, const TSliceOptions& options);

} // namespace kesto::designdata
