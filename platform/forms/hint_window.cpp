/*
 * Draws hint text into a bitmap, shows it in a borderless native window, and decides when to show
 * and hide it. PointerOver records the control and starts a timer; the first tick shows the hint
 * and rearms the same timer for the hide pause, and the second takes the window down. All of this
 * works on one shared state, where the control pointer is paired with an alive token that Tick
 * checks before using it. Cancel, and Forget for the current control, end the cycle at either
 * stage through Hide, which also stops the timer.
 */
#include "platform/forms/hint_window.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/forms/application.h"
#include "platform/paint/canvas.h"
#include "platform/forms/form.h"
#include "platform/core/timer.h"

namespace kesto {

namespace {
constexpr int kPadX = 4, kPadY = 2;

// CR LF counts as one break. The result has at least one line, even for empty text, and a trailing
// break adds an empty one: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      out.push_back(line);
      line.clear();
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += ch;
    }
  }
  out.push_back(line);
  return out;
}
} // namespace

THintWindow::~THintWindow() { ReleaseHandle(); }

TSize THintWindow::CalcHintSize(const std::string& text) {
  TKestoBitmap scratch(1, 1);
  TCanvas c(&scratch);
  int w = 0, h = 0;
  for (const std::string& l : Lines(text)) {
    // An empty line is measured as a space so that it keeps its height; ActivateHint advances by
    // the same rule.
    TSize s = c.TextExtent(l.empty() ? " " : l);
    w = std::max(w, s.cx);
    h += s.cy;
  }
  // The extra 2 is the one-pixel frame on both sides: text of 50 x 12 needs a window of 60 x 18.
  return {w + 2 * kPadX + 2, h + 2 * kPadY + 2};
}

void THintWindow::ActivateHint(TPoint screenPos, const std::string& text, TNativeWindow owner) {
  TSize size = CalcHintSize(text);
  if (!m_handle) {
    TNativeWindowParams p;
    p.Kind = nwkTooltip;
    p.Borderless = true;
    p.Resizable = false;
    p.Owner = owner;
    p.X = screenPos.X;
    p.Y = screenPos.Y;
    p.Width = size.cx;
    p.Height = size.cy;
    m_handle = Backend().CreateNativeWindow(p);
  }
  m_text = text;
  m_pixels.SetSize(size.cx, size.cy);
  {
    TCanvas c(&m_pixels);
    c.Brush().SetColor(clInfoBk);
    c.FillRect(m_pixels.BoundsRect());
    c.Brush().SetColor(clInfoText);
    c.FrameRect(m_pixels.BoundsRect());
    // The brush still holds the frame's colour, which is also the text colour, so it is cleared
    // before the text is drawn.
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(clInfoText);
    int y = 1 + kPadY;
    for (const std::string& l : Lines(text)) {
      c.TextOut(1 + kPadX, y, l);
      y += c.TextHeight(l.empty() ? " " : l);
    }
  }
  Backend().SetBounds(m_handle, screenPos.X, screenPos.Y, size.cx, size.cy);
  Backend().Present(m_handle, m_pixels, m_pixels.BoundsRect());
  Backend().ShowWindow(m_handle, true);
  m_showing = true;
}

void THintWindow::ReleaseHandle() {
  if (m_handle && HasBackend()) Backend().DestroyNativeWindow(m_handle);
  m_handle = 0;
  m_showing = false;
}

namespace HintManager {
namespace {
struct TState {
  THintWindow window;
  TTimer* timer{nullptr};
  TControl* current{nullptr};
  std::weak_ptr<void> alive;
  bool cancelled{false};
  bool hideNext{false};
  TBackend* backend{nullptr}; // the backend the window was made on
};
// Never destroyed: no window work at exit.
TState& S() {
  static TState* s = new TState();
  return *s;
}

bool Eligible(const TControl* c) {
  return c && Application.ShowHint() && c->EffectiveShowHint() && !c->Hint().empty() && c->IsVisible();
}

void Hide() {
  TState& s = S();
  if (s.window.Showing()) {
    // Without a backend the comparison is against null, so a window made on an earlier backend is
    // abandoned, not destroyed.
    if (s.backend == (HasBackend() ? &Backend() : nullptr)) s.window.ReleaseHandle();
    else s.window.Abandon(); // never release a handle on a backend that was replaced
  }
  if (s.timer) s.timer->SetEnabled(false);
}

void Tick(TObject*) {
  TState& s = S();
  s.timer->SetEnabled(false);
  if (s.hideNext) {
    Hide();
    s.hideNext = false;
    s.cancelled = true;
    return;
  }
  TControl* c = s.alive.expired() ? nullptr : s.current;
  if (!Eligible(c)) return;
  TCustomForm* f = GetParentForm(c);
  TPoint p = Mouse.CursorPos();
  if (s.backend != &Backend()) s.window.Abandon(); // a new backend: the old window is gone with it
  s.backend = &Backend();
  // Below the pointer, kept on the screen (above the pointer when there is no room below).
  TSize size = THintWindow::CalcHintSize(c->Hint());
  int sw = 0, sh = 0;
  Backend().ScreenSize(sw, sh);
  // The outer max wins, so a hint wider than the screen starts at 0 and shows the beginning of its
  // lines.
  int x = std::max(0, std::min(p.X, sw - size.cx));
  int y = p.Y + 20;
  // With a screen height of 600, the pointer at 590 and a hint 18 high, 610 + 18 does not fit, so
  // y becomes 568.
  if (y + size.cy > sh) y = std::max(0, p.Y - 4 - size.cy);
  s.window.ActivateHint(Point(x, y), c->Hint(), f ? f->Handle() : 0);
  s.hideNext = true;
  s.timer->SetInterval(uint32_t(std::max(Application.HintHidePause(), 1)));
  s.timer->SetEnabled(true);
}

void Start(int ms) {
  TState& s = S();
  if (!s.timer) {
    s.timer = new TTimer(nullptr);
    s.timer->SetEnabled(false);
    s.timer->OnTimer = Tick;
  }
  s.timer->SetEnabled(false);
  s.timer->SetInterval(uint32_t(std::max(ms, 1)));
  s.timer->SetEnabled(true);
}
} // namespace

void PointerOver(TControl* c) {
  TState& s = S();
  if (c == s.current && !s.alive.expired()) return; // resting or moving within the same control
  Hide();
  s.hideNext = false;
  s.cancelled = false;
  s.current = c;
  s.alive = c ? c->AliveToken() : std::weak_ptr<void>{};
  if (Eligible(c)) Start(Application.HintPause());
}

// The current control is kept, so PointerOver returns early for it and the hint stays away until
// the pointer has been elsewhere.
void Cancel() {
  TState& s = S();
  Hide();
  s.hideNext = false;
  s.cancelled = true;
}

THintWindow& Window() { return S().window; }

void Forget(const TControl* c) {
  TState& s = S();
  if (s.current != c) return;
  Hide();
  s.current = nullptr;
  s.alive.reset();
}
} // namespace HintManager

} // namespace kesto
