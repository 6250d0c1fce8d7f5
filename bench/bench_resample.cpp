// Shrinking a 1024 x 768 picture to 630 x 384 with the best filter, against Cairo's CAIRO_FILTER_BEST.
// Both report a sharpness figure (mean absolute difference of neighbouring output pixels) so the
// speed is not bought with blur.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "kestobitmap/resample.h"

using namespace kesto;

namespace {

// Times two ways of shrinking one generated picture. Picture builds the same pixels for both
// benchmarks, and the Cairo one copies them into its own surface before timing starts. Each loop
// overwrites its output, so Sharpness, called after the loop, measures the last result and adds
// nothing to the time.
constexpr int kSrcW = 1024, kSrcH = 768, kDstW = 630, kDstH = 384;

// Detail at many scales: rings, fine stripes and noise, opaque.
TKestoBitmap Picture() {
  TKestoBitmap bmp(kSrcW, kSrcH);
  uint32_t seed = 1;
  for (int y = 0; y < kSrcH; ++y)
    for (int x = 0; x < kSrcW; ++x) {
      // The seed wraps modulo 2^32 and advances on every pixel, though only the lower half uses
      // its top byte.
      seed = seed * 1664525u + 1013904223u;
      const double r = std::hypot(x - 512.0, y - 384.0);
      const auto ring = uint8_t(127.5 + 127.5 * std::sin(r * r / 900.0));
      const auto stripe = uint8_t(((x / 3) & 1) ? 230 : 30);
      bmp.SetPixel(x, y, KestoRGBA(ring, y < 384 ? stripe : uint8_t(seed >> 24), uint8_t(x ^ y)));
    }
  return bmp;
}

double Sharpness(const uint8_t* bgra, int w, int h, int stride) {
  double s = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 1; x < w; ++x)
      for (int c = 0; c < 3; ++c) s += std::abs(bgra[y * stride + x * 4 + c] - bgra[y * stride + (x - 1) * 4 + c]);
  return s / (double(w - 1) * h * 3);
}

void BM_ResampleKesto(benchmark::State& state) {
  const TKestoBitmap src = Picture();
  TKestoBitmap out;
  for (auto _ : state) {
    out = Resample(src, kDstW, kDstH, rmFineResample, rfBestQuality);
    benchmark::DoNotOptimize(out.Data());
  }
  state.counters["sharpness"] = Sharpness(reinterpret_cast<const uint8_t*>(out.Data()), kDstW, kDstH, kDstW * 4);
}

void BM_ResampleCairo(benchmark::State& state) {
  const TKestoBitmap src = Picture();
  cairo_surface_t* in = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSrcW, kSrcH);
  cairo_surface_flush(in);
  // Copied row by row because Cairo chooses its own stride.
  for (int y = 0; y < kSrcH; ++y) // opaque, so premultiplied bytes equal ours
    std::memcpy(cairo_image_surface_get_data(in) + y * cairo_image_surface_get_stride(in), src.ScanLine(y), kSrcW * 4);
  cairo_surface_mark_dirty(in);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDstW, kDstH);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(dst);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Scales by 630/1024 = 0.615 and 384/768 = 0.5. It must precede setting the source, which is
    // fixed to the transform in force at that moment.
    cairo_scale(cr, double(kDstW) / kSrcW, double(kDstH) / kSrcH);
    cairo_set_source_surface(cr, in, 0, 0);
    // The filter belongs to the source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
  }
  state.counters["sharpness"] =
      Sharpness(cairo_image_surface_get_data(dst), kDstW, kDstH, cairo_image_surface_get_stride(dst));
  cairo_surface_destroy(dst);
  cairo_surface_destroy(in);
}

} // namespace

BENCHMARK(BM_ResampleKesto)->Name("Resample/kesto")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleCairo)->Name("Resample/cairo")->Unit(benchmark::kMillisecond);
