/*
 * Builds both gamma tables together in one static object, on the first request for either, and
 * hands out pointers into it.
 */
#include "kestobitmap/gamma.h"

#include <cmath>

namespace kesto {
namespace {

// The standard sRGB transfer curve (linear toe, 2.4 power above it).
double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double FromLinear(double l) { return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055; }

struct TGammaTables {
  uint16_t expand[256];
  uint8_t compress[65536];
  TGammaTables() {
    for (int i = 0; i < 256; ++i) expand[i] = uint16_t(std::lround(ToLinear(i / 255.0) * 65535.0));
    for (int i = 0; i < 65536; ++i) {
      // Undoes the expansion: expand[1] is 20 (65535 / 255 / 12.92 = 19.9), and entry 20 comes to
      // 1.005, which rounds back to 1.
      long v = std::lround(FromLinear(i / 65535.0) * 255.0);
      compress[i] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
    }
  }
};

const TGammaTables& Tables() {
  static const TGammaTables t;
  return t;
}

} // namespace

const uint16_t* GammaExpandTable() { return Tables().expand; }
const uint8_t* GammaCompressTable() { return Tables().compress; }

} // namespace kesto
