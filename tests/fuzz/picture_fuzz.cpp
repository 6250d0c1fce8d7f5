// Picture loading: any bytes either give a picture within the limits or EKestoBitmapLoadError.
#include <cstdint>
#include <cstdlib>

#include "kestobitmap/png_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const kesto::TKestoBitmap b = kesto::LoadKestoBitmapFromPNGData(data, size, "fuzz.png");
    if (b.Empty() || b.Width() > kesto::KestoMaxPictureSide || b.Height() > kesto::KestoMaxPictureSide) std::abort();
  } catch (const kesto::EKestoBitmapLoadError&) {}
  return 0;
}
