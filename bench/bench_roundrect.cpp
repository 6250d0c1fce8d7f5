// Anti-aliased solid rounded rectangle, 123 x 33, radius 3, into a 32-bit image: ours (Cairo coverage,
// then our compositing) against Cairo filling its own image surface with the same outline.
//   RoundRectFill         64 positions, every eighth of a pixel in x and y, on an opaque 720 x 480 target
//                         (a face drawn onto a window: edges land between pixels, the target stays opaque)
//   RoundRectFillFresh    the same, every round moved by a new fraction of a pixel, so no shape is ever
//                         drawn twice at the same fraction (ours then never finds a kept mask)
//   RoundRectFillCleared  one integer position on a cleared 123 x 33 bitmap (a button face being built);
//                         both sides clear with one memset
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <numbers>

#include "kestobitmap/shapes.h"

namespace {

constexpr int kW = 123, kH = 33;
constexpr double kR = 3;
constexpr double kPi = std::numbers::pi;
constexpr int kTargetW = 720, kTargetH = 480;
constexpr kesto::TKestoPixel kColor = kesto::KestoRGBA(40, 110, 200);

// The top-left corner of rectangle i of 64 (pixel-centre coordinates): a grid over the target, each
// shifted by its own eighths of a pixel.
double PosX(int i, double shift = 0) { return 4 + (i % 8) * 72 + (i % 8) / 8.0 + shift; }
double PosY(int i, double shift = 0) { return 4 + (i / 8) * 56 + (i / 8) / 8.0 + shift; }

// A new fraction of a pixel for each round (multiples of 1/4093, never repeating within a run).
double Shift(int64_t round) { return double(round % 4093) / 4093.0; }

// The same outline as ours: (x, y)-(x + 122, y + 32) on pixel centres is x + 0.5 .. x + 122.5 in Cairo's
// pixel-edge coordinates, with quarter arcs of radius 3.
void CairoRoundRect(cairo_t* cr, double x, double y) {
  const double x1 = x + 0.5, y1 = y + 0.5, x2 = x + kW - 0.5, y2 = y + kH - 0.5;
  cairo_new_path(cr);
  cairo_arc(cr, x2 - kR, y1 + kR, kR, -kPi / 2, 0);
  cairo_arc(cr, x2 - kR, y2 - kR, kR, 0, kPi / 2);
  cairo_arc(cr, x1 + kR, y2 - kR, kR, kPi / 2, kPi);
  cairo_arc(cr, x1 + kR, y1 + kR, kR, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

template <bool Fresh>
void RoundRectFillKesto(benchmark::State& state) {
  kesto::TKestoBitmap bmp(kTargetW, kTargetH, kesto::KestoRGBA(128, 128, 128));
  const kesto::TKestoPaint paint = kesto::TKestoPaint::Solid(kColor);
  int64_t round = 0;
  for (auto _ : state) {
    const double shift = Fresh ? Shift(round++) : 0;
    for (int i = 0; i < 64; ++i) {
      const float x = float(PosX(i, shift)), y = float(PosY(i, shift));
      kesto::FillRoundRectAntialias(bmp, x, y, x + kW - 1, y + kH - 1, kR, kR, paint);
    }
    benchmark::DoNotOptimize(bmp.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RoundRectFillKesto<false>)->Name("RoundRectFill/kesto")->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundRectFillKesto<true>)->Name("RoundRectFillFresh/kesto")->Unit(benchmark::kMicrosecond);

template <bool Fresh>
void RoundRectFillCairo(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTargetW, kTargetH);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 128 / 255.0, 128 / 255.0, 128 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgba(cr, kColor.red / 255.0, kColor.green / 255.0, kColor.blue / 255.0, 1);
  int64_t round = 0;
  for (auto _ : state) {
    const double shift = Fresh ? Shift(round++) : 0;
    for (int i = 0; i < 64; ++i) CairoRoundRect(cr, float(PosX(i, shift)), float(PosY(i, shift)));
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(RoundRectFillCairo<false>)->Name("RoundRectFill/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundRectFillCairo<true>)->Name("RoundRectFillFresh/cairo")->Unit(benchmark::kMicrosecond);

void RoundRectFillClearedKesto(benchmark::State& state) {
  kesto::TKestoBitmap bmp(kW, kH);
  const kesto::TKestoPaint paint = kesto::TKestoPaint::Solid(kColor);
  for (auto _ : state) {
    std::memset(static_cast<void*>(bmp.Data()), 0, sizeof(kesto::TKestoPixel) * size_t(bmp.PixelCount()));
    kesto::FillRoundRectAntialias(bmp, 0, 0, kW - 1, kH - 1, kR, kR, paint);
    benchmark::DoNotOptimize(bmp.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RoundRectFillClearedKesto)->Name("RoundRectFillCleared/kesto");

void RoundRectFillClearedCairo(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, kColor.red / 255.0, kColor.green / 255.0, kColor.blue / 255.0, 1);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t bytes = size_t(cairo_image_surface_get_stride(surface)) * kH;
  for (auto _ : state) {
    cairo_surface_flush(surface);
    std::memset(data, 0, bytes);
    cairo_surface_mark_dirty(surface);
    CairoRoundRect(cr, 0, 0);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(RoundRectFillClearedCairo)->Name("RoundRectFillCleared/cairo");

} // namespace
