/*
 * Tests the SDL layer at two levels. The translation tests hand made-up SDL events and a
 * held-input state to TranslateEvent and check the resulting TBackendEvent, without opening a
 * backend. The backend tests create the real backend on a driver without a display, push events
 * into SDL's own queue and read back what WaitEvent lets through. That queue also receives events
 * caused by creating and showing windows, so tests that compare event lists drain it first and
 * then filter by kind.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/backends/backend.h"
#include "platform/core/object.h"
#include "platform/backends/sdl_translate.h"

namespace kesto {
namespace {

// The event starts zeroed, so its mouse id is not SDL_TOUCH_MOUSEID and it counts as a real mouse.
// Window 7 is an arbitrary id that the translation tests look for in the result.
SDL_Event Button(uint32_t type, uint8_t button, int x, int y, uint8_t clicks = 1, uint32_t window = 7) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.windowID = window;
  ev.button.button = button;
  ev.button.clicks = clicks;
  ev.button.x = x;
  ev.button.y = y;
  return ev;
}

// What the two data values mean depends on the event: a width and height for a size change, a
// position for a move.
SDL_Event WindowEvent(uint8_t what, int d1 = 0, int d2 = 0, uint32_t window = 7) {
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.windowID = window;
  ev.window.event = what;
  ev.window.data1 = d1;
  ev.window.data2 = d2;
  return ev;
}

TEST(SdlTranslate, PointerEventsCarryPositionButtonAndHeldState) {
  using sdl::SdlInputState;
  // The state holds the modifiers and the buttons SDL reports as held. A press adds its own button
  // to the shift state even if the held mask lacks it, and a release removes its button even if
  // the mask still has it. Only a press with exactly two clicks is a double: a third click is a
  // plain press again with count 1, and a release reports 1 too.
  struct Case {
    SDL_Event ev;
    SdlInputState st;
    TBackendEventKind kind;
    TMouseButton button;
    TShiftState shift;
    int clicks;
  };
  const Case cases[] = {
      {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4), {}, bevMouseDown, mbLeft, ssLeft, 1},
      {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4),
       {KMOD_LSHIFT, SDL_BUTTON_LMASK},
       bevMouseDown,
       mbRight,
       ssShift | ssLeft | ssRight,
       1},
      {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4), {0, SDL_BUTTON_LMASK}, bevMouseUp, mbLeft, 0, 1},
      {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4, 2), {}, bevMouseDown, mbLeft, ssLeft | ssDouble, 2},
      {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4, 3), {}, bevMouseDown, mbLeft, ssLeft, 1},
      {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 3, 4, 2),
       {KMOD_RCTRL, SDL_BUTTON_MMASK},
       bevMouseUp,
       mbMiddle,
       ssCtrl,
       1},
  };
  for (const Case& c : cases) {
    TBackendEvent e;
    ASSERT_TRUE(sdl::TranslateEvent(c.ev, c.st, e));
    EXPECT_EQ(e.Kind, c.kind);
    EXPECT_EQ(e.Window, 7u);
    EXPECT_EQ(e.X, 3);
    EXPECT_EQ(e.Y, 4);
    EXPECT_EQ(e.Button, c.button);
    EXPECT_EQ(e.Shift, c.shift) << "button " << int(c.ev.button.button) << " clicks " << int(c.ev.button.clicks);
    EXPECT_EQ(e.ClickCount, c.clicks);
  }

  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.windowID = 2;
  m.motion.x = -5;
  m.motion.y = 900;
  // A motion event carries its own button mask. The state passed below holds only Alt, so ssRight
  // can come from nowhere else.
  m.motion.state = SDL_BUTTON_RMASK;
  TBackendEvent e;
  ASSERT_TRUE(sdl::TranslateEvent(m, {KMOD_LALT, 0}, e));
  EXPECT_EQ(e.Kind, bevMouseMove);
  // Positions outside the window must pass unclipped, negative ones included, because a captured
  // control goes on receiving moves there.
  EXPECT_EQ(e.X, -5);
  EXPECT_EQ(e.Y, 900);
  EXPECT_EQ(e.Shift, ssAlt | ssRight);
}

TEST(SdlTranslate, WheelNotchesBecomeDeltasAwayFromTheUser) {
  struct Case {
    // One notch is 120, positive when the wheel turns away from the user, so -2 gives -240. A
    // flipped direction means SDL has already reversed the sign, and the translation turns it
    // back: 1 becomes -120.
    int y;
    uint32_t direction;
    int delta;
  };
  const Case cases[] = {
      {1, SDL_MOUSEWHEEL_NORMAL, 120}, {-2, SDL_MOUSEWHEEL_NORMAL, -240}, {1, SDL_MOUSEWHEEL_FLIPPED, -120}};
  for (const Case& c : cases) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.windowID = 1;
    ev.wheel.y = c.y;
    ev.wheel.direction = c.direction;
    // The wheel event's x and y are scroll amounts, so the pointer position has to come from these
    // separate fields.
    ev.wheel.mouseX = 11;
    ev.wheel.mouseY = 12;
    TBackendEvent e;
    ASSERT_TRUE(sdl::TranslateEvent(ev, {}, e));
    EXPECT_EQ(e.Kind, bevMouseWheel);
    EXPECT_EQ(e.WheelDelta, c.delta);
    EXPECT_EQ(e.X, 11);
    EXPECT_EQ(e.Y, 12);
  }
}

TEST(SdlTranslate, KeysTextWindowAndQuit) {
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.windowID = 3;
  k.key.keysym.sym = SDLK_RETURN;
  k.key.keysym.scancode = SDL_SCANCODE_RETURN;
  // For keys the modifiers come from the event itself, as the state passed below is empty.
  k.key.keysym.mod = KMOD_LCTRL;
  TBackendEvent e;
  ASSERT_TRUE(sdl::TranslateEvent(k, {}, e));
  EXPECT_EQ(e.Kind, bevKeyDown);
  EXPECT_EQ(e.Key, VK_RETURN);
  EXPECT_EQ(e.Shift, ssCtrl);
  k.type = SDL_KEYUP;
  ASSERT_TRUE(sdl::TranslateEvent(k, {}, e));
  EXPECT_EQ(e.Kind, bevKeyUp);

  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  t.text.windowID = 3;
  // SDL delivers text as UTF-8, and the two bytes of this one letter must arrive together and
  // unchanged.
  SDL_strlcpy(t.text.text, "\xC3\xA9", sizeof t.text.text); // é
  ASSERT_TRUE(sdl::TranslateEvent(t, {}, e));
  EXPECT_EQ(e.Kind, bevText);
  EXPECT_EQ(e.Text, "\xC3\xA9");

  struct Case {
    SDL_Event ev;
    TBackendEventKind kind;
    int x, y, w, h;
  };
  const Case cases[] = {
      {WindowEvent(SDL_WINDOWEVENT_CLOSE), bevClose, 0, 0, 0, 0},
      {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480), bevResize, 0, 0, 640, 480},
      {WindowEvent(SDL_WINDOWEVENT_MOVED, 30, 40), bevMove, 30, 40, 0, 0},
      {WindowEvent(SDL_WINDOWEVENT_EXPOSED), bevExpose, 0, 0, 0, 0},
      {WindowEvent(SDL_WINDOWEVENT_LEAVE), bevMouseLeave, 0, 0, 0, 0},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), bevFocusIn, 0, 0, 0, 0},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), bevFocusOut, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The same result object is reused for all cases, so the translation must reset fields the
    // event does not use. The expose case follows a move to (30,40) and still expects 0,0.
    ASSERT_TRUE(sdl::TranslateEvent(c.ev, {}, e)) << int(c.ev.window.event);
    EXPECT_EQ(e.Kind, c.kind);
    EXPECT_EQ(e.Window, 7u);
    EXPECT_EQ(e.X, c.x);
    EXPECT_EQ(e.Y, c.y);
    EXPECT_EQ(e.Width, c.w);
    EXPECT_EQ(e.Height, c.h);
  }
  SDL_Event q{};
  q.type = SDL_QUIT;
  ASSERT_TRUE(sdl::TranslateEvent(q, {}, e));
  EXPECT_EQ(e.Kind, bevQuit);
}

TEST(SdlTranslate, EventsTheLayerDoesNotUseAreDropped) {
  SDL_Event unknownKey{};
  unknownKey.type = SDL_KEYDOWN;
  unknownKey.key.keysym.sym = SDLK_VOLUMEUP;
  unknownKey.key.keysym.scancode = SDL_SCANCODE_VOLUMEUP;
  SDL_Event touch = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  touch.button.which = SDL_TOUCH_MOUSEID; // already reported as a touch
  SDL_Event sideways{};
  // Only the horizontal amount is set. With a vertical amount of zero there is no delta to report.
  sideways.type = SDL_MOUSEWHEEL;
  sideways.wheel.x = 1;
  SDL_Event joystick{};
  joystick.type = SDL_JOYAXISMOTION;
  const SDL_Event cases[] = {unknownKey,
                             touch,
                             Button(SDL_MOUSEBUTTONDOWN, 9, 1, 1),
                             sideways,
                             joystick,
                             WindowEvent(SDL_WINDOWEVENT_SHOWN),
                             WindowEvent(SDL_WINDOWEVENT_ENTER)};
  for (const SDL_Event& ev : cases) {
    TBackendEvent e;
    // None of the cases can produce this kind, so it serves as a marker: a translation that wrote
    // to the result before rejecting the event would overwrite it.
    e.Kind = bevFocusIn;
    EXPECT_FALSE(sdl::TranslateEvent(ev, {}, e)) << ev.type;
    EXPECT_EQ(e.Kind, bevFocusIn); // untouched
  }
}

TEST(SdlBackendDeathTest, NoDisplayIsAnErrorNotAnInvisibleWindow) {
  // In this style the child process runs the test binary afresh instead of going on from a bare
  // fork, which matters once threads may exist. The environment changes below happen in that child
  // and do not reach the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        try {
          CreateSdlBackend();
        } catch (const EKestoError& e) {
          // The death test matches its pattern against stderr, so the message must be printed
          // there. Code 3 is reached only through this handler. A backend that opens without a
          // display ends with code 0 and fails the test.
          std::fprintf(stderr, "%s\n", e.what());
          std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "cannot open the display");
}

// The real backend on SDL's display-less dummy driver.
class SdlBackendTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment, so the same tests can be run
    // against another one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
      // If the backend cannot be opened, the test is skipped and its body never runs with a null
      // backend.
      m_backend = CreateSdlBackend();
    } catch (const EKestoError& e) { GTEST_SKIP() << e.what(); }
  }
  // A timeout of 0 does not wait, so the loop ends as soon as no event is ready.
  void Drain() {
    TBackendEvent e;
    while (m_backend->WaitEvent(e, 0)) {}
  }
  std::unique_ptr<TBackend> m_backend;
};

TEST_F(SdlBackendTest, WindowsLiveThroughTheirWholeLife) {
  TBackend& b = *m_backend;
  EXPECT_EQ(b.Name(), "sdl");
  // The tooltip and the popup name this window as their owner, so it is created first and
  // destroyed last.
  const TNativeWindow w = b.CreateNativeWindow({.Title = "one", .X = 10, .Y = 20, .Width = 64, .Height = 48});
  const TNativeWindow tip =
      b.CreateNativeWindow({.Title = "", .Width = 30, .Height = 12, .Kind = nwkTooltip, .Owner = w});
  const TNativeWindow pop =
      b.CreateNativeWindow({.Title = "", .Width = 40, .Height = 60, .Kind = nwkPopup, .Owner = w});
  // 0 must never be a real handle.
  EXPECT_NE(w, 0u);
  EXPECT_NE(w, tip);
  EXPECT_NE(tip, pop);
  TKestoBitmap buf(64, 48, KestoRGBA(200, 100, 50));
  // Most calls from here on have no visible result on this driver. The test is that they run, in
  // this order, without throwing or crashing.
  b.SetTitle(w, "two");
  b.SetMinMaxSize(w, 32, 24, 0, 0);
  b.SetMinMaxSize(w, 32, 24, 400, 300);
  b.SetMinMaxSize(w, 0, 0, 0, 0);
  b.SetResizable(w, false);
  b.SetBounds(w, 5, 5, 64, 48);
  b.ShowWindow(w, true);
  b.Present(w, buf, Rect(0, 0, 64, 48));
  // The rectangle reaches far beyond the 64 x 48 bitmap. Only the 4 x 8 pixels from (60,40) exist,
  // so the backend has to clip it before copying.
  b.Present(w, buf, Rect(60, 40, 200, 200));
  b.ShowWindow(tip, true);
  b.SetCursor(w, crHandPoint);
  b.SetCursor(w, crNone);
  b.SetCursor(w, crDefault);
  b.CapturePointer(w, true);
  b.CapturePointer(w, false);
  b.ShowWindow(w, false);
  Drain();
  b.DestroyNativeWindow(pop);
  b.DestroyNativeWindow(tip);
  b.DestroyNativeWindow(w);
  // Calls naming a window that is gone are ignored.
  b.Present(w, buf, Rect(0, 0, 64, 48));
  b.SetTitle(w, "gone");
  b.ShowWindow(w, true);
  // Destroying the same window twice must be harmless as well.
  b.DestroyNativeWindow(w);
}

TEST_F(SdlBackendTest, ScreenFactsArePlausible) {
  const int ppi = m_backend->ScreenPixelsPerInch();
  EXPECT_GE(ppi, 30);
  EXPECT_LE(ppi, 1000);
  int w = 0, h = 0;
  m_backend->ScreenSize(w, h);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  const uint64_t t0 = m_backend->NowMs();
  // Two readings can fall in the same millisecond, so equal values are allowed and only a step
  // backwards fails.
  EXPECT_GE(m_backend->NowMs(), t0);
}

TEST_F(SdlBackendTest, WakeEndsAWaitWithoutLimitFromAnotherThread) {
  Drain();
  std::thread waker([this] {
    // The delay makes it likely, though not certain, that the main thread is already waiting when
    // the wake comes.
    SDL_Delay(20);
    m_backend->Wake();
  });
  TBackendEvent e;
  // With -1 there is no time limit, so a lost wake shows up as a hanging test. The check is an
  // EXPECT because an early return would destroy the thread before it is joined, and that ends the
  // program.
  EXPECT_FALSE(m_backend->WaitEvent(e, -1)); // woken, no event
  waker.join();
  EXPECT_FALSE(m_backend->WaitEvent(e, 5)); // nothing left behind
}

TEST_F(SdlBackendTest, DisabledWindowsTakeNoInputButStillRepaint) {
  TBackend& b = *m_backend;
  const TNativeWindow owner = b.CreateNativeWindow({.Title = "owner", .Width = 50, .Height = 50});
  const TNativeWindow modal = b.CreateNativeWindow({.Title = "modal", .Width = 30, .Height = 30});
  b.ShowWindow(owner, true);
  b.ShowWindow(modal, true);
  // Showing the windows queues events of its own, which must be gone before the test pushes its
  // events.
  Drain();
  b.SetWindowEnabled(owner, false);
  // Both windows get the same three events, so any difference in what comes out is due to the
  // disabled state.
  for (TNativeWindow w : {owner, modal}) {
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6, 1, w);
    SDL_PushEvent(&press);
    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, w);
    SDL_PushEvent(&close);
    SDL_Event resize = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 70, 80, w);
    SDL_PushEvent(&resize);
  }
  std::vector<std::pair<TNativeWindow, TBackendEventKind>> got;
  TBackendEvent e;
  while (b.WaitEvent(e, 0))
    if (e.Kind == bevMouseDown || e.Kind == bevClose || e.Kind == bevResize) got.push_back({e.Window, e.Kind});
  // The disabled owner loses its press and its close request but keeps the resize. The other
  // window keeps all three, in the order they were pushed.
  const std::vector<std::pair<TNativeWindow, TBackendEventKind>> want = {
      {owner, bevResize}, {modal, bevMouseDown}, {modal, bevClose}, {modal, bevResize}};
  EXPECT_EQ(got, want);

  b.SetWindowEnabled(owner, true);
  SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6, 1, owner);
  SDL_PushEvent(&press);
  // The new press must be the first event out. Stopping here on failure keeps the checks below
  // from reading what an earlier wait left in e.
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.Kind, bevMouseDown);
  EXPECT_EQ(e.Window, owner);

  // Events of a destroyed window never come out.
  b.DestroyNativeWindow(modal);
  // The event holds just the window's id, so it can still be queued after the window is gone. The
  // backend has to filter it out on the way.
  SDL_Event late = WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, modal);
  SDL_PushEvent(&late);
  while (b.WaitEvent(e, 0)) EXPECT_NE(e.Window, modal);
  b.DestroyNativeWindow(owner);
}

TEST_F(SdlBackendTest, ATooltipNeverTakesTheFocusFromItsForm) {
  TBackend& b = *m_backend;
  const TNativeWindow form = b.CreateNativeWindow({.Title = "form", .Width = 50, .Height = 50});
  const TNativeWindow tip =
      b.CreateNativeWindow({.Title = "", .Width = 20, .Height = 10, .Kind = nwkTooltip, .Owner = form});
  b.ShowWindow(form, true);
  b.ShowWindow(tip, true);
  Drain();
  // Pushes the given focus events in order, then empties the queue and returns only the focus
  // changes that came through. Other events the windows cause are left out.
  auto focusEvents = [&](std::initializer_list<std::pair<TNativeWindow, uint8_t>> pushed) {
    for (auto [w, what] : pushed) {
      SDL_Event ev = WindowEvent(what, 0, 0, w);
      SDL_PushEvent(&ev);
    }
    std::vector<std::pair<TNativeWindow, TBackendEventKind>> got;
    TBackendEvent e;
    while (b.WaitEvent(e, 0))
      if (e.Kind == bevFocusIn || e.Kind == bevFocusOut) got.push_back({e.Window, e.Kind});
    return got;
  };
  using Got = std::vector<std::pair<TNativeWindow, TBackendEventKind>>;
  // What an X server without a window manager does when the tooltip maps: the form loses the keyboard.
  EXPECT_EQ(focusEvents({{form, SDL_WINDOWEVENT_FOCUS_LOST}, {tip, SDL_WINDOWEVENT_FOCUS_GAINED}}), Got{});
  // With the tooltip hidden, the form's focus events count again. Of the three pushed next, the
  // tooltip's own loss is swallowed, while the form's gain and its later real loss both come out.
  b.ShowWindow(tip, false);
  EXPECT_EQ(focusEvents({{tip, SDL_WINDOWEVENT_FOCUS_LOST},
                         {form, SDL_WINDOWEVENT_FOCUS_GAINED},
                         {form, SDL_WINDOWEVENT_FOCUS_LOST}}),
            (Got{{form, bevFocusIn}, {form, bevFocusOut}}));
  b.DestroyNativeWindow(tip);
  b.DestroyNativeWindow(form);
}

} // namespace
} // namespace kesto
