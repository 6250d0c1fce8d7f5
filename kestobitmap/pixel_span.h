#pragma once
// Row kernels behind lines, fills and image puts: a run of pixels combined with one colour or with a
// run of source pixels under a draw mode. The alpha-blended row has a vector version (SSE2, AVX2 when
// the processor has it) that gives exactly the bytes of BlendPixel.
#include <cstddef>
#include <cstdint>

#include "kestobitmap/pixel.h"

namespace kesto {

// Sets `count` pixels to c at memset's speed (memset itself where c's four bytes are equal): a loop over
// the four-byte struct compiles to one 32-bit store per pixel.
void FillPixels(TKestoPixel* d, size_t count, TKestoPixel c);
// The same, one pixel at a time: the reference the fill is checked against.
void FillPixelsReference(TKestoPixel* d, size_t count, TKestoPixel c);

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

// Colour c blended over d[i] with its alpha scaled by coverage cov[i] (as WithCoverage does), vectorised
// by the same kernel as BlendSpan.
void BlendMaskSpan(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel c);

} // namespace kesto
