#pragma once
// One 32-bit pixel, blue-green-red-alpha in memory, not premultiplied.
// Alpha 0 is transparent; a fully transparent pixel is stored as all zeros.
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

// Source over destination, non-premultiplied. Exact at the ends: alpha 255 replaces, alpha 0 keeps.
inline void BlendPixel(TKestoPixel& d, TKestoPixel s) {
  if (s.alpha == 0) return;
  if (s.alpha == 255 || d.alpha == 0) { d = s; return; }
  const uint32_t sa = s.alpha;
  const uint32_t da = d.alpha * (255 - sa);            // destination weight, scaled by 255
  const uint32_t ra = sa * 255 + da;                    // result alpha, scaled by 255
  const uint32_t sw = sa * 255;
  d.blue = uint8_t((s.blue * sw + d.blue * da + ra / 2) / ra);
  d.green = uint8_t((s.green * sw + d.green * da + ra / 2) / ra);
  d.red = uint8_t((s.red * sw + d.red * da + ra / 2) / ra);
  d.alpha = uint8_t((ra + 127) / 255);
}

inline void LinearBlendPixel(TKestoPixel& d, TKestoPixel s) {
  const int a = s.alpha;
  auto mix = [a](int dv, int sv) { return uint8_t(dv + ((sv - dv) * a + (sv >= dv ? 127 : -127)) / 255); };
  d = {mix(d.blue, s.blue), mix(d.green, s.green), mix(d.red, s.red), mix(d.alpha, 255)};
}

// Applies one draw mode; coverage (0..255) scales the source alpha first.
inline void CombinePixel(TKestoPixel& d, TKestoPixel s, TDrawMode mode) {
  switch (mode) {
    case dmSet: d = s; break;
    case dmSetExceptTransparent: if (s.alpha != 0) d = s; break;
    case dmLinearBlend: LinearBlendPixel(d, s); break;
    case dmDrawWithTransparency: BlendPixel(d, s); break;
    case dmXor:
      d = {uint8_t(d.blue ^ s.blue), uint8_t(d.green ^ s.green), uint8_t(d.red ^ s.red), uint8_t(d.alpha ^ s.alpha)};
      break;
  }
}

inline TKestoPixel WithCoverage(TKestoPixel s, uint8_t coverage) {
  if (coverage == 255) return s;
  s.alpha = uint8_t((s.alpha * coverage + 127) / 255);
  return s.alpha ? s : KestoTransparent;
}

} // namespace kesto
