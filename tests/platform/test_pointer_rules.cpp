/*
 * Feeds simulated pointer input to a headless form and compares the lines that probe controls
 * write to a shared log with the exact sequence expected. Input is given in form pixels, while the
 * log shows each probe's own client coordinates, so the numbers also check the conversion. Each
 * test builds a new fixture, and so do the looped cases, because hover, capture and log carry over
 * from one event to the next. Where only part of the sequence matters, the log is filtered or
 * cleared first.
 */
#include <gtest/gtest.h>

#include "control_probe.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Form 200 x 100 with two probes side by side: A at (10,10)-(60,60), B at (100,10)-(150,60).
struct TPointerFixture {
  // Declared first so that the session exists before the constructor body creates the form.
  THeadlessSession s;
  TLog log;
  TForm* f{nullptr};
  TProbe* a{nullptr};
  TProbe* b{nullptr};
  TPointerFixture() {
    Application.CreateForm(f);
    f->SetBounds(0, 0, 200, 100);
    // Both probes write to the same log, which makes the order of events between A and B visible.
    a = new TProbe(f, f, Rect(10, 10, 60, 60), &log, "A");
    b = new TProbe(f, f, Rect(100, 10, 150, 60), &log, "B");
    f->Show();
    Application.ProcessMessages();
  }
};

struct TPressCase {
  const char* name;
  TPoint press, release;
  TMouseButton button;
  std::vector<std::string> expected;
};

