// The SDL2 backend: one SdlWindow per native window, numbered by SDL's window id. The loop sleeps in
// SDL_WaitEventTimeout; Wake pushes a private user event, which SDL allows from any thread. Input for a
// window that a modal window disabled is dropped here, and a press there brings the modal window up.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/backends/backend.h"
#include "platform/backends/desktop_dpi.h"
#include "platform/backends/display_lost.h"
#include "platform/core/object.h"
#include "platform/core/scoped_flag.h"
#include "platform/backends/sdl_events.h"
#include "platform/backends/sdl_translate.h"
#include "platform/backends/sdl_window.h"

namespace kesto {
namespace {

struct CursorShape {
  TCursor cursor;
  SDL_SystemCursor shape;
};
constexpr CursorShape kCursorShapes[] = {
    {crDefault, SDL_SYSTEM_CURSOR_ARROW},      {crArrow, SDL_SYSTEM_CURSOR_ARROW},
    {crCross, SDL_SYSTEM_CURSOR_CROSSHAIR},    {crIBeam, SDL_SYSTEM_CURSOR_IBEAM},
    {crSizeNESW, SDL_SYSTEM_CURSOR_SIZENESW},  {crSizeNS, SDL_SYSTEM_CURSOR_SIZENS},
    {crSizeNWSE, SDL_SYSTEM_CURSOR_SIZENWSE},  {crSizeWE, SDL_SYSTEM_CURSOR_SIZEWE},
    {crSizeAll, SDL_SYSTEM_CURSOR_SIZEALL},    {crUpArrow, SDL_SYSTEM_CURSOR_ARROW},
    {crHourGlass, SDL_SYSTEM_CURSOR_WAIT},     {crSQLWait, SDL_SYSTEM_CURSOR_WAIT},
    {crAppStart, SDL_SYSTEM_CURSOR_WAITARROW}, {crNo, SDL_SYSTEM_CURSOR_NO},
    {crNoDrop, SDL_SYSTEM_CURSOR_NO},          {crHSplit, SDL_SYSTEM_CURSOR_SIZEWE},
    {crVSplit, SDL_SYSTEM_CURSOR_SIZENS},      {crHandPoint, SDL_SYSTEM_CURSOR_HAND},
    {crDrag, SDL_SYSTEM_CURSOR_ARROW},         {crMultiDrag, SDL_SYSTEM_CURSOR_ARROW},
    {crHelp, SDL_SYSTEM_CURSOR_ARROW},
};

bool IsInput(TBackendEventKind k) {
  switch (k) {
    case bevMouseMove:
    case bevMouseDown:
    case bevMouseUp:
    case bevMouseWheel:
    case bevKeyDown:
    case bevKeyUp:
    case bevText:
    case bevClose: return true;
    default: return false;
  }
}

class TSdlBackend final : public TBackend {
public:
  TSdlBackend() {
    // A click on an inactive window is a click, as users expect from desktop programs.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw EKestoError(std::string("cannot open the display: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a program would then run unseen.
    // Those are only for whoever asks for them by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw EKestoError("cannot open the display: no display found (DISPLAY or WAYLAND_DISPLAY is not set)");
    }
    // On X11 the window pixels go to the server straight from shared memory: for a program that
    // sends dirty rectangles this beats a GL texture, and no GL driver (with its threads) is loaded.
    if (driver == "x11") {
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
      EndProcessWhenXDisplayIsLost();
    }
    m_wakeType = SDL_RegisterEvents(1);
    if (m_wakeType == uint32_t(-1)) m_wakeType = SDL_USEREVENT;
    SDL_StartTextInput();
    SDL_AddEventWatch(&TSdlBackend::Watch, this);
  }

