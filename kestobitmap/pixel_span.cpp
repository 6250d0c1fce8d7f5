#include "kestobitmap/pixel_span.h"

#include <algorithm>
#include <cstring>

namespace kesto {

void FillPixels(TKestoPixel* d, size_t count, TKestoPixel c) {
  if (count == 0) return; // an empty bitmap's pixels may be a null pointer, which memset must not get
  if (c.blue == c.green && c.blue == c.red && c.blue == c.alpha) {
    std::memset(static_cast<void*>(d), c.blue, count * sizeof(TKestoPixel));
    return;
  }
  uint32_t v;
  std::memcpy(&v, &c, 4);
#if defined(__x86_64__)
  // Long runs as memset does them: the string store, which the processor runs a cache line at a time.
  if (count >= 1024) {
    asm volatile("rep stosl" : "+D"(d), "+c"(count) : "a"(v) : "memory");
    return;
  }
#endif
  // The compiler's own vectors: SSE2 stores on x86-64, whatever the target has elsewhere.
  typedef uint32_t TQuad __attribute__((vector_size(16), may_alias));
  size_t i = 0;
  for (; i < count && reinterpret_cast<uintptr_t>(d + i) % 16; ++i) d[i] = c;
  const TQuad q = {v, v, v, v};
  for (; i + 16 <= count; i += 16) {
    TQuad* p = reinterpret_cast<TQuad*>(d + i);
    p[0] = q;
    p[1] = q;
    p[2] = q;
    p[3] = q;
  }
  for (; i + 4 <= count; i += 4) *reinterpret_cast<TQuad*>(d + i) = q;
  for (; i < count; ++i) d[i] = c;
}

void FillPixelsReference(TKestoPixel* d, size_t count, TKestoPixel c) {
  for (size_t i = 0; i < count; ++i) d[i] = c;
}

void CombineSpanSolid(TKestoPixel* d, int count, TKestoPixel c, TDrawMode mode) {
  if (count <= 0) return;
  switch (mode) {
    case dmSet: FillPixels(d, size_t(count), c); return;
    case dmSetExceptTransparent:
      if (c.alpha != 0) FillPixels(d, size_t(count), c);
      return;
    case dmDrawWithTransparency:
      if (c.alpha == 0) return;
      if (c.alpha == 255) {
        FillPixels(d, size_t(count), c);
        return;
      }
      if (count < 16) {
        for (int i = 0; i < count; ++i) BlendPixel(d[i], c);
        return;
      }
      {
        // Through the vector row blend, a stripe of the colour at a time.
        TKestoPixel stripe[64];
        std::fill_n(stripe, 64, c);
        for (int i = 0; i < count; i += 64) BlendSpan(d + i, stripe, std::min(64, count - i));
      }
      return;
    default:
      for (int i = 0; i < count; ++i) CombinePixel(d[i], c, mode);
      return;
  }
}

void CombineSpan(TKestoPixel* d, const TKestoPixel* s, int count, TDrawMode mode, uint8_t opacity) {
  if (count <= 0) return;
  if (mode == dmDrawWithTransparency) {
    BlendSpan(d, s, count, opacity);
    return;
  }
  if (opacity == 255) {
    if (mode == dmSet) {
      if (d != s) std::memcpy(d, s, size_t(count) * sizeof(TKestoPixel));
      return;
    }
    for (int i = 0; i < count; ++i) CombinePixel(d[i], s[i], mode);
    return;
  }
  for (int i = 0; i < count; ++i) CombinePixel(d[i], WithCoverage(s[i], opacity), mode);
}

} // namespace kesto
