/*
 * Tests timers, modal forms and the application's main loop against a headless backend with a
 * virtual clock that the tests advance by hand. ShowModal() and Run() do not return until their
 * loop ends, so a test first queues callbacks with Schedule() and then enters the loop, which runs
 * them. Those callbacks click, advance the clock, set a modal result or close a form, and so
 * decide when the loop ends. Several tests collect log entries along the way and compare the whole
 * list at the end, because the order of events is what they check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "control_probe.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/core/ticks.h"
#include "platform/core/timer.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

TEST(Timers, TickInDueOrderOnTheVirtualClock) {
  THeadlessSession s;
  // Ticks are recorded relative to this start, so the clock's initial value does not matter.
  const uint64_t t0 = GetTickCount64();
  std::vector<std::pair<char, uint64_t>> ticks;
  TTimer fast(nullptr), slow(nullptr);
  EXPECT_EQ(fast.Interval(), 1000u);
  EXPECT_TRUE(fast.Enabled());
  fast.SetInterval(100);
  slow.SetInterval(250);
  fast.OnTimer = [&](TObject*) { ticks.push_back({'f', GetTickCount64() - t0}); };
  slow.OnTimer = [&](TObject*) { ticks.push_back({'s', GetTickCount64() - t0}); };
  s->AdvanceTime(500);
  // Each handler sees the clock at its own due time, not at the 500 ms the single advance ends on.
  // At 500 both timers are due, and the fast one comes first.
  const std::vector<std::pair<char, uint64_t>> expected = {{'f', 100}, {'f', 200}, {'s', 250}, {'f', 300},
                                                           {'f', 400}, {'f', 500}, {'s', 500}};
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(GetTickCount64() - t0, 500u);
}

TEST(Timers, DisablingAndChangingTheIntervalRestartTheCount) {
  THeadlessSession s;
  int n = 0;
  TTimer t(nullptr);
  t.OnTimer = [&](TObject*) { ++n; };
  // One millisecond short of the default interval of 1000.
  s->AdvanceTime(999);
  EXPECT_EQ(n, 0);
  t.SetInterval(500); // restarts: next tick 500 ms from now
  // 999 ms have already passed, so a count that was not restarted would be overdue for the new
  // interval and tick at once.
  s->AdvanceTime(499);
  EXPECT_EQ(n, 0);
  s->AdvanceTime(1);
  EXPECT_EQ(n, 1);
  t.SetEnabled(false);
  s->AdvanceTime(5000);
  EXPECT_EQ(n, 1);
  // Enabling starts a full interval again: the 5000 ms spent disabled are not made up for, and the
  // next tick comes 500 ms from here.
  t.SetEnabled(true);
  s->AdvanceTime(500);
  EXPECT_EQ(n, 2);
  t.SetInterval(0); // no ticks at all
  s->AdvanceTime(5000);
  EXPECT_EQ(n, 2);
}

TEST(Timers, AHandlerMayStopOrFreeAnotherDueTimer) {
  THeadlessSession s;
  int bTicks = 0;
  auto* a = new TTimer(nullptr);
  auto* b = new TTimer(nullptr);
  a->SetInterval(100);
  b->SetInterval(100);
  b->OnTimer = [&](TObject*) { ++bTicks; };
  // Both timers are due at 100 ms. The first handler frees the second timer before its turn, so
  // the dispatch must not call or touch it any more.
  a->OnTimer = [&](TObject*) {
    Free(b);
    // The first timer ticks again at 200 and 300 ms; without clearing the pointer those ticks
    // would free the same object again.
    b = nullptr;
  };
  s->AdvanceTime(300);
  EXPECT_EQ(bTicks, 0);
  // Created without an owner, so nothing else frees it.
  Free(a);
}

TEST(Timers, TimerOwnedByAFormGoesWithIt) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  int n = 0;
  auto& t = AddComponent<TTimer>(*f);
  t.SetInterval(10);
  t.OnTimer = [&](TObject*) { ++n; };
  // Ticks at 10 and 20 ms; the next would be due at 30.
  s->AdvanceTime(25);
  EXPECT_EQ(n, 2);
  // The form owns the timer, so t refers to a destroyed object from here on and only the counter
  // may be read.
  Free(f);
  s->AdvanceTime(100);
  EXPECT_EQ(n, 2);
}

// A session with three forms, of which only main is shown. The other two stay hidden because
// ShowModal() throws for a form that is already visible. The session is a member, so it exists
// before the constructor body creates the forms.
struct TModalFixture {
  THeadlessSession s;
  TForm* main{nullptr};
  TForm* dialog{nullptr};
  TForm* inner{nullptr};
  TModalFixture() {
    Application.CreateForm(main);
    Application.CreateForm(dialog);
    Application.CreateForm(inner);
    main->Show();
  }
};

TEST(Modal, SettingModalResultEndsTheLoopAndHidesTheForm) {
  TModalFixture fx;
  std::vector<std::string> log;
  fx.dialog->OnShow = [&](TObject*) { log.push_back("show"); };
  fx.dialog->OnClose = [&](TObject*, TCloseAction& a) {
    log.push_back("close");
    // Closing a modal form proposes hiding, not freeing, which is why the same dialog can be shown
    // again below.
    EXPECT_EQ(a, caHide);
  };
  // Queued before ShowModal(), which runs it from inside its loop; placed after the call it would
  // come too late to end the loop.
  fx.s->Schedule([&] {
    EXPECT_TRUE(fx.dialog->Visible());
    EXPECT_TRUE(fx.dialog->Modal());
    fx.dialog->SetModalResult(mrOk);
  });
  EXPECT_EQ(fx.dialog->ShowModal(), mrOk);
  EXPECT_FALSE(fx.dialog->Visible());
  EXPECT_FALSE(fx.dialog->Modal());
  EXPECT_EQ(log, (std::vector<std::string>{"show", "close"}));
  // Shown again: the same form, a fresh result.
  fx.s->Schedule([&] { fx.dialog->Close(); });
  // Close() without a result set gives mrCancel; the mrOk of the first run must not carry over.
  EXPECT_EQ(fx.dialog->ShowModal(), mrCancel);
}

TEST(Modal, NestedLoopsUnwindInnermostFirstAndBlockTheOtherForms) {
  TModalFixture fx;
  std::vector<std::string> log;
  int mainClicks = 0;
  fx.main->OnClick = [&](TObject*) { ++mainClicks; };
  fx.s->Schedule([&] {
    log.push_back("dialog open");
    // Queued from within the dialog's loop but run by the inner form's loop, which starts when
    // this callback calls ShowModal() below.
    fx.s->Schedule([&] {
      log.push_back("inner open");
      fx.s->Click(*fx.main, 5, 5);   // blocked: the inner form is modal
      fx.s->Click(*fx.dialog, 5, 5); // blocked too
      fx.inner->SetModalResult(mrYes);
    });
    // Holds up this callback, and with it the dialog's loop, until the inner form has closed.
    TModalResult r = fx.inner->ShowModal();
    log.push_back("inner " + std::to_string(r));
    // The inner form is gone but the dialog is still modal, so the main window has to stay
    // disabled.
    EXPECT_FALSE(fx.s->Window(fx.main->Handle()).Enabled);
    fx.dialog->SetModalResult(mrNo);
  });
  TModalResult r = fx.dialog->ShowModal();
  log.push_back("dialog " + std::to_string(r));
  // The inner result is logged before the dialog's; 6 and 7 are the values of mrYes and mrNo.
  EXPECT_EQ(log, (std::vector<std::string>{"dialog open", "inner open", "inner 6", "dialog 7"}));
  EXPECT_EQ(mainClicks, 0);
  EXPECT_TRUE(fx.s->Window(fx.main->Handle()).Enabled);
  fx.s->Click(*fx.main, 5, 5);
  EXPECT_EQ(mainClicks, 1);
}

TEST(Modal, CloseQueryAndCaNoneKeepTheModalFormOpen) {
  TModalFixture fx;
  int refusals = 0;
  // The counter is compared before it grows: the first query tests 0 > 0 and refuses, the second
  // tests 1 > 0 and allows.
  fx.dialog->OnCloseQuery = [&](TObject*, bool& can) { can = refusals++ > 0; };
  fx.s->Schedule([&] { fx.dialog->SetModalResult(mrOk); }); // refused
  fx.s->Schedule([&] {
    // The refused close leaves the form visible and the loop running, so the later mrAbort is what
    // ShowModal() returns, not the earlier mrOk.
    EXPECT_TRUE(fx.dialog->Visible());
    fx.dialog->SetModalResult(mrAbort);
  });
  EXPECT_EQ(fx.dialog->ShowModal(), mrAbort);
}

TEST(Modal, AnIdleModalLoopFailsInsteadOfHanging) {
  TModalFixture fx;
  // Nothing is queued that could ever end the loop, so it throws. The checks below make sure the
  // exception leaves no modal state behind: the form is hidden, the list of modal forms is empty
  // and the main window takes input again.
  EXPECT_THROW(fx.dialog->ShowModal(), EKestoError);
  EXPECT_FALSE(fx.dialog->Visible());
  EXPECT_FALSE(fx.dialog->Modal());
  EXPECT_TRUE(Application.ModalForms().empty());
  EXPECT_TRUE(fx.s->Window(fx.main->Handle()).Enabled);
}

TEST(Modal, TimersTickInsideTheModalLoop) {
  TModalFixture fx;
  int ticks = 0;
  TTimer t(nullptr);
  t.SetInterval(100);
  t.OnTimer = [&](TObject*) {
    // The result is set at 300 ms, but the loop can act on it only after the queued callback
    // returns, so ticks 4 to 10 still arrive.
    if (++ticks == 3) fx.dialog->SetModalResult(mrOk);
  };
  fx.s->Schedule([&] { fx.s->AdvanceTime(1000); });
  EXPECT_EQ(fx.dialog->ShowModal(), mrOk);
  EXPECT_EQ(ticks, 10); // the clock was advanced by the full second in one step
}

TEST(Modal, ShowingAVisibleFormModallyFails) {
  TModalFixture fx;
  // The fixture's constructor has already shown this form.
  EXPECT_THROW(fx.main->ShowModal(), EKestoError);
}

TEST(Application, ClosingTheMainFormEndsRunSecondaryFormsOnlyHide) {
  THeadlessSession s;
  TForm* main = nullptr;
  TForm* other = nullptr;
  // The form created first becomes the main form, so the order of these two calls matters.
  Application.CreateForm(main);
  Application.CreateForm(other);
  std::vector<std::string> log;
  // Runs inside Run(), which has shown the main form by then without a call to Show(); the other
  // form has to be shown by hand.
  s->Schedule([&] {
    EXPECT_TRUE(main->Visible());
    other->Show();
    s->CloseWindow(*other);
    log.push_back(other->Visible() ? "other visible" : "other hidden");
    log.push_back(Application.Terminated() ? "terminated" : "running");
    s->CloseWindow(*main);
  });
  Application.Run();
  log.push_back(Application.Terminated() ? "terminated" : "running");
  EXPECT_EQ(log, (std::vector<std::string>{"other hidden", "running", "terminated"}));
}

TEST(Application, QueuedCallsAndReleaseRunAfterTheCurrentEvent) {
  THeadlessSession s;
  TForm* main = nullptr;
  TForm* other = nullptr;
  Application.CreateForm(main);
  Application.CreateForm(other);
  bool destroyed = false;
  other->OnDestroy = [&](TObject*) { destroyed = true; };
  // With caFree, Close() only queues the destruction, so the form still exists when the call
  // returns and goes away when messages are processed.
  other->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
  other->Show();
  other->Close();
  EXPECT_FALSE(destroyed);
  Application.ProcessMessages();
  EXPECT_TRUE(destroyed);
  // Only the main form is left; other points to a destroyed object by now.
  EXPECT_EQ(Application.ComponentCount(), 1);
}

} // namespace

namespace {

TEST(Modal, AClickThatOpensAModalFormFreesThePointerFirst) {
  TModalFixture fx;
  TLog log;
  auto* opener = new TProbe(fx.main, fx.main, Rect(0, 0, 50, 50), &log, "opener");
  auto* ok = new TProbe(fx.dialog, fx.dialog, Rect(0, 0, 50, 50), &log, "ok");
  ok->OnClick = [&](TObject*) { fx.dialog->SetModalResult(mrOk); };
  opener->OnClick = [&](TObject*) {
    fx.s->Schedule([&] {
      // The press on the opener captured the pointer. If the capture were still held while the
      // dialog is open, its clicks could not reach the dialog's own control.
      EXPECT_FALSE(fx.s->Window(fx.main->Handle()).Captured);
      fx.s->Click(*fx.dialog, 10, 10);
    });
    // The click handler stays inside this call until the dialog closes, and the result is logged
    // only then.
    log.push_back(std::to_string(fx.dialog->ShowModal()));
  };
  fx.s->MouseMove(*fx.main, 10, 10);
  fx.s->MouseDown(*fx.main, 10, 10);
  EXPECT_TRUE(fx.s->Window(fx.main->Handle()).Captured);
  fx.s->MouseUp(*fx.main, 10, 10);
  // The whole exchange with the dialog sits between the opener's click and its up event, since the
  // click handler runs first and blocks. "1" is the value of mrOk.
  const TLog expected = {"opener: enter",
                         "opener: move 10,10",
                         "opener: down 0 10,10",
                         "opener: click",
                         "opener: leave",
                         "ok: enter",
                         "ok: move 10,10",
                         "ok: down 0 10,10",
                         "ok: click",
                         "ok: up 0 10,10",
                         "1",
                         "opener: up 0 10,10"};
  EXPECT_EQ(log, expected);
}

// The blocked window lets go of its pointer look: the hovered control leaves, the arrow shows,
// whether the modal form opens on the press or on the click.
TEST(Modal, OpeningAModalFormLeavesTheControlUnderThePointer) {
  for (const bool onPress : {false, true}) {
    TModalFixture fx;
    TLog log;
    auto* opener = new TProbe(fx.main, fx.main, Rect(0, 0, 50, 50), &log, "opener");
    opener->SetCursor(crHandPoint);
    // Starts as the hand, so the check for crDefault fails unless the queued callback really ran
    // and saw the arrow.
    TCursor during = crHandPoint;
    auto open = [&] {
      fx.s->Schedule([&] {
        during = fx.s->Window(fx.main->Handle()).Cursor;
        fx.dialog->SetModalResult(mrOk);
      });
      fx.dialog->ShowModal();
    };
    if (onPress) opener->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { open(); };
    else opener->OnClick = [&](TObject*) { open(); };
    fx.s->MouseMove(*fx.main, 10, 10);
    EXPECT_EQ(fx.s->Window(fx.main->Handle()).Cursor, crHandPoint);
    fx.s->MouseDown(*fx.main, 10, 10);
    fx.s->MouseUp(*fx.main, 10, 10);
    EXPECT_EQ(during, crDefault) << onPress;
    // Exactly one leave: the modal form takes the hover away, and the mouse-up that follows must
    // not report it again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "opener: leave"), 1) << onPress;
    EXPECT_EQ(fx.main->CaptureControl(), nullptr) << onPress;
    EXPECT_FALSE(fx.s->Window(fx.main->Handle()).Captured) << onPress;
    // When the form opens on the press, the capture is gone before the button is released, so that
    // release makes no click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "opener: click"), onPress ? 0 : 1) << onPress;
  }
}

} // namespace

namespace {

// A borderless popup window belonging to another form.
class TPopupForm : public TForm {
public:
  using TForm::TForm;

protected:
  void CreateParams(TNativeWindowParams& p) override {
    p.Kind = nwkPopup;
    p.Borderless = true;
    // The window is tied to the owner's window only if the owner is a form; otherwise p.Owner
    // keeps the value it came with.
    if (auto* o = dynamic_cast<TCustomForm*>(Owner())) p.Owner = o->Handle();
  }
};

TEST(Modal, PopupsOfTheModalFormStillTakeInput) {
  TModalFixture fx;
  // The two popups differ only in their owner: one belongs to the modal dialog, the other to the
  // blocked main form.
  auto* popup = Create<TPopupForm>(fx.dialog);
  auto* stranger = Create<TPopupForm>(fx.main);
  int popupClicks = 0, strangerClicks = 0;
  popup->OnClick = [&](TObject*) { ++popupClicks; };
  stranger->OnClick = [&](TObject*) { ++strangerClicks; };
  EXPECT_EQ(fx.s->Window(popup->Handle()).Params.Kind, nwkPopup);
  EXPECT_EQ(fx.s->Window(popup->Handle()).Params.Owner, fx.dialog->Handle());
  // Both popups are shown and clicked while the dialog is modal, and only the click on the
  // dialog's own popup may count.
  fx.s->Schedule([&] {
    popup->Show();
    stranger->Show();
    fx.s->Click(*popup, 1, 1);
    fx.s->Click(*stranger, 1, 1);
    fx.dialog->SetModalResult(mrOk);
  });
  fx.dialog->ShowModal();
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(strangerClicks, 0);
}

} // namespace

namespace {

TEST(Application, HandlerExceptionsGoToOnExceptionAndTheLoopGoesOn) {
  THeadlessSession s;
  TForm* main = nullptr;
  Application.CreateForm(main);
  std::vector<std::string> caught;
  Application.OnException = [&](TObject*, const std::exception& e) { caught.push_back(e.what()); };
  main->OnClick = [](TObject*) { throw EKestoError("boom"); };
  // Two separate events throw the same error; the second entry in caught shows that the loop
  // survived the first.
  s->Schedule([&] { s->Click(*main, 5, 5); });
  s->Schedule([&] { s->Click(*main, 5, 5); });
  // Closing the main form ends Run(), which would otherwise have nothing to stop it.
  s->Schedule([&] { main->Close(); });
  Application.Run();
  EXPECT_EQ(caught, (std::vector<std::string>{"boom", "boom"}));
}

} // namespace
