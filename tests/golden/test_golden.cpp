// Every golden case renders its window headlessly and compares it exactly with the committed PNG.
//   golden_tests             compare (ctest runs each case on its own)
//   golden_tests --update    write the pictures that changed, add missing ones, remove those no case names
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "tests/golden/golden_cases.h"
#include "tests/golden/golden_check.h"
#include "tools/snapshot/snapshot_script.h"

namespace fs = std::filesystem;

namespace kesto::golden {
namespace {

bool g_update = false;

const TGoldenPlaces kPlaces{KESTO_GOLDEN_DIR, KESTO_GOLDEN_OUT, KESTO_GOLDEN_FONTS, KESTO_SNAPSHOT_TOOL,
                            KESTO_SHOWCASE_DATA};

TKestoBitmap Render(const TGoldenCase& c) {
  std::vector<std::string> positional;
  TSnapshotScript script = ParseSnapshotArgs(c.Options, positional);
  script.Window = c.Window;
  THeadlessConfig config;
  config.PixelsPerInch = script.Dpi;
  THeadlessSession session(config);
  return RunSnapshotScript(session.Backend(), script);
}

class GoldenPicture : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenPicture, Matches) {
  const TGoldenCase& c = GetParam();
  const TKestoBitmap actual = Render(c);
  if (!g_update) {
    const std::string failure = CheckGolden(c, actual, kPlaces);
    EXPECT_TRUE(failure.empty()) << failure;
  } else if (UpdateGolden(c, actual, kPlaces)) {
    std::printf("wrote %s\n", (kPlaces.Goldens / GoldenFile(c)).string().c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Window, GoldenPicture, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<TGoldenCase>& info) { return GoldenTestName(info.param); });

// A picture no case names is left over from a renamed or removed case; --update removes it.
TEST(GoldenPictures, EveryCommittedPictureBelongsToACase) {
  std::set<fs::path> named;
  for (const TGoldenCase& c : GoldenCases()) named.insert(kPlaces.Goldens / GoldenFile(c));
  if (!fs::exists(kPlaces.Goldens)) return;
  for (const auto& entry : fs::recursive_directory_iterator(kPlaces.Goldens)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png" || named.count(entry.path())) continue;
    if (g_update) {
      fs::remove(entry.path());
      std::printf("removed %s\n", entry.path().string().c_str());
    } else {
      ADD_FAILURE() << entry.path().string() << " belongs to no golden case: ./kesto.sh goldens removes it";
    }
  }
}

} // namespace
} // namespace kesto::golden

int main(int argc, char** argv) {
  // Only the fonts kesto.sh installs, and the pictures and sounds of the showcase's working folder,
  // wherever this runs from.
  setenv("FONTCONFIG_FILE", KESTO_GOLDEN_FONTS, 1);
  std::filesystem::current_path(KESTO_SHOWCASE_DATA);
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i)
    if (std::string(argv[i]) == "--update") kesto::golden::g_update = true;
    else args.push_back(argv[i]);
  int n = int(args.size());
  args.push_back(nullptr); // argv ends with a null, and gtest moves it along when it takes its flags
  ::testing::InitGoogleTest(&n, args.data());
  return RUN_ALL_TESTS();
}
