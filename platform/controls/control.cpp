/*
 * Implements the behaviour controls share: their place in the parent tree, bounds, repaint
 * requests, message reactions and pointer events. Bounds changes from the program and from the
 * layout meet in ApplyBounds, which stores them, marks the old and new areas dirty and then runs
 * the reactions. Repaint requests climb the parent chain to the top control and reach the window
 * through its host interface, so a tree without a window ignores them. Messages enter through
 * Perform and WndProc, where a virtual hook runs before the common reaction. Two process-wide
 * pointers let other layers hear of a control's destruction.
 */
#include "platform/controls/control.h"

#include <algorithm>

#include "platform/controls/win_control.h"

namespace kesto {

namespace {
TControlDestroyedHook g_controlDestroyed = nullptr;
// Not owned: TAccessibleObserver has a protected destructor, so it cannot be deleted through this
// pointer. Null means no bridge is running.
TAccessibleObserver* g_accessibleObserver = nullptr;
} // namespace

void SetControlDestroyedHook(TControlDestroyedHook hook) { g_controlDestroyed = hook; }
void SetAccessibleObserver(TAccessibleObserver* o) { g_accessibleObserver = o; }
TAccessibleObserver* AccessibleObserver() { return g_accessibleObserver; }

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  // The three callbacks capture this and are set on members, so a change made directly on the
  // font, spacing or constraints object still reaches the control.
  m_font.OnChange = [this](TObject*) { FontObjectChanged(); };
  m_borderSpacing.OnChange = [this] {
    InvalidatePreferredSize();
    RequestParentRealign();
  };
  m_constraints.OnChange = [this] { ConstraintsChanged(); };
}

TControl::~TControl() {
  // Set before anything else: RequestParentRealign, InvalidateArea and AccessibleChanged return
  // early in this state, so detaching below starts no layout or repaint on behalf of a dying
  // control.
  SetComponentState(csDestroying, true);
  if (g_controlDestroyed) g_controlDestroyed(this);
  if (g_accessibleObserver) g_accessibleObserver->ControlDestroyed(this);
  if (m_popupMenu) m_popupMenu->RemoveFreeNotification(this);
  if (m_parent) m_parent->RemoveControl(this);
}

// --- tree ---------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == m_parent) return;
  // A cycle in the parent chain would make the upward walks in IsParentOf and HostControl run
  // forever.
  if (AParent == this || (AParent && IsParentOf(AParent)))
    throw EKestoError("A control cannot have itself or one of its children as parent.");
  // The old parent lets go before the new one takes over; a null AParent just leaves the control
  // detached.
  if (m_parent) m_parent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

// The walk starts at c itself, so a control counts as its own parent here, and a null c gives
// false.
bool TControl::IsParentOf(const TControl* c) const {
  for (; c; c = c->m_parent)
    if (c == this) return true;
  return false;
}

void TControl::BringToFront() {
  // The highest index is the front: with five siblings the control moves to index 4, while
  // SendToBack uses 0.
  if (m_parent) m_parent->SetControlIndex(this, m_parent->ControlCount() - 1);
}

void TControl::SendToBack() {
  if (m_parent) m_parent->SetControlIndex(this, 0);
}

TCustomForm* TControl::Form() const { return GetParentForm(this); }

TControl* TControl::HostControl() const {
  TControl* c = const_cast<TControl*>(this);
  while (c->m_parent) c = c->m_parent;
  // The top of a tree that is not in a window returns null from AsHost, which is how callers learn
  // there is nothing to paint on or focus.
  return c->AsHost() ? c : nullptr;
}

TControlHost* TControl::Host() const {
  TControl* top = HostControl();
  return top ? top->AsHost() : nullptr;
}

TCustomForm* GetParentForm(const TControl* c) {
  TControlHost* h = c ? c->Host() : nullptr;
  return h ? h->HostForm() : nullptr;
}

// --- bounds -------------------------------------------------------------------------------------

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ApplyBounds(ALeft, ATop, AWidth, AHeight, false);
}

void TControl::SetAlignedBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ApplyBounds(ALeft, ATop, AWidth, AHeight, true);
}

