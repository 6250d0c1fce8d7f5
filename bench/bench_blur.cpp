// Fast radial blur of a 640 x 384 picture; Cairo has no blur, so this reports throughput.
//   RadialBlurSpread/kesto    radius 40, beside RadialBlurSpread/radius2 in the same run: the ratio
//                             is what the widest common blur costs over the narrowest (1 when flat)
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kestobitmap/blur.h"

using namespace kesto;

namespace {

// Noise in every channel, alpha included: the general case.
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

// An opaque picture, as a frosted-glass background is.
TKestoBitmap OpaquePicture(int w, int h) {
  TKestoBitmap bmp = Picture(w, h);
  for (int i = 0; i < bmp.PixelCount(); ++i) bmp.Data()[i].alpha = 255;
  return bmp;
}

void Blur(benchmark::State& state, const TKestoBitmap& src, int radius) {
  for (auto _ : state) {
    TKestoBitmap out = FastRadialBlur(src, radius);
    benchmark::DoNotOptimize(out.Data());
  }
  state.counters["MPix/s"] =
      benchmark::Counter(double(state.iterations()) * 640 * 384 / 1e6, benchmark::Counter::kIsRate);
}

void BM_RadialBlur(benchmark::State& state) { Blur(state, Picture(640, 384), int(state.range(0))); }
void BM_RadialBlurOpaque(benchmark::State& state) { Blur(state, OpaquePicture(640, 384), int(state.range(0))); }
void BM_RadialBlurSpread(benchmark::State& state) { Blur(state, Picture(640, 384), 40); }
void BM_RadialBlurSpreadYardstick(benchmark::State& state) { Blur(state, Picture(640, 384), 2); }

} // namespace

BENCHMARK(BM_RadialBlur)->Name("RadialBlur/kesto")->Arg(10)->Arg(2)->Arg(24)->Arg(40);
BENCHMARK(BM_RadialBlurOpaque)->Name("RadialBlurOpaque/kesto")->Arg(10)->Arg(2)->Arg(24)->Arg(40);
BENCHMARK(BM_RadialBlurSpread)->Name("RadialBlurSpread/kesto");
BENCHMARK(BM_RadialBlurSpreadYardstick)->Name("RadialBlurSpread/radius2");
