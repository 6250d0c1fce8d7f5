#include "platform/controls/win_control.h"

#include <algorithm>
#include <new>

#include "platform/layout/layout.h"
#include "platform/paint/uncovered.h"

namespace kesto {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls);
  // New spacing or layout changes the size an auto-sized control wants, not only where its children go.
  m_childSizing.OnChange = [this] {
    InvalidatePreferredSize();
    AdjustSize();
    ReAlign();
  };
}

TWinControl::~TWinControl() {
  SetComponentState(csDestroying, true);
  // Children owned elsewhere are only let go (their owner frees them); the rest go with us.
  while (!m_controls.empty()) {
    TControl* c = m_controls.back();
    if (c->Owner()) {
      RemoveControl(c);
    } else {
      RemoveControl(c);
      Free(c);
    }
  }
}

// --- children -----------------------------------------------------------------------------------

int TWinControl::GetControlIndex(const TControl* c) const {
  auto it = std::find(m_controls.begin(), m_controls.end(), c);
  return it == m_controls.end() ? -1 : int(it - m_controls.begin());
}

void TWinControl::SetControlIndex(TControl* c, int index) {
  int cur = GetControlIndex(c);
  if (cur < 0) return;
  index = std::clamp(index, 0, ControlCount() - 1);
  if (index == cur) return;
  m_controls.erase(m_controls.begin() + cur);
  m_controls.insert(m_controls.begin() + index, c);
  c->Invalidate();
  ReAlign();
}

void TWinControl::InsertControl(TControl* c) {
  if (!c || c->m_parent == this) return;
  if (c == this || c->IsParentOf(this))
    throw EKestoError("A control cannot have itself or one of its children as parent.");
  if (c->m_parent) c->m_parent->RemoveControl(c);
  m_controls.push_back(c);
  c->m_parent = this;
  c->UpdateBaseBounds();
  c->TakeParentLook();
  Perform(CM_CONTROLCHANGE, reinterpret_cast<intptr_t>(c), 1);
  InvalidatePreferredSize();
  c->Invalidate();
  if (c->AutoSize()) c->AdjustSize();
  ReAlign(c);
}

void TWinControl::RemoveControl(TControl* c) {
  auto it = std::find(m_controls.begin(), m_controls.end(), c);
  if (it == m_controls.end()) return;
  c->Invalidate();
  if (TControlHost* h = Host()) h->ForgetControl(c);
  m_controls.erase(it);
  c->m_parent = nullptr;
  if (HasState(csDestroying)) return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<intptr_t>(c), 0);
  InvalidatePreferredSize();
  ReAlign();
}

TControl* TWinControl::ControlAtPos(TPoint p, bool AllowDisabled, bool AllowWinControls, bool Recursive) const {
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible() || (!AllowDisabled && !c->Enabled())) continue;
    if (!c->BoundsRect().Contains(p.X, p.Y)) continue;
    auto* wc = dynamic_cast<TWinControl*>(c);
    if (wc && !AllowWinControls) continue;
    if (wc && Recursive) {
      if (TControl* inner =
              wc->ControlAtPos(Point(p.X - c->Left(), p.Y - c->Top()), AllowDisabled, AllowWinControls, true))
        return inner;
    }
    return c;
  }
  return nullptr;
}

// --- layout -------------------------------------------------------------------------------------

void TWinControl::SetBorderWidth(int v) {
  v = std::max(v, 0);
  if (m_borderWidth == v) return;
  m_borderWidth = v;
  InvalidatePreferredSize();
  Invalidate();
  ReAlign();
}

void TWinControl::SetBorderStyle(TBorderStyle v) {
  if (m_borderStyle == v) return;
  m_borderStyle = v;
  Invalidate();
}

void TWinControl::AdjustClientRect(TRect& ARect) const {
  ARect.Left += m_borderWidth;
  ARect.Top += m_borderWidth;
  ARect.Right -= m_borderWidth;
  ARect.Bottom -= m_borderWidth;
}

void TWinControl::EnableAlign() {
  if (m_alignDisabled > 0 && --m_alignDisabled == 0 && m_alignPending) ReAlign();
}

void TWinControl::ReAlign(TControl* changed) {
  if (HasState(csDestroying)) return;
  if (m_alignDisabled > 0 || AutoSizingSuspended()) {
    m_alignPending = true;
    return;
  }
  if (m_aligning) {
    m_alignPending = true;
    return;
  }
  DoAlign(changed);
}

