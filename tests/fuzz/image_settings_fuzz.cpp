// libFuzzer entry: arbitrary bytes as the image button's settings file (see image_button_fuzz_check.h).
//   CXX=clang++ cmake -B build-fuzz -DKESTO_FUZZ=ON && cmake --build build-fuzz --target image_settings_fuzz
//   build-fuzz/tests/image_settings_fuzz -max_len=4096 tests/fuzz/corpus/image_settings_fuzz
// Every build also has image_settings_fuzz-replay, which runs the kept corpus and crashers.
#include "image_button_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kesto::fuzz::CheckSettingsInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
