#pragma once
// Tooltips. THintWindow draws a hint text into a small borderless tooltip window; the hint manager
// shows it for the control under a resting pointer (after Application.HintPause ms) when that control's
// effective ShowHint is on and its Hint is not empty, and hides it on leave, press, key or after
// Application.HintHidePause ms.
#include <memory>
#include <string>

#include "kestobitmap/bitmap.h"
#include "platform/backends/backend.h"
#include "platform/controls/control.h"

namespace kesto {

class THintWindow {
public:
  THintWindow() = default;
  ~THintWindow();
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  // Size of the window for `text` (lines split at line breaks), padding included.
  static TSize CalcHintSize(const std::string& text);
  // Shows `text` with the window's top-left at the screen point, above `owner`'s window.
  void ActivateHint(TPoint screenPos, const std::string& text, TNativeWindow owner);
  void ReleaseHandle();
  // Forgets the window without destroying it (its backend is gone).
  void Abandon() {
    m_handle = 0;
    m_showing = false;
  }
  bool Showing() const { return m_showing; }
  const std::string& Text() const { return m_text; }
  TNativeWindow Handle() const { return m_handle; }
  const TKestoBitmap& Pixels() const { return m_pixels; }

private:
  TNativeWindow m_handle{0};
  bool m_showing{false};
  std::string m_text;
  TKestoBitmap m_pixels;
};

// The application's hint logic, fed by the form's pointer routing.
namespace HintManager {
// The pointer came to rest over `c` (or left every control: null).
void PointerOver(TControl* c);
// A press, key or window change: hide and wait for the pointer to move again.
void Cancel();
// The hint window, for inspection.
THintWindow& Window();
// `c` is going away.
void Forget(const TControl* c);
} // namespace HintManager

} // namespace kesto
