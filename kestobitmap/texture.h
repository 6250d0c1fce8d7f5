#pragma once
// A bitmap as a fill source, repeated in both directions: pixel (x, y) takes the texture's
// ((x - originX) mod W, (y - originY) mod H). The texture is referenced, not copied, and must outlive
// the scanner; an empty texture yields fully transparent pixels.
#include "kestobitmap/bitmap.h"
#include "kestobitmap/scanner.h"

namespace kesto {

// v mod n in 0..n-1 also for negative v (n > 0): the tiling rule.
inline int WrapCoordinate(long long v, int n) {
  const long long m = v % n;
  return int(m < 0 ? m + n : m);
}

class TKestoTextureScanner : public TKestoCustomScanner {
public:
  explicit TKestoTextureScanner(const TKestoBitmap& texture, int originX = 0, int originY = 0)
      : m_texture(&texture), m_originX(originX), m_originY(originY) {}
  void ScanLine(int x, int y, int count, TKestoPixel* out) override;
  TKestoPixel ScanAt(int x, int y) override;

private:
  const TKestoBitmap* m_texture;
  int m_originX{0}, m_originY{0};
};

} // namespace kesto