void TControl::ApplyBounds(int ALeft, int ATop, int AWidth, int AHeight, bool fromLayout) {
  // Negative sizes become 0 before the constraints apply, so a minimum width still wins over a
  // negative request.
  AWidth = m_constraints.ConstrainWidth(std::max(AWidth, 0));
  AHeight = m_constraints.ConstrainHeight(std::max(AHeight, 0));
  if (ALeft == m_left && ATop == m_top && AWidth == m_width && AHeight == m_height) {
    // The layout may already have put the control at these bounds; a program call that repeats
    // them still makes them the new base for anchoring.
    if (!fromLayout) UpdateBaseBounds();
    return;
  }
  const bool sized = AWidth != m_width || AHeight != m_height;
  InvalidateArea(BoundsRect());
  m_left = ALeft;
  m_top = ATop;
  m_width = AWidth;
  m_height = AHeight;
  // The base must be current before the parent is asked to realign below, or anchors would be
  // worked out from the previous position.
  if (!fromLayout) UpdateBaseBounds();
  InvalidateArea(BoundsRect());
  // Handlers run from here on may destroy the control; the weak token lets the later steps notice
  // that without touching members.
  std::weak_ptr<void> alive = AliveToken();
  BoundsChanged();
  if (sized) {
    if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->ReAlign();
  }
  if (!fromLayout) RequestParentRealign(true);
  if (alive.expired()) return;
  if (sized && !HasState(csLoading)) Resize();
  if (alive.expired()) return;
  if (!HasState(csLoading)) DoOnChangeBounds();
}

// Records the bounds with the parent's client size after AdjustClientRect, the pair anchoring
// measures from. Without a parent the earlier parent size is kept.
void TControl::UpdateBaseBounds() {
  m_baseBounds = BoundsRect();
  if (m_parent) {
    TRect r = m_parent->ClientRect();
    m_parent->AdjustClientRect(r);
    m_baseParentClientSize = {r.Width(), r.Height()};
  }
}

void TControl::ConstraintsChanged() {
  // Re-apply the current size within the new limits (as a program change, so anchors follow).
  ApplyBounds(m_left, m_top, m_width, m_height, false);
}

void TControl::Resize() { DoOnResize(); }
void TControl::DoOnResize() { Fire(OnResize, this); }
void TControl::DoOnChangeBounds() { Fire(OnChangeBounds, this); }

TPoint TControl::ClientOrigin() const {
  if (!m_parent) return Point(m_left, m_top);
  TPoint p = m_parent->ClientOrigin();
  return Point(p.X + m_left, p.Y + m_top);
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint o = ClientOrigin();
  return Point(p.X + o.X, p.Y + o.Y);
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint o = ClientOrigin();
  return Point(p.X - o.X, p.Y - o.Y);
}

TPoint TControl::ClientToParent(TPoint p, const TWinControl* ancestor) const {
  const TControl* c = this;
  // Stops at the top control without adding its position, so a null ancestor gives client
  // coordinates of the top control, not screen ones. For a control at (5, 5) in a panel at (10,
  // 20) on a form, (0, 0) becomes (15, 25).
  while (c->m_parent && c != ancestor) {
    p.X += c->m_left;
    p.Y += c->m_top;
    c = c->m_parent;
  }
  return p;
}

TPoint TControl::ParentToClient(TPoint p, const TWinControl* ancestor) const {
  TPoint o = ClientToParent(Point(0, 0), ancestor);
  return Point(p.X - o.X, p.Y - o.Y);
}

// --- placement ----------------------------------------------------------------------------------

void TControl::SetAlign(TAlign v) {
  if (m_align == v) return;
  m_align = v;
  AlignChanged();
  RequestParentRealign();
}

void TControl::SetAnchors(TAnchors v) {
  if (m_anchors == v) return;
  m_anchors = v;
  // Rebasing makes the new anchors hold the distances the control has now instead of those from an
  // older base.
  UpdateBaseBounds();
  RequestParentRealign();
}

void TControl::RequestParentRealign(bool boundsOnly) {
  if (m_parent && !HasState(csDestroying)) m_parent->ChildChanged(this, boundsOnly);
}

// --- painting -----------------------------------------------------------------------------------

void TControl::InvalidateArea(const TRect& parentRect) {
  if (!m_parent || HasState(csDestroying)) return;
  TControl* top = HostControl();
  if (!top || top->HasState(csDestroying)) return;
  // One hidden control on the way up means nothing shows, so the request is dropped. The top
  // control's own flag is not considered.
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_visible && c != top) return;
  TPoint o = m_parent->ClientToParent(Point(0, 0), nullptr);
  top->AsHost()->InvalidateClientRect(
      Rect(parentRect.Left + o.X, parentRect.Top + o.Y, parentRect.Right + o.X, parentRect.Bottom + o.Y));
}

