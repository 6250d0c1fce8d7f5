#pragma once
// A fill source: something that yields a colour for every pixel (gradients, textures).
// Geometry fills take a TKestoPaint, which is either a plain colour or a scanner.
#include "kestobitmap/pixel.h"

namespace kesto {

class TKestoCustomScanner {
public:
  virtual ~TKestoCustomScanner() = default;
  // Colours of `count` pixels starting at (x, y) going right; x, y are pixel indices.
  virtual void ScanLine(int x, int y, int count, TKestoPixel* out) = 0;
  // Colour at a single pixel.
  virtual TKestoPixel ScanAt(int x, int y) {
    TKestoPixel p;
    ScanLine(x, y, 1, &p);
    return p;
  }
};

struct TKestoPaint {
  TKestoPixel Color{};
  TKestoCustomScanner* Scanner{nullptr}; // not owned; when set, Color is ignored
  static TKestoPaint Solid(TKestoPixel c) { return {c, nullptr}; }
  static TKestoPaint Of(TKestoCustomScanner& s) { return {{}, &s}; }
};

} // namespace kesto