// The press decides who gets the release. A press at (5,5) hits the bare form, so A hears nothing
// even though the button goes up over it. The right button gives down and up but no click.
TEST(PointerRules, PressAndReleaseGoToThePressedControlAndClickComesFirst) {
  const TPressCase cases[] = {
      {"inside-inside", {20, 20}, {30, 30}, mbLeft, {"A: down 0 10,10", "A: click", "A: up 0 20,20"}},
      {"inside-outside", {20, 20}, {120, 30}, mbLeft, {"A: down 0 10,10", "A: up 0 110,20"}},
      {"outside-inside", {5, 5}, {20, 20}, mbLeft, {}},
      {"right button", {20, 20}, {20, 20}, mbRight, {"A: down 1 10,10", "A: up 1 10,10"}},
      // The right edge is outside (bounds are right-exclusive): no click.
      {"release on right edge", {20, 20}, {60, 20}, mbLeft, {"A: down 0 10,10", "A: up 0 50,10"}},
  };
  for (const auto& c : cases) {
    TPointerFixture fx;
    fx.s->MouseDown(*fx.f, c.press.X, c.press.Y, c.button);
    fx.s->MouseUp(*fx.f, c.release.X, c.release.Y, c.button);
    // Enter and leave lines depend on the hover state and have tests of their own, so they are
    // dropped here.
    std::vector<std::string> got;
    for (auto& e : fx.log)
      if (e.find("enter") == std::string::npos && e.find("leave") == std::string::npos) got.push_back(e);
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(PointerRules, CapturedControlGetsMovesOutsideAndOnlyItsOwnEnterLeave) {
  TPointerFixture fx;
  // A is entered and pressed before the log is cleared, so the list below starts with the capture
  // already held.
  fx.s->MouseMove(*fx.f, 20, 20);
  fx.s->MouseDown(*fx.f, 20, 20);
  fx.log.clear();
  // A's origin is (10,10), so form position (120,20) reaches it as 110,10, beyond its own width of
  // 50.
  fx.s->MouseMove(*fx.f, 120, 20); // over B, A still holds the capture
  fx.s->MouseMove(*fx.f, 30, 30);  // back over A
  fx.s->MouseMove(*fx.f, 120, 20);
  fx.s->MouseUp(*fx.f, 120, 20); // capture ends over B
  // B gets no enter on either pass while A holds the capture. Its enter comes only after A's up,
  // without a further move, and A's leave is not repeated.
  const std::vector<std::string> expected = {"A: leave", "A: move 110,10", "A: enter",       "A: move 20,20",
                                             "A: leave", "A: move 110,10", "A: up 0 110,10", "B: enter"};
  EXPECT_EQ(fx.log, expected);
}

TEST(PointerRules, EnterAndLeaveFollowThePointer) {
  TPointerFixture fx;
  fx.s->MouseMove(*fx.f, 20, 20);
  fx.s->MouseMove(*fx.f, 25, 25);
  fx.s->MouseMove(*fx.f, 120, 20);
  // This point lies below both probes, which end at row 60, so B is left here. Leaving the window
  // afterwards must not add a second leave.
  fx.s->MouseMove(*fx.f, 80, 80);
  fx.s->MouseLeaveWindow(*fx.f);
  const std::vector<std::string> expected = {"A: enter", "A: move 10,10", "A: move 15,15", "A: leave",
                                             "B: enter", "B: move 20,10", "B: leave"};
  EXPECT_EQ(fx.log, expected);
}

TEST(PointerRules, DisabledOrHiddenControlsLetThePointerThroughToTheParent) {
  TPointerFixture fx;
  int formClicks = 0;
  fx.f->OnClick = [&](TObject*) { ++formClicks; };
  // The two clicks below aim at the places of A and B. Both must arrive at the form, hence a count
  // of two and an empty log.
  fx.a->SetEnabled(false);
  fx.b->SetVisible(false);
  fx.s->Click(*fx.f, 20, 20);
  fx.s->Click(*fx.f, 120, 20);
  EXPECT_TRUE(fx.log.empty());
  EXPECT_EQ(formClicks, 2);
}

TEST(PointerRules, DoubleClickIsOneClickThenDblClickOnTheSecondPress) {
  struct TCase {
    bool takesDoubleClicks;
    std::vector<std::string> expected;
  } cases[] = {
      {true,
       {"A: down 0 10,10", "A: click", "A: up 0 10,10", "A: down 0 10,10 double", "A: dblclick", "A: up 0 10,10"}},
      {false, {"A: down 0 10,10", "A: click", "A: up 0 10,10", "A: down 0 10,10", "A: click", "A: up 0 10,10"}},
  };
  for (const auto& c : cases) {
    TPointerFixture fx;
    // Without this style the second press is an ordinary one and ends in a second click.
    if (!c.takesDoubleClicks) fx.a->SetControlStyle(fx.a->ControlStyle() & ~csDoubleClicks);
    // Marks the press line that carries ssDouble.
    fx.a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int, int) {
      // This works only because the probe has already logged its press when the handler runs, so
      // the last line is the one to mark.
      if (s & ssDouble) fx.log.back() += " double";
    };
    fx.s->MouseDown(*fx.f, 20, 20);
    fx.s->MouseUp(*fx.f, 20, 20);
    // The final 2 is the click count that makes this the second press of a double click.
    fx.s->MouseDown(*fx.f, 20, 20, mbLeft, 0, 2);
    fx.s->MouseUp(*fx.f, 20, 20);
    std::vector<std::string> got;
    for (auto& e : fx.log)
      if (e.find("enter") == std::string::npos) got.push_back(e);
    EXPECT_EQ(got, c.expected) << c.takesDoubleClicks;
  }
}

TEST(PointerRules, ClickHandlerMayFreeTheSender) {
  TPointerFixture fx;
  int ups = 0;
  fx.a->OnClick = [&](TObject* sender) { Free(sender); };
  fx.a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
  // The click comes before the up, so the release is still being handled when A is gone. It must
  // notice that and skip OnMouseUp.
  fx.s->Click(*fx.f, 20, 20);
  EXPECT_EQ(fx.f->ControlCount(), 1); // only B is left
  EXPECT_EQ(ups, 0);                  // no MouseUp on a freed control
  fx.s->Click(*fx.f, 20, 20);         // the form takes it now, nothing dangles
  EXPECT_EQ(fx.f->CaptureControl(), nullptr);
}

TEST(PointerRules, WheelGoesUpToTheFirstControlThatHandlesIt) {
  TPointerFixture fx;
  int formWheel = 0;
  fx.f->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint p, bool& handled) {
    formWheel += delta;
    // The form sits at the screen origin, so screen and client coordinates are the same here.
    EXPECT_EQ(p, Point(20, 20));
    handled = true;
  };
  // The pointer is over A, which leaves the wheel unhandled, so the event climbs to the form.
  fx.s->MouseWheel(*fx.f, 20, 20, -WHEEL_DELTA);
  EXPECT_EQ(formWheel, -WHEEL_DELTA);
}