  ~TSdlBackend() override {
    SDL_DelEventWatch(&TSdlBackend::Watch, this);
    m_windows.clear();
    for (auto& [shape, c] : m_cursors) SDL_FreeCursor(c);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  std::string_view Name() const override { return "sdl"; }

  TNativeWindow CreateNativeWindow(const TNativeWindowParams& p) override {
    sdl::SdlWindowOptions o;
    o.Title = p.Title;
    o.X = p.X;
    o.Y = p.Y;
    o.Width = p.Width;
    o.Height = p.Height;
    o.Resizable = p.Resizable;
    o.Borderless = p.Borderless;
    o.Kind = p.Kind == nwkTooltip ? sdl::wkTooltip : p.Kind == nwkPopup ? sdl::wkPopup : sdl::wkNormal;
    o.ParentId = p.Owner;
    auto w = std::make_unique<sdl::SdlWindow>(o);
    const TNativeWindow id = w->Id();
    m_windows[id] = Slot{std::move(w), p.Kind};
    return id;
  }

  void DestroyNativeWindow(TNativeWindow w) override {
    if (w == m_captured) CapturePointer(w, false);
    m_windows.erase(w);
  }

  void SetTitle(TNativeWindow w, const std::string& title) override {
    if (Slot* s = Find(w)) s->window->SetTitle(title);
  }
  void SetBounds(TNativeWindow w, int x, int y, int width, int height) override {
    if (Slot* s = Find(w)) s->window->SetBounds(x, y, width, height);
  }
  void SetMinMaxSize(TNativeWindow w, int minW, int minH, int maxW, int maxH) override {
    Slot* s = Find(w);
    if (!s) return;
    s->window->SetMinimumSize(minW, minH);
    if (maxW > 0 || maxH > 0 || s->hadMax) s->window->SetMaximumSize(maxW, maxH);
    s->hadMax = s->hadMax || maxW > 0 || maxH > 0;
  }
  void SetResizable(TNativeWindow w, bool on) override {
    if (Slot* s = Find(w)) s->window->SetResizable(on);
  }
  void ShowWindow(TNativeWindow w, bool visible) override {
    Slot* s = Find(w);
    if (!s) return;
    if (visible) {
      if (s->kind == nwkTooltip && !s->window->Visible()) s->focusBefore = KeyboardFocus();
      s->window->Show();
      if (s->kind == nwkNormal) s->window->Raise();
    } else {
      s->window->Hide();
      if (s->kind == nwkTooltip) GiveFocusBack(*s, w);
    }
  }
  void RaiseWindow(TNativeWindow w) override {
    if (Slot* s = Find(w)) s->window->Raise();
  }
  void FocusWindow(TNativeWindow w) override {
    Slot* s = Find(w);
    if (!s || !s->window->Visible()) return;
    s->window->Raise();
    // Without a window manager nobody else hands the keyboard on when a window goes.
    if (SDL_SetWindowInputFocus(s->window->Handle()) != 0) SDL_ClearError();
  }
  void SetWindowEnabled(TNativeWindow w, bool enabled) override {
    if (Slot* s = Find(w)) s->enabled = enabled;
  }

  void Present(TNativeWindow w, const TKestoBitmap& buffer, const TRect& dirty) override {
    if (Slot* s = Find(w)) s->window->Present(buffer.Data(), buffer.Width(), buffer.Height(), dirty);
  }
  void KeepPresented(TNativeWindow w) override {
    if (Slot* s = Find(w)) s->window->Forget();
  }

  void SetLiveResizeHandler(std::function<void(const TBackendEvent&)> handler) override {
    m_liveResize = std::move(handler);
  }

  void SetCursor(TNativeWindow w, TCursor c) override {
    Slot* s = Find(w);
    if (!s) return;
    s->cursor = c;
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus && SDL_GetWindowID(focus) == w) ApplyCursor(c);
  }

  void CursorPos(int& x, int& y) const override { SDL_GetGlobalMouseState(&x, &y); }

  void CapturePointer(TNativeWindow w, bool on) override {
    // SDL keeps reporting to the pressed window by itself; capturing also covers the pointer leaving it.
    if (on == (m_captured != 0) && (!on || m_captured == w)) return;
    // Capturing fails while no window has the keyboard focus; the press is still tracked then, and
    // a lost release is made up for by the first move or press that finds no button held.
    if (SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE) != 0) SDL_ClearError();
    m_captured = on ? w : 0;
    m_heldButtons = on ? SDL_GetMouseState(nullptr, nullptr) : 0;
  }

  bool WaitEvent(TBackendEvent& e, int timeoutMs) override {
    if (m_inLiveResize) return false; // SDL is pumping already, further up this stack
    const uint64_t deadline = timeoutMs > 0 ? SDL_GetTicks64() + uint64_t(timeoutMs) : 0;
    for (;;) {
      if (!m_pending.empty()) {
        e = std::move(m_pending.front());
        m_pending.pop_front();
        return true;
      }
      SDL_Event ev;
      if (!NextSdlEvent(ev, timeoutMs, deadline)) return false;
      if (ev.type == m_wakeType) return false;
      if (Handle(ev, e)) return true;
      if (!m_pending.empty()) continue;
    }
  }

  void Wake() override {
    SDL_Event ev{};
    ev.type = m_wakeType;
    SDL_PushEvent(&ev);
  }

