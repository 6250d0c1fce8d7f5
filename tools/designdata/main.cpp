// kesto-designdata: writes the showcase's pictures and sounds, the same bytes on every run.
//   kesto-designdata DIR                       the data files, below DIR (the showcase's working folder)
//   kesto-designdata DIR --contact-sheet FILE  and a PNG of everything, for looking at it
#include <cstdio>
#include <exception>
#include <string>

#include "kestobitmap/png_io.h"
#include "tools/designdata/contact_sheet.h"
#include "tools/designdata/outputs.h"

namespace {
int Usage(const char* self) {
  std::fprintf(stderr, "usage: %s DIR [--contact-sheet FILE.png]\n", self);
  return 2;
}
} // namespace

int main(int argc, char** argv) {
  using namespace kesto::designdata;
  std::string dir, sheet;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--contact-sheet" && i + 1 < argc) sheet = argv[++i];
    else if (dir.empty() && a.rfind("--", 0) != 0) dir = a;
    else return Usage(argv[0]);
  }
  if (dir.empty()) return Usage(argv[0]);
  try {
    WriteDesignFiles(dir);
    if (!sheet.empty()) kesto::SaveKestoBitmapToFile(PaintContactSheet(), sheet);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kesto-designdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
