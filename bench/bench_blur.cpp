// Fast radial blur of a 640 x 384 picture; Cairo has no blur, so this reports throughput.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kestobitmap/blur.h"

using namespace kesto;

namespace {

TKestoBitmap Picture(int w, int h) {
  TKestoBitmap bmp(w, h);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const auto v = uint8_t(seed >> 24);
      bmp.SetPixel(x, y, KestoRGBA(v, uint8_t(x), uint8_t(y), uint8_t((x * 7 + y) & 255)));
    }
  return bmp;
}

void BM_RadialBlur(benchmark::State& state) {
  const TKestoBitmap src = Picture(640, 384);
  const int radius = int(state.range(0));
  for (auto _ : state) {
    TKestoBitmap out = FastRadialBlur(src, radius);
    benchmark::DoNotOptimize(out.Data());
  }
  state.counters["MPix/s"] =
      benchmark::Counter(double(state.iterations()) * 640 * 384 / 1e6, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RadialBlur)->Name("RadialBlur/kesto")->Arg(10)->Arg(2)->Arg(40);
