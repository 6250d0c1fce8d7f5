#pragma once
// The committed design data, read back as the showcase reads it.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kestobitmap/png_io.h"

namespace kesto::designdata {

inline std::string DataPath(const std::string& name) { return std::string(KESTO_SHOWCASE_DATA) + "/" + name; }

inline std::vector<uint8_t> ReadData(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline TKestoBitmap LoadData(const std::string& name) { return LoadKestoBitmapFromFile(DataPath(name)); }

} // namespace kesto::designdata
