// Anti-aliased solid rounded rectangle, 123 x 33, radius 3, into a 32-bit image: ours (Cairo coverage into
// a mask, then our compositing) against Cairo filling its own image surface. Each round clears the image
// first, as a button face is drawn onto a cleared bitmap; both sides clear with one memset.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstring>
#include <numbers>

#include "kestobitmap/shapes.h"

namespace {

constexpr int kW = 123, kH = 33;
constexpr double kR = 3;
constexpr double kPi = std::numbers::pi;

void RoundRectFillKesto(benchmark::State& state) {
  kesto::TKestoBitmap bmp(kW, kH);
  const kesto::TKestoPaint paint = kesto::TKestoPaint::Solid(kesto::KestoRGBA(40, 110, 200));
  for (auto _ : state) {
    std::memset(static_cast<void*>(bmp.Data()), 0, sizeof(kesto::TKestoPixel) * size_t(bmp.PixelCount()));
    kesto::FillRoundRectAntialias(bmp, 0, 0, kW - 1, kH - 1, kR, kR, paint);
    benchmark::DoNotOptimize(bmp.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RoundRectFillKesto)->Name("RoundRectFill/kesto");

void RoundRectFillCairo(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, 40 / 255.0, 110 / 255.0, 200 / 255.0, 1);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t bytes = size_t(cairo_image_surface_get_stride(surface)) * kH;
  for (auto _ : state) {
    cairo_surface_flush(surface);
    std::memset(data, 0, bytes);
    cairo_surface_mark_dirty(surface);
    // The same outline as ours: (0, 0)-(122, 32) on pixel centres is 0.5 .. 122.5 in Cairo's pixel-edge
    // coordinates, with quarter arcs of radius 3.
    const double x1 = 0.5, y1 = 0.5, x2 = kW - 0.5, y2 = kH - 0.5;
    cairo_new_path(cr);
    cairo_arc(cr, x2 - kR, y1 + kR, kR, -kPi / 2, 0);
    cairo_arc(cr, x2 - kR, y2 - kR, kR, 0, kPi / 2);
    cairo_arc(cr, x1 + kR, y2 - kR, kR, kPi / 2, kPi);
    cairo_arc(cr, x1 + kR, y1 + kR, kR, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(RoundRectFillCairo)->Name("RoundRectFill/cairo");

} // namespace
