/*
 * Edits an integer as text, with two arrow buttons at the right. The committed number and the
 * shown text are separate: typing changes the text and marks an edit, and the number follows when
 * the edit is committed by Enter, by a step or on leaving the control. Arrow buttons, the repeat
 * timer, the wheel and the arrow and page keys share one step routine. Limits are applied on the
 * way to the committed number, except during loading, when they wait for the end of the load.
 */
#include "platform/stock/spin_edit.h"

#include <algorithm>
#include <charconv>

#include "kestobitmap/text.h"
#include "platform/stock/dialog_keys.h"
#include "platform/stock/stock_theme.h"

namespace kesto {

namespace {
constexpr uint32_t kRepeatDelayMs = 400;
constexpr uint32_t kRepeatIntervalMs = 60;
} // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle((ControlStyle() | csOpaque) & ~csSetCaption);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  const TSize size = TSpinEdit::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
  m_repeat = new TTimer(this);
  m_repeat->SetEnabled(false);
  m_repeat->OnTimer = [this](TObject*) { RepeatTick(); };
}

// Takes 64 bits so callers can pass sums beyond the int range. The bounds may be in either order,
// as happens when they are set one after the other: with min 10 and max 0, a value of 15 becomes
// 10.
int TSpinEdit::ClampValue(int64_t v) const {
  const int lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
  return int(std::clamp<int64_t>(v, lo, hi));
}

void TSpinEdit::SetMinValue(int v) {
  if (v == m_minValue) return;
  m_minValue = v;
  BoundsChangedValue();
}

void TSpinEdit::SetMaxValue(int v) {
  if (v == m_maxValue) return;
  m_maxValue = v;
  BoundsChangedValue();
}

void TSpinEdit::BoundsChangedValue() {
  // While a window file loads, the bounds may arrive after the value: keep it until Loaded.
  if (HasState(csLoading)) return;
  // Setting the same value again applies the new bounds, and fires OnChange if the number had to
  // move.
  SetValue(m_value);
}

void TSpinEdit::Loaded() {
  TCustomControl::Loaded();
  const int v = ClampValue(m_value);
  if (v == m_value) return ShowValue();
  // Written directly, since the value was stored unclamped during loading. OnChange fires only
  // when the bounds changed the loaded number.
  m_value = v;
  ShowValue();
  AccessibleChanged(acValue);
  Fire(OnChange, this);
}

void TSpinEdit::SetIncrement(int v) { m_increment = v; }

// Also drops unfinished typing, because ShowValue overwrites the text with the number. OnChange
// fires for a different value only, and after the text is updated, so a handler sees both in step.
void TSpinEdit::SetValue(int v) {
  if (!HasState(csLoading)) v = ClampValue(v); // a loading value waits for its bounds (Loaded)
  m_editing = false;
  if (v == m_value) {
    ShowValue();
    return;
  }
  m_value = v;
  ShowValue();
  Fire(OnChange, this);
}

void TSpinEdit::ShowValue() {
  std::string t = std::to_string(m_value);
  if (t == m_text) return;
  m_text = std::move(t);
  Invalidate();
}

void TSpinEdit::Step(int steps) {
  // Typed text is committed first, so typing 50 and pressing Up gives 51 with an increment of 1.
  // The sum is formed in 64 bits: a step past the largest int is clamped instead of overflowing.
  if (m_editing) EditingDone();
  SetValue(ClampValue(int64_t(m_value) + int64_t(steps) * m_increment));
}

void TSpinEdit::EditingDone() {
  if (!m_editing) return;
  // Cleared before SetValue can run OnChange, so a handler that moves the focus away does not
  // commit the same text twice through DoExit.
  m_editing = false;
  int64_t v = m_value;
  const char* b = m_text.data();
  const char* e = b + m_text.size();
  long long parsed = 0;
  auto [ptr, ec] = std::from_chars(b, e, parsed);
  // The whole text must be a number. An empty text or a lone "-" keeps the old value, while 250
  // with a maximum of 100 commits 100.
  if (ec == std::errc() && ptr == e) v = parsed;
  else if (ec == std::errc::result_out_of_range) v = m_text.starts_with('-') ? INT64_MIN / 2 : INT64_MAX / 2;
  m_text.clear(); // the value is written back even when it did not change
  SetValue(ClampValue(v));
  ShowValue();
  Invalidate();
}

TRect TSpinEdit::PartRect(TPart p) const {
  const int w = StockTheme().SpinButtonWidth;
  // The halves meet at mid without overlap: at height 22 Up covers rows 1 to 10 and Down rows 11
  // to 20. PartAt uses the same half-open edges.
  const int mid = Height() / 2;
  if (p == spUp) return Rect(Width() - 1 - w, 1, Width() - 1, mid);
  if (p == spDown) return Rect(Width() - 1 - w, mid, Width() - 1, Height() - 1);
  return Rect(0, 0, 0, 0);
}

TSpinEdit::TPart TSpinEdit::PartAt(int X, int Y) const {
  for (TPart p : {spUp, spDown}) {
    TRect r = PartRect(p);
    if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return p;
  }
  return spNone;
}

