/*
 * The behaviour that visual controls share: their place in the parent tree, bounds, automatic
 * sizing, look taken from the parent, repainting and messages. Setters such as those for text,
 * colour and visibility store the value and send a CM_ message through Perform to WndProc, which
 * runs a virtual hook and then resizes or repaints as needed. Changes of position and size meet in
 * ApplyBounds, which realigns children and asks the parent for a new layout unless the layout made
 * the call. Repaint requests climb to the form as rectangles in its client coordinates.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/form_input.h"
#include "platform/hint_window.h"
#include "platform/screen.h"
#include "platform/win_control.h"

namespace kesto {

TMouse Mouse;

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  // Code that edits the font, spacing or constraints object directly bypasses the control's
  // setters; these callbacks bring such changes back to the control.
  m_font.OnChange = [this](TObject*) { FontObjectChanged(); };
  m_borderSpacing.OnChange = [this] {
    InvalidatePreferredSize();
    RequestParentRealign();
  };
  m_constraints.OnChange = [this] { ConstraintsChanged(); };
}

TControl::~TControl() {
  // Set before anything is detached: AdjustSize, InvalidateArea and RequestParentRealign test this
  // flag and do nothing for a control that is going away.
  SetComponentState(csDestroying, true);
  HintManager::Forget(this);
  // The screen and the popup menu hold pointers to this control, which must be dropped before its
  // memory goes.
  if (Screen.MouseControl() == this) Screen.SetMouseControl(nullptr);
  if (m_popupMenu) m_popupMenu->RemoveFreeNotification(this);
  if (m_parent) m_parent->RemoveControl(this);
}

// --- tree ---------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == m_parent) return;
  // A loop in the tree would keep the many walks along m_parent from ever ending, so it is refused
  // before the old parent is left.
  if (AParent == this || (AParent && IsParentOf(AParent)))
    throw EKestoError("A control cannot have itself or one of its children as parent.");
  if (m_parent) m_parent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

// Walks up from c. A control counts as its own parent here, and null gives false.
bool TControl::IsParentOf(const TControl* c) const {
  for (; c; c = c->m_parent)
    if (c == this) return true;
  return false;
}

// The highest index is the front and index 0 the back.
void TControl::BringToFront() {
  if (m_parent) m_parent->SetControlIndex(this, m_parent->ControlCount() - 1);
}

void TControl::SendToBack() {
  if (m_parent) m_parent->SetControlIndex(this, 0);
}

TCustomForm* TControl::Form() const { return GetParentForm(this); }

// Climbs to the topmost control and returns null if that is not a form, as for a panel that has
// not been placed on one yet.
TCustomForm* GetParentForm(const TControl* c) {
  while (c && c->Parent()) c = c->Parent();
  return c ? dynamic_cast<TCustomForm*>(const_cast<TControl*>(c)) : nullptr;
}

// --- bounds -------------------------------------------------------------------------------------

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ApplyBounds(ALeft, ATop, AWidth, AHeight, false);
}

// For the layout code: the base bounds stay as the program set them, and the parent is not asked
// to realign, which would start the layout again from inside itself.
void TControl::SetAlignedBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ApplyBounds(ALeft, ATop, AWidth, AHeight, true);
}

void TControl::ApplyBounds(int ALeft, int ATop, int AWidth, int AHeight, bool fromLayout) {
  // Negative sizes become 0 before the limits apply, so -5 with a minimum of 20 ends as 20. The
  // comparison below uses the limited values; a request that the limits cancel out counts as no
  // change.
  AWidth = m_constraints.ConstrainWidth(std::max(AWidth, 0));
  AHeight = m_constraints.ConstrainHeight(std::max(AHeight, 0));
  if (ALeft == m_left && ATop == m_top && AWidth == m_width && AHeight == m_height) {
    // Recorded again even without a move, since the parent's client size may have changed since
    // the last time.
    if (!fromLayout) UpdateBaseBounds();
    return;
  }
  const bool sized = AWidth != m_width || AHeight != m_height;
  // Invalidated once at the old bounds and once at the new ones, so the place the control leaves
  // is repainted too.
  InvalidateArea(BoundsRect());
  m_left = ALeft;
  m_top = ATop;
  m_width = AWidth;
  m_height = AHeight;
  if (!fromLayout) UpdateBaseBounds();
  InvalidateArea(BoundsRect());
  // Event handlers may destroy this control. The token expires with it, and the checks below stop
  // before members are touched again.
  std::weak_ptr<void> alive = AliveToken();
  BoundsChanged();
  if (sized) {
    if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->ReAlign();
  }
  if (!fromLayout) RequestParentRealign();
  if (alive.expired()) return;
  // While loading, bounds are still stored but the resize and bounds events are held back.
  if (sized && !HasState(csLoading)) Resize();
  if (alive.expired()) return;
  if (!HasState(csLoading)) DoOnChangeBounds();
}

// Keeps the bounds the program chose together with the size of the parent's adjusted client area
// at that moment. Without a parent the stored parent size is left as it was.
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

// For a control without a parent, Left and Top are taken as its screen position. A button at (10,
// 5) on a form at (100, 200) has its origin at (110, 205).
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

// Adds offsets up to `ancestor`, or up to the topmost control if it is null or not found. The
// topmost control's own position is not added, so the result is in its client coordinates and not
// the screen's.
TPoint TControl::ClientToParent(TPoint p, const TWinControl* ancestor) const {
  const TControl* c = this;
  while (c->m_parent && c != ancestor) {
    p.X += c->m_left;
    p.Y += c->m_top;
    c = c->m_parent;
  }
  return p;
}

TPoint TControl::ParentToClient(TPoint p, const TWinControl* ancestor) const {
  // Maps the control's own corner to the ancestor and subtracts it, so both directions share one
  // walk.
  TPoint o = ClientToParent(Point(0, 0), ancestor);
  return Point(p.X - o.X, p.Y - o.Y);
}

// --- placement ----------------------------------------------------------------------------------

void TControl::SetAlign(TAlign v) {
  if (m_align == v) return;
  m_align = v;
  RequestParentRealign();
}

void TControl::SetAnchors(TAnchors v) {
  if (m_anchors == v) return;
  m_anchors = v;
  // The distances kept for anchoring must start from where the control is now, not from where it
  // was under the old anchors.
  UpdateBaseBounds();
  RequestParentRealign();
}

void TControl::RequestParentRealign() {
  if (m_parent && !HasState(csDestroying)) m_parent->ChildChanged(this);
}

// --- automatic sizing ---------------------------------------------------------------------------

void TControl::SetAutoSize(bool v) {
  if (m_autoSize == v) return;
  m_autoSize = v;
  InvalidatePreferredSize();
  if (v) AdjustSize();
}

void TControl::CalculatePreferredSize(int&, int&, bool) {}

// Only the calculated size is cached. Limits and the current size are applied on each call that is
// not Raw, so changes to them need no new calculation.
void TControl::GetPreferredSize(int& PreferredWidth, int& PreferredHeight, bool Raw, bool WithThemeSpace) {
  if (!m_preferredValid) {
    int w = 0, h = 0;
    CalculatePreferredSize(w, h, WithThemeSpace);
    m_preferredWidth = w;
    m_preferredHeight = h;
    m_preferredValid = true;
  }
  PreferredWidth = m_preferredWidth;
  PreferredHeight = m_preferredHeight;
  if (!Raw) {
    // No preference in a direction keeps the current size there.
    PreferredWidth = m_constraints.ConstrainWidth(PreferredWidth > 0 ? PreferredWidth : m_width);
    PreferredHeight = m_constraints.ConstrainHeight(PreferredHeight > 0 ? PreferredHeight : m_height);
  }
}

void TControl::InvalidatePreferredSize() {
  // Ancestors are cleared too, because a container's preferred size can depend on its children.
  for (TControl* c = this; c; c = c->m_parent) c->m_preferredValid = false;
}

// A hold or a loading state on an ancestor suspends this control as well.
bool TControl::AutoSizingSuspended() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (c->m_autoSizeDisabled > 0 || c->HasState(csLoading)) return true;
  return false;
}

void TControl::DisableAutoSizing() { ++m_autoSizeDisabled; }

void TControl::EnableAutoSizing() {
  // Calls nest, and an extra enable without a matching disable is ignored. Work resumes when the
  // count reaches 0 and no ancestor still holds it back.
  if (m_autoSizeDisabled <= 0) return;
  if (--m_autoSizeDisabled > 0 || AutoSizingSuspended()) return;
  // Re-apply held-back sizing and layout in this subtree.
  std::vector<TControl*> stack{this};
  std::vector<TWinControl*> containers;
  while (!stack.empty()) {
    TControl* c = stack.back();
    stack.pop_back();
    if (c->m_autoSizePending) c->AdjustSize();
    if (auto* wc = dynamic_cast<TWinControl*>(c)) {
      containers.push_back(wc);
      for (int i = 0; i < wc->ControlCount(); ++i) stack.push_back(wc->Controls(i));
    }
  }
  // A container was added before its children, so going backwards realigns the inner ones first
  // and the outer ones see their final sizes.
  for (auto it = containers.rbegin(); it != containers.rend(); ++it)
    if ((*it)->m_alignPending) (*it)->ReAlign();
}

void TControl::AdjustSize() {
  if (!m_autoSize || HasState(csDestroying)) return;
  if (AutoSizingSuspended()) {
    // Remembered so that EnableAutoSizing or Loaded can do the work later.
    m_autoSizePending = true;
    return;
  }
  m_autoSizePending = false;
  // SetBounds below can lead back here through layout or event handlers; the inner call returns at
  // once instead of recursing. The flag is also reset on an exception, or the control would never
  // size itself again.
  if (m_inAutoSize) return;
  m_inAutoSize = true;
  try {
    DoAutoSize();
  } catch (...) {
    m_inAutoSize = false;
    throw;
  }
  m_inAutoSize = false;
}

void TControl::DoAutoSize() {
  int w = 0, h = 0;
  GetPreferredSize(w, h);
  SetBounds(m_left, m_top, w, h);
}

// --- state and look -----------------------------------------------------------------------------

void TControl::SetVisible(bool v) {
  if (m_visible == v) return;
  m_visible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
}

bool TControl::IsVisible() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_visible) return false;
  // A control whose topmost parent is not a form is not visible, whatever its own flag says.
  return GetParentForm(this) != nullptr;
}

void TControl::SetEnabled(bool v) {
  if (m_enabled == v) return;
  m_enabled = v;
  Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsEnabled() const {
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_enabled) return false;
  return true;
}

void TControl::SetText(const std::string& v) {
  if (v == m_caption) return;
  RealSetText(v);
  Perform(CM_TEXTCHANGED);
}

void TControl::RealSetText(const std::string& v) { m_caption = v; }

void TControl::SetName(const std::string& v) {
  // Must be worked out before the name changes, as it compares with the old one. Renaming Button1
  // to Save also changes a caption "Button1", but leaves a caption "OK" alone.
  const bool follow = (m_controlStyle & csSetCaption) && m_caption == Name() && !HasState(csLoading);
  TComponent::SetName(v);
  if (follow) SetText(v);
}

void TControl::FontObjectChanged() {
  // A font change from outside ends the link to the parent's font. The flag marks the copy made in
  // TakeParentLook, which must keep the link.
  if (!m_takingParentFont) m_parentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool v) {
  if (m_parentFont == v) return;
  m_parentFont = v;
  if (v) TakeParentLook();
}

void TControl::SetColor(TColor v) {
  if (m_color == v) return;
  m_parentColor = false;
  // Separate from SetColor so that a colour taken from the parent can be stored without ending
  // m_parentColor.
  StoreColor(v);
}

void TControl::StoreColor(TColor v) {
  if (m_color == v) return;
  m_color = v;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v) {
  if (m_parentColor == v) return;
  m_parentColor = v;
  if (v) TakeParentLook();
}

void TControl::TakeParentLook() {
  if (!m_parent) return;
  if (m_parentFont) {
    m_takingParentFont = true;
    try {
      m_font.Assign(m_parent->Font());
    } catch (...) {
      m_takingParentFont = false;
      throw;
    }
    m_takingParentFont = false;
  }
  if (m_parentColor) StoreColor(m_parent->Color());
  if (m_parentShowHint) m_showHint = m_parent->EffectiveShowHint();
}

void TControl::SetCursor(TCursor v) {
  if (m_cursor == v) return;
  m_cursor = v;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool v) {
  // Cleared before the comparison: setting the value it already has still detaches the control
  // from the parent's setting.
  m_parentShowHint = false;
  if (m_showHint == v) return;
  m_showHint = v;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
  if (m_parentShowHint == v) return;
  m_parentShowHint = v;
  if (v && m_parent) {
    m_showHint = m_parent->EffectiveShowHint();
    Perform(CM_SHOWHINTCHANGED);
  }
}

bool TControl::EffectiveShowHint() const {
  if (m_parentShowHint && m_parent) return m_parent->EffectiveShowHint();
  return m_showHint;
}

void TControl::SetPopupMenu(TPopupMenuBase* v) {
  if (m_popupMenu == v) return;
  if (m_popupMenu) m_popupMenu->RemoveFreeNotification(this);
  m_popupMenu = v;
  // Asks to be told when the menu is destroyed; Notification then clears the pointer.
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == m_popupMenu) m_popupMenu = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  // Done once loading is over, before sizing, because the font taken from the parent can change
  // the preferred size.
  TakeParentLook();
  if (m_autoSizePending || m_autoSize) AdjustSize();
}

// --- painting -----------------------------------------------------------------------------------

void TControl::InvalidateArea(const TRect& parentRect) {
  // The form's own visible flag is not tested below, but any other hidden control on the way up
  // makes the request pointless.
  if (!m_parent || HasState(csDestroying)) return;
  TCustomForm* f = Form();
  if (!f || f->HasState(csDestroying)) return;
  for (const TControl* c = this; c; c = c->m_parent)
    if (!c->m_visible && c != f) return;
  TPoint o = m_parent->ClientToParent(Point(0, 0), nullptr);
  f->InvalidateClientRect(Rect(parentRect.Left + o.X, parentRect.Top + o.Y, parentRect.Right + o.X,
                               parentRect.Bottom + o.Y));
}

void TControl::Invalidate() { InvalidateArea(BoundsRect()); }

void TControl::InvalidateRect(const TRect& r) {
  // Clipped in the control's own coordinates first, then moved by Left and Top, since
  // InvalidateArea expects the parent's.
  TRect clipped = IntersectRect(r, Rect(0, 0, m_width, m_height));
  if (clipped.IsEmpty()) return;
  InvalidateArea(Rect(clipped.Left + m_left, clipped.Top + m_top, clipped.Right + m_left, clipped.Bottom + m_top));
}

void TControl::Update() {
  if (TCustomForm* f = Form()) f->PaintPending();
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
  case CM_CHANGED:
    CMChanged(Message);
    break;
  case CM_TEXTCHANGED:
    // The hook runs first so that a subclass can update what it measures. The cached size must be
    // dropped before AdjustSize, which would otherwise use the old one.
    TextChanged();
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
      if (TCustomForm* f = Form(); f && f != this) f->ControlHidden(this);
    if (m_parent) {
      // InvalidateArea ignores hidden controls, so the flag is raised for a moment to repaint the
      // area a control has just left. It is restored before the parent lays out again.
      bool v = m_visible;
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
  case CM_MOUSEENTER:
    MouseEnter();
    break;
  case CM_MOUSELEAVE:
    MouseLeave();
    break;
  default:
    break;
  }
}

void TControl::TextChanged() {}
void TControl::FontChanged() {}
void TControl::ColorChanged() {}
void TControl::EnabledChanged() {}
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
  // Stays false unless a handler sets it, which tells the caller that the wheel movement was not
  // used.
  bool handled = false;
  Fire(OnMouseWheel, this, Shift, WheelDelta, MousePos, handled);
  return handled;
}

// --- the pointer --------------------------------------------------------------------------------

TPoint TMouse::CursorPos() const {
  int x = 0, y = 0;
  if (HasBackend()) Backend().CursorPos(x, y);
  return Point(x, y);
}

TControl* TMouse::Capture() const {
  // Returns the capture control of the first form that has one, in the screen's form order, or
  // null.
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (TControl* c = Screen.Forms(i)->CaptureControl()) return c;
  return nullptr;
}

} // namespace kesto
