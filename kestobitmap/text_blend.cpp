// The hot path of caption drawing: a solid colour through an 8-bit mask, every row inside the bitmap.
// Each row goes through the vector blend of a colour under coverage; the bytes are CompositeMask's (the
// tests compare the two), every other case goes there.
#include "kestobitmap/composite.h"
#include "kestobitmap/pixel_span.h"
#include "kestobitmap/text_raster_p.h"

namespace kesto {

void CompositeTextMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int w, int h, int stride,
                       const TKestoPaint& paint, TDrawMode mode) {
  const bool fast = !paint.Scanner && mode == dmDrawWithTransparency && x >= 0 && y >= 0 && x + w <= dst.Width() &&
                    y + h <= dst.Height();
  if (!fast) {
    CompositeMask(dst, x, y, mask, w, h, stride, paint, mode);
    return;
  }
  if (paint.Color.alpha == 0) return;
  for (int row = 0; row < h; ++row)
    BlendMaskSpan(dst.ScanLine(y + row) + x, mask + size_t(row) * size_t(stride), w, paint.Color);
}

} // namespace kesto
