// The comparison itself, on small pictures in a folder of its own: what a mismatch says and leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "kestobitmap/png_io.h"
#include "tests/golden/golden_check.h"

namespace fs = std::filesystem;

namespace kesto::golden {
namespace {

// The space in the style tells the two spellings apart: messages say "Windows 7", the file is
// frmSample/hover-windows-7.png.
const TGoldenCase kCase{"frmSample", "Windows 7", "hover", {"--hover", "btnSample"}};

// Gives each pixel of the default size its own colour, so a shifted or swapped picture would show.
// Pixel (2, 1) is (80, 90, 200).
TKestoBitmap Picture(int w = 4, int h = 2) {
  TKestoBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, KestoRGBA(uint8_t(40 * x), uint8_t(90 * y), 200, 255));
  return b;
}

std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Gives each test an empty folder named after it, so tests can't see each other's files. The
// folder is cleared before the test, not after, so its pictures stay for a look. The last three
// places are never opened; they only appear in the message text.
struct GoldenCheck : ::testing::Test {
  GoldenCheck() {
    const fs::path root =
        fs::path(KESTO_GOLDEN_OUT) / "check" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    at = {root / "goldens", root / "out", "fonts.conf", "kesto-snapshot", "data"};
  }
  fs::path Golden() const { return at.Goldens / GoldenFile(kCase); }
  // Builds the expected path separately from CheckGolden: "-diff.png" gives
  // frmSample/hover-windows-7-diff.png under the output folder.
  fs::path Out(const std::string& suffix) const {
    return at.Out / kCase.Window / (fs::path(GoldenFile(kCase)).stem().string() + suffix);
  }
  // Saves without psSmallest, unlike UpdateGolden, which the update test relies on.
  void Commit(const TKestoBitmap& b) {
    fs::create_directories(Golden().parent_path());
    SaveKestoBitmapToFile(b, Golden().string());
  }
  TGoldenPlaces at;
};

TEST_F(GoldenCheck, MismatchesNameTheCaseAndLeaveThreePictures) {
  TKestoBitmap clearA = Picture(), clearB = Picture();
  clearA.SetPixel(0, 0, KestoRGBA(1, 2, 3, 0));
  clearB.SetPixel(0, 0, KestoRGBA(9, 8, 7, 0));
  TKestoBitmap onePixel = Picture();
  // Only green changes, from 90 to 91: the smallest difference there can be.
  onePixel.SetPixel(2, 1, KestoRGBA(80, 91, 200, 255));
  struct TRow {
    const char* what;
    TKestoBitmap golden, actual;
    const char* says; // empty: a match
    // Must be set in rows with a message, as the loop reads it there without asking.
    std::optional<TPoint> red;
  };
  const TRow rows[] = {
      {"the same pixels", Picture(), Picture(), "", {}},
      {"transparent pixels whatever their colour bytes", clearA, clearB, "", {}},
      {"one pixel off by one", Picture(), onePixel, "1 pixels differ, by up to 1 in a channel, within x 2..2, y 1..1",
       TPoint{2, 1}},
      {"another size", Picture(), Picture(3, 2), "size 3 x 2 instead of 4 x 2", TPoint{3, 0}},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.what);
    // Clears what the row before left, so the test for a missing -diff.png speaks of this row
    // alone.
    fs::remove_all(at.Out);
    Commit(r.golden);
    const std::string failure = CheckGolden(kCase, r.actual, at);
    if (!*r.says) {
      EXPECT_EQ(failure, "");
      EXPECT_FALSE(fs::exists(Out("-diff.png")));
      continue;
    }
    EXPECT_NE(failure.find("window frmSample, style Windows 7, state hover"), std::string::npos) << failure;
    EXPECT_NE(failure.find(r.says), std::string::npos) << failure;
    EXPECT_NE(failure.find("pictures in " + Out("").parent_path().string()), std::string::npos) << failure;
    EXPECT_NE(failure.find("kesto-snapshot frmSample"), std::string::npos) << failure;
    EXPECT_NE(failure.find("./kesto.sh goldens"), std::string::npos) << failure;
    // Reading the files back checks what was saved, not just that something was.
    const TKestoBitmap expected = LoadKestoBitmapFromFile(Out("-expected.png").string());
    const TKestoBitmap actual = LoadKestoBitmapFromFile(Out("-actual.png").string());
    const TKestoBitmap diff = LoadKestoBitmapFromFile(Out("-diff.png").string());
    EXPECT_EQ(expected.Width(), r.golden.Width());
    // In the one-pixel row this is the pixel that differs, so swapped expected and actual pictures
    // would fail here. It also lies within the narrower picture of the size row.
    EXPECT_EQ(expected.GetPixel(2, 1), r.golden.GetPixel(2, 1));
    EXPECT_EQ(actual.Width(), r.actual.Width());
    EXPECT_EQ(actual.GetPixel(2, 1), r.actual.GetPixel(2, 1));
    // The size row compares widths 4 and 3, and its diff picture has to be 4 wide.
    EXPECT_EQ(diff.Width(), std::max(r.golden.Width(), r.actual.Width()));
    // The differing pixel stands out in red or magenta, an equal one is a faint grey.
    const TKestoPixel off = diff.GetPixel(r.red->X, r.red->Y), same = diff.GetPixel(0, 0);
    // A difference of 1 gives exactly 128, and magenta gives 255; both have no green.
    EXPECT_GE(off.red, 128);
    EXPECT_EQ(off.green, 0);
    EXPECT_EQ(same.red, same.green);
    // Pixel (0, 0) is equal in both failing rows. Its colour (0, 0, 200) has grey 22, which fades
    // to 255 - 58 = 197.
    EXPECT_GE(same.red, 190);
  }
}

// The fixture has just emptied the folder and nothing is committed, so CheckGolden takes its early
// return.
TEST_F(GoldenCheck, MissingGoldenIsAFailureThatLeavesTheActualPicture) {
  const std::string failure = CheckGolden(kCase, Picture(), at);
  EXPECT_NE(failure.find("window frmSample, style Windows 7, state hover: no golden picture " + Golden().string()),
            std::string::npos)
      << failure;
  EXPECT_TRUE(fs::exists(Out("-actual.png")));
}

TEST_F(GoldenCheck, UpdateWritesOnlyChangedPictures) {
  // Covers the first write, where neither the file nor its folder exists yet.
  EXPECT_TRUE(UpdateGolden(kCase, Picture(), at));
  EXPECT_EQ(CheckGolden(kCase, Picture(), at), "");
  // Same pixels stored another way: the file keeps its bytes.
  Commit(Picture());
  // Comparing bytes and not pixels is the point: a rewrite with psSmallest could hold the same
  // pixels in different bytes.
  const std::string before = Bytes(Golden());
  EXPECT_FALSE(UpdateGolden(kCase, Picture(), at));
  EXPECT_EQ(Bytes(Golden()), before);
  TKestoBitmap changed = Picture();
  changed.SetPixel(0, 0, KestoRGBA(0, 0, 0, 255));
  EXPECT_TRUE(UpdateGolden(kCase, changed, at));
  EXPECT_EQ(CheckGolden(kCase, changed, at), "");
}

} // namespace
} // namespace kesto::golden
