// libFuzzer entry: feeds arbitrary bytes to the designed-window reader and loader.
//   CXX=clang++ cmake -B build-fuzz -DKESTO_FUZZ=ON && cmake --build build-fuzz --target form_file_fuzz
//   mkdir -p corpus && cp tests/data/stream/*.lfm corpus && build-fuzz/tests/form_file_fuzz -max_len=4096 corpus
#include <cstddef>
#include <cstdint>

#include "form_file_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kesto::formtest::Log().clear();
  kesto::formtest::CheckFormFileInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
