/*
 * Finds each row's longest opaque run, then grows a rectangle up and down from the middle row for
 * as long as neighbouring rows contain that row's run.
 */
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
      // Only a strictly longer run replaces the best, so of equal runs the leftmost stays.
      if (x - start > best.Right - best.Left) best = {start, x};
    }
    s.m_rows[size_t(y)] = best;
  }
  if (s.m_rows.empty()) return s;
  const int mid = b.Height() / 2;
  const TKestoOpaqueSpan m = s.m_rows[size_t(mid)];
  // Without an opaque run in the middle row the core stays empty, whatever the other rows hold.
  if (m.Left == m.Right) return s;
  auto holds = [&](int y) { return s.m_rows[size_t(y)].Left <= m.Left && s.m_rows[size_t(y)].Right >= m.Right; };
  int top = mid, bottom = mid + 1;
  while (top > 0 && holds(top - 1)) --top;
  while (bottom < b.Height() && holds(bottom)) ++bottom;
  s.m_core = Rect(m.Left, top, m.Right, bottom);
  return s;
}

} // namespace kesto
