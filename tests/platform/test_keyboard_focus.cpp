// Keyboard focus across windowed and drawn controls: the Tab order, Shift+Tab, what a drawn control
// must opt into, mnemonics and the focus-changed notification.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/screen.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// A drawn control with a mnemonic of its own that logs what the keyboard does to it.
class TKeyProbe : public TProbe {
public:
  TKeyProbe(TComponent* owner, TWinControl* parent, TRect bounds, TLog* log, std::string tag, uint16_t mnemonic = 0)
      : TProbe(owner, parent, bounds, log, tag), m_log(log), m_tag(std::move(tag)), m_mnemonic(mnemonic) {}
  uint16_t MnemonicKey() const override { return m_mnemonic; }

protected:
  void KeyDown(uint16_t& k, TShiftState s) override {
    Log("keydown " + std::to_string(k));
    TProbe::KeyDown(k, s);
  }
  void DoEnter() override {
    Log("focus");
    TProbe::DoEnter();
  }
  void DoExit() override {
    Log("unfocus");
    TProbe::DoExit();
  }

private:
  void Log(const std::string& s) {
    if (m_log) m_log->push_back(m_tag + ": " + s);
  }
  TLog* m_log;
  std::string m_tag;
  uint16_t m_mnemonic;
};

std::string FocusName(const TCustomForm& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : "-"; }

TEST(KeyboardFocus, TabVisitsWindowedAndDrawnStopsInOrderAndShiftTabGoesBack) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  // Insertion order a, p, panel (with r inside), q, b; explicit orders put b first.
  auto* a = new TBox(f, f, Rect(0, 0, 10, 10));
  auto* p = new TKeyProbe(f, f, Rect(20, 0, 30, 10), nullptr, "p");
  auto* panel = new TBox(f, f, Rect(0, 20, 60, 60));
  auto* r = new TKeyProbe(f, panel, Rect(5, 5, 15, 15), nullptr, "r");
  auto* q = new TKeyProbe(f, f, Rect(40, 0, 50, 10), nullptr, "q"); // no tab stop
  auto* b = new TBox(f, f, Rect(60, 0, 70, 10));
  const std::pair<TControl*, const char*> names[] = {{a, "a"}, {p, "p"}, {panel, "panel"},
                                                     {r, "r"}, {q, "q"}, {b, "b"}};
  for (const auto& [c, name] : names) c->SetName(name);
  for (TControl* c :
       {static_cast<TControl*>(a), static_cast<TControl*>(p), static_cast<TControl*>(r), static_cast<TControl*>(b)})
    c->SetTabStop(true);
  b->SetTabOrder(0);
  f->Show();
  EXPECT_EQ(FocusName(*f), "b"); // the first tab stop takes the focus as the form shows

  const struct {
    TShiftState shift;
    std::vector<std::string> visits;
  } cases[] = {
      {0, {"a", "p", "r", "b", "a"}},       // drawn stops beside windowed ones, into the panel, wrapping
      {ssShift, {"r", "p", "a", "b", "r"}}, // Shift+Tab walks back
  };
  for (const auto& c : cases) {
    f->SetActiveControl(b);
    std::vector<std::string> visits;
    for (size_t i = 0; i < c.visits.size(); ++i) {
      s->KeyPress(*f, VK_TAB, c.shift);
      visits.push_back(FocusName(*f));
    }
    EXPECT_EQ(visits, c.visits) << "shift " << c.shift;
  }
  // Ctrl+Tab and Alt+Tab are not focus moves.
  f->SetActiveControl(a);
  s->KeyPress(*f, VK_TAB, ssCtrl);
  s->KeyPress(*f, VK_TAB, ssAlt);
  EXPECT_EQ(FocusName(*f), "a");
}

TEST(KeyboardFocus, ADrawnControlTakesTheFocusOnlyAsATabStopAndFromTheKeyboard) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* p = new TKeyProbe(f, f, Rect(0, 0, 20, 20), &log, "p");
  p->SetFocus();
  s->Click(*f, 5, 5);
  EXPECT_FALSE(p->Focused());
  EXPECT_EQ(f->ActiveControl(), nullptr);

  p->SetTabStop(true);
  log.clear();
  s->Click(*f, 5, 5); // a press leaves the focus where it was: drawn controls take it from the keyboard
  EXPECT_FALSE(p->Focused());
  s->KeyPress(*f, VK_TAB);
  s->KeyPress(*f, 'X');
  const TLog expected = {"p: move 5,5", "p: down 0 5,5", "p: click", "p: up 0 5,5", "p: focus", "p: keydown 88"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(p->Focused());

  // Disabled or hidden, it gives the focus up and cannot take it back.
  for (bool hide : {false, true}) {
    p->SetEnabled(true);
    p->SetVisible(true);
    p->SetFocus();
    ASSERT_TRUE(p->Focused());
    if (hide) p->SetVisible(false);
    else p->SetEnabled(false);
    EXPECT_FALSE(p->Focused()) << (hide ? "hidden" : "disabled");
    p->SetFocus();
    EXPECT_FALSE(p->Focused()) << (hide ? "hidden" : "disabled");
  }
}