  uint64_t NowMs() const override { return SDL_GetTicks64(); }

  TScreenDpi ScreenDpi() const override {
    // Read once: windows are scaled by it at start-up, and a later change would not rescale them.
    if (!m_dpi) m_dpi = ChooseDpi(std::getenv("KESTO_DPI"), DesktopDpi());
    return *m_dpi;
  }

  void ScreenSize(int& width, int& height) const override {
    SDL_DisplayMode m{};
    if (SDL_GetDesktopDisplayMode(0, &m) == 0 && m.w > 0 && m.h > 0) {
      width = m.w;
      height = m.h;
    } else {
      width = 1280;
      height = 800;
    }
  }

private:
  struct Slot {
    std::unique_ptr<sdl::SdlWindow> window;
    TNativeWindowKind kind{nwkNormal};
    bool enabled{true};
    bool hadMax{false};
    TCursor cursor{crDefault};
    TNativeWindow focusBefore{0}; // tooltips: who had the keyboard when it showed
  };

  Slot* Find(TNativeWindow w) {
    auto it = m_windows.find(w);
    return it == m_windows.end() ? nullptr : &it->second;
  }

  // One SDL event, waiting as asked. Only while this waits may a resize be handed on live: elsewhere
  // the class layer is in the middle of something (its own SetBounds makes SDL send resizes too).
  bool NextSdlEvent(SDL_Event& ev, int timeoutMs, uint64_t deadline) {
    TScopedFlag waiting(m_waiting);
    if (timeoutMs < 0) return SDL_WaitEvent(&ev) != 0;
    if (timeoutMs == 0) return SDL_PollEvent(&ev) != 0;
    const uint64_t now = SDL_GetTicks64();
    return (now >= deadline ? SDL_PollEvent(&ev) : SDL_WaitEventTimeout(&ev, int(deadline - now))) != 0;
  }

  // Runs on every event SDL queues, inside its event pump; window events come from this thread only.
  static int SDLCALL Watch(void* self, SDL_Event* ev) {
    if (ev->type == SDL_WINDOWEVENT && ev->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      static_cast<TSdlBackend*>(self)->LiveResize(*ev);
    return 0;
  }

  void LiveResize(const SDL_Event& ev) {
    if (!m_waiting || m_inLiveResize || !m_liveResize || std::this_thread::get_id() != m_uiThread) return;
    sdl::SdlInputState st;
    TBackendEvent t;
    if (!sdl::TranslateEvent(ev, st, t) || t.Kind != bevResize || !Find(t.Window)) return;
    TScopedFlag live(m_inLiveResize);
    try {
      m_liveResize(t);
    } catch (...) {
      // Nothing may unwind through SDL's C code; the handler reports its own failures.
    }
  }

  // Translates one SDL event; false when it is not for the class layer.
  bool Handle(const SDL_Event& ev, TBackendEvent& e) {
    sdl::SdlInputState st;
    st.KeyMod = uint16_t(SDL_GetModState());
    st.Buttons = SDL_GetMouseState(nullptr, nullptr);
    TBackendEvent t;
    if (!sdl::TranslateEvent(ev, st, t)) {
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_ENTER)
        if (Slot* s = Find(ev.window.windowID)) ApplyCursor(s->cursor);
      return false;
    }
    Slot* s = t.Window ? Find(t.Window) : nullptr;
    if (t.Window && !s) return false; // a window already destroyed
    if (t.Kind == bevExpose) s->window->Redraw();
    // Resizes queue up behind a live one that was handled already: each names the size the window has now.
    if (t.Kind == bevResize) s->window->ClientSize(t.Width, t.Height);
    if ((t.Kind == bevFocusIn || t.Kind == bevFocusOut) &&
        (s->kind == nwkTooltip || (t.Kind == bevFocusOut && TooltipShowing())))
      return false; // a tooltip never takes the focus from a form, whatever the X server did
    if (s && !s->enabled && IsInput(t.Kind)) {
      // A press elsewhere is a press outside a showing popup (its owner is disabled while it runs):
      // it goes to the popup in the popup's coordinates, as a pointer grab would report it.
      TNativeWindow popup = t.Kind == bevMouseDown ? EnabledPopup() : 0;
      if (!popup) {
        if (t.Kind == bevMouseDown) BringUpModal();
        return false;
      }
      int wx = 0, wy = 0, px = 0, py = 0;
      SDL_GetWindowPosition(s->window->Handle(), &wx, &wy);
      SDL_GetWindowPosition(Find(popup)->window->Handle(), &px, &py);
      t.Window = popup;
      t.X += wx - px;
      t.Y += wy - py;
    }
    if (m_captured && StaleCapture(ev, st.Buttons)) {
      // The release went where SDL could not report it: end the capture first, away from any control.
      for (uint8_t b = SDL_BUTTON_LEFT; b <= SDL_BUTTON_X2; ++b)
        if (m_heldButtons & SDL_BUTTON(b)) {
          TBackendEvent up;
          up.Kind = bevMouseUp;
          up.Window = m_captured;
          up.X = up.Y = -1;
          up.Button = TMouseButton(sdl::MouseButtonFromSdl(b));
          m_pending.push_back(up);
        }
      m_heldButtons = 0;
      m_pending.push_back(std::move(t));
      return false;
    }
    if (m_captured && ev.type == SDL_MOUSEBUTTONDOWN) m_heldButtons |= SDL_BUTTON(ev.button.button);
    if (m_captured && ev.type == SDL_MOUSEBUTTONUP) m_heldButtons &= ~SDL_BUTTON(ev.button.button);
    e = std::move(t);
    return true;
  }

