// Canvas picture drawing and fills against Cairo doing the same on an image surface.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/paint/canvas.h"

namespace {

using namespace kesto;

// Times a solid fill, an alpha blend and a five-fold stretch on an 800 x 600 target, each through
// TCanvas and through Cairo, with a row-by-row memcpy as the floor for the fill. Both sides draw
// the same source picture: Pattern makes it, and CairoPattern converts it to Cairo's premultiplied
// layout. Targets and sources are prepared before the timed loops, and every pass draws over the
// result of the one before.
constexpr int kW = 800, kH = 600;

// Alpha is (x + y) & 255, so a 256 x 256 picture mixes transparent, partial and opaque pixels: 0
// at (0, 0), 255 at (255, 0) and 0 again at (255, 1). The 128 x 96 one stops at 222 and has no
// opaque pixel.
kesto::TKestoBitmap Pattern(int w, int h) {
  TKestoBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y, KestoRGBA(uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t((x + y) & 0xFF)));
  return b;
}

// Members initialise in declaration order, so surface must stay above cr, which is created from
// it. A copy would release both handles twice.
struct CairoTarget {
  cairo_surface_t* surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH)};
  cairo_t* cr{cairo_create(surface)};
  ~CairoTarget() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// The caller owns the returned surface and must destroy it.
cairo_surface_t* CairoPattern(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Cairo requires a flush before its pixels are touched directly, and a mark_dirty afterwards so
  // that it drops anything cached from the old contents.
  cairo_surface_flush(s);
  auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const TKestoBitmap p = Pattern(w, h);
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes, so it is applied to the byte pointer before the cast to 32-bit
    // pixels.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) { // Cairo takes premultiplied colour
      const TKestoPixel c = p.ScanLine(y)[x];
      // Adding 127 rounds to nearest: 100 at alpha 130 is 13127 / 255 = 51, where plain truncation
      // gives 50. Alpha 255 leaves the value unchanged and alpha 0 gives 0.
      auto pm = [&](uint8_t v) { return uint32_t((v * c.alpha + 127) / 255); };
      row[x] = uint32_t(c.alpha) << 24 | pm(c.red) << 16 | pm(c.green) << 8 | pm(c.blue);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void CanvasFillRect_kesto(benchmark::State& st) {
  TKestoBitmap b(kW, kH, KestoBlack);
  TCanvas cv(&b);
  cv.Brush().SetColor(clRed);
  for (auto _ : st) {
    cv.FillRect(Rect(100, 100, 700, 500));
    benchmark::DoNotOptimize(b.Data());
  }
}
BENCHMARK(CanvasFillRect_kesto)->Name("CanvasFillRect/kesto");

void CanvasFillRect_cairo(benchmark::State& st) {
  CairoTarget t;
  cairo_set_operator(t.cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(t.cr, 1, 0, 0);
  for (auto _ : st) {
    // Cairo takes a width and height where Rect takes the far corner: 100 + 600 = 700 and 100 +
    // 400 = 500.
    cairo_rectangle(t.cr, 100, 100, 600, 400);
    cairo_fill(t.cr);
    cairo_surface_flush(t.surface);
  }
}
BENCHMARK(CanvasFillRect_cairo)->Name("CanvasFillRect/cairo");

void CanvasFillRect_memcpy(benchmark::State& st) {
  std::vector<uint32_t> dst(size_t(kW) * kH), row(600, 0xFFFF0000u);
  for (auto _ : st) {
    // Row y starts at y * 800 + 100, so the first copy lands at pixel 80100; 400 copies of 2400
    // bytes cover the same area as the fills.
    for (int y = 100; y < 500; ++y) std::memcpy(&dst[size_t(y) * kW + 100], row.data(), row.size() * 4);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(CanvasFillRect_memcpy)->Name("CanvasFillRect/memcpy");

void CanvasDrawBlend_kesto(benchmark::State& st) {
  TKestoBitmap b(kW, kH, KestoBlack);
  const TKestoBitmap src = Pattern(256, 256);
  TCanvas cv(&b);
  for (auto _ : st) {
    cv.DrawKesto(50, 50, src, false);
    benchmark::DoNotOptimize(b.Data());
  }
}
BENCHMARK(CanvasDrawBlend_kesto)->Name("CanvasDrawBlend/kesto");

void CanvasDrawBlend_cairo(benchmark::State& st) {
  CairoTarget t;
  cairo_set_source_rgb(t.cr, 0, 0, 0); // opaque black, as the kesto side's target
  cairo_paint(t.cr);
  cairo_surface_t* src = CairoPattern(256, 256);
  for (auto _ : st) {
    // The operator is left at Cairo's default, OVER, so this blends by alpha instead of replacing
    // the target.
    cairo_set_source_surface(t.cr, src, 50, 50);
    cairo_paint(t.cr);
    cairo_surface_flush(t.surface);
  }
  cairo_surface_destroy(src);
}
BENCHMARK(CanvasDrawBlend_cairo)->Name("CanvasDrawBlend/cairo");

void CanvasStretchDraw_kesto(benchmark::State& st) {
  TKestoBitmap b(kW, kH, KestoBlack);
  const TKestoBitmap src = Pattern(128, 96);
  TCanvas cv(&b);
  for (auto _ : st) {
    cv.StretchDrawKesto(Rect(0, 0, 640, 480), src, true);
    benchmark::DoNotOptimize(b.Data());
  }
}
BENCHMARK(CanvasStretchDraw_kesto)->Name("CanvasStretchDraw/kesto");

void CanvasStretchDraw_cairo(benchmark::State& st) {
  CairoTarget t;
  cairo_surface_t* src = CairoPattern(128, 96);
  cairo_set_operator(t.cr, CAIRO_OPERATOR_SOURCE);
  for (auto _ : st) {
    // Without the save and restore the scale would compound, 5 and then 25 on the second pass.
    cairo_save(t.cr);
    cairo_rectangle(t.cr, 0, 0, 640, 480);
    // Under SOURCE an unclipped paint would also clear the target outside the stretched picture,
    // adding work to the measurement.
    cairo_clip(t.cr);
    cairo_scale(t.cr, 5.0, 5.0);
    cairo_set_source_surface(t.cr, src, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just created, so it has
    // to be set again after each such call.
    cairo_pattern_set_filter(cairo_get_source(t.cr), CAIRO_FILTER_NEAREST);
    cairo_paint(t.cr);
    cairo_restore(t.cr);
    cairo_surface_flush(t.surface);
  }
  cairo_surface_destroy(src);
}
BENCHMARK(CanvasStretchDraw_cairo)->Name("CanvasStretchDraw/cairo");

} // namespace
