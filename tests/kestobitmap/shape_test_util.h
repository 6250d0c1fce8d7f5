#pragma once
// Small helpers for the shape tests: alpha sums, pixel maps, and sample PNGs to look at.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto::test {

inline double AlphaSum(const TKestoBitmap& b) {
  double s = 0;
  for (int i = 0; i < b.PixelCount(); ++i) s += b.Data()[i].alpha / 255.0;
  return s;
}

// Writes a sample picture under the test output folder (straight alpha, as PNG stores it).
inline void WriteSample(const TKestoBitmap& b, const std::string& name) {
  const std::string path = std::string(KESTO_TEST_OUT) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(b.Width()), png_uint_32(b.Height()), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  for (int y = 0; y < b.Height(); ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(b.ScanLine(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

} // namespace kesto::test
