#pragma once
// The general blur's box cascade, written once and built twice: by blur.cpp for every processor and by
// blur_box_avx2.cpp for AVX2 (cpu_kernels_p.h chooses). Everything here has internal linkage and works on
// the caller's buffers, so the AVX2 build instantiates no library code of its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "kestobitmap/cpu_kernels_p.h"

namespace kesto {
namespace {

using TCascade = TBoxCascade;

// A cascade of up to three boxes is computed as integrators followed by differences (the
// "integrate, then comb" form): along a line the sums are integrated once per box, then each box of
// width k is the difference of the integral and itself k elements back. The cost does not depend on
// the widths, and every step but the integration runs element-wise, so it vectorises. The integrals
// overflow 32 bits freely: unsigned arithmetic wraps, and the differences come out exact as long as
// the true result fits, which the choice of input scale below guarantees.
//
// Values are premultiplied channels with four fractional bits (0..4080), so faint pixels keep their
// colour and transparent pixels lend none.
constexpr int kFrac = 16;
constexpr uint32_t kMaxValue = 255 * kFrac;
constexpr int kStrip = 16; // columns per vertical strip: a strip's buffers stay in L2

// One pixel's four channels as a vector; the compiler maps these onto SIMD registers.
typedef float TVec4f __attribute__((vector_size(16)));
typedef int32_t TVec4i __attribute__((vector_size(16)));
typedef TKestoVec4u TVec4u;

// Integrates a padded line `count` times in place; each element has L lanes.
template <int L>
[[gnu::always_inline]] inline void Integrate(uint32_t* b, int len, int count) {
  uint32_t a1[L]{}, a2[L]{}, a3[L]{};
  if (count == 3) {
    for (int i = 0; i < len; ++i, b += L)
      for (int l = 0; l < L; ++l) {
        a1[l] += b[l];
        a2[l] += a1[l];
        a3[l] += a2[l];
        b[l] = a3[l];
      }
  } else if (count == 2) {
    for (int i = 0; i < len; ++i, b += L)
      for (int l = 0; l < L; ++l) {
        a1[l] += b[l];
        a2[l] += a1[l];
        b[l] = a2[l];
      }
  } else {
    for (int i = 0; i < len; ++i, b += L)
      for (int l = 0; l < L; ++l) {
        a1[l] += b[l];
        b[l] = a1[l];
      }
  }
}

// out[i] = in[i] - in[i - k] over the line (in before the start counts as 0).
template <int L>
[[gnu::always_inline]] inline void Comb(const uint32_t* __restrict in, uint32_t* __restrict out, int len, int k) {
  const size_t head = size_t(std::min(k, len)) * L, all = size_t(len) * L, back = size_t(k) * L;
  std::memcpy(out, in, head * sizeof(uint32_t));
  for (size_t j = head; j < all; ++j) out[j] = in[j] - in[j - back];
}

// Blurs a padded line in a (len elements), using b as scratch; returns the buffer holding the result.
template <int L>
[[gnu::always_inline]] inline uint32_t* BlurLine(uint32_t* a, uint32_t* b, int len, const TCascade& c) {
  Integrate<L>(a, len, c.count);
  for (int i = 0; i < c.count; ++i) {
    Comb<L>(a, b, len, c.width[i]);
    std::swap(a, b);
  }
  return a;
}

inline uint32_t Premultiplied(uint8_t v, uint32_t a) { return (v * a * kFrac + 127) / 255; }

// One padded row of pixels through N boxes in a single sweep: the integrators live in registers,
// each difference reads its input k elements back from a history kept with a zero prefix.
template <int N>
[[gnu::always_inline]] inline void SweepRow(const TVec4u* in, int len, const TCascade& c, TVec4u* hist, int histStride,
                                            int pad, float norm, int skip, uint16_t* out) {
  TVec4u a1{}, a2{}, a3{};
  TVec4u* h0 = hist + pad;
  TVec4u* h1 = h0 + histStride;
  TVec4u* h2 = h1 + histStride;
  const int k0 = c.width[0], k1 = N > 1 ? c.width[1] : 0, k2 = N > 2 ? c.width[2] : 0;
  for (int i = 0; i < len; ++i) {
    a1 += in[i];
    TVec4u v = a1;
    if constexpr (N > 1) {
      a2 += a1;
      v = a2;
    }
    if constexpr (N > 2) {
      a3 += a2;
      v = a3;
    }
    h0[i] = v;
    v -= h0[i - k0];
    if constexpr (N > 1) {
      h1[i] = v;
      v -= h1[i - k1];
    }
    if constexpr (N > 2) {
      h2[i] = v;
      v -= h2[i - k2];
    }
    if (i >= skip) {
      const TVec4f f = __builtin_convertvector(__builtin_convertvector(v, TVec4i), TVec4f) * norm + 0.5f;
      const TVec4i q = __builtin_convertvector(f, TVec4i);
      uint16_t* o = out + size_t(i - skip) * 4;
      o[0] = uint16_t(q[0]);
      o[1] = uint16_t(q[1]);
      o[2] = uint16_t(q[2]);
      o[3] = uint16_t(q[3]);
    }
  }
}

// Horizontal pass: premultiplies each row, blurs it and stores it normalised (0..4080).
// The scratch the two passes need, in elements: a row line and its zeroed histories, a column line.
inline int BoxHistoryPad(const TCascade& c) { return std::max({c.width[0], c.width[1], c.width[2]}); }
inline size_t BoxRowLine(int w, const TCascade& c) { return size_t(w + 2 * c.reach); }
inline size_t BoxRowHistory(int w, const TCascade& c) {
  return (BoxRowLine(w, c) + size_t(BoxHistoryPad(c))) * 3 + size_t(BoxHistoryPad(c));
}
inline size_t BoxColumnLine(int h, const TCascade& c) { return size_t(h + 2 * c.reach) * kStrip * 4; }

// Horizontal pass: premultiplies each row, blurs it and stores it normalised (0..4080). `a` holds
// BoxRowLine elements, `hist` BoxRowHistory zeroed ones; the plane w * h * 4 values.
[[gnu::always_inline]] inline void BlurRows(const TKestoPixel* pixels, int w, int h, const TCascade& c, TVec4u* a,
                                            TVec4u* hist, uint16_t* plane) {
  const int R = c.reach, len = w + 2 * R;
  const int pad = BoxHistoryPad(c);
  const int histStride = pad + len; // zero prefixes stay zero
  const float norm = float(1 << c.shift) / float(c.product);
  const float scale = float(kFrac) / float(1 << c.shift) / 255.0f;
  for (int y = 0; y < h; ++y) {
    const TKestoPixel* s = pixels + size_t(y) * size_t(w);
    TVec4u* mid = a + R;
    for (int x = 0; x < w; ++x) {
      const float k = float(s[x].alpha) * scale;
      const TVec4f v = TVec4f{float(s[x].blue), float(s[x].green), float(s[x].red), 255.0f} * k + 0.5f;
      mid[x] = TVec4u(__builtin_convertvector(v, TVec4i));
    }
    for (int i = 0; i < R; ++i) { // the edge pixels repeat
      a[i] = mid[0];
      mid[w + i] = mid[w - 1];
    }
    uint16_t* o = plane + size_t(y) * size_t(w) * 4;
    switch (c.count) {
      case 1: SweepRow<1>(a, len, c, hist, histStride, pad, norm, 2 * R, o); break;
      case 2: SweepRow<2>(a, len, c, hist, histStride, pad, norm, 2 * R, o); break;
      default: SweepRow<3>(a, len, c, hist, histStride, pad, norm, 2 * R, o); break;
    }
  }
}

// round(255 * 2^16 / a): turns a premultiplied channel back into a byte with one multiply.
inline const std::array<uint32_t, kMaxValue + 1>& UnpremultiplyTable() {
  static const auto table = [] {
    std::array<uint32_t, kMaxValue + 1> t{};
    for (uint32_t a = 1; a <= kMaxValue; ++a) t[a] = uint32_t((255.0 * 65536.0) / a + 0.5);
    return t;
  }();
  return table;
}

// Four normalised premultiplied channels (0..4080) back to a pixel.
inline TKestoPixel Unpremultiplied(uint32_t b, uint32_t g, uint32_t r, uint32_t a, const uint32_t* rec) {
  a = std::min(a, kMaxValue);
  const uint32_t a8 = (a + kFrac / 2) / kFrac;
  if (a8 == 0) return KestoTransparent;
  auto ch = [&](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (std::min(v, a) * rec[a] + 32768) >> 16)); };
  return {ch(b), ch(g), ch(r), uint8_t(a8)};
}

