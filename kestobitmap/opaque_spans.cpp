#include "kestobitmap/opaque_spans.h"

namespace kesto {

TKestoOpaqueSpans TKestoOpaqueSpans::Of(const TKestoBitmap& b) {
  TKestoOpaqueSpans s;
  s.m_width = b.Width();
  s.m_rows.resize(size_t(b.Height()));
  for (int y = 0; y < b.Height(); ++y) {
    const TKestoPixel* row = b.ScanLine(y);
    TKestoOpaqueSpan best;
    for (int x = 0; x < b.Width();) {
      if (row[x].alpha != 255) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < b.Width() && row[x].alpha == 255) ++x;
      if (x - start > best.Right - best.Left) best = {start, x};
    }
    s.m_rows[size_t(y)] = best;
  }
  return s;
}

} // namespace kesto
