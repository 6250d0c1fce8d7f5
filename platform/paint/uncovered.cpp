/*
 * Cuts a rectangle into horizontal bands at the top and bottom edges of the holes, then walks each
 * band from left to right and emits the gaps. With r = (0,0,10,10) and one hole (2,3,5,6) the
 * bands are 0-3, 3-6 and 6-10, giving (0,0,10,3), (0,3,2,6), (5,3,10,6) and (0,6,10,10). A fully
 * covered r gives an empty list.
 */
#include "platform/paint/uncovered.h"

#include <algorithm>

namespace kesto {

std::vector<TRect> Uncovered(const TRect& r, const std::vector<TRect>& covered) {
  if (r.IsEmpty()) return {};
  std::vector<TRect> holes;
  for (const TRect& c : covered)
    if (TRect h = IntersectRect(c, r); !h.IsEmpty()) holes.push_back(h);
  if (holes.empty()) return {r};
  // Bands between the holes' top and bottom edges; in each, the gaps between the holes crossing it.
  std::vector<int> edges{r.Top, r.Bottom};
  for (const TRect& h : holes) {
    edges.push_back(h.Top);
    edges.push_back(h.Bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<TRect> out;
  std::vector<TRect> across;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    across.clear();
    // Every hole edge is a band edge, so a hole either spans a band completely or misses it.
    for (const TRect& h : holes)
      if (h.Top <= top && h.Bottom >= bottom) across.push_back(h);
    std::sort(across.begin(), across.end(), [](const TRect& a, const TRect& b) { return a.Left < b.Left; });
    int x = r.Left;
    for (const TRect& h : across) {
      if (h.Left > x) out.push_back(Rect(x, top, h.Left, bottom));
      // The maximum handles overlapping holes: after one ending at 8, a nested one ending at 5
      // must not pull x back.
      x = std::max(x, h.Right);
    }
    if (x < r.Right) out.push_back(Rect(x, top, r.Right, bottom));
  }
  return out;
}

} // namespace kesto
