// Alpha-blended put of a 720 x 480 image whose alpha takes every value (no opaque or clear runs to
// skip) onto an opaque background: ours against Cairo's OVER of the same image and a plain copy.
// "PutImageTranslucent" puts the same image onto a background whose alpha varies too;
// "PutImageFaces" puts a sheet of button faces (opaque inside, a soft rim, clear corners and gaps).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kestobitmap/bitmap.h"

using namespace kesto;

namespace {

constexpr int W = 720, H = 480;

TKestoPixel SourcePixel(int x, int y) {
  return KestoRGBA(uint8_t(x * 3), uint8_t(y * 5), uint8_t(x + y), uint8_t(x * 7 + y * 3));
}
TKestoPixel BackgroundPixel(int x, int y) { return KestoRGBA(uint8_t(y), uint8_t(x), 128, 255); }
TKestoPixel TranslucentPixel(int x, int y) {
  return KestoRGBA(uint8_t(y), uint8_t(x), 128, uint8_t(60 + (x + y) % 190));
}

// 120 x 40 cells each holding a rounded 110 x 30 face whose alpha falls off over a 3-pixel rim.
TKestoPixel FacePixel(int x, int y) {
  const double cx = x % 120 - 59.5, cy = y % 40 - 19.5;
  const double qx = std::max(std::abs(cx) - 45.0, 0.0), qy = std::max(std::abs(cy) - 5.0, 0.0);
  const double inside = 10.0 - std::sqrt(qx * qx + qy * qy); // distance inside the outline
  const int a = inside >= 3 ? 255 : inside <= 0 ? 0 : int(inside / 3 * 255);
  return a ? KestoRGBA(uint8_t(60 + y % 40 * 3), 120, uint8_t(200 - x % 120), uint8_t(a)) : KestoTransparent;
}

template <TKestoPixel (*Background)(int, int), TKestoPixel (*Source)(int, int) = SourcePixel>
void PutImageKesto(benchmark::State& state) {
  TKestoBitmap src(W, H), dst(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      src.SetPixel(x, y, Source(x, y));
      dst.SetPixel(x, y, Background(x, y));
    }
  const TKestoBitmap background = dst;
  for (auto _ : state) {
    if (Background != BackgroundPixel) { // keep the destination translucent: restore it untimed
      state.PauseTiming();
      dst = background;
      state.ResumeTiming();
    }
    dst.PutImage(0, 0, src, dmDrawWithTransparency, 255);
    benchmark::DoNotOptimize(dst.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 4);
}
BENCHMARK(PutImageKesto<BackgroundPixel>)->Name("PutImage/kesto")->Unit(benchmark::kMicrosecond);
BENCHMARK(PutImageKesto<TranslucentPixel>)->Name("PutImageTranslucent/kesto")->Unit(benchmark::kMicrosecond);
BENCHMARK(PutImageKesto<BackgroundPixel, FacePixel>)->Name("PutImageFaces/kesto")->Unit(benchmark::kMicrosecond);

template <TKestoPixel (*Background)(int, int), TKestoPixel (*Source)(int, int) = SourcePixel>
void PutImageCairo(benchmark::State& state) {
  cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  auto fill = [](cairo_surface_t* s, auto pixel) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < W; ++x) {
        const TKestoPixel p = pixel(x, y); // Cairo wants premultiplied colour
        auto pm = [&](uint8_t c) { return uint32_t((c * p.alpha + 127) / 255); };
        row[x] = uint32_t(p.alpha) << 24 | pm(p.red) << 16 | pm(p.green) << 8 | pm(p.blue);
      }
    }
    cairo_surface_mark_dirty(s);
  };
  fill(src, Source);
  fill(dst, Background);
  cairo_t* cr = cairo_create(dst);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_surface_t* background = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  fill(background, Background);
  for (auto _ : state) {
    if (Background != BackgroundPixel) {
      state.PauseTiming();
      cairo_surface_flush(dst);
      std::memcpy(cairo_image_surface_get_data(dst), cairo_image_surface_get_data(background),
                  size_t(cairo_image_surface_get_stride(dst)) * H);
      cairo_surface_mark_dirty(dst);
      state.ResumeTiming();
    }
    cairo_paint(cr);
    cairo_surface_flush(dst);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(dst));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 4);
  cairo_destroy(cr);
  cairo_surface_destroy(src);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(background);
}
BENCHMARK(PutImageCairo<BackgroundPixel>)->Name("PutImage/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(PutImageCairo<TranslucentPixel>)->Name("PutImageTranslucent/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(PutImageCairo<BackgroundPixel, FacePixel>)->Name("PutImageFaces/cairo")->Unit(benchmark::kMicrosecond);

void PutImageMemcpy(benchmark::State& state) {
  std::vector<TKestoPixel> src(size_t(W) * H, KestoWhite), dst(size_t(W) * H);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(TKestoPixel));
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 4);
}
BENCHMARK(PutImageMemcpy)->Name("PutImage/memcpy")->Unit(benchmark::kMicrosecond);
// The same yardstick for the sheet of faces, so its ratio to a plain copy is printed too.
BENCHMARK(PutImageMemcpy)->Name("PutImageFaces/memcpy")->Unit(benchmark::kMicrosecond);

} // namespace
