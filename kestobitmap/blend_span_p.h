#pragma once
// The vector kernel of the blend, written once over a traits struct (Sse2 or Avx2) that the including
// file defines, and over where the source pixels come from: a row of pixels, or one colour under a row
// of coverage. Included after the target options of that file are set, so it is compiled for them;
// everything here has internal linkage. The file including it has included pixel_span.h and <cstring>.

namespace kesto {
namespace {

// The traits' own constants for the opaque-destination mix, where they have a mix on bytes.
template <class T>
struct TMixConsts {};
template <class T>
requires requires { typename T::TMix; }
struct TMixConsts<T> : T::TMix {};

// The constants of the kernel, made once per row rather than inside the loop.
template <class T>
struct TBlendConsts {
  using V = typename T::V;
  V alphaMask = T::Set32(0xFF000000u), low = T::Set32(0x00FF00FFu), zero = T::Zero();
  V c127 = T::Set16(127), c255 = T::Set16(255), recip = T::Set16(32897), opacity;
  V one32 = T::Set32(1), c127x32 = T::Set32(127);
  TMixConsts<T> mix;
  explicit TBlendConsts(uint8_t o) : opacity(T::Set16(o)) {}
};

// A row of source pixels.
template <class T>
struct TRowSource {
  const TKestoPixel* s;
  typename T::V Load(int i, const TBlendConsts<T>&) const { return T::Load(s + i); }
  TKestoPixel At(int i) const { return s[i]; }
};

// One colour whose alpha each coverage byte scales (as WithCoverage does): coverage 255 keeps the
// colour, 0 makes it clear.
template <class T, bool Opaque>
struct TMaskSource {
  using V = typename T::V;
  const uint8_t* cov;
  TKestoPixel color;
  V rgb, alpha; // the colour without its alpha, and its alpha in every 32-bit lane
  TMaskSource(const uint8_t* c, TKestoPixel col)
      : cov(c),
        color(col),
        rgb(T::Set32(uint32_t(col.blue) | uint32_t(col.green) << 8 | uint32_t(col.red) << 16)),
        alpha(T::Set32(col.alpha)) {}
  // The 32-bit lanes hold values below 2^16, so a 16-bit multiply gives the whole product.
  V Load(int i, const TBlendConsts<T>& k) const { return Colour(cov + i, k); }
  V LoadPart(int i, int n, const TBlendConsts<T>& k) const {
    uint64_t bytes = 0;
    for (int j = 0; j < n; ++j) bytes |= uint64_t(cov[i + j]) << (8 * j);
    return Colour(T::Bytes32(bytes), k);
  }
  V Colour(const uint8_t* c, const TBlendConsts<T>& k) const { return Colour(T::LoadBytes32(c), k); }
  V Colour(V c, const TBlendConsts<T>& k) const {
    if constexpr (Opaque) return T::Or(rgb, T::Shl32(c, 24)); // (255 c + 127) / 255 is c
    const V x = T::Add32(T::Mul16(c, alpha), k.c127x32);
    const V a = T::Shr32(T::Add32(T::Add32(x, k.one32), T::Shr32(x, 8)), 8);
    return T::Or(rgb, T::Shl32(a, 24));
  }
  TKestoPixel At(int i) const {
    return {color.blue, color.green, color.red, uint8_t(KestoDiv255(color.alpha * uint32_t(cov[i]) + 127))};
  }
  // Whether coverage i .. i + n - 1 (n a multiple of 8) is all zero: text leaves much of its box bare.
  bool Bare(int i, int n) const {
    uint64_t any = 0;
    for (int j = 0; j < n; j += 8) {
      uint64_t v;
      std::memcpy(&v, cov + i + j, 8);
      any |= v;
    }
    return any == 0;
  }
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
  if constexpr (requires { T::MixBytes(s, d, k.mix); }) {
    if (!scaled) return T::MixBytes(s, d, k.mix);
  }
  V a = T::AlphaBoth(s);
  if (scaled) a = Div255Round<T>(T::Mul16(a, k.opacity), k);
  const V na = T::Sub16(k.c255, a);
  const V br = Div255Round<T>(T::Add16(T::Mul16(T::And(s, k.low), a), T::Mul16(T::And(d, k.low), na)), k);
  const V ga = Div255Round<T>(T::Add16(T::Mul16(T::Shr16(s, 8), a), T::Mul16(T::Shr16(d, 8), na)), k);
  return T::Or(T::Or(br, T::Shl16(ga, 8)), k.alphaMask);
}

template <class Src>
inline void BlendTail(TKestoPixel* d, const Src& src, int from, int to, uint8_t opacity) {
  for (int i = from; i < to; ++i) BlendPixel(d[i], opacity == 255 ? src.At(i) : WithCoverage(src.At(i), opacity));
}

// One group of N pixels, its result handed to store (a clear source stores nothing); false when the
// group has to go pixel by pixel (a translucent destination without a vector form for it).
template <class T, bool Scaled, class Store>
inline bool BlendGroup(typename T::V sv, typename T::V dv, const TBlendConsts<T>& k, Store store) {
  using V = typename T::V;
  if (T::AllSet(dv, k.alphaMask)) {
    store(MixOverOpaque<T>(sv, dv, Scaled, k));
  } else if (T::NoneSet(sv, k.alphaMask)) {
  } else if (!Scaled && T::AllSet(sv, k.alphaMask)) {
    store(sv);
  } else if (!Scaled && T::NoneSet(dv, k.alphaMask)) {
    const V srcClear = T::Eq32(T::And(sv, k.alphaMask), k.zero);
    store(T::Or(T::And(srcClear, dv), T::AndNot(srcClear, sv)));
  } else if constexpr (requires { T::template BlendAny<Scaled>(sv, dv, k.opacity); }) {
    store(T::template BlendAny<Scaled>(sv, dv, k.opacity));
  } else {
    return false;
  }
  return true;
}

// The group at i over destination pixels dv, pixel by pixel where it has no vector form.
template <class T, bool Scaled, class Src>
inline void BlendOne(TKestoPixel* d, const Src& src, int i, typename T::V dv, const TBlendConsts<T>& k,
                     uint8_t opacity) {
  TKestoPixel* dp = d + i;
  if (!BlendGroup<T, Scaled>(src.Load(i, k), dv, k, [dp](typename T::V v) { T::Store(dp, v); }))
    BlendTail(d, src, i, i + T::N, opacity);
}

// Four groups at i, d pointing at the first, over destination pixels dv of which some are translucent,
// where the traits have the kernel for any alpha: clear or opaque sources and clear destinations
// across all four take their shortcuts, anything else the kernel, which is exact for every group and
// needs no test of its own (a test per group costs as much as a third of the kernel).
template <class T, bool Scaled, class Src>
inline void BlendFourAny(TKestoPixel* d, const Src& src, int i, const typename T::V (&dv)[4],
                         const TBlendConsts<T>& k) {
  using V = typename T::V;
  const V sv[4] = {src.Load(i, k), src.Load(i + T::N, k), src.Load(i + 2 * T::N, k), src.Load(i + 3 * T::N, k)};
  if (T::NoneSet(T::Or(T::Or(sv[0], sv[1]), T::Or(sv[2], sv[3])), k.alphaMask)) return;
  if (!Scaled && T::AllSet(T::And(T::And(sv[0], sv[1]), T::And(sv[2], sv[3])), k.alphaMask)) {
    for (int g = 0; g < 4; ++g) T::Store(d + g * T::N, sv[g]);
  } else if (!Scaled && T::NoneSet(T::Or(T::Or(dv[0], dv[1]), T::Or(dv[2], dv[3])), k.alphaMask)) {
    for (int g = 0; g < 4; ++g) {
      const V srcClear = T::Eq32(T::And(sv[g], k.alphaMask), k.zero);
      T::Store(d + g * T::N, T::Or(T::And(srcClear, dv[g]), T::AndNot(srcClear, sv[g])));
    }
  } else {
    for (int g = 0; g < 4; ++g) T::Store(d + g * T::N, T::template BlendAny<Scaled>(sv[g], dv[g], k.opacity));
  }
}

// Whether some but not all of mask m's bits are set in v: for the alpha mask, a group that is neither
// all clear nor all opaque.
template <class T>
inline bool SomeSet(typename T::V v, typename T::V m) {
  if constexpr (requires { T::SomeSet(v, m); }) return T::SomeSet(v, m);
  else return !T::AllSet(v, m) && !T::NoneSet(v, m);
}

// Blocks of four groups over an opaque destination (a face put onto a window), from i on. Returns where
// it stopped: fewer than four groups left, or a group whose destination is not opaque (left to the
// caller with the rest; the groups before it are done). When the block's first source group is mixed the block is
// mixed whole, which is exact for clear and opaque pixels too: a translucent picture costs one test per
// block. Otherwise each group is looked at on its own, as a face's opaque inside and clear corners need:
// an opaque source is copied and a clear one skipped whatever lies under it.
template <class T, bool Scaled, class Src>
inline int BlendOntoOpaque(TKestoPixel* d, const Src& src, int i, int count, const TBlendConsts<T>& k) {
  using V = typename T::V;
  for (; i + 4 * T::N <= count; i += 4 * T::N) {
    if constexpr (requires { src.Bare(i, 4 * T::N); })
      if (src.Bare(i, 4 * T::N)) continue;
    if (!T::AllSet(T::Load(d + i), k.alphaMask)) break; // a translucent destination costs one test here
    const bool mixed = !Scaled && SomeSet<T>(src.Load(i, k), k.alphaMask);
#pragma GCC unroll 4
    for (int g = 0; g < 4; ++g) {
      const int at = i + g * T::N;
      const V sv = src.Load(at, k);
      if (!mixed) {
        if (T::NoneSet(sv, k.alphaMask)) continue;
        if (!Scaled && T::AllSet(sv, k.alphaMask)) {
          T::Store(d + at, sv);
          continue;
        }
      }
      const V dv = T::Load(d + at);
      if (!T::AllSet(dv, k.alphaMask)) return at;
      T::Store(d + at, MixOverOpaque<T>(sv, dv, Scaled, k));
    }
  }
  return i;
}

// The source is taken by value: a local copy that no store through d can alias stays in registers.
template <class T, bool Scaled, class Src>
inline void BlendSpanLoop(TKestoPixel* d, const Src src, int count, uint8_t opacity) {
  using V = typename T::V;
  const TBlendConsts<T> k(opacity);
  int i = 0;
  while (i + T::N <= count) {
    i = BlendOntoOpaque<T, Scaled>(d, src, i, count, k);
    if (i + 4 * T::N <= count) {
      // Some destination in the four groups at i is translucent.
      const V d0 = T::Load(d + i), d1 = T::Load(d + i + T::N), d2 = T::Load(d + i + 2 * T::N),
              d3 = T::Load(d + i + 3 * T::N);
      if constexpr (requires { T::template BlendAny<Scaled>(d0, d0, k.opacity); }) {
        BlendFourAny<T, Scaled>(d + i, src, i, {d0, d1, d2, d3}, k);
        i += 4 * T::N;
      } else {
        for (const V dv : {d0, d1, d2, d3}) {
          BlendOne<T, Scaled>(d, src, i, dv, k, opacity);
          i += T::N;
        }
      }
    } else if (i + T::N <= count) { // the last few groups
      BlendOne<T, Scaled>(d, src, i, T::Load(d + i), k, opacity);
      i += T::N;
    }
  }
  // Under coverage (short glyph rows, where the tail counts) and where the processor has masked loads
  // and stores, the last few pixels make one group, padded with clear sources over opaque pixels, which
  // nothing changes.
  if constexpr (requires {
                  T::FirstLanes(1);
                  src.LoadPart(i, 1, k);
                }) {
    const int rest = count - i;
    if (rest > 1) {
      const V m = T::FirstLanes(rest);
      const V dv = T::Or(T::LoadFirst(d + i, m), T::AndNot(m, k.alphaMask));
      TKestoPixel* dp = d + i;
      if (BlendGroup<T, Scaled>(src.LoadPart(i, rest, k), dv, k, [dp, m](V v) { T::StoreFirst(dp, m, v); })) return;
    }
  }
  BlendTail(d, src, i, count, opacity);
}

template <class T>
inline void BlendSpanVec(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  const TRowSource<T> src{s};
  if (opacity == 255) BlendSpanLoop<T, false>(d, src, count, opacity);
  else BlendSpanLoop<T, true>(d, src, count, opacity);
}

template <class T>
inline void BlendMaskVec(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color) {
  if (color.alpha == 255) BlendSpanLoop<T, false>(d, TMaskSource<T, true>(cov, color), count, 255);
  else BlendSpanLoop<T, false>(d, TMaskSource<T, false>(cov, color), count, 255);
}

} // namespace
} // namespace kesto