void TSpinEdit::Paint() {
  const TStockTheme& t = StockTheme();
  TCanvas& c = Canvas();
  const bool enabled = IsEnabled();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(enabled ? Color() : t.FieldDisabled);
  c.FillRect(ClientRect());
  for (TPart p : {spUp, spDown}) {
    const TRect r = PartRect(p);
    TColor face = !enabled                       ? t.FieldDisabled
                  : m_pressed == p && m_hot == p ? t.FacePressed
                  : m_hot == p                   ? t.FaceHover
                                                 : t.Face;
    c.Brush().SetColor(face);
    c.FillRect(r);
    DrawStockArrow(c, r, p == spUp, enabled ? t.Glyph : t.TextDisabled);
  }
  const TRect up = PartRect(spUp);
  c.Brush().SetColor(enabled ? t.Border : t.BorderDisabled);
  c.FillRect(Rect(up.Left - 1, 1, up.Left, Height() - 1));
  c.Font().Assign(Font());
  c.Font().SetColor(enabled ? Font().ResolvedColor(t.Text) : ColorToRGB(t.TextDisabled));
  TTextStyle style;
  style.Layout = tlCenter;
  style.SingleLine = true;
  const TRect tr = Rect(5, 1, up.Left - 3, Height() - 1);
  c.Brush().SetStyle(bsClear);
  c.TextRect(tr, tr.Left, tr.Top, m_text, style);
  if (Focused() && enabled) {
    // The caret sits after the text.
    const int x = std::min(tr.Left + c.TextWidth(m_text) + 1, tr.Right - 1);
    const int h = c.TextHeight("0");
    const int y = (Height() - h) / 2;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(t.Text);
    c.FillRect(Rect(x, y, x + 1, y + h));
  }
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(!enabled ? t.BorderDisabled : Focused() ? t.BorderHover : t.Border);
  c.FrameRect(ClientRect());
  TCustomControl::Paint();
}

void TSpinEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  const TPart p = PartAt(X, Y);
  if (p == spNone) return;
  m_pressed = m_hot = p;
  Invalidate();
  Step(p == spUp ? 1 : -1);
  // Set on each press, because an earlier repeat leaves the timer at the short interval. The first
  // step has already been made; the next follows after 400 ms.
  m_repeat->SetInterval(kRepeatDelayMs);
  m_repeat->SetEnabled(true);
}

void TSpinEdit::RepeatTick() {
  if (m_pressed == spNone) {
    m_repeat->SetEnabled(false);
    return;
  }
  // The first tick switches from the delay to the 60 ms pace. Moving off the button pauses the
  // steps while the timer runs on, so moving back resumes them.
  if (m_repeat->Interval() != kRepeatIntervalMs) m_repeat->SetInterval(kRepeatIntervalMs);
  // Only while the pointer is still over the pressed button.
  if (m_hot == m_pressed) Step(m_pressed == spUp ? 1 : -1);
}

void TSpinEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && m_pressed != spNone) {
    m_pressed = spNone;
    m_repeat->SetEnabled(false);
    Invalidate();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TSpinEdit::MouseMove(TShiftState Shift, int X, int Y) {
  const TPart p = PartAt(X, Y);
  if (p != m_hot) {
    m_hot = p;
    Invalidate();
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TSpinEdit::MouseLeave() {
  if (m_hot != spNone) {
    m_hot = spNone;
    Invalidate();
  }
  TCustomControl::MouseLeave();
}

bool TSpinEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Only the direction counts: deltas of 120 and 240 both make one step.
  Step(WheelDelta > 0 ? 1 : -1);
  return true;
}

void TSpinEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
  // The inherited call comes first and gets Key by reference, so a key it sets to 0 falls to the
  // default case.
  TCustomControl::KeyDown(Key, Shift);
  switch (Key) {
    case VK_UP: Step(1); break;
    case VK_DOWN: Step(-1); break;
    // Page keys move by ten increments, not by ten.
    case VK_PRIOR: Step(10); break;
    case VK_NEXT: Step(-10); break;
    case VK_BACK:
      if (!m_text.empty()) {
        // Backspace edits the shown number in place: 125 becomes 12, and a 7 typed next gives 127,
        // since an edit is already running.
        m_editing = true;
        m_text.pop_back();
        Invalidate();
      }
      break;
    case VK_RETURN:
      if (!m_editing) {
        // Without an edit, Enter and Escape go to the dialog. The return leaves Key as that call
        // left it instead of zeroing it here.
        PerformDialogKey(this, Key);
        return;
      }
      EditingDone();
      break;
    case VK_ESCAPE:
      if (!m_editing) {
        PerformDialogKey(this, Key);
        return;
      }
      m_editing = false;
      // Emptying the text makes ShowValue write the committed number back. That number was not
      // touched by typing, so no OnChange fires.
      m_text.clear();
      ShowValue();
      break;
    default: return;
  }
  Key = 0;
}

void TSpinEdit::KeyPress(std::string& Key) {
  TCustomControl::KeyPress(Key);
  // A character of more than one byte is left alone.
  if (Key.size() != 1) return;
  const char ch = Key[0];
  const bool digit = ch >= '0' && ch <= '9';
  if (!digit && ch != '-') return;
  if (!m_editing) {
    // The first typed character replaces the shown value.
    m_editing = true;
    m_text.clear();
  }
  if (ch == '-' && !m_text.empty()) return;
  // Twelve characters hold the longest int, "-2147483648" with 11, and still fit the 64-bit parse.
  if (m_text.size() >= 12) return;
  m_text += ch;
  Key.clear();
  Invalidate();
}

void TSpinEdit::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TSpinEdit::DoExit() {
  // Commits before the inherited DoExit, so code run from there reads the typed number.
  EditingDone();
  Invalidate();
  TCustomControl::DoExit();
}

void TSpinEdit::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) {
  (void)WithThemeSpace;
  // The width stays as set; only the height follows the font, so longer numbers do not resize the
  // control.
  PreferredWidth = Width();
  PreferredHeight = TextSize(Font().ToKestoFontSettings(), "0").cy + 8;
}

} // namespace kesto
