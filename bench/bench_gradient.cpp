// Gradient fills against Cairo's linear and radial patterns painted into an image surface.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "kestobitmap/gradient.h"

using namespace kesto;

namespace {

// Times two-colour gradients that cover a whole image, vertical, diagonal and radial, in pixels
// per second. Kesto runs GradientFill on a bitmap, while TCairoTarget paints a Cairo pattern of
// matching geometry on a surface of the same size. The surface is declared before the context
// because the context is created from it.
struct TCairoTarget {
  cairo_surface_t* surface;
  cairo_t* cr;
  TCairoTarget(int w, int h)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
    // SOURCE replaces the old pixels, as dmSet does in Kesto.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  }
  ~TCairoTarget() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // Takes ownership of the pattern and destroys it, so callers pass a new one each time and its
  // creation is part of the timing.
  void Paint(cairo_pattern_t* pattern) {
    // These are kStart and kEnd as rounded fractions: 0xD2 is 210 / 255 = 0.82 and 0xC8 is 200 /
    // 255 = 0.78.
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0.82, 0.90, 0.94, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0.07, 0.46, 0.78, 1);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_surface_flush(surface);
    cairo_pattern_destroy(pattern);
  }
};

constexpr TKestoPixel kStart = KestoRGBA(0xD2, 0xE6, 0xEF), kEnd = KestoRGBA(0x11, 0x75, 0xC8);

void Kesto(benchmark::State& state, int w, int h, TGradientType type, TPointF p1, TPointF p2) {
  TKestoBitmap bmp(w, h);
  for (auto _ : state) {
    GradientFill(bmp, bmp.BoundsRect(), kStart, kEnd, type, p1, p2, dmSet, true);
    benchmark::DoNotOptimize(bmp.Data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

void BM_VerticalKesto(benchmark::State& s) { Kesto(s, 720, 480, gtLinear, {0, 0}, {0, 480}); }
void BM_VerticalCairo(benchmark::State& state) {
  TCairoTarget t(720, 480);
  for (auto _ : state) t.Paint(cairo_pattern_create_linear(0, 0, 0, 480));
  state.SetItemsProcessed(state.iterations() * 720 * 480);
}

void BM_DiagonalKesto(benchmark::State& s) { Kesto(s, 256, 256, gtLinear, {0, 0}, {255, 255}); }
void BM_DiagonalCairo(benchmark::State& state) {
  TCairoTarget t(256, 256);
  // Cairo puts pixel centres at half coordinates, so 0.5 and 255.5 are the centres of the first
  // and last pixels, which the other side gives as 0 and 255.
  for (auto _ : state) t.Paint(cairo_pattern_create_linear(0.5, 0.5, 255.5, 255.5));
  state.SetItemsProcessed(state.iterations() * 256 * 256);
}

void BM_RadialKesto(benchmark::State& s) { Kesto(s, 256, 256, gtRadial, {128, 128}, {128, 0}); }
void BM_RadialCairo(benchmark::State& state) {
  TCairoTarget t(256, 256);
  // The radius 128 is the distance from {128, 128} to {128, 0} in the Kesto call. The corners lie
  // about 181 away and take the end colour, since Cairo pads gradients by default.
  for (auto _ : state) t.Paint(cairo_pattern_create_radial(128.5, 128.5, 0, 128.5, 128.5, 128));
  state.SetItemsProcessed(state.iterations() * 256 * 256);
}

} // namespace

BENCHMARK(BM_VerticalKesto)->Name("VerticalGradient/kesto");
BENCHMARK(BM_VerticalCairo)->Name("VerticalGradient/cairo");
BENCHMARK(BM_DiagonalKesto)->Name("DiagonalGradient/kesto");
BENCHMARK(BM_DiagonalCairo)->Name("DiagonalGradient/cairo");
BENCHMARK(BM_RadialKesto)->Name("RadialGradient/kesto");
BENCHMARK(BM_RadialCairo)->Name("RadialGradient/cairo");
