/*
 * Turns two tables of rows into the list of golden cases, and derives from a case its picture's
 * path, its test name and the shell command that renders it. Styled rows are repeated for each
 * sample style with the style's name put into their options; plain rows are taken once with an
 * empty style. The list is built on first use and shared from then on. Path and test name both
 * come from window, state and style, so renaming a state in a row also moves its picture and
 * renames its test.
 */
#include "tests/golden/golden_cases.h"

#include <cctype>

#include "pack/kestosamples_names.h"

namespace kesto::golden {
namespace {

// One row: window, state, options. A crop keeps the one control that changes.
struct TRow {
  const char* Window;
  // Goes into the file name unchanged, unlike the style, so it must be fit for one. Two rows of a
  // table with the same window and state would share one picture and one test name.
  const char* State;
  // Only kStyled rows have the placeholder replaced; options of kPlain rows are copied as they
  // stand.
  std::vector<std::string> Options;
};

// "$STYLE" in an option stands for the sample style's name.
constexpr const char* kStyle = "$STYLE";

// Windows whose gradient buttons take any of the sixteen sample styles: the launcher through its own
// list (--style), the explorer toolbar window through its list of styles for the toolbar.
const TRow kStyled[] = {
    {"frmMain", "designed", {"--style", kStyle}},
    {"frmMain", "hover", {"--style", kStyle, "--hover", "btnGoGlassMenu", "--crop", "btnGoGlassMenu"}},
    {"frmMain", "pressed", {"--style", kStyle, "--press", "btnGoGlassMenu", "--crop", "btnGoGlassMenu"}},
    {"frmWin7ToolBar", "toolbar", {"--select", "ListBox1=$STYLE", "--crop", "KestoWin7ToolBar1"}},
    {"frmWin7ToolBar", "hover", {"--select", "ListBox1=$STYLE", "--hover", "KestoButton7", "--crop", "KestoButton7"}},
    {"frmWin7ToolBar", "pressed", {"--select", "ListBox1=$STYLE", "--press", "KestoButton7", "--crop", "KestoButton7"}},
};

// The other states, in the look each window gives itself.
const TRow kPlain[] = {
    {"frmMain", "list-hidden", {"--click", "btnStyle"}},
    {"frmMain", "focused", {"--focus", "btnFont", "--crop", "btnFont"}},
    {"frmMain", "dpi-120", {"--dpi", "120", "--crop", "btnGoGlassMenu"}},
    {"frmFlashPlayerSetup", "dpi-144", {"--dpi", "144"}},
    {"frmFlashPlayerSetup", "designed", {}},
    {"frmFlashPlayerSetup", "hover", {"--hover", "btnInstall", "--crop", "btnInstall"}},
    {"frmFlashPlayerSetup", "pressed", {"--press", "btnInstall", "--crop", "btnInstall"}},
    {"frmFlashPlayerSetup", "installing", {"--click", "btnInstall", "--after", "1250", "--crop", "vsBody"}},
    {"frmFlashPlayerSetup", "installed", {"--click", "btnInstall", "--after", "20000"}},
    {"frmWin7ToolBar", "designed", {}},
    {"frmWin7ToolBar", "down-off", {"--click", "KestoButton3", "--crop", "KestoWin7ToolBar1"}},
    {"frmWin7ToolBar", "not-enabled", {"--click", "KestoButton5", "--crop", "KestoWin7ToolBar1"}},
    {"frmWin7ToolBar", "plain-button", {"--click", "KestoButton7", "--crop", "KestoWin7ToolBar1"}},
    {"frmWin7ToolBar", "aligned-left", {"--click", "KestoButton2"}},
    {"frmRibbon", "designed", {}},
    {"frmRibbon", "hover-big", {"--hover", "btnBig", "--crop", "btnBig"}},
    {"frmRibbon", "pressed-big", {"--press", "btnBig", "--crop", "btnBig"}},
    {"frmRibbon", "hover-list", {"--hover", "btnList", "--crop", "btnList"}},
    {"frmRibbon", "hover-tab", {"--hover", "btnTab", "--crop", "vsTab"}},
    {"frmMetroUI", "designed", {}},
    {"frmMetroUI", "hover", {"--hover", "btn1", "--crop", "btn1"}},
    {"frmMetroUI", "pressed", {"--press", "btn1", "--crop", "btn1"}},
    {"frmGlassMenu", "designed", {}},
    {"frmGlassMenu", "hover", {"--hover", "btnBackground", "--crop", "btnBackground"}},
    {"frmGlassMenu", "pressed", {"--press", "btnBackground", "--crop", "btnBackground"}},
    {"frmGlassMenu", "text-opacity", {"--click", "btnTextOpacity", "--crop", "btnBackground"}},
    {"frmGlassMenu", "background-hidden", {"--click", "btnShowBkg"}},
    {"frmJuego", "designed", {"--seed", "17"}},
    {"frmJuego", "hover", {"--seed", "17", "--hover", "Opcion1", "--crop", "Opcion1"}},
    {"frmJuego", "pressed", {"--seed", "17", "--press", "Opcion1", "--crop", "Opcion1"}},
    {"frmJuego", "playing", {"--seed", "17", "--click", "btnIniciar", "--after", "3000"}},
    {"frmNice", "designed", {}},
    {"frmNice", "hover", {"--hover", "btn1", "--crop", "btn1"}},
    {"frmNice", "pressed", {"--press", "btn1", "--crop", "btn1"}},
    {"frmiOSElements", "designed", {}},
    {"frmiOSElements", "resized", {"--size", "400x560"}},
    {"frmAnimation", "designed", {}},
    {"frmAnimation", "running", {"--after", "2500"}},
    {"frmAnimation", "laps-done", {"--after", "9000"}},
    {"frmibtest", "designed", {}},
    {"frmibtest", "hover-pulse", {"--hover", "sample_1", "--after", "150", "--crop", "sample_1"}},
    {"frmibtest", "pressed", {"--press", "sample_1", "--crop", "sample_1"}},
    {"frmibtest", "toggled", {"--click", "sample_2"}},
    {"frmAllOfThem", "designed", {}},
    {"frmAllOfThem", "hover-button", {"--hover", "KestoButton1", "--crop", "KestoButton1"}},
    {"frmAllOfThem", "pressed-button", {"--press", "KestoButton1", "--crop", "KestoButton1"}},
    {"frmAllOfThem", "hover-pulse", {"--hover", "KestoImageButton1", "--after", "150", "--crop", "KestoImageButton1"}},
    {"frmAllOfThem", "frame-1", {"--click", "KestoGraphicControl1", "--crop", "KestoGraphicControl1"}},
    {"frmAllOfThem",
     "stroke",
     {"--press", "KestoVirtualScreen1", "--hover", "KestoKnob1", "--crop", "KestoVirtualScreen1"}},
};

// Lower-cases letters and digits and turns each run of other characters into one hyphen, dropping
// a run at the start: "Windows 7" gives "windows-7". Styles that differ only in case or
// punctuation would get the same file name.
std::string Slug(const std::string& s) {
  std::string out;
  for (char ch : s) {
    // The cast matters where char is signed: isalnum and tolower are undefined for negative
    // values, which bytes above 127 would give.
    if (std::isalnum(static_cast<unsigned char>(ch))) out += char(std::tolower(static_cast<unsigned char>(ch)));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  return out;
}

// Replaces the first placeholder: "ListBox1=$STYLE" with "Windows 7" becomes "ListBox1=Windows 7".
// Options without one, such as "--crop", come back unchanged.
std::string WithStyle(std::string option, const std::string& style) {
  // The 6 is the length of "$STYLE" and has to follow any change of kStyle.
  if (const size_t at = option.find(kStyle); at != std::string::npos) option.replace(at, 6, style);
  return option;
}

// Styled cases come first, grouped by style and then in row order; the plain ones follow. With
// sixteen styles the six styled rows give 96 cases.
std::vector<TGoldenCase> Expand() {
  std::vector<TGoldenCase> cases;
  for (const std::string_view name : SampleStyleNames)
    for (const TRow& r : kStyled) {
      // Starts with no options, as the row serves every style and must keep its placeholders; the
      // filled-in copies are added next.
      TGoldenCase c{r.Window, std::string(name), r.State, {}};
      for (const std::string& o : r.Options) c.Options.push_back(WithStyle(o, c.Style));
      cases.push_back(std::move(c));
    }
  // The empty style is what the naming functions test for to leave out the style suffix.
  for (const TRow& r : kPlain) cases.push_back({r.Window, "", r.State, r.Options});
  return cases;
}

// Leaves simple words bare so the printed command stays readable, and puts single quotes round
// text a shell would split or expand: ListBox1=Windows 7 becomes 'ListBox1=Windows 7'.
std::string Quoted(const std::string& s) {
  if (s.find_first_of(" \"'$\\") == std::string::npos) return s;
  return "'" + s + "'";
}

} // namespace

// The static local is filled once, on the first call, and lives until the program ends, so callers
// may keep references to its cases.
const std::vector<TGoldenCase>& GoldenCases() {
  static const std::vector<TGoldenCase> cases = Expand();
  return cases;
}

// The path is relative, so callers can put it under the goldens or the output folder alike. State
// hover of frmMain in style "Windows 7" gives frmMain/hover-windows-7.png; without a style,
// focused gives frmMain/focused.png.
std::string GoldenFile(const TGoldenCase& c) {
  return c.Window + "/" + c.State + (c.Style.empty() ? "" : "-" + Slug(c.Style)) + ".png";
}

// gtest accepts only such characters in parameter names and wants each name once. Case is kept,
// unlike in Slug: "frmMain_hover_Windows 7" becomes frmMain_hover_Windows_7.
std::string GoldenTestName(const TGoldenCase& c) {
  std::string name = c.Window + "_" + c.State + (c.Style.empty() ? "" : "_" + c.Style);
  std::string out;
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
    else if (!out.empty() && out.back() != '_') out += '_';
  return out;
}

// The window goes in unquoted because the tables hold plain identifiers there. Options keep their
// order, each quoted on its own.
std::string SnapshotCommand(const TGoldenCase& c, const std::string& tool, const std::string& out) {
  std::string cmd = Quoted(tool) + " " + c.Window + " " + Quoted(out);
  for (const std::string& o : c.Options) cmd += " " + Quoted(o);
  return cmd;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TGoldenCase.
void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << GoldenFile(c); }

} // namespace kesto::golden
