#pragma once
// The box sweep of the fast blur, templated on the instruction set's traits (load, store, add,
// subtract, multiply-high on 16-bit lanes). Everything here is a template of a per-file traits type,
// so each instruction set's file, compiled with its own options, gets its own copy.
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "kestobitmap/blur_fast_p.h"

namespace kesto::blurfast {

// Calls f with the box count as a compile-time constant, so a sweep keeps its sums in registers.
template <class F>
inline void WithBoxCount(int count, F&& f) {
  switch (count) {
    case 1: f(std::integral_constant<int, 1>{}); break;
    case 2: f(std::integral_constant<int, 2>{}); break;
    case 3: f(std::integral_constant<int, 3>{}); break;
    case 4: f(std::integral_constant<int, 4>{}); break;
    case 5: f(std::integral_constant<int, 5>{}); break;
    case 6: f(std::integral_constant<int, 6>{}); break;
    case 7: f(std::integral_constant<int, 7>{}); break;
    default: f(std::integral_constant<int, 8>{}); break;
  }
}

// Elements a line needs before its start: the first box looks back one width.
constexpr int kLead = 2 * kMaxBoxRadius + 1;

// N boxes over a line of n elements of NV vectors each, in one pass. load(i) gives element i of the
// line for i in -(2 * r0 + 1) .. n + R - 1, R the reach, r0 the first box's radius (the caller repeats
// the edges); put(i, v) takes element i of the result, i = 0 .. n - 1, in order.
//
// Box s sums its last 2r + 1 inputs and passes the rounded mean on; the first box reads its inputs
// back from the line, the others keep them in a ring. Before the line every box sees the edge
// element only, and a box's rounded mean of equal values is that value, so the sweep starts from
// that steady state (sums and rings full of the edge) instead of warming up over a padding: every
// value is still exactly the one that box-by-box passes over the padded line would give.
template <class T, int NV, int N, class Load, class Put>
[[gnu::always_inline]] inline void Sweep(int n, const TBoxes& boxes, Load&& load, Put&& put) {
  using V = typename T::V;
  constexpr int W = 2 * kMaxBoxRadius + 1;
  // Each sum carries its box's rounding bias, so the mean is one multiply-high of it.
  V sum[N][NV], mul[N], edge[NV];
  V ring[N][W][NV]; // ring[0] is unused: the first box reads the line
  V* slot[N];       // the ring entry that holds the input width[s] steps back
  V* ringEnd[N];
  int width[N];
  int R = 0;
  for (int v = 0; v < NV; ++v) edge[v] = T::Load(load(0) + v * T::N);
  for (int s = 0; s < N; ++s) {
    const int r = boxes.radius[s];
    width[s] = 2 * r + 1;
    R += r;
    mul[s] = T::Set(kBoxMagic[r].m);
    for (int v = 0; v < NV; ++v) {
      sum[s][v] = T::Set(kBoxMagic[r].b);
      for (int j = 0; j < width[s]; ++j) sum[s][v] = T::Add(sum[s][v], edge[v]);
    }
    slot[s] = ring[s][0];
    ringEnd[s] = ring[s][width[s]];
    if (s > 0)
      for (int j = 0; j < width[s]; ++j)
        for (int v = 0; v < NV; ++v) ring[s][j][v] = edge[v];
  }
  auto step = [&](int u, auto emit) {
    V x[NV];
    const uint16_t* in = load(u);
    const uint16_t* out = load(u - width[0]);
#pragma GCC unroll 8
    for (int v = 0; v < NV; ++v) {
      sum[0][v] = T::Sub(T::Add(sum[0][v], T::Load(in + v * T::N)), T::Load(out + v * T::N));
      x[v] = T::MulHi(sum[0][v], mul[0]);
    }
#pragma GCC unroll 8
    for (int s = 1; s < N; ++s) {
      V* e = slot[s];
#pragma GCC unroll 8
      for (int v = 0; v < NV; ++v) {
        sum[s][v] = T::Sub(T::Add(sum[s][v], x[v]), e[v]);
        e[v] = x[v];
        x[v] = T::MulHi(sum[s][v], mul[s]);
      }
      e += NV;
      slot[s] = e == ringEnd[s] ? ring[s][0] : e;
    }
    if constexpr (decltype(emit)::value) put(u - R, x);
  };
  for (int u = 0; u < R; ++u) step(u, std::false_type{});
  for (int u = R; u < n + R; ++u) step(u, std::true_type{});
}

} // namespace kesto::blurfast