void TWinControl::DoAlign(TControl* changed) {
  m_aligning = true;
  SetControlState(ControlState() | csAligning);
  // A pass may change sizes that call for another one (auto-sized children); a few passes settle it.
  for (int pass = 0; pass < 4; ++pass) {
    m_alignPending = false;
    TRect r = ClientRect();
    AdjustClientRect(r);
    try {
      AlignControls(pass == 0 ? changed : nullptr, r);
    } catch (...) {
      m_aligning = false;
      SetControlState(ControlState() & ~csAligning);
      throw;
    }
    if (!m_alignPending) break;
  }
  m_alignPending = false;
  m_aligning = false;
  SetControlState(ControlState() & ~csAligning);
}

namespace {
// The layout engine's view of a child: plain values in, bounds out.
TLayoutChild DescribeChild(TControl* c) {
  TLayoutChild k;
  k.Bounds = c->BoundsRect();
  k.Visible = c->Visible();
  k.Align = c->Align();
  k.Anchors = c->Anchors();
  k.BorderSpacing = c->BorderSpacing().Values();
  k.Constraints = c->Constraints().Values();
  k.AutoSize = c->AutoSize();
  if (k.AutoSize && k.Visible) c->GetPreferredSize(k.PreferredWidth, k.PreferredHeight, true);
  k.BaseBounds = c->BaseBounds();
  k.BaseParentWidth = c->BaseParentClientSize().cx;
  k.BaseParentHeight = c->BaseParentClientSize().cy;
  return k;
}

std::vector<TLayoutChild> DescribeChildren(const std::vector<TControl*>& controls) {
  std::vector<TLayoutChild> kids;
  kids.reserve(controls.size());
  for (TControl* c : controls) kids.push_back(DescribeChild(c));
  return kids;
}
} // namespace

bool TWinControl::PlacedAlone(const TControl* c) const {
  // Without a grid, a child that is not aligned to a side is placed by its anchors in the client area
  // alone: it neither moves nor is moved by a sibling, so a change to it needs no pass over the rest.
  return c && c->Parent() == this && m_childSizing.Layout() == cclNone && c->Align() == alNone;
}

void TWinControl::AlignControls(TControl* AControl, TRect& ARect) {
  if (m_controls.empty()) return;
  TLayoutParent parent;
  parent.ClientRect = ARect;
  parent.ChildSizing = m_childSizing.Values();
  if (PlacedAlone(AControl)) {
    const TLayoutChild kid = DescribeChild(AControl);
    if (!kid.Visible) return;
    const TRect r = LayoutChildren(parent, std::span(&kid, 1))[0];
    if (r != AControl->BoundsRect()) AControl->SetAlignedBounds(r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  std::vector<TLayoutChild> kids = DescribeChildren(m_controls);
  std::vector<TRect> placed = LayoutChildren(parent, kids);
  // A child's resize handler may add or remove siblings: apply by identity, not by index.
  std::vector<TControl*> controls = m_controls;
  std::vector<std::weak_ptr<void>> alive;
  for (TControl* c : controls) alive.push_back(c->AliveToken());
  for (size_t i = 0; i < controls.size() && i < placed.size(); ++i) {
    if (alive[i].expired() || controls[i]->Parent() != this || !kids[i].Visible) continue;
    const TRect& r = placed[i];
    if (r != controls[i]->BoundsRect()) controls[i]->SetAlignedBounds(r.Left, r.Top, r.Width(), r.Height());
  }
}

void TWinControl::ChildChanged(TControl* child, bool boundsOnly) {
  InvalidatePreferredSize();
  if (AutoSize()) AdjustSize();
  ReAlign(boundsOnly ? child : nullptr);
}

void TWinControl::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) {
  (void)WithThemeSpace;
  bool any = false;
  for (TControl* c : m_controls) any = any || c->Visible();
  if (!any) return;
  // Measured in the area the children are laid out in (less the border, and the bevels of a
  // panel); everything the control keeps around that area comes on top.
  TRect area = ClientRect();
  AdjustClientRect(area);
  TLayoutParent parent;
  parent.ClientRect = area;
  parent.ChildSizing = m_childSizing.Values();
  std::vector<TLayoutChild> kids = DescribeChildren(m_controls);
  TLayoutExtent e = PreferredClientSize(parent, kids);
  PreferredWidth = e.Width + (Width() - area.Width());
  PreferredHeight = e.Height + (Height() - area.Height());
}

void TWinControl::Loaded() {
  TControl::Loaded();
  if (m_alignPending && !AutoSizingSuspended()) ReAlign();
}

bool TWinControl::HandleAllocated() const {
  TControlHost* h = Host();
  return h && h->FormHandleAllocated();
}

// --- look propagated to the children -----------------------------------------------------------

void TWinControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    if (auto* a = reinterpret_cast<TEraseBackgroundArgs*>(Message.LParam); a && a->Buffer) {
      EraseBackground(*a->Buffer, a->Origin, a->Clip);
      Message.Result = 1;
    }
    return;
  }
  TControl::WndProc(Message);
  uint32_t toChildren = 0;
  switch (Message.Msg) {
    case CM_FONTCHANGED: toChildren = CM_PARENTFONTCHANGED; break;
    case CM_COLORCHANGED: toChildren = CM_PARENTCOLORCHANGED; break;
    case CM_SHOWHINTCHANGED:
    case CM_PARENTSHOWHINTCHANGED: toChildren = CM_PARENTSHOWHINTCHANGED; break;
    default: break;
  }
  if (toChildren)
    for (size_t i = 0; i < m_controls.size(); ++i) m_controls[i]->Perform(toChildren);
}

