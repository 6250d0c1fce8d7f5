#pragma once
// The pixels of an aliased line in order: one Bresenham walk for every one-pixel line drawn, so the
// bitmap's lines and a canvas's dashed lines put their pixels in the same places.
#include <cstdlib>

namespace kesto {

// Calls visit(x, y) for each pixel from (x1, y1) to (x2, y2), the end pixel only when `withEnd`:
// max(|dx|, |dy|) pixels, one more with the end. The error terms are 64-bit, so no int overflows.
template <class Visit>
void WalkLine(int x1, int y1, int x2, int y2, bool withEnd, Visit&& visit) {
  const long long dx = std::llabs((long long)x2 - x1), dy = -std::llabs((long long)y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    const bool end = x == x2 && y == y2;
    if (end && !withEnd) break;
    visit(x, y);
    if (end) break;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

} // namespace kesto
