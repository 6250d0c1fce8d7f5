#pragma once
// Every file the generator writes into the showcase's data folder, by path relative to it, and the
// snippets of picture data to paste into designed-window files.
#include <filesystem>
#include <string>
#include <vector>

namespace kesto::designdata {

struct TDesignFile {
  std::string Path; // relative, "/"-separated
  std::vector<uint8_t> Bytes;
};

std::vector<TDesignFile> DesignFiles();
// Writes them all below `dir` (created when missing); throws std::runtime_error when a file cannot be written.
void WriteDesignFiles(const std::filesystem::path& dir);

} // namespace kesto::designdata
