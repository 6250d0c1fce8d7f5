// kesto-snapshot: renders a window of the showcase headlessly to a PNG, after starting the application
// exactly as kesto-showcase does (same windows, same order, same scaling).
//   kesto-snapshot WINDOW OUT.png [--dpi N] [--style NAME] [--size WxH]
//                  [--hover NAME] [--press NAME] [--click NAME]... [--focus NAME] [--after MS]...
// Pointer actions, --focus (the keyboard focus, as Tab would move it) and --after run in the order given; NAME is a control of WINDOW, or of the launcher
// (clicking a launcher button opens its window modally, as a user would).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/startup.h"
#include "launcher/umain.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/win_control.h"
#include "showcase/showcase_forms.h"

namespace kesto::snapshot {
namespace {

struct Step {
  enum Kind { Hover, Press, Click, Focus, After } kind;
  std::string arg;
};

struct Options {
  std::string window, out, style;
  int dpi{96}, width{0}, height{0};
  std::vector<Step> steps;
};

[[noreturn]] void Fail(const std::string& msg) { throw std::runtime_error(msg); }

constexpr const char* kUsage =
    "usage: kesto-snapshot WINDOW OUT.png [--dpi N] [--style NAME] [--size WxH]\n"
    "                      [--hover NAME] [--press NAME] [--click NAME]... [--focus NAME] [--after MS]...\n";

// Ranges a picture of a desktop window needs; anything beyond would only exhaust memory or time.
struct TRange {
  long min, max;
};
constexpr TRange kDpiRange{24, 960}, kSideRange{1, 8192}, kAfterRange{0, 3600000};

int Number(std::string_view opt, const char* text, TRange r) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || v < r.min || v > r.max)
    Fail(std::string(opt) + " wants a number from " + std::to_string(r.min) + " to " + std::to_string(r.max) +
         ", not \"" + text + "\"");
  return int(v);
}

Options Parse(int argc, char** argv) {
  Options o;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Fail(std::string(a) + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (a == "--dpi") o.dpi = Number(a, value(), kDpiRange);
    else if (a == "--style") o.style = value();
    else if (a == "--size") {
      const std::string s = value();
      const size_t x = s.find('x');
      if (x == std::string::npos) Fail("--size wants WxH, not \"" + s + "\"");
      o.width = Number(a, s.substr(0, x).c_str(), kSideRange);
      o.height = Number(a, s.substr(x + 1).c_str(), kSideRange);
    } else if (a == "--hover") o.steps.push_back({Step::Hover, value()});
    else if (a == "--press") o.steps.push_back({Step::Press, value()});
    else if (a == "--click") o.steps.push_back({Step::Click, value()});
    else if (a == "--focus") o.steps.push_back({Step::Focus, value()});
    else if (a == "--after") o.steps.push_back({Step::After, std::to_string(Number(a, value(), kAfterRange))});
    else if (a.starts_with("--")) Fail("unknown option " + std::string(a));
    else positional.emplace_back(a);
  }
  if (positional.size() != 2) Fail("expected WINDOW and OUT.png");
  o.window = positional[0];
  o.out = positional[1];
  return o;
}

std::string WindowNames() {
  std::string s = "frmMain";
  for (const auto& f : ShowcaseForms()) s += std::string(", ") + f.Name;
  return s;
}

TControl* FindIn(TCustomForm& form, const std::string& name) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(form.Components(i)); c && SameText(c->Name(), name)) return c;
  return nullptr;
}

// Runs the steps against WINDOW, and against the launcher for names WINDOW lacks (so a click on a
// launcher button can open WINDOW modally, as a user would). A click that opens a modal window
// continues the remaining steps from inside its loop, saves there, then closes every modal window.
class TSnapshot {
public:
  TSnapshot(const Options& o, THeadlessBackend& b, TCustomForm& form) : m_o(o), m_b(b), m_form(form) {}

  void Run() {
    // Opened up front unless a launcher control is what opens it.
    bool opensFromLauncher = false;
    for (const Step& s : m_o.steps)
      if (s.kind != Step::After && !FindIn(m_form, s.arg) && FindIn(*frmMain, s.arg)) opensFromLauncher = true;
    if (&m_form != frmMain && !opensFromLauncher) m_form.Show();
    if (m_o.width > 0) m_b.ResizeWindow(m_form, m_o.width, m_o.height);
    Application.ProcessMessages();
    RunFrom(0);
  }

private:
  void RunFrom(size_t i) {
    for (; i < m_o.steps.size() && !m_saved; ++i) {
      const Step& s = m_o.steps[i];
      if (s.kind == Step::After) {
        m_b.AdvanceTime(std::stoull(s.arg));
        continue;
      }
      TCustomForm* on = &m_form;
      TControl* c = FindIn(m_form, s.arg);
      if (!c && (c = FindIn(*frmMain, s.arg))) on = frmMain;
      if (!c) Fail("window " + m_form.Name() + " has no control named \"" + s.arg + "\"");
      if (s.kind == Step::Focus) {
        c->SetFocus();
        continue;
      }
      const TPoint p = c->ClientToParent(Point(c->Width() / 2, c->Height() / 2), on);
      m_b.MouseMove(*on, p.X, p.Y);
      if (s.kind == Step::Press) m_b.MouseDown(*on, p.X, p.Y);
      if (s.kind != Step::Click) continue;
      const int generation = ++m_generation;
      m_b.Schedule([this, generation, i] {
        if (generation != m_generation || m_saved || Application.ModalForms().empty()) return;
        RunFrom(i + 1);
        for (TCustomForm* f : Application.ModalForms()) f->SetModalResult(mrCancel);
      });
      m_b.Click(*on, p.X, p.Y);
      ++m_generation; // a continuation still queued belongs to a click that opened nothing
    }
    if (!m_saved) Save();
  }

  void Save() {
    m_saved = true;
    if (!m_form.Visible()) m_form.Show();
    TBitmap picture;
    picture.FromKestoBitmap(m_b.FormPixels(m_form));
    picture.SaveToFile(m_o.out);
  }

  const Options& m_o;
  THeadlessBackend& m_b;
  TCustomForm& m_form;
  bool m_saved{false};
  int m_generation{0};
};

int Run(const Options& o) {
  THeadlessConfig config;
  config.PixelsPerInch = o.dpi;
  auto owned = std::make_unique<THeadlessBackend>(config);
  THeadlessBackend& headless = *owned;
  SetBackend(std::move(owned));
  StartShowcase();

  TCustomForm* form = FindForm(o.window);
  if (!form) Fail("unknown window \"" + o.window + "\" (windows: " + WindowNames() + ")");
  // The loop shows the main window first; any other window is opened from it.
  frmMain->Show();
  if (!o.style.empty()) {
    const int index = frmMain->ListBox1->Items().IndexOf(o.style);
    if (index < 0) Fail("unknown style \"" + o.style + "\"");
    frmMain->ListBox1->SetItemIndex(index);
  }
  TSnapshot(o, headless, *form).Run();
  return 0;
}

} // namespace
} // namespace kesto::snapshot

int main(int argc, char** argv) {
  try {
    return kesto::snapshot::Run(kesto::snapshot::Parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kesto-snapshot: %s\n%s", e.what(), argc < 3 ? kesto::snapshot::kUsage : "");
    return 1;
  }
}