void TControl::Invalidate() { InvalidateArea(BoundsRect()); }

void TControl::InvalidateRect(const TRect& r) {
  // Clipping keeps a request inside the control. At (10, 20) with size 75 x 50, the rectangle (60,
  // 40, 100, 80) is cut to (60, 40, 75, 50) and passed on as (70, 60, 85, 70) in parent
  // coordinates.
  TRect clipped = IntersectRect(r, Rect(0, 0, m_width, m_height));
  if (clipped.IsEmpty()) return;
  InvalidateArea(Rect(clipped.Left + m_left, clipped.Top + m_top, clipped.Right + m_left, clipped.Bottom + m_top));
}

void TControl::Update() {
  if (TControlHost* h = Host()) h->PaintPending();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::PaintOnto(TKestoBitmap&, TPoint, const TRect&) {}

// --- messages -----------------------------------------------------------------------------------

intptr_t TControl::Perform(uint32_t Msg, intptr_t WParam, intptr_t LParam) {
  TMessage m{Msg, WParam, LParam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) {
  // The named handler runs first, then the reaction every control needs.
  switch (Message.Msg) {
    case CM_CHANGED: CMChanged(Message); break;
    case CM_TEXTCHANGED:
      TextChanged();
      // The cached preferred size must go before AdjustSize, which would otherwise fit the control
      // to the old text.
      InvalidatePreferredSize();
      AdjustSize();
      Invalidate();
      break;
    case CM_FONTCHANGED:
      FontChanged();
      InvalidatePreferredSize();
      AdjustSize();
      Invalidate();
      break;
    case CM_COLORCHANGED:
      ColorChanged();
      Invalidate();
      break;
    case CM_ENABLEDCHANGED:
      EnabledChanged();
      Invalidate();
      break;
    case CM_VISIBLECHANGED:
      VisibleChanged();
      // Visible is already the new value; repaint the area either way.
      if (!m_visible)
        if (TControl* top = HostControl(); top && top != this) top->AsHost()->ControlHidden(this);
      if (m_parent) {
        bool v = m_visible;
        // InvalidateArea refuses hidden controls, so the flag is raised briefly to get the vacated
        // area repainted, then restored before the parent lays out again.
        m_visible = true;
        Invalidate();
        m_visible = v;
        RequestParentRealign();
      }
      break;
    case CM_PARENTFONTCHANGED:
      if (m_parentFont) TakeParentLook();
      ParentFontChanged();
      break;
    case CM_PARENTCOLORCHANGED:
      if (m_parentColor && m_parent) StoreColor(m_parent->Color());
      ParentColorChanged();
      break;
    case CM_PARENTSHOWHINTCHANGED:
      if (m_parentShowHint && m_parent) m_showHint = m_parent->EffectiveShowHint();
      ParentShowHintChanged();
      break;
    case CM_MOUSEENTER: MouseEnter(); break;
    case CM_MOUSELEAVE: MouseLeave(); break;
    default: break;
  }
}

void TControl::TextChanged() {}
void TControl::FontChanged() {}
void TControl::ColorChanged() {}
void TControl::EnabledChanged() {
  // A disabled control (or container) gives the focus up.
  if (Enabled()) return;
  // Focus is cleared only when it lies on this control or below it; disabling the top control
  // itself leaves it alone.
  if (TControlHost* h = Host())
    if (h->ActiveControl() && IsParentOf(h->ActiveControl()) && HostControl() != this) h->SetActiveControl(nullptr);
}
void TControl::VisibleChanged() {}
void TControl::ParentFontChanged() {}
void TControl::ParentColorChanged() {}
void TControl::ParentShowHintChanged() {}

// --- pointer ------------------------------------------------------------------------------------

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Fire(OnMouseDown, this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) { Fire(OnMouseMove, this, Shift, X, Y); }
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Fire(OnMouseUp, this, Button, Shift, X, Y);
}
void TControl::MouseEnter() { Fire(OnMouseEnter, this); }
void TControl::MouseLeave() { Fire(OnMouseLeave, this); }
void TControl::Click() { Fire(OnClick, this); }
void TControl::DblClick() { Fire(OnDblClick, this); }

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // Starts false, so a wheel with no handler assigned is reported as unhandled.
  bool handled = false;
  Fire(OnMouseWheel, this, Shift, WheelDelta, MousePos, handled);
  return handled;
}

} // namespace kesto
