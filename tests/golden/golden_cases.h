#pragma once
// The golden pictures of the showcase: every window in its designed state and in the states that
// matter, each one kesto-snapshot script (window and options), with the file its picture is kept in.
#include <ostream>
#include <string>
#include <vector>

namespace kesto::golden {

struct TGoldenCase {
  std::string Window;
  std::string Style; // the sample style the case shows, empty where the window keeps its own look
  std::string State;
  std::vector<std::string> Options; // kesto-snapshot's options after WINDOW OUT.png
};

// Every case, windows in the launcher's order; the styled cases once per sample style.
const std::vector<TGoldenCase>& GoldenCases();

// The picture's path under the folder of goldens: WINDOW/STATE[-style].png.
std::string GoldenFile(const TGoldenCase& c);
// A name for the test: letters, digits and underscores only.
std::string GoldenTestName(const TGoldenCase& c);
// The command that renders the case's picture with the kesto-snapshot at `tool`.
std::string SnapshotCommand(const TGoldenCase& c, const std::string& tool, const std::string& out);
// Test output names the case by its window, style and state.
void PrintTo(const TGoldenCase& c, std::ostream* os);

} // namespace kesto::golden