// Vertical pass, strip by strip: gathers kStrip columns, blurs them down and writes the w x h pixels.
// `a` and `b` hold BoxColumnLine values each.
[[gnu::always_inline]] inline void BlurColumns(const uint16_t* plane, int w, int h, const TCascade& c, uint32_t* a,
                                               uint32_t* b, TKestoPixel* pixels) {
  constexpr int L = kStrip * 4;
  const int R = c.reach, len = h + 2 * R;
  const float norm = float(1 << c.shift) / float(c.product);
  for (int x0 = 0; x0 < w; x0 += kStrip) {
    const int cols = std::min(kStrip, w - x0);
    for (int i = 0; i < len; ++i) {
      const int y = std::clamp(i - R, 0, h - 1);
      const uint16_t* s = plane + (size_t(y) * size_t(w) + size_t(x0)) * 4;
      uint32_t* d = a + size_t(i) * L;
      int j = 0;
      for (; j < cols * 4; ++j) d[j] = uint32_t(s[j]) >> c.shift;
      for (; j < L; ++j) d[j] = 0;
    }
    const uint32_t* r = BlurLine<L>(a, b, len, c);
    // Colour = 255 * premultiplied / alpha; the normalisation cancels out of that ratio.
    const float alphaScale = norm / float(kFrac);
    for (int y = 0; y < h; ++y) {
      const uint32_t* v = r + size_t(y + 2 * R) * L;
      TKestoPixel* out = pixels + size_t(y) * size_t(w) + size_t(x0);
      for (int k = 0; k < cols; ++k, v += 4) {
        const TVec4i q{int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3])};
        const TVec4f f = __builtin_convertvector(q, TVec4f);
        const float a = f[3] * alphaScale;
        if (a < 0.5f) {
          out[k] = KestoTransparent;
          continue;
        }
        const float toByte = 255.0f / f[3];
        TVec4f m = f * TVec4f{toByte, toByte, toByte, alphaScale} + 0.5f;
        m = m < 255.0f ? m : 255.0f;
        const TVec4i b = __builtin_convertvector(m, TVec4i);
        out[k] = {uint8_t(b[0]), uint8_t(b[1]), uint8_t(b[2]), uint8_t(b[3])};
      }
    }
  }
}

} // namespace
} // namespace kesto
