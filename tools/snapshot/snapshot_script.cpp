/*
 * Turns command-line words into a list of steps and plays them against the showcase on the
 * headless backend, ending in one picture. ParseSnapshotArgs checks the form of the words;
 * RunSnapshotScript starts the application, seeds it, shows the launcher, picks the style and
 * hands over to TScriptRun. Names of windows, controls and list items are looked up only while the
 * script runs, so a misspelt one fails there. Both stages report errors by throwing through Fail.
 */
#include "tools/snapshot/snapshot_script.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "launcher/startup.h"
#include "launcher/umain.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/win_control.h"
#include "platform/core/random.h"
#include "platform/forms/application.h"
#include "platform/stock/list_box.h"
#include "showcase/showcase_forms.h"
#include "showcase/umathgame.h"

namespace kesto {

const char* const kSnapshotOptionsUsage =
    "[--dpi N] [--style NAME] [--size WxH] [--seed N] [--crop NAME]\n"
    "    [--hover NAME] [--press NAME] [--click NAME] [--focus NAME] [--select LIST=ITEM] [--after MS]...";

namespace {

// Being noreturn lets Find end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& msg) { throw std::runtime_error(msg); }

// Ranges a picture of a desktop window needs; anything beyond would only exhaust memory or time.
struct TRange {
  // Both ends are allowed values.
  long long min, max;
};
// The casts in ParseSnapshotArgs rely on these limits: the seed range is exactly that of uint32_t,
// and the others fit an int.
constexpr TRange kDpiRange{24, 960}, kSideRange{1, 8192}, kAfterRange{0, 3600000}, kSeedRange{0, 4294967295LL};

// Reads a whole decimal number or fails with a message that names the option and its range.
long long Number(std::string_view opt, const std::string& text, TRange r) {
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
  // good number.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The first test catches text with no digits, the second trailing text: "96px" stops at the p
  // and is refused.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < r.min || v > r.max)
    Fail(std::string(opt) + " wants a number from " + std::to_string(r.min) + " to " + std::to_string(r.max) +
         ", not \"" + text + "\"");
  return v;
}

std::string WindowNames() {
  std::string s = "frmMain";
  for (const auto& f : ShowcaseForms()) s += std::string(", ") + f.Name;
  return s;
}

// Looks through the components the form owns, however deeply they are nested as controls, and
// skips those that are not controls, such as timers. The first match wins; null means there is
// none.
TControl* FindIn(TCustomForm& form, const std::string& name) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(form.Components(i)); c && SameText(c->Name(), name)) return c;
  return nullptr;
}

// Runs the steps against the window, and against the launcher for names the window lacks (so a click
// on a launcher button can open the window modally, as a user would). A click that opens a modal
// window continues the remaining steps from inside its loop, takes the picture there, then closes
// every modal window.
class TScriptRun {
public:
  // Keeps references only, so script, backend and form must outlive the run. An object serves for
  // one run: the picture is moved out and m_taken stays set.
  TScriptRun(const TSnapshotScript& s, THeadlessBackend& b, TCustomForm& form) : m_s(s), m_b(b), m_form(form) {}

  TKestoBitmap Run() {
    // Opened up front unless a launcher control is what opens it.
    bool opensFromLauncher = false;
    // A name that neither window has leaves the flag alone; Find reports it when its step comes
    // up.
    for (const TSnapshotStep& s : m_s.Steps)
      if (s.Kind != TSnapshotStep::After && !FindIn(m_form, s.Arg) && FindIn(*frmMain, s.Arg)) opensFromLauncher = true;
    if (&m_form != frmMain && !opensFromLauncher) m_form.Show();
    if (m_s.Width > 0) m_b.ResizeWindow(m_form, m_s.Width, m_s.Height);
    Application.ProcessMessages();
    RunFrom(0);
    return std::move(m_picture);
  }

private:
  // The named control and the window it is on.
  std::pair<TControl*, TCustomForm*> Find(const std::string& name) {
    // The window is searched first, so its control wins when the launcher has one of the same
    // name.
    if (TControl* c = FindIn(m_form, name)) return {c, &m_form};
    if (TControl* c = FindIn(*frmMain, name)) return {c, frmMain};
    Fail("window " + m_form.Name() + " has no control named \"" + name + "\"");
  }