TEST(PointerRules, CursorOfTheControlUnderThePointerGoesToTheWindow) {
  TPointerFixture fx;
  fx.b->SetCursor(crHandPoint);
  fx.s->MouseMove(*fx.f, 120, 20);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).Cursor, crHandPoint);
  fx.s->MouseMove(*fx.f, 20, 20);
  // A has no cursor of its own, so moving onto it must undo the hand that B set on the window.
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).Cursor, crDefault);
}

TEST(PointerRules, CursorPosIsInScreenPixels) {
  TPointerFixture fx;
  fx.f->SetBounds(300, 200, 200, 100);
  fx.s->MouseMove(*fx.f, 20, 30);
  // Form origin (300,200) plus (20,30) gives (320,230). Taking off A's origin on screen,
  // (310,210), leaves (10,20).
  EXPECT_EQ(Mouse.CursorPos(), Point(320, 230));
  EXPECT_EQ(fx.a->ScreenToClient(Mouse.CursorPos()), Point(10, 20));
  EXPECT_EQ(fx.a->ClientToScreen(Point(0, 0)), Point(310, 210));
}

} // namespace

namespace {

TEST(PointerRules, InputAimedAtAControlLandsInItsClientCoordinates) {
  TPointerFixture fx;
  auto* box = new TBox(fx.f, fx.f, Rect(100, 60, 200, 100));
  // The probe is nested, so its offset adds up: 100 + 10 and 60 + 5 put its corner at (110,65) on
  // the form. ClickControl aims at the middle of its 40 x 30 area, which is 20,15.
  auto* inner = new TProbe(fx.f, box, Rect(10, 5, 50, 35), &fx.log, "C");
  fx.s->MouseMoveOver(*inner, 3, 4);
  fx.s->ClickControl(*inner);
  const std::vector<std::string> expected = {"C: enter",        "C: move 3,4", "C: move 20,15",
                                             "C: down 0 20,15", "C: click",    "C: up 0 20,15"};
  EXPECT_EQ(fx.log, expected);
}

TEST(PointerRules, HidingTheHoveredControlDeliversItsLeave) {
  TPointerFixture fx;
  fx.s->MouseMove(*fx.f, 20, 20);
  // The pointer does not move while A is hidden. Had the hover been checked only on a move, A
  // would be visible again by then and no leave would appear.
  fx.a->SetVisible(false);
  fx.a->SetVisible(true);
  fx.s->MouseMove(*fx.f, 21, 20);
  const std::vector<std::string> expected = {"A: enter", "A: move 10,10", "A: leave", "A: enter", "A: move 11,10"};
  EXPECT_EQ(fx.log, expected);
}

// The system may name no window for a release outside (no keyboard focus, no pointer grab) or a
// window of ours that did not get the press; either way the release ends the capture it belongs to.
TEST(PointerRules, ReleaseReachesTheCapturedControlWhateverWindowItNames) {
  struct TCase {
    const char* name;
    bool namesOtherForm;
  };
  for (const TCase c : {TCase{"no window", false}, TCase{"another form", true}}) {
    TPointerFixture fx;
    TForm* other = nullptr;
    Application.CreateForm(other);
    other->SetBounds(400, 0, 100, 100);
    other->Show();
    fx.s->MouseDown(*fx.f, 20, 20);
    fx.s->MouseMove(*fx.f, 410, 10); // the pointer goes over the other window, A keeps the capture
    fx.log.clear();
    TBackendEvent up{.Kind = bevMouseUp, .X = 10, .Y = 10, .Button = mbLeft};
    if (c.namesOtherForm) up.Window = other->Handle();
    else up.X = up.Y = -999; // no window: the coordinates mean nothing, the pointer position counts
    // A raw event is only queued, so the messages must be processed before the log is read.
    fx.s->PostEvent(up);
    Application.ProcessMessages();
    // Both cases mean screen position (410,10): the other form's origin (400,0) plus (10,10), or
    // the last known pointer position. Less A's origin of (10,10), that is 400,0.
    EXPECT_EQ(fx.log, std::vector<std::string>{"A: up 0 400,0"}) << c.name;
    EXPECT_EQ(fx.f->CaptureControl(), nullptr) << c.name;
    fx.log.clear();
    fx.s->Click(*fx.f, 120, 20); // the next click lands
    EXPECT_EQ(fx.log,
              (std::vector<std::string>{"B: enter", "B: move 20,10", "B: down 0 20,10", "B: click", "B: up 0 20,10"}))
        << c.name;
  }
}

} // namespace
