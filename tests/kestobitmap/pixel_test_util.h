#pragma once
// Small helpers shared by the pixel tests: readable pixel output and ASCII pictures of a bitmap.
#include <ostream>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto {

inline void PrintTo(const TKestoPixel& p, std::ostream* os) {
  *os << "rgba(" << int(p.red) << "," << int(p.green) << "," << int(p.blue) << "," << int(p.alpha) << ")";
}

// Same size and every pixel equal.
inline bool SamePixels(const TKestoBitmap& a, const TKestoBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

// One string per row: '#' where the pixel is not fully transparent, '.' elsewhere.
inline std::vector<std::string> Picture(const TKestoBitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string r;
    for (int x = 0; x < b.Width(); ++x) r += b.GetPixel(x, y).alpha ? '#' : '.';
    rows.push_back(r);
  }
  return rows;
}

} // namespace kesto
