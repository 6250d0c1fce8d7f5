// A 16-character caption at a 16-pixel line height drawn 1,000 times: ours from the glyph and shaping
// caches, Cairo's show_text with its own glyph cache, both onto an opaque image of the same size.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "kestobitmap/font.h"
#include "kestobitmap/text.h"

using namespace kesto;

namespace {

constexpr const char* kCaption = "Gradient Button1"; // 16 characters
constexpr int kW = 160, kH = 24, kRepeat = 1000;

void BM_CaptionKesto(benchmark::State& state) {
  TKestoBitmap bmp(kW, kH, KestoWhite);
  TKestoFontSettings font;
  font.Height = 16;
  TextOut(bmp, font, 4, 4, kCaption, TKestoPaint::Solid(KestoBlack)); // warm the caches
  for (auto _ : state) {
    for (int i = 0; i < kRepeat; ++i) TextOut(bmp, font, 4, 4, kCaption, TKestoPaint::Solid(KestoBlack));
    benchmark::DoNotOptimize(bmp.Data());
  }
  state.SetItemsProcessed(state.iterations() * kRepeat);
}
BENCHMARK(BM_CaptionKesto)->Name("Caption/kesto")->Unit(benchmark::kMicrosecond);

void BM_CaptionCairo(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Same em size as a 16-pixel line of DejaVu Sans (line height / em = 2384 / 2048).
  cairo_set_font_size(cr, 16.0 * 2048.0 / 2384.0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  auto draw = [&] {
    cairo_move_to(cr, 4, 4 + 13);
    cairo_show_text(cr, kCaption);
  };
  draw();
  for (auto _ : state) {
    for (int i = 0; i < kRepeat; ++i) draw();
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  state.SetItemsProcessed(state.iterations() * kRepeat);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CaptionCairo)->Name("Caption/cairo")->Unit(benchmark::kMicrosecond);

} // namespace
