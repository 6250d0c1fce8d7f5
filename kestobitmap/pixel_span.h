#pragma once
// Row kernels behind lines, fills and image puts: a run of pixels combined with one colour or with a
// run of source pixels under a draw mode. The alpha-blended row has a vector version (SSE2, AVX2 when
// the processor has it) that gives exactly the bytes of BlendPixel.
#include <cstdint>

#include "kestobitmap/pixel.h"

namespace kesto {

// Exact floor(x / 255) for 0 <= x < 65535.
inline uint32_t KestoDiv255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// BlendPixel with the division-free shortcut for an opaque destination; the same bytes.
inline void BlendPixelFast(TKestoPixel& d, TKestoPixel s) {
  if (s.alpha == 0) return;
  if (s.alpha == 255 || d.alpha == 0) { d = s; return; }
  if (d.alpha == 255) {
    const uint32_t a = s.alpha, na = 255 - a;
    d.blue = uint8_t(KestoDiv255(s.blue * a + d.blue * na + 127));
    d.green = uint8_t(KestoDiv255(s.green * a + d.green * na + 127));
    d.red = uint8_t(KestoDiv255(s.red * a + d.red * na + 127));
    return;
  }
  BlendPixel(d, s);
}

// `count` pixels of d combined with colour c.
void CombineSpanSolid(TKestoPixel* d, int count, TKestoPixel c, TDrawMode mode);

// d[i] combined with s[i]; opacity scales each source alpha first (as WithCoverage does).
// d and s must not overlap unless they are the same pointer.
void CombineSpan(TKestoPixel* d, const TKestoPixel* s, int count, TDrawMode mode, uint8_t opacity = 255);

// The dmDrawWithTransparency case of CombineSpan, vectorised.
void BlendSpan(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity = 255);
// The version every processor runs (SSE2 on x86-64); BlendSpan takes it when AVX2 is missing.
void BlendSpanBaseline(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity = 255);
// The plain one-pixel-at-a-time version, kept as the reference the vector code is checked against.
void BlendSpanReference(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity = 255);

} // namespace kesto