  void Select(const TSnapshotStep& s) {
    auto* list = dynamic_cast<TListBox*>(Find(s.Arg).first);
    if (!list) Fail("\"" + s.Arg + "\" is no list box");
    const int index = list->Items().IndexOf(s.Value);
    if (index < 0) Fail("list " + s.Arg + " has no item \"" + s.Value + "\"");
    list->SetItemIndex(index);
    Application.ProcessMessages();
  }

  // Plays the steps from `i` on and then takes the picture. It can be entered again from inside
  // Click while a modal window is open; the inner call then finishes the script, and m_taken stops
  // the outer loops as they unwind.
  void RunFrom(size_t i) {
    for (; i < m_s.Steps.size() && !m_taken; ++i) {
      const TSnapshotStep& s = m_s.Steps[i];
      if (s.Kind == TSnapshotStep::After) {
        // The parser stores a range-checked number as text, so this conversion cannot fail for a
        // script it made.
        m_b.AdvanceTime(std::stoull(s.Arg));
        continue;
      }
      if (s.Kind == TSnapshotStep::Select) {
        Select(s);
        continue;
      }
      auto [c, on] = Find(s.Arg);
      if (s.Kind == TSnapshotStep::Focus) {
        c->SetFocus();
        continue;
      }
      // Aims at the middle of the control, in the coordinates of the window it is on: a 100 x 40
      // control at (20, 10) is hit at (70, 30).
      const TPoint p = c->ClientToParent(Point(c->Width() / 2, c->Height() / 2), on);
      // Hover, Press and Click all begin with this move. Hover ends here, and Press leaves the
      // button held down for the picture.
      m_b.MouseMove(*on, p.X, p.Y);
      if (s.Kind == TSnapshotStep::Press) m_b.MouseDown(*on, p.X, p.Y);
      if (s.Kind != TSnapshotStep::Click) continue;
      // Queued before the click, because Click does not return while a modal window it opened is
      // up. If the first click opens nothing, Click returns and the counter goes from 1 to 2, so
      // the continuation holding 1 does nothing when it runs.
      const int generation = ++m_generation;
      m_b.Schedule([this, generation, i] {
        if (generation != m_generation || m_taken || Application.ModalForms().empty()) return;
        RunFrom(i + 1);
        // Ends the modal loops so that the Click waiting below can return.
        for (TCustomForm* f : Application.ModalForms()) f->SetModalResult(mrCancel);
      });
      m_b.Click(*on, p.X, p.Y);
      ++m_generation; // a continuation still queued belongs to a click that opened nothing
    }
    if (!m_taken) Take();
  }

  void Take() {
    // Ends the loops of all enclosing RunFrom calls and turns away continuations still queued.
    m_taken = true;
    // The window is still hidden if it was left to a launcher button and no step opened it.
    if (!m_form.Visible()) m_form.Show();
    const TKestoBitmap& pixels = m_b.FormPixels(m_form);
    if (m_s.Crop.empty()) {
      m_picture = pixels;
      return;
    }
    // Only the window itself is searched, since the picture shows nothing of the launcher.
    TControl* c = FindIn(m_form, m_s.Crop);
    if (!c) Fail("window " + m_form.Name() + " has no control named \"" + m_s.Crop + "\" to crop to");
    const TPoint at = c->ClientToParent(Point(0, 0), &m_form);
    // Cuts the control's bounds to the picture: one 100 wide at x = 400 in a 460-pixel picture
    // keeps 60 columns.
    const TRect r = IntersectRect(Rect(at.X, at.Y, at.X + c->Width(), at.Y + c->Height()),
                                  Rect(0, 0, pixels.Width(), pixels.Height()));
    if (r.IsEmpty()) Fail("control \"" + m_s.Crop + "\" lies outside the window's client area");
    m_picture = pixels.GetPart(r, false);
  }

