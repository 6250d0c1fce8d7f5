/*
 * Reports trouble through its return value rather than a test failure, as the picture is an extra
 * for the eye and not a check.
 */
#pragma once
// Writes a bitmap as an RGBA PNG into the test output folder, for looking at by eye.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto::sample {

inline bool WriteSamplePng(const TKestoBitmap& bmp, const std::string& name) {
  const std::string path = std::string(KESTO_TEST_OUT) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so a failure in the png calls below
  // ends up in this branch.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(bmp.Width()), png_uint_32(bmp.Height()), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Pixels lie in memory blue first, while PNG rows are red first.
  png_set_bgr(png);
  for (int y = 0; y < bmp.Height(); ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(bmp.ScanLine(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

} // namespace kesto::sample
