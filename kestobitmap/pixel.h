#pragma once
// One 32-bit pixel, blue-green-red-alpha in memory, not premultiplied. Alpha 0 is transparent; where
// the library makes a pixel fully transparent it writes all zeros (KestoTransparent).
#include <cstdint>

namespace kesto {

struct TKestoPixel {
  uint8_t blue{0}, green{0}, red{0}, alpha{0};
  friend constexpr bool operator==(TKestoPixel, TKestoPixel) = default;
};
static_assert(sizeof(TKestoPixel) == 4);

constexpr TKestoPixel KestoRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {b, g, r, a}; }
inline constexpr TKestoPixel KestoTransparent{0, 0, 0, 0};
inline constexpr TKestoPixel KestoBlack{0, 0, 0, 255};
inline constexpr TKestoPixel KestoWhite{255, 255, 255, 255};

// How a source pixel is combined with the pixel under it.
enum TDrawMode : uint8_t {
  dmSet,                  // replace, alpha included
  dmSetExceptTransparent, // replace unless the source is fully transparent
  dmLinearBlend,          // mix every channel by the source alpha, ignoring the destination alpha
  dmDrawWithTransparency, // alpha compositing of source over destination
  dmXor                   // exclusive-or of the four bytes
};

// Exact floor(x / 255) for 0 <= x < 65535.
constexpr uint32_t KestoDiv255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One channel of a source with alpha a (0..255) over an opaque destination, rounded to nearest.
constexpr uint8_t KestoMixOverOpaque(uint32_t s, uint32_t d, uint32_t a) {
  return uint8_t(KestoDiv255(s * a + d * (255 - a) + 127));
}

// Source over destination, non-premultiplied: the scalar form of the blend, which the vector rows of
// pixel_span.h match byte for byte. With da' = da (255 - sa) and ra = sa 255 + da', each colour channel is
// round((s sa 255 + d da') / ra) and the alpha round(ra / 255); alpha 255 replaces, alpha 0 keeps.
inline void BlendPixel(TKestoPixel& d, TKestoPixel s) {
  if (s.alpha == 0) return;
  if (s.alpha == 255 || d.alpha == 0) {
    d = s;
    return;
  }
  const uint32_t sa = s.alpha;
  if (d.alpha == 255) {
    // ra = 255 * 255 here, so the division by ra becomes one by 255 and the alpha stays 255.
    d.blue = KestoMixOverOpaque(s.blue, d.blue, sa);
    d.green = KestoMixOverOpaque(s.green, d.green, sa);
    d.red = KestoMixOverOpaque(s.red, d.red, sa);
    return;
  }
  // One division shared by the three channels: q = ceil(2^40 / ra) makes (n * q) >> 40 equal n / ra for
  // every n < 2^24, which bounds the numerators here (n <= 255.5 ra).
  const uint32_t da = d.alpha * (255 - sa); // destination weight, scaled by 255
  const uint32_t ra = sa * 255 + da;        // result alpha, scaled by 255
  const uint32_t sw = sa * 255;
  const uint64_t q = ((uint64_t(1) << 40) + ra - 1) / ra;
  const uint32_t half = ra / 2;
  d.blue = uint8_t((uint64_t(s.blue * sw + d.blue * da + half) * q) >> 40);
  d.green = uint8_t((uint64_t(s.green * sw + d.green * da + half) * q) >> 40);
  d.red = uint8_t((uint64_t(s.red * sw + d.red * da + half) * q) >> 40);
  d.alpha = uint8_t(KestoDiv255(ra + 127));
}

inline void LinearBlendPixel(TKestoPixel& d, TKestoPixel s) {
  const int a = s.alpha;
  auto mix = [a](int dv, int sv) { return uint8_t(dv + ((sv - dv) * a + (sv >= dv ? 127 : -127)) / 255); };
  d = {mix(d.blue, s.blue), mix(d.green, s.green), mix(d.red, s.red), mix(d.alpha, 255)};
}

// Combines one source pixel with the pixel under it under a draw mode.
inline void CombinePixel(TKestoPixel& d, TKestoPixel s, TDrawMode mode) {
  switch (mode) {
    case dmSet: d = s; break;
    case dmSetExceptTransparent:
      if (s.alpha != 0) d = s;
      break;
    case dmLinearBlend: LinearBlendPixel(d, s); break;
    case dmDrawWithTransparency: BlendPixel(d, s); break;
    case dmXor:
      d = {uint8_t(d.blue ^ s.blue), uint8_t(d.green ^ s.green), uint8_t(d.red ^ s.red), uint8_t(d.alpha ^ s.alpha)};
      break;
  }
}

// The source with its alpha scaled by coverage (0..255), rounded to nearest; clear results are all zeros.
inline TKestoPixel WithCoverage(TKestoPixel s, uint8_t coverage) {
  if (coverage == 255) return s;
  s.alpha = uint8_t((s.alpha * coverage + 127) / 255);
  return s.alpha ? s : KestoTransparent;
}

} // namespace kesto
