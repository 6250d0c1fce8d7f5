/*
 * Shows a scrolling column of strings and turns mouse, wheel and key input into a selected index
 * or a new top row. User and code selections meet in SelectIndex, which scrolls the item into view
 * and raises the event; edits to the strings arrive through ItemsChanged. Painting and hit testing
 * share ListRect, RowHeight and m_topIndex, so a row is drawn where it can be clicked. Whatever
 * changes the row count, row height or box height must clamp m_topIndex again to 0 .. MaxTopIndex.
 */
#include "platform/stock/list_box.h"

#include <algorithm>
#include <utility>

#include "kestobitmap/text.h"
#include "platform/stock/dialog_keys.h"

namespace kesto {

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle((ControlStyle() | csOpaque) & ~csSetCaption);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  const TSize size = TListBox::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
  // Callers edit the strings directly through Items(), so this hook is how the box learns that its
  // indexes may be out of date.
  m_items.OnChange = [this](TObject*) { ItemsChanged(); };
}

std::string TListBox::SelectedText() const {
  return m_itemIndex >= 0 && m_itemIndex < m_items.Count() ? m_items[m_itemIndex] : std::string();
}

int TListBox::RowHeight() const {
  if (m_itemHeight > 0) return m_itemHeight;
  return TextSize(Font().ToKestoFontSettings(), "Ag").cy + 6;
}

void TListBox::SetItemHeight(int v) {
  v = std::max(v, 0);
  if (v == m_itemHeight) return;
  m_itemHeight = v;
  // Lower rows let more items fit and so reduce MaxTopIndex; passing the present value through
  // SetTopIndex clamps it again. The repaint below is still needed because SetTopIndex does
  // nothing when the value stays the same.
  SetTopIndex(m_topIndex);
  Invalidate();
}

