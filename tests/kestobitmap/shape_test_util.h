#pragma once
// Small helpers for the shape tests: alpha sums and sample pictures to look at.
#include <string>

#include "kestobitmap/bitmap.h"

namespace kesto::test {

inline double AlphaSum(const TKestoBitmap& b) {
  double s = 0;
  for (int i = 0; i < b.PixelCount(); ++i) s += b.Data()[i].alpha / 255.0;
  return s;
}

// Writes a sample picture under the test output folder, enlarged `zoom` times (nearest) for the eye.
inline void WriteSample(const TKestoBitmap& b, const std::string& name, int zoom = 1) {
  TKestoBitmap big(b.Width() * zoom, b.Height() * zoom);
  for (int y = 0; y < big.Height(); ++y)
    for (int x = 0; x < big.Width(); ++x) big.SetPixel(x, y, b.GetPixel(x / zoom, y / zoom));
  big.SaveToFile(std::string(KESTO_TEST_OUT) + "/" + name);
}

} // namespace kesto::test