void TWinControl::Invalidate() { TControl::Invalidate(); }

// --- painting -----------------------------------------------------------------------------------

void TWinControl::EraseBackground(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  TColor c = Color();
  if (c == clNone) return;
  if (c == clDefault) c = DefaultColor();
  TKestoPixel px = ColorToKestoPixel(c);
  TRect r = IntersectRect(clip, Rect(origin.X, origin.Y, origin.X + Width(), origin.Y + Height()));
  r = IntersectRect(r, buffer.BoundsRect());
  for (const TRect& part : Uncovered(r, m_covered)) buffer.FillRect(part, px, dmSet);
}

void TWinControl::PaintWindow(TKestoBitmap&, TPoint, const TRect&) {}

void TWinControl::PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  std::weak_ptr<void> alive = AliveToken();
  // What the children will cover opaquely needs no background and no face of this control under it.
  m_covered.clear();
  for (TControl* c : m_controls) {
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    const TPoint o = Point(origin.X + c->Left(), origin.Y + c->Top());
    const TRect a = c->OpaqueRect();
    const TRect r = IntersectRect(Rect(o.X + a.Left, o.Y + a.Top, o.X + a.Right, o.Y + a.Bottom),
                                  Rect(o.X, o.Y, o.X + c->Width(), o.Y + c->Height()));
    if (TRect v = IntersectRect(r, clip); !v.IsEmpty()) m_covered.push_back(v);
  }
  TEraseBackgroundArgs args{&buffer, origin, clip};
  Perform(WM_ERASEBKGND, 0, reinterpret_cast<intptr_t>(&args));
  if (alive.expired()) return;
  PaintWindow(buffer, origin, clip);
  if (alive.expired()) return;
  m_covered.clear();
  PaintControls(buffer, origin, clip);
}

void TWinControl::PaintControls(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  // Index loop: a paint handler may not add or remove siblings, but be safe if it does.
  for (size_t i = 0; i < m_controls.size(); ++i) {
    TControl* c = m_controls[i];
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    TPoint o = Point(origin.X + c->Left(), origin.Y + c->Top());
    TRect r = IntersectRect(clip, Rect(o.X, o.Y, o.X + c->Width(), o.Y + c->Height()));
    if (r.IsEmpty()) continue;
    try {
      c->PaintOnto(buffer, o, r);
    } catch (const std::bad_alloc&) {
      // A face too large for memory leaves this control blank; the window and its siblings go on.
    }
  }
}

// --- keyboard -----------------------------------------------------------------------------------

void TWinControl::GetTabOrderList(std::vector<TControl*>& list) const {
  std::vector<TControl*> kids(m_controls.begin(), m_controls.end());
  // Explicit tab orders first in their order, then the rest in insertion order.
  std::stable_sort(kids.begin(), kids.end(), [](TControl* a, TControl* b) {
    int ta = a->TabOrder() < 0 ? 1 << 30 : a->TabOrder();
    int tb = b->TabOrder() < 0 ? 1 << 30 : b->TabOrder();
    return ta < tb;
  });
  for (TControl* k : kids) {
    list.push_back(k);
    if (auto* wc = dynamic_cast<TWinControl*>(k)) wc->GetTabOrderList(list);
  }
}

} // namespace kesto
