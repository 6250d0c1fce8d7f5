#pragma once
// Files compiled into the program by cmake's kesto_embed(): designed-window files and other design data.
// Each generated source registers its bytes under the file's name before main runs.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

// The bytes of the embedded file `name` (exact, case-sensitive); throws EKestoError when none is.
std::string_view EmbeddedFile(std::string_view name);
bool HasEmbeddedFile(std::string_view name);
std::vector<std::string> EmbeddedFileNames(); // sorted

// Used by the generated sources.
struct TEmbeddedFileRegistrar {
  TEmbeddedFileRegistrar(const char* name, const unsigned char* data, size_t size);
};

} // namespace kesto
