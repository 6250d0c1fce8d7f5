/*
 * Draws a push button and turns mouse and key input into its look and its clicks. The mouse
 * handlers feed m_press, whose pushed and hovered states Paint reads to choose colours, so a
 * change of state is followed by Invalidate. Click runs the inherited click first and only then
 * passes the modal result to the form. Keys the button does not use itself go on to
 * PerformDialogKey.
 */
#include "platform/stock/button.h"

#include "platform/forms/form.h"
#include "platform/stock/dialog_keys.h"
#include "platform/stock/stock_theme.h"

namespace kesto {

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() | csOpaque | csSetCaption);
  SetTabStop(true);
  // The qualified name makes this a plain, non-virtual call; a derived class's override could not
  // take effect during construction anyway.
  const TSize size = TButton::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
}

// Other buttons keep their own flag. If several are Default, the dialog key search takes the first
// it finds.
void TButton::SetDefault(bool v) {
  if (v == m_default) return;
  m_default = v;
  Invalidate();
}

void TButton::Click() {
  // The click handler may free this button, so the token is checked before any member is read
  // again.
  std::weak_ptr<void> alive = AliveToken();
  TCustomControl::Click();
  if (alive.expired() || m_modalResult == mrNone) return;
  if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(m_modalResult);
}

void TButton::Paint() {
  const TStockTheme& t = StockTheme();
  TCanvas& c = Canvas();
  const bool enabled = IsEnabled();
  // The order sets the priority: disabled beats pushed, and pushed beats hovered.
  TColor face = !enabled            ? t.FieldDisabled
                : m_press.Pushed()  ? t.FacePressed
                : m_press.Hovered() ? t.FaceHover
                                    : t.Field;
  TColor border = !enabled                                        ? t.BorderDisabled
                  : (m_press.Hovered() || m_default || Focused()) ? t.BorderHover
                                                                  : t.Border;
  c.Brush().SetStyle(bsSolid);
  // The button is marked csOpaque, so Paint has to cover its whole rectangle. The parent's colour
  // fills the corners that the box leaves out.
  c.Brush().SetColor(Parent() ? Parent()->Color() : t.Face);
  c.FillRect(ClientRect());
  DrawStockBox(c, ClientRect(), face, border, t.Radius);
  if (Focused()) {
    TRect r = ClientRect();
    // The focus ring sits one pixel inside the border, hence the radius smaller by one. A 75 x 25
    // button gets it at (1,1,74,24).
    DrawStockBox(c, Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), clNone, t.BorderHover, t.Radius - 1);
  }
  c.Font().Assign(Font());
  // Set after Assign, which would overwrite the colour.
  c.Font().SetColor(enabled ? Font().ResolvedColor(t.Text) : ColorToRGB(t.TextDisabled));
  TTextStyle style;
  style.Alignment = taCenter;
  style.Layout = tlCenter;
  style.SingleLine = true;
  c.Brush().SetStyle(bsClear);
  c.TextRect(ClientRect(), 0, 0, Caption(), style);
  TCustomControl::Paint();
}

void TButton::MouseEnter() {
  m_press.Enter();
  Invalidate();
  TCustomControl::MouseEnter();
}

void TButton::MouseLeave() {
  m_press.Leave();
  Invalidate();
  TCustomControl::MouseLeave();
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (m_press.Press(Button, IsEnabled())) Invalidate();
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (m_press.Release(Button, ClientRect().Contains(X, Y), IsEnabled()).Ended) Invalidate();
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  // The inherited handling comes first, so a handler that changes Key to 0 stops the click below.
  TCustomControl::KeyDown(Key, Shift);
  if (Key == VK_SPACE || Key == VK_RETURN) {
    // Key is cleared before Click, and nothing touches the button afterwards, since the click may
    // free it. Enter ends here, so a focused button wins over the Default one and only Esc has an
    // effect in PerformDialogKey.
    Key = 0;
    Click();
    return;
  }
  PerformDialogKey(this, Key);
}

void TButton::TextChanged() {
  TCustomControl::TextChanged();
  Invalidate();
}

void TButton::EnabledChanged() {
  TCustomControl::EnabledChanged();
  Invalidate();
}

} // namespace kesto
