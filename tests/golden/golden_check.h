#pragma once
// Comparing a rendered case with its golden picture, and writing the golden anew.
#include <filesystem>
#include <string>

#include "kestobitmap/bitmap.h"
#include "tests/golden/golden_cases.h"

namespace kesto::golden {

struct TGoldenPlaces {
  std::filesystem::path Goldens; // the committed pictures
  std::filesystem::path Out;     // where a failing case leaves its expected, actual and diff pictures
  std::string FontsConf;         // the fontconfig file the pictures are rendered with
  std::string Snapshot;          // kesto-snapshot, for the command that renders one case alone
  std::string Data;              // the showcase's working folder
};

// "" when `actual` matches the case's golden exactly. Otherwise the failure, naming window, style and
// state, what differs and the folder of the expected, actual and diff pictures it wrote there.
std::string CheckGolden(const TGoldenCase& c, const TKestoBitmap& actual, const TGoldenPlaces& at);
// Writes the case's golden unless its file holds exactly these pixels already (unchanged goldens keep
// their bytes); true when it wrote.
bool UpdateGolden(const TGoldenCase& c, const TKestoBitmap& actual, const TGoldenPlaces& at);

} // namespace kesto::golden
