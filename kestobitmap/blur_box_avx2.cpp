// The AVX2 build of the general blur's box cascade; CMake compiles this file with the AVX2 options.
#include "kestobitmap/blur_box_p.h"

namespace kesto {

void BoxRowsAvx2(const TKestoPixel* src, int w, int h, const TBoxCascade& c, TKestoVec4u* line, TKestoVec4u* hist,
                 uint16_t* plane) {
  BlurRows(src, w, h, c, line, hist, plane);
}

void BoxColumnsAvx2(const uint16_t* plane, int w, int h, const TBoxCascade& c, uint32_t* a, uint32_t* b,
                    TKestoPixel* dst) {
  BlurColumns(plane, w, h, c, a, b, dst);
}

} // namespace kesto
