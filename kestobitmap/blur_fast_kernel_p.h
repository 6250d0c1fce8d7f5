#pragma once
// The box passes of the fast blur, templated on the instruction set's traits (load, store, add,
// subtract, multiply-high on 16-bit lanes). Include this after any target pragma: everything here
// is a template of a per-file traits type, so each instruction set gets its own copy.
#include <cstdint>

#include "kestobitmap/blur_fast_p.h"

namespace kesto::blurfast {

// One box of radius r writing elements lo..hi-1 of out from a line whose elements lie Lanes
// values apart; reads in[lo - r .. hi + r] (the last one only to finish the running sum).
template <class T, int Lanes>
inline void BoxPass(const uint16_t* in, uint16_t* out, int lo, int hi, int r, TBoxMagic k) {
  using V = typename T::V;
  constexpr int NV = Lanes / T::N;
  V s[NV];
  for (int v = 0; v < NV; ++v) s[v] = T::Zero();
  for (int j = lo - r; j <= lo + r; ++j)
    for (int v = 0; v < NV; ++v) s[v] = T::Add(s[v], T::Load(in + j * Lanes + v * T::N));
  const V m = T::Set(k.m), b = T::Set(k.b);
  for (int i = lo; i < hi; ++i) {
    const uint16_t* add = in + (i + r + 1) * Lanes;
    const uint16_t* sub = in + (i - r) * Lanes;
    uint16_t* o = out + i * Lanes;
    for (int v = 0; v < NV; ++v) {
      T::Store(o + v * T::N, T::MulHi(T::Add(s[v], b), m));
      s[v] = T::Add(s[v], T::Sub(T::Load(add + v * T::N), T::Load(sub + v * T::N)));
    }
  }
}

// `count` boxes on a line of n elements padded by R = the sum of the radii on each side (plus one
// spare element at the end); the result lies in elements R .. R + n - 1 of the returned buffer.
template <class T, int Lanes>
inline uint16_t* Cascade(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R) {
  int lo = 0, hi = n + 2 * R;
  for (int i = 0; i < count; ++i) {
    const int r = radii[i];
    if (r <= 0) continue;
    lo += r;
    hi -= r;
    BoxPass<T, Lanes>(a, b, lo, hi, r, kBoxMagic[r]);
    uint16_t* t = a;
    a = b;
    b = t;
  }
  return a;
}

} // namespace kesto::blurfast
