#pragma once
// THeadlessBackend: a backend without a display, for tests and for rendering windows to images.
// Time is virtual (AdvanceTime moves it and fires due timers in order); input is injected into a
// form by client coordinates and handled at once; each window keeps the pixels it was last shown
// with. A blocking loop (Run, ShowModal) that finds no queued event and no scheduled action throws
// EKestoError instead of waiting forever; tests schedule actions (Schedule) that such loops run when
// they are idle.
//
// THeadlessSession installs a fresh headless backend and a clean application for one test.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/core/control_types.h"

namespace kesto {

class TCustomForm;
class TControl;

// What the headless backend asks of the application it drives (virtual time, injected input, fresh
// sessions). Declared here so that the backend need not include the forms; the application
// implements it and installs itself.
class THeadlessClient {
public:
  // Handles every queued event, then paints.
  virtual void ProcessMessages() = 0;
  // Frees the forms and returns to the state of a fresh start.
  virtual void Reset() = 0;
  // The form's native window, created when it has none yet.
  virtual TNativeWindow FormWindow(TCustomForm& form) = 0;
  // A client point of the form in screen pixels.
  virtual TPoint FormClientToScreen(TCustomForm& form, TPoint p) = 0;
  // Paints what is dirty and returns the form's back buffer.
  virtual const TKestoBitmap& FormPixels(TCustomForm& form) = 0;

protected:
  ~THeadlessClient() = default;
};
void SetHeadlessClient(THeadlessClient* client);

struct THeadlessConfig {
  int PixelsPerInch{96};
  int PixelsPerInchY{0}; // 0: the same as PixelsPerInch
  int ScreenWidth{1920}, ScreenHeight{1080};
  uint64_t StartMs{1000};
};

class THeadlessBackend : public TBackend {
public:
  explicit THeadlessBackend(THeadlessConfig config = {});
  ~THeadlessBackend() override;

  // --- TBackend -------------------------------------------------------------------------------
  std::string_view Name() const override { return "headless"; }
  TNativeWindow CreateNativeWindow(const TNativeWindowParams& p) override;
  void DestroyNativeWindow(TNativeWindow w) override;
  void SetTitle(TNativeWindow w, const std::string& title) override;
  void SetBounds(TNativeWindow w, int x, int y, int width, int height) override;
  void SetMinMaxSize(TNativeWindow w, int minW, int minH, int maxW, int maxH) override;
  void SetResizable(TNativeWindow w, bool on) override;
  void ShowWindow(TNativeWindow w, bool visible) override;
  void RaiseWindow(TNativeWindow w) override;
  void SetWindowEnabled(TNativeWindow w, bool enabled) override;
  void Present(TNativeWindow w, const TKestoBitmap& buffer, const TRect& dirty) override;
  void KeepPresented(TNativeWindow w) override;
  void SetCursor(TNativeWindow w, TCursor c) override;
  void CursorPos(int& x, int& y) const override {
    x = m_cursorX;
    y = m_cursorY;
  }
  void CapturePointer(TNativeWindow w, bool on) override;
  bool WaitEvent(TBackendEvent& e, int timeoutMs) override;
  uint64_t NowMs() const override { return m_now; }
  TScreenDpi ScreenDpi() const override {
    return {m_config.PixelsPerInch, m_config.PixelsPerInchY > 0 ? m_config.PixelsPerInchY : m_config.PixelsPerInch};
  }
  void ScreenSize(int& width, int& height) const override;
  bool Headless() const override { return true; }

  // --- screen and clock -----------------------------------------------------------------------
  void SetScreenPixelsPerInch(int ppi) { SetScreenDpi({ppi, ppi}); }
  void SetScreenDpi(TScreenDpi dpi) {
    m_config.PixelsPerInch = dpi.X;
    m_config.PixelsPerInchY = dpi.Y;
  }
  void SetScreenSize(int width, int height) {
    m_config.ScreenWidth = width;
    m_config.ScreenHeight = height;
  }
  // Moves virtual time forward by `ms`, firing due timers in due order (the clock reads each
  // timer's due time while it fires), then handles what the ticks queued and paints.
  void AdvanceTime(uint64_t ms);

