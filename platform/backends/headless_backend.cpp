/*
 * Simulates windows, input and a clock in memory. Input helpers build an event, and Inject queues
 * it for the form's window and has the application process its queue, which pulls events back
 * through WaitEvent. When a loop waits on an empty queue, WaitEvent runs one scheduled action
 * instead of sleeping. Painted buffers arrive through Present, which avoids copying where it can.
 * The application is reached through g_client, which must be set before input is injected.
 */
#include "platform/backends/headless_backend.h"

#include <algorithm>

#include "platform/controls/control.h"
#include "platform/core/timer.h"

namespace kesto {

namespace {
// Not owned; the client must stay alive until another pointer, or null, is set.
THeadlessClient* g_client = nullptr;

THeadlessClient& Client() {
  if (!g_client) throw EKestoError("headless backend: no application to drive");
  return *g_client;
}

// A program without the application has no queue to run and nothing to reset.
void ProcessMessages() {
  if (g_client) g_client->ProcessMessages();
}
void ResetApplication() {
  if (g_client) g_client->Reset();
}
} // namespace

void SetHeadlessClient(THeadlessClient* client) { g_client = client; }

THeadlessBackend::THeadlessBackend(THeadlessConfig config) : m_config(config), m_now(config.StartMs) {}

THeadlessBackend::~THeadlessBackend() = default;

// An unknown or destroyed window throws, so a stale number shows up at the call that used it.
THeadlessBackend::TWindowState& THeadlessBackend::Win(TNativeWindow w) {
  auto it = m_windows.find(w);
  if (it == m_windows.end()) throw EKestoError("headless backend: no window " + std::to_string(w));
  return it->second;
}

const THeadlessBackend::TWindowState& THeadlessBackend::Window(TNativeWindow w) const {
  auto it = m_windows.find(w);
  if (it == m_windows.end()) throw EKestoError("headless backend: no window " + std::to_string(w));
  return it->second;
}

std::vector<TNativeWindow> THeadlessBackend::Windows() const {
  std::vector<TNativeWindow> out;
  for (const auto& [id, st] : m_windows) out.push_back(id);
  return out;
}

TNativeWindow THeadlessBackend::VisibleTooltip() const {
  // The map is ordered by number, so the oldest visible tooltip is found first.
  for (const auto& [id, st] : m_windows)
    if (st.Visible && st.Params.Kind == nwkTooltip) return id;
  return 0;
}

TNativeWindow THeadlessBackend::CreateNativeWindow(const TNativeWindowParams& p) {
  // Numbers start at 1, leaving 0 for "no window", and a destroyed window's number is not handed
  // out again.
  TNativeWindow id = m_nextId++;
  TWindowState& st = m_windows[id];
  st.Params = p;
  // Gives Pixels() a bitmap of client size even before the first Present.
  st.Kept.SetSize(p.Width, p.Height);
  return id;
}

// Unlike the calls through Win, this accepts a window that is already gone.
void THeadlessBackend::DestroyNativeWindow(TNativeWindow w) { m_windows.erase(w); }
void THeadlessBackend::SetTitle(TNativeWindow w, const std::string& title) { Win(w).Params.Title = title; }

void THeadlessBackend::SetBounds(TNativeWindow w, int x, int y, int width, int height) {
  TWindowState& st = Win(w);
  st.Params.X = x;
  st.Params.Y = y;
  // A new size drops the presented buffer, which no longer matches the client area; a plain move
  // leaves the pixels alone.
  if (st.Params.Width != width || st.Params.Height != height) {
    st.Params.Width = width;
    st.Params.Height = height;
    st.Shown = nullptr;
    st.Kept.SetSize(width, height);
  }
}

void THeadlessBackend::SetMinMaxSize(TNativeWindow w, int minW, int minH, int maxW, int maxH) {
  TWindowState& st = Win(w);
  st.MinW = minW;
  st.MinH = minH;
  st.MaxW = maxW;
  st.MaxH = maxH;
}

void THeadlessBackend::SetResizable(TNativeWindow w, bool on) { Win(w).Params.Resizable = on; }
void THeadlessBackend::ShowWindow(TNativeWindow w, bool visible) { Win(w).Visible = visible; }
// Has no stacking order to change, but still throws for an unknown window.
void THeadlessBackend::RaiseWindow(TNativeWindow w) { (void)Win(w); }
void THeadlessBackend::SetWindowEnabled(TNativeWindow w, bool enabled) { Win(w).Enabled = enabled; }
void THeadlessBackend::SetCursor(TNativeWindow w, TCursor c) { Win(w).Cursor = c; }
void THeadlessBackend::CapturePointer(TNativeWindow w, bool on) { Win(w).Captured = on; }

// Shown borrows the caller's buffer, so the caller must call KeepPresented before changing or
// freeing it without presenting. Example: a 100x80 buffer presented whole is borrowed; a later
// 10x10 change from the same buffer costs no copy; a 10x10 part of a different buffer first saves
// the old pixels in Kept, then copies just those 10 rows.
void THeadlessBackend::Present(TNativeWindow w, const TKestoBitmap& buffer, const TRect& dirty) {
  TWindowState& st = Win(w);
  const TRect r = IntersectRect(dirty, buffer.BoundsRect());
  ++st.PresentCount;
  st.LastDirty = r;
  // A buffer that showed every change since it was presented whole is what the window shows: no copy.
  // Otherwise its pixels outside `dirty` were never shown, and only `dirty` goes onto what was kept.
  if (st.Shown == &buffer || r == buffer.BoundsRect()) {
    st.Shown = &buffer;
    return;
  }
  // Must come before the copy loop, as it overwrites all of Kept with the buffer shown so far.
  if (st.Shown) KeepPresented(w);
  if (st.Kept.Width() != buffer.Width() || st.Kept.Height() != buffer.Height())
    st.Kept.SetSize(buffer.Width(), buffer.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    std::copy(buffer.ScanLine(y) + r.Left, buffer.ScanLine(y) + r.Right, st.Kept.ScanLine(y) + r.Left);
}

void THeadlessBackend::KeepPresented(TNativeWindow w) {
  auto it = m_windows.find(w);
  // A window that is gone or has no borrowed buffer has nothing to save.
  if (it == m_windows.end() || !it->second.Shown) return;
  it->second.Kept = *it->second.Shown;
  it->second.Shown = nullptr;
}

void THeadlessBackend::ScreenSize(int& width, int& height) const {
  width = m_config.ScreenWidth;
  height = m_config.ScreenHeight;
}

bool THeadlessBackend::WaitEvent(TBackendEvent& e, int timeoutMs) {
  // A timeout of 0 just polls and runs no action. Other timeouts, positive or negative, are
  // treated alike, and virtual time does not move.
  if (m_events.empty() && timeoutMs != 0) {
    if (m_scheduled.empty())
      throw EKestoError(
          "headless backend: the message loop is waiting, but no event is queued and no action is scheduled "
          "(it would wait forever; schedule the actions that end the loop, e.g. closing the modal form)");
    // The action leaves the queue before it runs, because it may schedule more or enter a loop
    // that takes the next one.
    auto action = std::move(m_scheduled.front());
    m_scheduled.pop_front();
    action();
  }
  // The action may have queued nothing; the caller then gets false and can ask again.
  if (m_events.empty()) return false;
  e = std::move(m_events.front());
  m_events.pop_front();
  return true;
}

// From 1000 with ms = 250 the target is 1250: a timer due at 1100 fires with the clock at 1100,
// one due at 1300 stays pending, and the clock ends at 1250.
void THeadlessBackend::AdvanceTime(uint64_t ms) {
  const uint64_t target = m_now + ms;
  uint64_t due = 0;
  while (NextTimerDue(due) && due <= target) {
    // An overdue timer must not turn the clock back: due at 900 with the clock at 1000, it fires
    // at 1000.
    m_now = std::max(m_now, due);
    FireDueTimers(m_now);
  }
  m_now = target;
  ProcessMessages();
}

void THeadlessBackend::Schedule(std::function<void()> action) { m_scheduled.push_back(std::move(action)); }

void THeadlessBackend::PostEvent(TBackendEvent e) { m_events.push_back(std::move(e)); }

// Events posted earlier are ahead in the queue, so they are handled before this one.
void THeadlessBackend::Inject(TBackendEvent e, TCustomForm& form) {
  e.Window = Client().FormWindow(form);
  m_events.push_back(std::move(e));
  ProcessMessages();
}

// Stores screen coordinates, so that CursorPos agrees with the event that follows.
void THeadlessBackend::MoveCursorTo(TCustomForm& form, int x, int y) {
  TPoint p = Client().FormClientToScreen(form, Point(x, y));
  m_cursorX = p.X;
  m_cursorY = p.Y;
}

void THeadlessBackend::MouseMove(TCustomForm& form, int x, int y, TShiftState shift) {
  MoveCursorTo(form, x, y);
  Inject({.Kind = bevMouseMove, .X = x, .Y = y, .Shift = shift}, form);
}

void THeadlessBackend::MouseDown(TCustomForm& form, int x, int y, TMouseButton button, TShiftState shift,
                                 int clickCount) {
  MoveCursorTo(form, x, y);
  Inject({.Kind = bevMouseDown, .X = x, .Y = y, .Button = button, .Shift = shift, .ClickCount = clickCount}, form);
}

void THeadlessBackend::MouseUp(TCustomForm& form, int x, int y, TMouseButton button, TShiftState shift) {
  MoveCursorTo(form, x, y);
  Inject({.Kind = bevMouseUp, .X = x, .Y = y, .Button = button, .Shift = shift}, form);
}

// Each step is handled before the next begins, so the form must survive the handlers of the move
// and the press.
void THeadlessBackend::Click(TCustomForm& form, int x, int y, TMouseButton button, TShiftState shift) {
  MouseMove(form, x, y, shift);
  MouseDown(form, x, y, button, shift);
  MouseUp(form, x, y, button, shift);
}

void THeadlessBackend::MouseWheel(TCustomForm& form, int x, int y, int delta, TShiftState shift) {
  MoveCursorTo(form, x, y);
  Inject({.Kind = bevMouseWheel, .X = x, .Y = y, .Shift = shift, .WheelDelta = delta}, form);
}

void THeadlessBackend::MouseLeaveWindow(TCustomForm& form) { Inject({.Kind = bevMouseLeave}, form); }

void THeadlessBackend::KeyDown(TCustomForm& form, uint16_t key, TShiftState shift) {
  Inject({.Kind = bevKeyDown, .Shift = shift, .Key = key}, form);
}

void THeadlessBackend::KeyUp(TCustomForm& form, uint16_t key, TShiftState shift) {
  Inject({.Kind = bevKeyUp, .Shift = shift, .Key = key}, form);
}

// No bevText goes with the keys; typed characters are sent with Text.
void THeadlessBackend::KeyPress(TCustomForm& form, uint16_t key, TShiftState shift) {
  KeyDown(form, key, shift);
  KeyUp(form, key, shift);
}

void THeadlessBackend::Text(TCustomForm& form, const std::string& utf8) {
  Inject({.Kind = bevText, .Text = utf8}, form);
}

void THeadlessBackend::CloseWindow(TCustomForm& form) { Inject({.Kind = bevClose}, form); }

// Reports the new size as an event; the window's stored bounds change when SetBounds is called.
void THeadlessBackend::ResizeWindow(TCustomForm& form, int width, int height) {
  Inject({.Kind = bevResize, .Width = width, .Height = height}, form);
}

namespace {
TCustomForm& FormOf(TControl& c) {
  TCustomForm* f = GetParentForm(&c);
  if (!f) throw EKestoError("headless backend: the control is not on a form");
  return *f;
}
} // namespace

void THeadlessBackend::MouseMoveOver(TControl& c, int x, int y, TShiftState shift) {
  TCustomForm& f = FormOf(c);
  TPoint p = c.ClientToParent(Point(x, y), nullptr);
  MouseMove(f, p.X, p.Y, shift);
}

void THeadlessBackend::ClickControl(TControl& c, TMouseButton button, TShiftState shift) {
  TCustomForm& f = FormOf(c);
  // Integer halves: a 75x25 control is clicked at 37, 12 before conversion to form coordinates.
  TPoint p = c.ClientToParent(Point(c.Width() / 2, c.Height() / 2), nullptr);
  Click(f, p.X, p.Y, button, shift);
}

// This is the form's own buffer; Window(w).Pixels() gives what was presented.
const TKestoBitmap& THeadlessBackend::FormPixels(TCustomForm& form) { return Client().FormPixels(form); }

// --- session ------------------------------------------------------------------------------------

THeadlessSession::THeadlessSession(THeadlessConfig config) {
  // Forms left from before are freed while the backend holding their windows is still installed.
  if (HasBackend()) ResetApplication();
  auto b = std::make_unique<THeadlessBackend>(config);
  // The registry owns the backend; this pointer is valid until SetBackend replaces it.
  m_backend = b.get();
  SetBackend(std::move(b));
  ResetApplication();
}

THeadlessSession::~THeadlessSession() {
  // The reset comes first because freeing forms may still need their backend, and Backend() called
  // after the removal would create a new one.
  ResetApplication();
  SetBackend(nullptr);
}

} // namespace kesto
