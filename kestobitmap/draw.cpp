// Aliased lines, rectangles and rectangle fills: integer coordinates, clipped to the bitmap, every
// pixel through CombinePixel so the draw modes behave the same everywhere.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/line_walk.h"
#include "kestobitmap/pixel_span.h"
#include "kestobitmap/texture.h"
#include "kestobitmap/scanner.h"

namespace kesto {

void TKestoBitmap::SetHorizLine(int x1, int y, int x2, TKestoPixel c) { DrawHorizLine(x1, y, x2, c, dmSet); }

void TKestoBitmap::DrawHorizLine(int x1, int y, int x2, TKestoPixel c, TDrawMode mode) {
  if (x1 > x2) std::swap(x1, x2);
  if (y < 0 || y >= m_height || x2 < 0 || x1 >= m_width) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, m_width - 1);
  CombineSpanSolid(ScanLine(y) + x1, x2 - x1 + 1, c, mode);
}

void TKestoBitmap::SetVertLine(int x, int y1, int y2, TKestoPixel c) { DrawVertLine(x, y1, y2, c, dmSet); }

void TKestoBitmap::DrawVertLine(int x, int y1, int y2, TKestoPixel c, TDrawMode mode) {
  if (y1 > y2) std::swap(y1, y2);
  if (x < 0 || x >= m_width || y2 < 0 || y1 >= m_height) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, m_height - 1);
  for (int y = y1; y <= y2; ++y) CombinePixel(ScanLine(y)[x], c, mode);
}

namespace {
// Liang-Barsky clip of the segment to [lo, hi] on both axes; false when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi, double yhi) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const double ox1 = x1, oy1 = y1;
  x1 = ox1 + t0 * dx;
  y1 = oy1 + t0 * dy;
  x2 = ox1 + t1 * dx;
  y2 = oy1 + t1 * dy;
  return true;
}
} // namespace

void TKestoBitmap::DrawLine(int x1, int y1, int x2, int y2, TKestoPixel c, bool drawLastPixel, TDrawMode mode) {
  // A line far longer than the bitmap is first cut to a margin around it, so absurd coordinates
  // cost nothing; its pixels may then move by one.
  const long long steps = std::max(std::llabs((long long)x2 - x1), std::llabs((long long)y2 - y1));
  if (steps > 4LL * (m_width + m_height) + 64) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    const double margin = 2;
    if (!ClipSegment(ax, ay, bx, by, -margin, -margin, m_width + margin, m_height + margin)) return;
    const bool cutEnd = bx != x2 || by != y2;
    x1 = RoundHalfEven(ax);
    y1 = RoundHalfEven(ay);
    x2 = RoundHalfEven(bx);
    y2 = RoundHalfEven(by);
    if (cutEnd) drawLastPixel = true; // the true end lies outside anyway
  }
  WalkLine(x1, y1, x2, y2, drawLastPixel, [&](int x, int y) { DrawPixel(x, y, c, mode); });
}

namespace {
// Corners in either order, right and bottom exclusive.
TRect Normalized(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}
} // namespace

void TKestoBitmap::Rectangle(int x1, int y1, int x2, int y2, TKestoPixel border, TDrawMode mode) {
  const TRect r = Normalized(x1, y1, x2, y2);
  if (r.IsEmpty()) return;
  // Each pixel once, so blending and xor modes do not hit the corners twice.
  DrawHorizLine(r.Left, r.Top, r.Right - 1, border, mode);
  if (r.Bottom - 1 > r.Top) DrawHorizLine(r.Left, r.Bottom - 1, r.Right - 1, border, mode);
  if (r.Bottom - 2 >= r.Top + 1) {
    DrawVertLine(r.Left, r.Top + 1, r.Bottom - 2, border, mode);
    if (r.Right - 1 > r.Left) DrawVertLine(r.Right - 1, r.Top + 1, r.Bottom - 2, border, mode);
  }
}

void TKestoBitmap::Rectangle(int x1, int y1, int x2, int y2, TKestoPixel border, TKestoPixel fill, TDrawMode mode) {
  const TRect r = Normalized(x1, y1, x2, y2);
  Rectangle(r.Left, r.Top, r.Right, r.Bottom, border, mode);
  FillRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, fill, mode);
}

void TKestoBitmap::FillRect(int x1, int y1, int x2, int y2, TKestoPixel c, TDrawMode mode) {
  const TRect r = IntersectRect(Normalized(x1, y1, x2, y2), BoundsRect());
  if (r.IsEmpty()) return;
  // Whole rows lie end to end: one span.
  if (r.Width() == m_width && (long long)r.Width() * r.Height() <= INT_MAX)
    CombineSpanSolid(ScanLine(r.Top), r.Width() * r.Height(), c, mode);
  else
    for (int y = r.Top; y < r.Bottom; ++y) CombineSpanSolid(ScanLine(y) + r.Left, r.Width(), c, mode);
}

void TKestoBitmap::FillRect(const TRect& rect, const TKestoBitmap& texture, TDrawMode mode, int originX, int originY) {
  const TRect r = IntersectRect(Normalized(rect.Left, rect.Top, rect.Right, rect.Bottom), BoundsRect());
  if (r.IsEmpty() || texture.Empty()) return;
  const int tw = texture.Width(), th = texture.Height();
  // The texture may be this very bitmap; work from a snapshot then.
  TKestoBitmap copy;
  const TKestoBitmap& tex = &texture == this ? (copy = texture) : texture;
  for (int y = r.Top; y < r.Bottom; ++y) {
    const TKestoPixel* row = tex.ScanLine(WrapCoordinate((long long)y - originY, th));
    TKestoPixel* d = ScanLine(y) + r.Left;
    int tx = WrapCoordinate((long long)r.Left - originX, tw);
    for (int n = r.Width(); n > 0;) {
      const int run = std::min(n, tw - tx);
      CombineSpan(d, row + tx, run, mode);
      d += run;
      n -= run;
      tx = 0;
    }
  }
}

void TKestoBitmap::FillRect(const TRect& rect, TKestoCustomScanner& scanner, TDrawMode mode) {
  const TRect r = IntersectRect(Normalized(rect.Left, rect.Top, rect.Right, rect.Bottom), BoundsRect());
  if (r.IsEmpty()) return;
  std::vector<TKestoPixel> buf(size_t(r.Width()));
  for (int y = r.Top; y < r.Bottom; ++y) {
    scanner.ScanLine(r.Left, y, r.Width(), buf.data());
    CombineSpan(ScanLine(y) + r.Left, buf.data(), r.Width(), mode);
  }
}

} // namespace kesto
