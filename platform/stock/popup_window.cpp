/*
 * Lays out the visible items of a menu once, in the constructor, and then serves painting, hit
 * testing and keyboard moves from that layout. Two parallel lists carry it: the items and their
 * top edges. Mouse and keys both move one highlight and end in the same choice step, which stores
 * the item and sets a modal result to end the loop.
 */
#include "platform/stock/popup_window.h"

#include <algorithm>

#include "kestobitmap/text.h"
#include "platform/stock/stock_theme.h"

namespace kesto {

namespace {
constexpr int kPadY = 4;      // above the first and below the last item
constexpr int kTextLeft = 28; // room for the check mark
constexpr int kTextRight = 24;
constexpr int kMinWidth = 120;
} // namespace

TPopupMenuWindow::TPopupMenuWindow(TMenuItem& root, int x, int y, TNativeWindow ownerWindow)
    : TCustomForm(nullptr), m_ownerWindow(ownerWindow) {
  SetBorderStyle(bsNone);
  SetColor(clWindow);
  const TStockTheme& t = StockTheme();
  int w = kMinWidth, top = 1 + kPadY;
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (!item->Visible()) continue;
    m_items.push_back(item);
    // m_tops stays parallel to m_items: item i covers the rows from m_tops[i] up to, not
    // including, m_tops[i + 1]. The first top is 5, one border pixel plus kPadY.
    m_tops.push_back(top);
    top += item->IsLine() ? t.MenuSeparatorHeight : t.MenuItemHeight;
    if (!item->IsLine())
      w = std::max(w, kTextLeft + TextSize(Font().ToKestoFontSettings(), item->Caption()).cx + kTextRight);
  }
  // This extra entry closes the last item, so ItemRect and IndexAt can read index + 1 without a
  // special case.
  m_tops.push_back(top);
  const int h = top + kPadY + 1;
  int sw = 0, sh = 0;
  Backend().ScreenSize(sw, sh);
  // Kept on the screen: flipped above / left of the point when it would run off.
  if (x + w > sw) x = std::max(0, x - w);
  // With a screen height of 1080, y = 1000 and h = 200, the bottom would be 1200, so the window
  // moves to y = 800. When there is too little room above, it starts at 0.
  if (y + h > sh) y = std::max(0, y - h);
  SetBounds(x, y, w, h);
  OnDeactivate = [this](TObject*) {
    if (Modal()) SetModalResult(mrCancel);
  };
}

void TPopupMenuWindow::CreateParams(TNativeWindowParams& Params) {
  Params.Kind = nwkPopup;
  Params.Borderless = true;
  Params.Resizable = false;
  Params.Owner = m_ownerWindow;
}

TRect TPopupMenuWindow::ItemRect(int index) const {
  return Rect(1, m_tops.at(size_t(index)), Width() - 1, m_tops.at(size_t(index) + 1));
}

int TPopupMenuWindow::IndexAt(int X, int Y) const {
  // The one-pixel border columns belong to no item, matching ItemRect; the padding above and below
  // also gives -1.
  if (X < 1 || X >= Width() - 1) return -1;
  for (int i = 0; i < ItemCount(); ++i)
    if (Y >= m_tops[size_t(i)] && Y < m_tops[size_t(i) + 1]) return i;
  return -1;
}

// Separators and disabled items turn into "no highlight" here, so callers may pass a raw hit-test
// result. An unchanged index skips the repaint, which matters as this runs on every mouse move.
void TPopupMenuWindow::SetHot(int index) {
  if (index >= 0 && (m_items[size_t(index)]->IsLine() || !m_items[size_t(index)]->Enabled())) index = -1;
  if (index == m_hot) return;
  m_hot = index;
  Invalidate();
}

// An index of -1, a separator or a disabled item is ignored and leaves the menu open. m_chosen is
// set before the modal result, so it is ready when the loop ends.
void TPopupMenuWindow::Choose(int index) {
  if (index < 0 || index >= ItemCount()) return;
  TMenuItem* item = m_items[size_t(index)];
  if (item->IsLine() || !item->Enabled()) return;
  m_chosen = item;
  SetModalResult(mrOk);
}

