/*
 * Converts byte pixels to 16-bit linear channels and back, and reads or sets lightness as a
 * weighted sum of those channels. The pixel overloads expand first and call the linear version, so
 * the weights apply to linear light.
 */
#include "kestobitmap/lightness.h"

#include <algorithm>
#include <cmath>

#include "kestobitmap/gamma.h"

namespace kesto {

namespace {

double Luma(double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; }

uint16_t ToLevel(double v) { return uint16_t(std::clamp(std::nearbyint(v), 0.0, 65535.0)); }

} // namespace

TExpandedPixel GammaExpansion(TKestoPixel c) {
  return {GammaExpand(c.red), GammaExpand(c.green), GammaExpand(c.blue), uint16_t(c.alpha * 257)};
}

TKestoPixel GammaCompression(const TExpandedPixel& e) {
  // Rounds to the nearest multiple of 257, which undoes the expansion exactly; an alpha below 129
  // becomes 0 and drops the colour.
  const auto a = uint8_t((e.alpha + 128) / 257);
  if (a == 0) return KestoTransparent;
  return KestoRGBA(GammaCompress(e.red), GammaCompress(e.green), GammaCompress(e.blue), a);
}

uint16_t GetLightness(const TExpandedPixel& e) { return ToLevel(Luma(e.red, e.green, e.blue)); }
uint16_t GetLightness(TKestoPixel c) { return GetLightness(GammaExpansion(c)); }

// Pure red (65535, 0, 0) has a luma of about 19595. For a target of 32768, k stays 1 because red
// is already full, and m is about 0.287, which lifts green and blue to about 18792.
TExpandedPixel SetLightness(const TExpandedPixel& e, uint16_t lightness) {
  const double target = lightness;
  double r = e.red, g = e.green, b = e.blue;
  const double y = Luma(r, g, b);
  if (y <= 0) return {lightness, lightness, lightness, e.alpha}; // black has no hue: a grey
  // Scale as far as the brightest channel allows...
  const double k = std::min(target / y, 65535.0 / std::max({r, g, b}));
  r *= k;
  g *= k;
  b *= k;
  // ...then the rest of the way by mixing with white.
  const double ys = y * k;
  if (target > ys && ys < 65535) {
    const double m = (target - ys) / (65535 - ys);
    r += (65535 - r) * m;
    g += (65535 - g) * m;
    b += (65535 - b) * m;
  }
  return {ToLevel(r), ToLevel(g), ToLevel(b), e.alpha};
}

TKestoPixel SetLightness(TKestoPixel c, uint16_t lightness) {
  TKestoPixel out = GammaCompression(SetLightness(GammaExpansion(c), lightness));
  if (c.alpha == 0) return KestoTransparent;
  out.alpha = c.alpha;
  return out;
}

} // namespace kesto
