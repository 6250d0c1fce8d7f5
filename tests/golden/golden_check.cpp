/*
 * Checks a rendered picture against the one kept for its case, or replaces the kept one. Both ways
 * take the relative path from GoldenFile and leave the pixel comparison to ComparePictures.
 * Checking writes only below the output folder and updating only below the goldens, so a failing
 * check leaves the goldens as they were.
 */
#include "tests/golden/golden_check.h"

#include "kestobitmap/png_io.h"
#include "tests/golden/picture_diff.h"

namespace fs = std::filesystem;

namespace kesto::golden {
namespace {

std::string Label(const TGoldenCase& c) {
  return "window " + c.Window + ", style " + (c.Style.empty() ? "(the window's own)" : c.Style) + ", state " + c.State;
}

// The command changes to the data folder and sets the font configuration first, as the golden
// test's main does, so that it renders under the same conditions. It writes STEM.png, which leaves
// the -actual, -expected and -diff pictures in place.
std::string HowToGoOn(const TGoldenCase& c, const TGoldenPlaces& at, const std::string& stem) {
  return "\n  render it alone: cd " + at.Data + " && FONTCONFIG_FILE=" + at.FontsConf + " " +
         SnapshotCommand(c, at.Snapshot, stem + ".png") +
         "\n  if the change is intended: ./kesto.sh goldens (or cmake --build build --target update-goldens), then "
         "look at the changed pictures before committing them";
}

} // namespace

std::string CheckGolden(const TGoldenCase& c, const TKestoBitmap& actual, const TGoldenPlaces& at) {
  const fs::path file = at.Goldens / GoldenFile(c);
  const fs::path out = at.Out / GoldenFile(c);
  // The path without ".png", to which the suffixes are added: hover-windows-7 becomes
  // hover-windows-7-diff.png.
  const std::string stem = (out.parent_path() / out.stem()).string();
  // Has to come before both failure branches, which save pictures there.
  fs::create_directories(out.parent_path());
  if (!fs::exists(file)) {
    SaveKestoBitmapToFile(actual, stem + "-actual.png");
    return Label(c) + ": no golden picture " + file.string() + "\n  actual picture: " + stem + "-actual.png" +
           HowToGoOn(c, at, stem);
  }
  const TKestoBitmap expected = LoadKestoBitmapFromFile(file.string());
  const TPictureDiff diff = ComparePictures(expected, actual);
  if (diff.Same) return "";
  SaveKestoBitmapToFile(expected, stem + "-expected.png");
  SaveKestoBitmapToFile(actual, stem + "-actual.png");
  SaveKestoBitmapToFile(diff.Picture, stem + "-diff.png");
  return Label(c) + " differs from " + file.string() + ": " + diff.Summary(expected, actual) +
         "\n  expected, actual and diff pictures in " + out.parent_path().string() + " (" + out.stem().string() +
         "-expected.png, -actual.png, -diff.png)" + HowToGoOn(c, at, stem);
}

// A missing file skips the comparison, which would have nothing to load, and is written. A picture
// that differs only in the colour bytes of fully transparent pixels counts as unchanged.
bool UpdateGolden(const TGoldenCase& c, const TKestoBitmap& actual, const TGoldenPlaces& at) {
  const fs::path file = at.Goldens / GoldenFile(c);
  if (fs::exists(file) && ComparePictures(LoadKestoBitmapFromFile(file.string()), actual).Same) return false;
  fs::create_directories(file.parent_path());
  SaveKestoBitmapToFile(actual, file.string(), psSmallest);
  return true;
}

} // namespace kesto::golden
