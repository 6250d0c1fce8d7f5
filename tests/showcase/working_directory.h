#pragma once
// The showcase windows read their pictures and sounds from the working directory: the tests run them in
// the design data folder or in an empty one.
#include <filesystem>
#include <string>

namespace kesto::showcasetest {

// Runs the window in `dir` as its working directory; the previous one comes back afterwards.
struct InDirectory {
  explicit InDirectory(const std::filesystem::path& dir) : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous); }
  std::filesystem::path previous;
};

inline const std::filesystem::path kDesignData =
    std::filesystem::path(KESTO_TEST_DATA) / ".." / ".." / "showcase" / "data";

// A new empty folder of that name under the test output.
inline std::filesystem::path EmptyDirectory(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(KESTO_TEST_OUT) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

} // namespace kesto::showcasetest
