#pragma once
// A scripted look at one window of the showcase on the headless backend: the showcase started as the
// entry point starts it, the launcher's style, the window's size, pointer actions, list selections and
// virtual time in the order given, and the picture taken at the end (the client area, or one control's
// bounds in it). kesto-snapshot runs one script from its command line; the golden-picture tests run a
// table of them, so each golden is one kesto-snapshot command.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto {

class THeadlessBackend;

struct TSnapshotStep {
  enum TKind { Hover, Press, Click, Focus, Select, After } Kind;
  std::string Arg;   // a control's name, or the milliseconds of After
  std::string Value; // Select: the item to select
};

struct TSnapshotScript {
  std::string Window;
  std::string Style; // an item of the launcher's style list; empty keeps the one it shows
  std::string Crop;  // a control of the window whose bounds the picture keeps; empty keeps all
  int Dpi{96}, Width{0}, Height{0};
  std::optional<uint32_t> Seed; // seeds the random generators before any window is shown
  std::vector<TSnapshotStep> Steps;
};

// The options of a script, as kesto-snapshot documents them.
extern const char* const kSnapshotOptionsUsage;

// Parses `args`: words that are no option go to `positional` in order. A malformed option, an
// unknown one or a value out of range throws std::runtime_error naming it.
TSnapshotScript ParseSnapshotArgs(const std::vector<std::string>& args, std::vector<std::string>& positional);

// Starts the showcase on `backend`, which must be the installed backend with a fresh application and
// s.Dpi as its screen's resolution, runs the script and returns the picture. A name the window and
// the launcher lack throws std::runtime_error.
TKestoBitmap RunSnapshotScript(THeadlessBackend& backend, const TSnapshotScript& s);

} // namespace kesto