TEST(KeyboardFocus, AltWithAMnemonicPressesItsControlAndFocusesATabStop) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* off = new TKeyProbe(f, f, Rect(0, 0, 10, 10), &log, "off", 'S');
  auto* save = new TKeyProbe(f, f, Rect(20, 0, 30, 10), &log, "save", 'S');
  auto* quit = new TKeyProbe(f, f, Rect(40, 0, 50, 10), &log, "quit", 'Q');
  off->SetEnabled(false); // skipped: the next control with the key takes it
  save->SetTabStop(true);

  const struct {
    uint16_t key;
    TShiftState shift;
    TLog expected;
  } cases[] = {
      {'S', ssAlt, {"save: focus", "save: click"}},
      {'S', ssAlt | ssShift, {"save: keydown 83", "save: click"}}, // Shift does not matter; focus stays
      {'Q', ssAlt, {"save: keydown 81", "quit: click"}},           // not a tab stop: pressed, focus stays
      {'Q', 0, {"save: keydown 81"}},                              // no Alt, no mnemonic
      {'Q', ssAlt | ssCtrl, {"save: keydown 81"}},
      {'Z', ssAlt, {"save: keydown 90"}}, // nobody's key
  };
  for (const auto& c : cases) {
    log.clear();
    s->KeyDown(*f, c.key, c.shift);
    EXPECT_EQ(log, c.expected) << char(c.key) << " shift " << c.shift;
  }
  EXPECT_TRUE(save->Focused());
  quit->SetVisible(false);
  EXPECT_FALSE(f->PerformMnemonic('Q'));
}

TEST(KeyboardFocus, PerformClickPressesOnlyAnEnabledVisibleControl) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* p = new TKeyProbe(f, f, Rect(0, 0, 10, 10), &log, "p");
  EXPECT_TRUE(p->PerformClick());
  p->SetEnabled(false);
  EXPECT_FALSE(p->PerformClick());
  p->SetEnabled(true);
  p->SetVisible(false);
  EXPECT_FALSE(p->PerformClick());
  EXPECT_EQ(log, TLog{"p: click"});
}

TEST(KeyboardFocus, EveryFocusChangeIsReportedAfterTheControlsHeardOfIt) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* a = new TKeyProbe(f, f, Rect(0, 0, 10, 10), &log, "a");
  auto* b = new TBox(f, f, Rect(20, 0, 30, 10), &log, "b");
  a->SetTabStop(true);
  b->SetTabStop(true);
  Screen.OnFocusChanged = [&](TCustomForm* form, TControl* c) {
    log.push_back(std::string(form == f ? "form" : "other") + " -> " + (c == a ? "a" : c == b ? "b" : "-"));
  };
  f->Show();
  s->KeyPress(*f, VK_TAB);
  f->SetActiveControl(nullptr);
  Screen.OnFocusChanged = nullptr;
  const TLog expected = {"a: focus", "form -> a", "a: keydown 9", "a: unfocus",
                         "b: focus", "form -> b", "b: unfocus",   "form -> -"};
  EXPECT_EQ(log, expected);
}

} // namespace

TEST(KeyboardFocus, EscapeThatNothingTookClosesAModalWindow) {
  THeadlessSession s;
  TLog log;
  TForm* main = nullptr;
  TForm* dialog = nullptr;
  Application.CreateForm(main);
  Application.CreateForm(dialog);
  main->Show();
  auto* box = new TBox(dialog, dialog, Rect(0, 0, 10, 10), &log, "box");
  box->SetTabStop(true);
  dialog->OnClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
  const struct {
    bool boxTakesEscape;
    TShiftState shift;
    TModalResult result;
    TLog expected;
  } cases[] = {
      {false, 0, mrCancel, {"box: keydown 27", "close"}},
      {true, 0, mrOk, {"box: keydown 27", "ok", "close"}},        // the focused control used the key
      {false, ssShift, mrOk, {"box: keydown 27", "ok", "close"}}, // Shift+Esc is not the cancel key
  };
  for (const auto& c : cases) {
    box->OnKeyDown = [&c](TObject*, uint16_t& key, TShiftState) {
      if (c.boxTakesEscape) key = 0;
    };
    s->Schedule([&] {
      log.clear();
      s->KeyPress(*dialog, VK_ESCAPE, c.shift);
      if (dialog->ModalResult() != mrNone) return;
      log.push_back("ok");
      dialog->SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog->ShowModal(), c.result);
    EXPECT_EQ(log, c.expected);
  }
  // A window that is not modal stays open.
  main->OnClose = [&](TObject*, TCloseAction&) { log.push_back("main closed"); };
  log.clear();
  s->KeyPress(*main, VK_ESCAPE);
  EXPECT_TRUE(main->Visible());
  EXPECT_TRUE(log.empty());
  main->OnClose = nullptr;
}
