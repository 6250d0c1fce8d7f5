#pragma once
// The seam between the class layer and the machine. A backend owns native windows (identified by small
// numbers), shows a form's back buffer in them, and hands input back as plain events that the
// application loop pulls with WaitEvent. Everything above this header is backend-neutral; the SDL2
// backend draws real windows, the headless one keeps pixels for tests and runs on a virtual clock.
//
// Coordinates: window positions and sizes are the client area in screen pixels; pointer positions in
// events are client coordinates of the event's window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "platform/core/control_types.h"

namespace kesto {

using TNativeWindow = uint32_t; // 0 means "no window"

enum TNativeWindowKind : uint8_t {
  nwkNormal,  // a form
  nwkTooltip, // borderless, never takes focus, stays above its owner
  nwkPopup    // borderless menu-like window above its owner; takes the pointer
};

struct TNativeWindowParams {
  std::string Title;
  int X{0}, Y{0}, Width{1}, Height{1}; // client area in screen pixels
  bool Resizable{true};
  bool Borderless{false};
  TNativeWindowKind Kind{nwkNormal};
  TNativeWindow Owner{0}; // for tooltips and popups: the window they belong to
};

enum TBackendEventKind : uint8_t {
  bevNone,
  bevMouseMove,  // X, Y, Shift
  bevMouseDown,  // X, Y, Button, Shift, ClickCount (2 on a native double click)
  bevMouseUp,    // X, Y, Button, Shift
  bevMouseWheel, // X, Y, WheelDelta (+120 per notch away from the user), Shift
  bevMouseLeave, // the pointer left the window's client area
  bevKeyDown,    // Key, Shift
  bevKeyUp,      // Key, Shift
  bevText,       // Text (UTF-8 of one typed character or an input-method string)
  bevClose,      // the user asked to close the window
  bevResize,     // Width, Height: new client size
  bevMove,       // X, Y: new client-area position on the screen
  bevExpose,     // the window needs its last presented pixels again
  bevFocusIn,    // the window became the active one
  bevFocusOut,
  bevQuit // the session asks the application to end
};

// Dots per inch of the screen, horizontally and vertically.
struct TScreenDpi {
  int X{96}, Y{96};
  friend bool operator==(const TScreenDpi&, const TScreenDpi&) = default;
};

struct TBackendEvent {
  TBackendEventKind Kind{bevNone};
  TNativeWindow Window{0};
  int X{0}, Y{0};
  int Width{0}, Height{0};
  TMouseButton Button{mbLeft};
  TShiftState Shift{0};
  int ClickCount{1};
  int WheelDelta{0};
  uint16_t Key{0};
  std::string Text{};
};

class TBackend {
public:
  virtual ~TBackend() = default;
  virtual std::string_view Name() const = 0;

  // Windows. Create returns a hidden window; a failure throws EKestoError.
  virtual TNativeWindow CreateNativeWindow(const TNativeWindowParams& p) = 0;
  virtual void DestroyNativeWindow(TNativeWindow w) = 0;
  virtual void SetTitle(TNativeWindow w, const std::string& title) = 0;
  virtual void SetBounds(TNativeWindow w, int x, int y, int width, int height) = 0;
  virtual void SetMinMaxSize(TNativeWindow w, int minW, int minH, int maxW, int maxH) = 0; // 0 = no limit
  virtual void SetResizable(TNativeWindow w, bool on) = 0;
  virtual void ShowWindow(TNativeWindow w, bool visible) = 0;
  virtual void RaiseWindow(TNativeWindow w) { (void)w; }
  // Raises the window and gives it the keyboard focus.
  virtual void FocusWindow(TNativeWindow w) { RaiseWindow(w); }
  // While a modal window runs, the others stop taking input (the loop also filters their events).
  virtual void SetWindowEnabled(TNativeWindow w, bool enabled) {
    (void)w;
    (void)enabled;
  }

  // Shows `dirty` (clipped to the buffer) of the window's back buffer; the buffer is at client size.
  virtual void Present(TNativeWindow w, const TKestoBitmap& buffer, const TRect& dirty) = 0;
  // The buffer last presented in `w` is about to change without being presented (a hidden form paints,
  // a resize reallocates it): a backend that reads that buffer after Present returned (read-back, a
  // redraw on expose) stops reading it, and keeps a copy first if it must go on showing it.
  virtual void KeepPresented(TNativeWindow w) { (void)w; }

  virtual void SetCursor(TNativeWindow w, TCursor c) = 0;
  // The pointer position in screen pixels.
  virtual void CursorPos(int& x, int& y) const = 0;
  // Holds pointer events for `w` even when the pointer leaves it (while a button is down).
  virtual void CapturePointer(TNativeWindow w, bool on) {
    (void)w;
    (void)on;
  }

  // Takes the next event; waits up to timeoutMs for one (0: just poll, negative: wait without limit).
  // Returns false when no event came.
  virtual bool WaitEvent(TBackendEvent& e, int timeoutMs) = 0;
  // Makes a waiting WaitEvent return (safe to call from any thread).
  virtual void Wake() {}
  // Where the system resizes a window while the loop waits for it (a live resize), the backend hands
  // the resize to `handler` at once, so the window is painted at its new size before it shows; the
  // event is still delivered by WaitEvent afterwards. A handler is never entered twice, and WaitEvent
  // called from inside it reports nothing.
  virtual void SetLiveResizeHandler(std::function<void(const TBackendEvent&)> handler) { (void)handler; }

  // Milliseconds, never decreasing. The application installs this as the tick source.
  virtual uint64_t NowMs() const = 0;

  // The screen: its logical resolution (the scale the desktop asks for, desktop_dpi.h), and the
  // vertical one alone.
  virtual TScreenDpi ScreenDpi() const = 0;
  int ScreenPixelsPerInch() const { return ScreenDpi().Y; }
  virtual void ScreenSize(int& width, int& height) const = 0;

  // True for backends without a display: a loop that would block forever asks the backend to make
  // progress (scripted actions, virtual time) through this instead of waiting.
  virtual bool Headless() const { return false; }
};

// Backends by name: "sdl" and "headless" are built in. A factory may throw EKestoError when its
// machine part is missing (no display).
using TBackendFactory = std::function<std::unique_ptr<TBackend>()>;
void RegisterBackendFactory(std::string name, TBackendFactory factory);
std::unique_ptr<TBackend> CreateBackend(std::string_view name);

// Defined by the SDL2 backend (platform/backends/sdl_backend.cpp).
std::unique_ptr<TBackend> CreateSdlBackend();

// The backend the application runs on. Created on first use: "headless" when the environment
// variable KESTO_BACKEND says so, else the value of KESTO_BACKEND, else "sdl".
TBackend& Backend();
bool HasBackend();
// Installs a backend (tests install a headless one); the previous one is destroyed.
void SetBackend(std::unique_ptr<TBackend> b);

} // namespace kesto