  // --- input (client coordinates of the form; each call is handled before it returns) ---------
  void MouseMove(TCustomForm& form, int x, int y, TShiftState shift = 0);
  void MouseDown(TCustomForm& form, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0,
                 int clickCount = 1);
  void MouseUp(TCustomForm& form, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  // Move, press and release at one point.
  void Click(TCustomForm& form, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseWheel(TCustomForm& form, int x, int y, int delta, TShiftState shift = 0);
  // The pointer left the form's window.
  void MouseLeaveWindow(TCustomForm& form);
  void KeyDown(TCustomForm& form, uint16_t key, TShiftState shift = 0);
  void KeyUp(TCustomForm& form, uint16_t key, TShiftState shift = 0);
  // Down and up.
  void KeyPress(TCustomForm& form, uint16_t key, TShiftState shift = 0);
  void Text(TCustomForm& form, const std::string& utf8);
  // The user asks to close the window / resizes it.
  void CloseWindow(TCustomForm& form);
  void ResizeWindow(TCustomForm& form, int width, int height);
  // Queues a raw event without handling it.
  void PostEvent(TBackendEvent e);
  // The same, aimed at a control by its own client coordinates (its form receives the input).
  void MouseMoveOver(TControl& c, int x, int y, TShiftState shift = 0);
  // Move, press and release at the control's centre.
  void ClickControl(TControl& c, TMouseButton button = mbLeft, TShiftState shift = 0);

  // --- scripted actions -----------------------------------------------------------------------
  // Runs `action` when a loop is idle (first in, first run; one per idle step).
  void Schedule(std::function<void()> action);
  size_t ScheduledCount() const { return m_scheduled.size(); }

  // --- read-back ------------------------------------------------------------------------------
  struct TWindowState {
    TNativeWindowParams Params;
    bool Visible{false};
    bool Enabled{true};
    bool Captured{false};
    int MinW{0}, MinH{0}, MaxW{0}, MaxH{0};
    TCursor Cursor{0};
    int PresentCount{0};
    TRect LastDirty{};
    // What was last presented, at client size: the presented buffer itself while it holds just that
    // (no copy per frame), else what was kept of it.
    const TKestoBitmap& Pixels() const { return Shown ? *Shown : Kept; }
    const TKestoBitmap* Shown{nullptr};
    TKestoBitmap Kept;
  };
  bool HasWindow(TNativeWindow w) const { return m_windows.count(w) != 0; }
  const TWindowState& Window(TNativeWindow w) const;
  std::vector<TNativeWindow> Windows() const;
  // The visible tooltip window, or 0.
  TNativeWindow VisibleTooltip() const;
  // The form's back buffer after painting whatever is dirty.
  const TKestoBitmap& FormPixels(TCustomForm& form);

private:
  void Inject(TBackendEvent e, TCustomForm& form);
  void MoveCursorTo(TCustomForm& form, int x, int y);
  TWindowState& Win(TNativeWindow w);

  THeadlessConfig m_config;
  uint64_t m_now{0};
  int m_cursorX{0}, m_cursorY{0};
  TNativeWindow m_nextId{1};
  std::map<TNativeWindow, TWindowState> m_windows;
  std::deque<TBackendEvent> m_events;
  std::deque<std::function<void()>> m_scheduled;
};

// One test's environment: a new headless backend installed as the application's backend and a
// reset application; on destruction the forms are freed and the backend removed.
class THeadlessSession {
public:
  explicit THeadlessSession(THeadlessConfig config = {});
  ~THeadlessSession();
  THeadlessSession(const THeadlessSession&) = delete;
  THeadlessSession& operator=(const THeadlessSession&) = delete;
  THeadlessBackend& Backend() { return *m_backend; }
  THeadlessBackend* operator->() { return m_backend; }

private:
  THeadlessBackend* m_backend{nullptr};
};

} // namespace kesto
