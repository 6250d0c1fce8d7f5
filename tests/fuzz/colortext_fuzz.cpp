// Colour text: any text gives a colour or the fallback, never a fault.
#include <cstdint>
#include <string_view>

#include "kestobitmap/colortext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)kesto::StrToKestoPixel(text, kesto::TKestoPixel{1, 2, 3, 4});
  kesto::TKestoPixel named{};
  (void)kesto::KestoColorByName(text, named);
  return 0;
}
