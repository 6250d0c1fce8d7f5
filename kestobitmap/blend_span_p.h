#pragma once
// The vector kernel of BlendSpan, written once over a traits struct (Sse2 or Avx2) that the including
// file defines. Included after the target options of that file are set, so it is compiled for them;
// everything here has internal linkage. The file including it has included pixel_span.h.

namespace kesto {
namespace {

inline void BlendTail(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  for (int i = 0; i < count; ++i) BlendPixelFast(d[i], opacity == 255 ? s[i] : WithCoverage(s[i], opacity));
}

// The constants of the kernel, made once per row rather than inside the loop.
template <class T>
struct TBlendConsts {
  using V = typename T::V;
  V alphaMask = T::Set32(0xFF000000u), low = T::Set32(0x00FF00FFu), zero = T::Zero();
  V c127 = T::Set16(127), c255 = T::Set16(255), recip = T::Set16(32897), opacity;
  explicit TBlendConsts(uint8_t o) : opacity(T::Set16(o)) {}
};

// floor((x + 127) / 255) for x <= 65025, the rounding of BlendPixel: (y * 32897) >> 23 is exact for
// every 16-bit y.
template <class T>
inline typename T::V Div255Round(typename T::V x, const TBlendConsts<T>& k) {
  return T::Shr16(T::MulHi16(T::Add16(x, k.c127), k.recip), 7);
}

// Two 16-bit products per channel without any unpacking: blue and red sit in the low bytes of the
// 16-bit lanes, green and alpha in the high bytes, so a mask and a shift split them.
template <class T>
inline typename T::V MixOverOpaque(typename T::V s, typename T::V d, bool scaled, const TBlendConsts<T>& k) {
  using V = typename T::V;
  if constexpr (requires { T::MixBytes(s, d); }) {
    if (!scaled) return T::MixBytes(s, d);
  }
  V a = T::AlphaBoth(s);
  if (scaled) a = Div255Round<T>(T::Mul16(a, k.opacity), k);
  const V na = T::Sub16(k.c255, a);
  const V br = Div255Round<T>(T::Add16(T::Mul16(T::And(s, k.low), a), T::Mul16(T::And(d, k.low), na)), k);
  const V ga = Div255Round<T>(T::Add16(T::Mul16(T::Shr16(s, 8), a), T::Mul16(T::Shr16(d, 8), na)), k);
  return T::Or(T::Or(br, T::Shl16(ga, 8)), k.alphaMask);
}

template <class T, bool Scaled>
inline void BlendSpanLoop(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  using V = typename T::V;
  const TBlendConsts<T> k(opacity);
  int i = 0;
  while (i + T::N <= count) {
    // Over an opaque destination (a face put onto a window), four groups per test: opaque sources
    // are copied whole, clear ones skipped, anything else mixed, which is exact there for clear and
    // opaque pixels too.
    if (i + 4 * T::N <= count) {
      const V d0 = T::Load(d + i), d1 = T::Load(d + i + T::N), d2 = T::Load(d + i + 2 * T::N),
              d3 = T::Load(d + i + 3 * T::N);
      if (T::AllSet(T::And(T::And(d0, d1), T::And(d2, d3)), k.alphaMask)) {
        const V s0 = T::Load(s + i), s1 = T::Load(s + i + T::N), s2 = T::Load(s + i + 2 * T::N),
                s3 = T::Load(s + i + 3 * T::N);
        if (!Scaled && T::AllSet(T::And(T::And(s0, s1), T::And(s2, s3)), k.alphaMask)) {
          T::Store(d + i, s0);
          T::Store(d + i + T::N, s1);
          T::Store(d + i + 2 * T::N, s2);
          T::Store(d + i + 3 * T::N, s3);
        } else if (!T::NoneSet(T::Or(T::Or(s0, s1), T::Or(s2, s3)), k.alphaMask)) {
          T::Store(d + i, MixOverOpaque<T>(s0, d0, Scaled, k));
          T::Store(d + i + T::N, MixOverOpaque<T>(s1, d1, Scaled, k));
          T::Store(d + i + 2 * T::N, MixOverOpaque<T>(s2, d2, Scaled, k));
          T::Store(d + i + 3 * T::N, MixOverOpaque<T>(s3, d3, Scaled, k));
        }
        i += 4 * T::N;
        continue;
      }
    }
    const V sv = T::Load(s + i);
    const V dv = T::Load(d + i);
    i += T::N;
    TKestoPixel* dp = d + i - T::N;
    if (T::AllSet(dv, k.alphaMask)) {
      T::Store(dp, MixOverOpaque<T>(sv, dv, Scaled, k));
      continue;
    }
    if (T::NoneSet(sv, k.alphaMask)) continue;
    if (!Scaled && T::AllSet(sv, k.alphaMask)) { T::Store(dp, sv); continue; }
    if (!Scaled && T::NoneSet(dv, k.alphaMask)) {
      const V srcClear = T::Eq32(T::And(sv, k.alphaMask), k.zero);
      T::Store(dp, T::Or(T::And(srcClear, dv), T::AndNot(srcClear, sv)));
      continue;
    }
    if constexpr (requires { T::BlendAny(sv, dv, k.opacity); }) {
      T::Store(dp, T::BlendAny(sv, dv, Scaled ? k.opacity : T::Zero()));
    } else {
      BlendTail(dp, s + i - T::N, T::N, opacity);
    }
  }
  BlendTail(d + i, s + i, count - i, opacity);
}

template <class T>
inline void BlendSpanVec(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  if (opacity == 255) BlendSpanLoop<T, false>(d, s, count, opacity);
  else BlendSpanLoop<T, true>(d, s, count, opacity);
}

} // namespace
} // namespace kesto
