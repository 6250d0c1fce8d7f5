// libFuzzer entry: feeds arbitrary bytes to the designed-window reader and loader.
#include <cstddef>
#include <cstdint>

#include "form_file_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kesto::formtest::Log().clear();
  kesto::formtest::CheckFormFileInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