void TPopupMenuWindow::MoveHot(int step) {
  const int n = ItemCount();
  if (n == 0) return;
  int i = m_hot;
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps the remainder from going negative: with 5 items, moving up from 0 gives (0 -
    // 1 + 5) % 5 = 4. Without a highlight the walk starts at the first or last item. At most n
    // tries are made, so a menu with nothing enabled ends the loop too.
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (!m_items[size_t(i)]->IsLine() && m_items[size_t(i)]->Enabled()) {
      SetHot(i);
      return;
    }
  }
}

void TPopupMenuWindow::Paint() {
  const TStockTheme& t = StockTheme();
  TCanvas& c = Canvas();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(clWindow);
  c.FillRect(ClientRect());
  c.Font().Assign(Font());
  TTextStyle style;
  style.Layout = tlCenter;
  style.SingleLine = true;
  style.EndEllipsis = true;
  for (int i = 0; i < ItemCount(); ++i) {
    const TMenuItem* item = m_items[size_t(i)];
    const TRect r = ItemRect(i);
    if (item->IsLine()) {
      c.Brush().SetColor(t.BorderDisabled);
      const int y = (r.Top + r.Bottom) / 2;
      c.FillRect(Rect(r.Left + 8, y, r.Right - 8, y + 1));
      continue;
    }
    if (i == m_hot) DrawStockBox(c, Rect(r.Left + 3, r.Top, r.Right - 3, r.Bottom), t.ItemHover, t.Accent, t.Radius);
    TColor text = item->Enabled() ? ColorToRGB(t.Text) : ColorToRGB(t.TextDisabled);
    if (item->Checked()) {
      c.Brush().SetColor(text);
      const int cy = (r.Top + r.Bottom) / 2;
      c.FillRect(Rect(r.Left + 10, cy - 3, r.Left + 16, cy + 3));
    }
    c.Font().SetColor(text);
    c.Brush().SetStyle(bsClear);
    const TRect tr = Rect(r.Left + kTextLeft - 1, r.Top, r.Right - kTextRight / 2, r.Bottom);
    c.TextRect(tr, tr.Left, tr.Top, item->Caption(), style);
    // The separator and check mark branches set just the brush color, so the solid style must be
    // back before the next item.
    c.Brush().SetStyle(bsSolid);
  }
  c.Brush().SetColor(t.Border);
  c.FrameRect(ClientRect());
}

void TPopupMenuWindow::MouseMove(TShiftState Shift, int X, int Y) {
  SetHot(IndexAt(X, Y));
  TCustomForm::MouseMove(Shift, X, Y);
}

void TPopupMenuWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // A press outside (the window holds the pointer while it shows) closes without a choice.
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) {
    SetModalResult(mrCancel);
    return;
  }
  // A release chooses an item only after a press inside this window; one whose press came before
  // the window opened does nothing.
  m_pressedInside = true;
  TCustomForm::MouseDown(Button, Shift, X, Y);
}

void TPopupMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomForm::MouseUp(Button, Shift, X, Y);
  if (!m_pressedInside) return;
  m_pressedInside = false;
  Choose(IndexAt(X, Y));
}

void TPopupMenuWindow::MouseLeave() {
  SetHot(-1);
  TCustomForm::MouseLeave();
}

void TPopupMenuWindow::KeyDown(uint16_t& Key, TShiftState Shift) {
  TCustomForm::KeyDown(Key, Shift);
  switch (Key) {
    case VK_UP: MoveHot(-1); break;
    case VK_DOWN: MoveHot(1); break;
    case VK_HOME:
      // Clearing the highlight makes MoveHot start from the first item, or from the last for End,
      // and skip on to an enabled one.
      m_hot = -1;
      MoveHot(1);
      break;
    case VK_END:
      m_hot = -1;
      MoveHot(-1);
      break;
    case VK_RETURN:
    case VK_SPACE: Choose(m_hot); break;
    case VK_ESCAPE: SetModalResult(mrCancel); break;
    default: return;
  }
  Key = 0;
}

} // namespace kesto
