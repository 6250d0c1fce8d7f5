// kesto-snapshot: renders a window of the showcase headlessly to a PNG, after starting the application
// exactly as kesto-showcase does (same windows, same order, same scaling).
//   kesto-snapshot WINDOW OUT.png [--dpi N] [--style NAME] [--size WxH] [--seed N] [--crop NAME]
//                  [--hover NAME] [--press NAME] [--click NAME] [--focus NAME] [--select LIST=ITEM] [--after MS]...
// Pointer actions, --focus (the keyboard focus, as Tab would move it), selections and --after run in the
// order given; NAME is a control of WINDOW, or of the launcher (clicking a launcher button opens its
// window modally, as a user would).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"
#include "tools/snapshot/snapshot_script.h"

namespace kesto::snapshot {
namespace {

void Usage(FILE* to) { std::fprintf(to, "usage: kesto-snapshot WINDOW OUT.png %s\n", kSnapshotOptionsUsage); }

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc), positional;
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    }
  TSnapshotScript script = ParseSnapshotArgs(args, positional);
  if (positional.size() != 2) throw std::runtime_error("expected WINDOW and OUT.png");
  script.Window = positional[0];

  THeadlessConfig config;
  config.PixelsPerInch = script.Dpi;
  auto owned = std::make_unique<THeadlessBackend>(config);
  THeadlessBackend& headless = *owned;
  SetBackend(std::move(owned));
  TBitmap picture;
  picture.FromKestoBitmap(RunSnapshotScript(headless, script));
  picture.SaveToFile(positional[1]);
  return 0;
}

} // namespace
} // namespace kesto::snapshot

int main(int argc, char** argv) {
  try {
    return kesto::snapshot::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kesto-snapshot: %s\n", e.what());
    if (argc < 3) kesto::snapshot::Usage(stderr);
    return 1;
  }
}