  const TSnapshotScript& m_s;
  THeadlessBackend& m_b;
  TCustomForm& m_form;
  TKestoBitmap m_picture;
  bool m_taken{false};
  // Number of the latest click, raised again once that click has returned.
  int m_generation{0};
};

} // namespace

// Words are read from left to right and steps are stored in that order. A repeated plain option
// keeps its last value, while repeated steps add up. Only words beginning with two dashes count as
// unknown options; the rest are positional.
TSnapshotScript ParseSnapshotArgs(const std::vector<std::string>& args, std::vector<std::string>& positional) {
  TSnapshotScript o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop does not read it again as an option. `a` still refers
    // to the option's own word and can be used in messages.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) Fail(a + " needs a value");
      return args[++i];
    };
    using S = TSnapshotStep;
    if (a == "--dpi") o.Dpi = int(Number(a, value(), kDpiRange));
    else if (a == "--style") o.Style = value();
    else if (a == "--crop") o.Crop = value();
    else if (a == "--seed") o.Seed = uint32_t(Number(a, value(), kSeedRange));
    else if (a == "--size") {
      const std::string& s = value();
      // "800x600" splits into 800 and 600; a second x ends up in the height, where Number refuses
      // it.
      const size_t x = s.find('x');
      if (x == std::string::npos) Fail("--size wants WxH, not \"" + s + "\"");
      o.Width = int(Number(a, s.substr(0, x), kSideRange));
      o.Height = int(Number(a, s.substr(x + 1), kSideRange));
    } else if (a == "--hover") o.Steps.push_back({S::Hover, value(), {}});
    else if (a == "--press") o.Steps.push_back({S::Press, value(), {}});
    else if (a == "--click") o.Steps.push_back({S::Click, value(), {}});
    else if (a == "--focus") o.Steps.push_back({S::Focus, value(), {}});
    else if (a == "--select") {
      const std::string& s = value();
      // Splits at the first equals sign, so the item may contain more of them or be empty, but the
      // list needs a name.
      const size_t eq = s.find('=');
      if (eq == std::string::npos || eq == 0) Fail("--select wants LIST=ITEM, not \"" + s + "\"");
      o.Steps.push_back({S::Select, s.substr(0, eq), s.substr(eq + 1)});
    } else if (a == "--after") o.Steps.push_back({S::After, std::to_string(Number(a, value(), kAfterRange)), {}});
    else if (a.starts_with("--")) Fail("unknown option " + a);
    else positional.push_back(a);
  }
  return o;
}

TKestoBitmap RunSnapshotScript(THeadlessBackend& backend, const TSnapshotScript& s) {
  // Has to come first: the window lookup and the form pointers used below depend on the started
  // showcase.
  StartShowcase();
  TCustomForm* form = FindForm(s.Window);
  if (!form) Fail("unknown window \"" + s.Window + "\" (windows: " + WindowNames() + ")");
  // Tests whether a seed was given, not its value, so 0 is a seed like any other.
  if (s.Seed) {
    SetRandSeed(*s.Seed);
    // The math game draws its questions from its own generator, seeded from the clock.
    if (frmJuego) frmJuego->RandomGenerator().SetSeed(*s.Seed);
  }
  // The loop shows the main window first; any other window is opened from it.
  frmMain->Show();
  // The style is picked before TScriptRun shows any other window.
  if (!s.Style.empty()) {
    const int index = frmMain->ListBox1->Items().IndexOf(s.Style);
    if (index < 0) Fail("unknown style \"" + s.Style + "\"");
    frmMain->ListBox1->SetItemIndex(index);
  }
  return TScriptRun(s, backend, *form).Run();
}

} // namespace kesto
