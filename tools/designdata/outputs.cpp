/*
 * Gathers every output as a path with its bytes in memory, then writes them below a folder.
 * Painting and encoding are finished before the first file is opened, so an exception there leaves
 * the folder untouched.
 */
#include "tools/designdata/outputs.h"

#include <fstream>
#include <stdexcept>

#include "kestobitmap/png_io.h"
#include "tools/designdata/sounds.h"
#include "tools/designdata/stored.h"
#include "tools/designdata/strips.h"

namespace kesto::designdata {

std::vector<TDesignFile> DesignFiles() {
  std::vector<TDesignFile> files;
  for (const TStripDesign& s : StripDesigns())
    files.push_back({std::string(s.Name) + ".png", SaveKestoBitmapToPNGData(PaintStrip(s))});
  // Grows by one line per stored picture, so it can only be added to the list after the loop.
  std::string index = "Picture data for designed windows: paste each snippet into the object named beside it.\n";
  for (const TStoredPicture& p : StoredPictures()) {
    index += std::string(p.Name) + ".lfm-picture.txt -> " + p.Window + "\n";
    // Painted once and used for both the text snippet and the PNG, so the two show the same
    // picture.
    const TKestoBitmap picture = p.Paint();
    const std::string stem = std::string("stored/") + p.Name;
    const std::string text = StoredPictureText(p, picture);
    files.push_back({stem + ".png", SaveKestoBitmapToPNGData(picture)});
    files.push_back({stem + ".lfm-picture.txt", std::vector<uint8_t>(text.begin(), text.end())});
  }
  files.push_back({"stored/README.txt", std::vector<uint8_t>(index.begin(), index.end())});
  files.push_back({"soundenter.wav", WavFile(SynthesiseEnterBlip())});
  files.push_back({"soundclick.wav", WavFile(SynthesiseClick())});
  return files;
}

void WriteDesignFiles(const std::filesystem::path& dir) {
  for (const TDesignFile& f : DesignFiles()) {
    const std::filesystem::path path = dir / f.Path;
    // Done per file because some paths have a folder of their own, such as stored/.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line-end bytes as they are on Windows, and truncation drops the rest of a
    // longer older file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(f.Bytes.data()), std::streamsize(f.Bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

} // namespace kesto::designdata
