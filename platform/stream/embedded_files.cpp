/*
 * Keeps one program-wide table from file name to bytes, filled by registrar objects and read by
 * the lookup functions. It stores views, not copies, so the registered arrays must outlive every
 * use.
 */
#include "platform/stream/embedded_files.h"

#include <algorithm>
#include <map>

#include "platform/core/object.h"

namespace kesto {

namespace {
// Function-local so registrars in any translation unit find it constructed.
std::map<std::string, std::string_view, std::less<>>& Files() {
  // std::less<> lets find take a string_view without building a string.
  static std::map<std::string, std::string_view, std::less<>> files;
  return files;
}
} // namespace

TEmbeddedFileRegistrar::TEmbeddedFileRegistrar(const char* name, const unsigned char* data, size_t size) {
  // emplace keeps the first entry when a name is registered twice.
  Files().emplace(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string_view EmbeddedFile(std::string_view name) {
  auto it = Files().find(name);
  if (it == Files().end()) throw EKestoError("No file named \"" + std::string(name) + "\" is embedded in the program.");
  return it->second;
}

bool HasEmbeddedFile(std::string_view name) { return Files().find(name) != Files().end(); }

std::vector<std::string> EmbeddedFileNames() {
  std::vector<std::string> names;
  for (const auto& [n, d] : Files()) names.push_back(n);
  return names;
}

} // namespace kesto
