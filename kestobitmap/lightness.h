#pragma once
// Colours in 16-bit linear light, and their lightness on the 0..65535 scale: the luma
// 0.299 R + 0.587 G + 0.114 B of the gamma-expanded channels. Setting a lightness keeps the hue:
// darker by scaling the channels down, lighter by scaling them up until one saturates and then
// mixing towards white. 0 is black, 65535 white; alpha is never touched.
#include <cstdint>

#include "kestobitmap/pixel.h"

namespace kesto {

struct TExpandedPixel {
  uint16_t red{0}, green{0}, blue{0}, alpha{0}; // linear light, alpha scaled to 0..65535
  friend constexpr bool operator==(TExpandedPixel, TExpandedPixel) = default;
};

TExpandedPixel GammaExpansion(TKestoPixel c);
TKestoPixel GammaCompression(const TExpandedPixel& e);

uint16_t GetLightness(const TExpandedPixel& e);
uint16_t GetLightness(TKestoPixel c);
TExpandedPixel SetLightness(const TExpandedPixel& e, uint16_t lightness);
// Through linear light and back to bytes.
TKestoPixel SetLightness(TKestoPixel c, uint16_t lightness);

} // namespace kesto