  // A move with no button down, or a press with no other button down, while the capture is held.
  bool StaleCapture(const SDL_Event& ev, uint32_t buttons) const {
    if (m_heldButtons == 0) return false;
    if (ev.type == SDL_MOUSEMOTION) return (ev.motion.state & m_heldButtons) == 0;
    if (ev.type == SDL_MOUSEBUTTONDOWN) return (buttons & m_heldButtons & ~SDL_BUTTON(ev.button.button)) == 0;
    return false;
  }

  // SDL's own figure is the monitor's physical resolution; the desktop's setting is what counts. A
  // Wayland compositor scales windows that are not drawn at the output's pixel density by itself, so
  // there the logical resolution of our windows stays 96.
  static std::optional<TScreenDpi> DesktopDpi() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11") return X11DesktopDpi();
    return std::nullopt;
  }

  TNativeWindow KeyboardFocus() const {
    SDL_Window* f = SDL_GetKeyboardFocus();
    return f ? SDL_GetWindowID(f) : 0;
  }

  bool TooltipShowing() const {
    for (const auto& [id, s] : m_windows)
      if (s.kind == nwkTooltip && s.window->Visible()) return true;
    return false;
  }

  // Without a window manager SDL focuses every window it maps, tooltips included; when the tooltip
  // goes, the window that had the keyboard gets it back.
  void GiveFocusBack(Slot& tip, TNativeWindow tipId) {
    const TNativeWindow before = std::exchange(tip.focusBefore, 0);
    const TNativeWindow now = KeyboardFocus();
    if (now != 0 && now != tipId) return;
    if (Slot* b = before ? Find(before) : nullptr; b && b->window->Visible())
      SDL_SetWindowInputFocus(b->window->Handle());
  }

  // The popup that runs modally (a menu), or 0.
  TNativeWindow EnabledPopup() {
    for (auto& [id, slot] : m_windows)
      if (slot.enabled && slot.kind == nwkPopup && slot.window->Visible()) return id;
    return 0;
  }

  // While some windows are disabled the enabled normal ones are the modal chain; bring them up.
  void BringUpModal() {
    for (auto& [id, s] : m_windows)
      if (s.enabled && s.kind == nwkNormal && s.window->Visible()) s.window->Raise();
  }

  void ApplyCursor(TCursor c) {
    if (c == crNone) {
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
    for (const CursorShape& k : kCursorShapes)
      if (k.cursor == c) shape = k.shape;
    SDL_Cursor*& cur = m_cursors[shape];
    if (!cur) cur = SDL_CreateSystemCursor(shape);
    if (cur) SDL_SetCursor(cur);
  }

  std::map<TNativeWindow, Slot> m_windows;
  std::map<SDL_SystemCursor, SDL_Cursor*> m_cursors;
  TNativeWindow m_captured{0};
  uint32_t m_heldButtons{0}; // SDL button mask pressed since the capture began
  std::deque<TBackendEvent> m_pending;
  uint32_t m_wakeType{0};
  mutable std::optional<TScreenDpi> m_dpi;
  std::function<void(const TBackendEvent&)> m_liveResize;
  std::thread::id m_uiThread{std::this_thread::get_id()};
  bool m_waiting{false};      // inside SDL's wait for the next event
  bool m_inLiveResize{false}; // inside the live resize handler
};

} // namespace

std::unique_ptr<TBackend> CreateSdlBackend() { return std::make_unique<TSdlBackend>(); }

} // namespace kesto