TRect TListBox::ListRect() const {
  TRect r = Rect(1, 1, Width() - 1, Height() - 1);
  if (ScrollBarVisible()) r.Right -= StockTheme().ScrollBarWidth;
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// Counts whole rows between the two border pixels: a height of 80 with 20 pixel rows gives 78 / 20
// = 3. The minimum of 1 keeps paging and scrolling moving in a very low box.
int TListBox::VisibleRows() const { return std::max(1, (Height() - 2) / RowHeight()); }

// Widened to 64 bits because item count times row height can exceed an int in a long list.
bool TListBox::ScrollBarVisible() const { return int64_t(m_items.Count()) * RowHeight() > Height() - 2; }

// The last page stays full: 10 items with 3 visible rows give 7, showing items 7 to 9.
int TListBox::MaxTopIndex() const { return std::max(0, m_items.Count() - VisibleRows()); }

void TListBox::SetTopIndex(int v) {
  v = std::clamp(v, 0, MaxTopIndex());
  if (v == m_topIndex) return;
  m_topIndex = v;
  Invalidate();
}

TRect TListBox::ItemRect(int index) const {
  const TRect l = ListRect();
  const int top = l.Top + (index - m_topIndex) * RowHeight();
  return Rect(l.Left, top, l.Right, top + RowHeight());
}

int TListBox::ItemAtPos(TPoint p) const {
  const TRect l = ListRect();
  if (p.X < l.Left || p.X >= l.Right || p.Y < l.Top || p.Y >= l.Bottom) return -1;
  // A partly visible row at the bottom counts as a hit too; the space below the last item does
  // not.
  const int i = m_topIndex + (p.Y - l.Top) / RowHeight();
  return i < m_items.Count() ? i : -1;
}

// Scrolls no further than needed. With 3 visible rows and top row 0, selecting item 5 sets the top
// row to 3, which puts the item on the last whole row.
void TListBox::MakeCurrentVisible() {
  if (m_itemIndex < 0) return;
  if (m_itemIndex < m_topIndex) SetTopIndex(m_itemIndex);
  else if (m_itemIndex >= m_topIndex + VisibleRows()) SetTopIndex(m_itemIndex - VisibleRows() + 1);
}

void TListBox::Loaded() {
  // Taking the pending index also resets it, so it is applied once at most.
  const int v = std::exchange(m_loadedIndex, -1);
  // The stored index is part of the window's design: no selection event for it.
  if (v >= 0 && v < m_items.Count()) m_itemIndex = v;
  TCustomControl::Loaded();
  MakeCurrentVisible();
}

void TListBox::SelectIndex(int v, bool user) {
  // A window file may give the index before the items; it applies once loading is done.
  if (HasState(csLoading) && v >= m_items.Count()) {
    // Kept aside instead of being rejected as out of range, since the items may still follow;
    // Loaded checks it against the final count.
    m_loadedIndex = v;
    return;
  }
  // Selecting the current item again ends here, so it neither repaints nor raises a second event.
  if (v < -1 || v >= m_items.Count() || v == m_itemIndex) return;
  m_itemIndex = v;
  MakeCurrentVisible();
  Invalidate();
  // Raised last, when index and scroll position are already updated, so a handler sees the new
  // state.
  if (!HasState(csLoading)) Fire(OnSelectionChange, this, user);
}

void TListBox::ItemsChanged() {
  // The selection is a position, not a particular string: it is dropped only when the list has
  // become too short for it.
  if (m_itemIndex >= m_items.Count()) {
    m_itemIndex = -1;
    if (!HasState(csLoading)) Fire(OnSelectionChange, this, false);
  }
  m_topIndex = std::clamp(m_topIndex, 0, MaxTopIndex());
  m_hotIndex = -1;
  Invalidate();
}

void TListBox::FontChanged() {
  TCustomControl::FontChanged();
  m_topIndex = std::clamp(m_topIndex, 0, MaxTopIndex());
  Invalidate();
}

void TListBox::Resize() {
  m_topIndex = std::clamp(m_topIndex, 0, MaxTopIndex());
  TCustomControl::Resize();
}

TScrollGeometry TListBox::ScrollGeometry() const {
  const int w = StockTheme().ScrollBarWidth;
  const TRect track = Rect(Width() - 1 - w, 1, Width() - 1, Height() - 1);
  return ScrollBarGeometry(track, m_items.Count(), VisibleRows(), m_topIndex);
}

void TListBox::Paint() {
  const TStockTheme& t = StockTheme();
  TCanvas& c = Canvas();
  const bool enabled = IsEnabled();
  const bool focused = Focused();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(enabled ? Color() : t.FieldDisabled);
  c.FillRect(ClientRect());
  const TRect l = ListRect();
  c.Font().Assign(Font());
  TTextStyle style;
  style.Layout = tlCenter;
  style.SingleLine = true;
  style.EndEllipsis = true;
  // One row beyond the whole ones is drawn, to fill the remainder at the bottom; the
  // empty-rectangle test in the loop ends early when there is no remainder.
  const int last = std::min(m_items.Count(), m_topIndex + VisibleRows() + 1);
  for (int i = m_topIndex; i < last; ++i) {
    TRect r = IntersectRect(ItemRect(i), l);
    if (r.IsEmpty()) break;
    TColor text = enabled ? Font().ResolvedColor(t.Text) : ColorToRGB(t.TextDisabled);
    // Selection is tested before hover, so the selected row keeps its colour under the pointer.
    if (i == m_itemIndex) {
      c.Brush().SetColor(focused ? t.Accent : t.SelectionInactive);
      c.FillRect(r);
      if (focused) text = ColorToRGB(t.AccentText);
    } else if (i == m_hotIndex && enabled) {
      c.Brush().SetColor(t.ItemHover);
      c.FillRect(r);
    }
    c.Font().SetColor(text);
    const TRect tr = Rect(r.Left + t.ItemPadding, r.Top, r.Right - t.ItemPadding, r.Bottom);
    c.TextRect(tr, tr.Left, tr.Top, m_items[i], style);
  }
  if (ScrollBarVisible()) DrawStockScrollBar(c, ScrollGeometry(), m_thumbHot || m_draggingThumb);
  c.Brush().SetColor(!enabled ? t.BorderDisabled : focused ? t.BorderHover : t.Border);
  c.FrameRect(ClientRect());
  TCustomControl::Paint();
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && ScrollBarVisible()) {
    const TScrollGeometry g = ScrollGeometry();
    if (X >= g.Track.Left && X < g.Track.Right) {
      if (Y >= g.Thumb.Top && Y < g.Thumb.Bottom) {
        m_draggingThumb = true;
        // Remembers where inside the thumb the press landed; MouseMove subtracts it, so the thumb
        // does not jump to put its top edge at the pointer.
        m_dragOffset = Y - g.Thumb.Top;
      } else {
        // A press on the track pages towards it.
        SetTopIndex(m_topIndex + (Y < g.Thumb.Top ? -VisibleRows() : VisibleRows()));
      }
      Invalidate();
      TCustomControl::MouseDown(Button, Shift, X, Y);
      return;
    }
  }
  if (Button == mbLeft) {
    const int i = ItemAtPos(Point(X, Y));
    if (i >= 0) SelectIndex(i, true);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TListBox::MouseMove(TShiftState Shift, int X, int Y) {
  if (m_draggingThumb) {
    SetTopIndex(ScrollPosFromThumb(ScrollGeometry(), m_items.Count(), VisibleRows(), Y - m_dragOffset));
  } else if (Shift & ssLeft) {
    // Dragging over the items follows with the selection.
    const TRect l = ListRect();
    // Holding Y inside the list lets a drag above or below it still pick an edge row. The limit is
    // Bottom - 1 because ItemAtPos treats Bottom as outside.
    int i = ItemAtPos(Point(X, std::clamp(Y, l.Top, l.Bottom - 1)));
    if (i >= 0) SelectIndex(i, true);
  }
  const int hot = ItemAtPos(Point(X, Y));
  const TScrollGeometry g = ScrollGeometry();
  const bool thumbHot =
      ScrollBarVisible() && X >= g.Thumb.Left && X < g.Thumb.Right && Y >= g.Thumb.Top && Y < g.Thumb.Bottom;
  if (hot != m_hotIndex || thumbHot != m_thumbHot) {
    m_hotIndex = hot;
    m_thumbHot = thumbHot;
    Invalidate();
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (m_draggingThumb) {
    m_draggingThumb = false;
    Invalidate();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TListBox::MouseLeave() {
  if (m_hotIndex != -1 || m_thumbHot) {
    m_hotIndex = -1;
    m_thumbHot = false;
    Invalidate();
  }
  TCustomControl::MouseLeave();
}

bool TListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Three rows per notch; partial notches (fine-grained wheels) add up to at least one row.
  int rows = -WheelDelta * 3 / WHEEL_DELTA;
  // With WHEEL_DELTA at 120, a delta of 120 gives -3 rows, which is upwards. A delta of 30 gives
  // -90 / 120 = 0 and is raised here to one row up.
  if (rows == 0) rows = WheelDelta > 0 ? -1 : 1;
  SetTopIndex(m_topIndex + rows);
  return true;
}

void TListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // The inherited handling may have consumed the key by setting it to 0. An empty list has nothing
  // to select, so a remaining key goes to the dialog.
  if (Key == 0 || m_items.Count() == 0) {
    if (Key) PerformDialogKey(this, Key);
    return;
  }
  const int last = m_items.Count() - 1;
  const int cur = m_itemIndex;
  int next = cur;
  switch (Key) {
    case VK_UP: next = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: next = cur + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = last; break;
    // Pages overlap by one row: with 5 visible rows, item 10 leads to item 6. The step is at least
    // 1, so a box showing a single row still moves.
    case VK_PRIOR: next = cur - (VisibleRows() - 1 > 0 ? VisibleRows() - 1 : 1); break;
    case VK_NEXT: next = (cur < 0 ? 0 : cur) + (VisibleRows() - 1 > 0 ? VisibleRows() - 1 : 1); break;
    default: PerformDialogKey(this, Key); return;
  }
  // The key counts as used even at either end of the list, where the clamped index equals the
  // current one and SelectIndex does nothing.
  Key = 0;
  SelectIndex(std::clamp(next, 0, last), true);
}

void TListBox::DoEnter() {
  // Focus decides the border and selection colours, so gaining or losing it needs a repaint.
  Invalidate();
  TCustomControl::DoEnter();
}

void TListBox::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

} // namespace kesto
