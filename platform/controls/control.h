#pragma once
// TControl: the base of everything visible. It holds bounds (relative to the parent's client area),
// the sizing parts, the look inherited from the parent (font, colour), the pointer events and the
// message entry point (Perform -> WndProc -> named handlers). Windowless controls (TGraphicControl)
// and containers (TWinControl) build on it; painting and input routing are driven by the form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "platform/core/accessible.h"
#include "platform/paint/canvas.h"
#include "platform/paint/color.h"
#include "platform/controls/control_host.h"
#include "platform/controls/control_props.h"
#include "platform/controls/popup_menu_base.h"
#include "platform/core/control_types.h"
#include "platform/paint/font.h"
#include "platform/core/messages.h"
#include "platform/core/object.h"

namespace kesto {

class TControl;
class TWinControl;
class TCustomForm;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// WheelDelta is +120 per notch away from the user; MousePos in client coordinates.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
// One typed character (or input-method string) as UTF-8; clearing Key swallows it.
using TUTF8KeyPressEvent = std::function<void(TObject* Sender, std::string& Key)>;

// Behaviour flags of a control class (ControlStyle).
enum TControlStyleFlag : uint32_t {
  csAcceptsControls = 1, // may be the parent of other controls
  csCaptureMouse = 2,    // takes the pointer capture on a press (on by default)
  csClickEvents = 4,     // raises Click for a press and release over it (on by default)
  csSetCaption = 8,      // the name becomes the caption while the caption is untouched (on by default)
  csOpaque = 16,         // paints every pixel of its client area
  csDoubleClicks = 32,   // raises DblClick (on by default)
  csNoFocus = 64,        // never takes the keyboard focus
  csParentBackground = 128,
  csFixedWidth = 256,
  csFixedHeight = 512,
  csNoStdEvents = 1024 // the standard pointer events are not raised
};
using TControlStyle = uint32_t;

// Run-time state flags (ControlState).
enum TControlStateFlag : uint32_t {
  csLButtonDown = 1, // the left button went down on this control and is still down
  csClicked = 2,     // a press that may become a click
  csCreating = 4,    // inside the constructor of a subclass that set it
  csAligning = 8,
  csFocusing = 16
};
using TControlState = uint32_t;

class TControl : public TComponent {
public:
  KESTO_CLASS(TControl)
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // --- tree -----------------------------------------------------------------------------------
  TWinControl* Parent() const { return m_parent; }
  virtual void SetParent(TWinControl* AParent);
  bool HasParent() const { return m_parent != nullptr; }
  // True when `c` is this control or below it.
  bool IsParentOf(const TControl* c) const;
  // Z-order among the siblings.
  void BringToFront();
  void SendToBack();
  // The window interface when this control is a window (the form), else null.
  virtual TControlHost* AsHost() { return nullptr; }
  // The window this control's tree is shown in, and the top control of that tree (null when the
  // tree is not in a window).
  TControlHost* Host() const;
  TControl* HostControl() const;

  // --- bounds (parent client coordinates) ----------------------------------------------------
  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void SetLeft(int v) { SetBounds(v, m_top, m_width, m_height); }
  void SetTop(int v) { SetBounds(m_left, v, m_width, m_height); }
  void SetWidth(int v) { SetBounds(m_left, m_top, v, m_height); }
  void SetHeight(int v) { SetBounds(m_left, m_top, m_width, v); }
  // Applies the constraints, stores, and reacts (OnChangeBounds, Resize/OnResize, re-layout, repaint).
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Rect(m_left, m_top, m_left + m_width, m_top + m_height); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // The class default size (75 x 50 here); subclasses return their own.
  virtual TSize GetControlClassDefaultSize() const { return {75, 50}; }

  // Client area; (0, 0) is the control's top-left corner.
  virtual TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  // A part of the control (its own coordinates) that its next paint covers with opaque pixels whatever
  // is under it, so that its parent need not paint there; empty when that is not known without painting.
  virtual TRect OpaqueRect() const { return {}; }
  virtual int ClientWidth() const { return m_width; }
  virtual int ClientHeight() const { return m_height; }
  virtual void SetClientWidth(int v) { SetWidth(v + m_width - ClientWidth()); }
  virtual void SetClientHeight(int v) { SetHeight(v + m_height - ClientHeight()); }
  void SetClientSize(int w, int h) {
    SetClientWidth(w);
    SetClientHeight(h);
  }

  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // Client point of this control as a client point of `ancestor` (the form when null).
  TPoint ClientToParent(TPoint p, const TWinControl* ancestor = nullptr) const;
  TPoint ParentToClient(TPoint p, const TWinControl* ancestor = nullptr) const;

  // --- placement ------------------------------------------------------------------------------
  TAlign Align() const { return m_align; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return m_anchors; }
  void SetAnchors(TAnchors v);
  TControlBorderSpacing& BorderSpacing() { return m_borderSpacing; }
  const TControlBorderSpacing& BorderSpacing() const { return m_borderSpacing; }
  TSizeConstraints& Constraints() { return m_constraints; }
  const TSizeConstraints& Constraints() const { return m_constraints; }
  // Bounds the layout started from (the last bounds set by the program, not by the layout), and the
  // parent's client size at that moment; anchors keep the distances they imply.
  TRect BaseBounds() const { return m_baseBounds; }
  // What the layout uses to place the control: no base-bounds update, no re-layout of the parent.
  void SetAlignedBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TSize BaseParentClientSize() const { return m_baseParentClientSize; }
  // Takes the current bounds and the parent's client size as the new base (painters that lay
  // things out from the controls' positions call it).
  void UpdateBaseBounds();

  // --- automatic sizing -----------------------------------------------------------------------
  bool AutoSize() const { return m_autoSize; }
  virtual void SetAutoSize(bool v);
  // Preferred size (cached until InvalidatePreferredSize); 0 in a direction means "no preference".
  void GetPreferredSize(int& PreferredWidth, int& PreferredHeight, bool Raw = false, bool WithThemeSpace = true);
  // Forgets the cached preferred size of this control and its parents.
  void InvalidatePreferredSize();
  // Re-applies automatic sizing now (or as soon as it is no longer suspended).
  virtual void AdjustSize();
  // Suspends automatic sizing and layout of this control and everything below it until the matching
  // Enable call, which then runs what was held back.
  void DisableAutoSizing();
  void EnableAutoSizing();
  bool AutoSizingSuspended() const;

  // --- state and look -------------------------------------------------------------------------
  bool Visible() const { return m_visible; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to and including its form (false when not on a form).
  bool IsVisible() const;
  bool Enabled() const { return m_enabled; }
  virtual void SetEnabled(bool v);
  // Enabled, and every parent too.
  bool IsEnabled() const;

  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& v) { SetText(v); }
  const std::string& Text() const { return m_caption; }
  void SetText(const std::string& v);

  TFont& Font() { return m_font; }
  const TFont& Font() const { return m_font; }
  void SetFont(const TFont& v) { m_font.Assign(v); }
  bool ParentFont() const { return m_parentFont; }
  void SetParentFont(bool v);
  // Resolution scaling of the fonts this control owns: an explicit height follows the control's
  // vertical scale; a parent font arrives through the parent. Controls with more fonts add theirs.
  virtual void ScaleFontsFromDPI(int toDPI, int fromDPI);

  TColor Color() const { return m_color; }
  virtual void SetColor(TColor v);
  bool ParentColor() const { return m_parentColor; }
  void SetParentColor(bool v);

  TCursor Cursor() const { return m_cursor; }
  void SetCursor(TCursor v);

  const std::string& Hint() const { return m_hint; }
  void SetHint(const std::string& v) { m_hint = v; }
  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return m_parentShowHint; }
  void SetParentShowHint(bool v);
  // ShowHint as it applies (taken from the parent while ParentShowHint is on).
  bool EffectiveShowHint() const;

  TPopupMenuBase* PopupMenu() const { return m_popupMenu; }
  void SetPopupMenu(TPopupMenuBase* v);

  // Follows the name into the caption while csSetCaption is on and the caption was the old name.
  void SetName(const std::string& v) override;
  intptr_t Tag() const { return m_tag; }
  void SetTag(intptr_t v) { m_tag = v; }

  TControlStyle ControlStyle() const { return m_controlStyle; }
  void SetControlStyle(TControlStyle v) { m_controlStyle = v; }
  TControlState ControlState() const { return m_controlState; }
  void SetControlState(TControlState v) { m_controlState = v; }
  bool HasControlState(TControlStateFlag f) const { return (m_controlState & f) != 0; }

  // --- keyboard -------------------------------------------------------------------------------
  // Place among the siblings when Tab moves the focus (-1: after the numbered ones, in insertion order).
  int TabOrder() const { return m_tabOrder; }
  void SetTabOrder(int v) { m_tabOrder = v; }
  // Tab and Shift+Tab stop here (and a press focuses the control) while it can take the focus.
  bool TabStop() const { return m_tabStop; }
  void SetTabStop(bool v) { m_tabStop = v; }
  // Visible and enabled with every parent, on a form and not csNoFocus.
  virtual bool CanFocus() const;
  // True while this control has the keyboard focus of its form.
  bool Focused() const;
  void SetFocus();
  // Presses the control as a click would (keyboard, mnemonic, assistive tools): the same events in the
  // same order, without pointer events. False when it was not pressed (disabled, hidden, no clicks).
  virtual bool PerformClick();
  // The key (an upper-case letter or a digit) that, with Alt, presses this control; 0 when none.
  virtual uint16_t MnemonicKey() const { return 0; }

  // --- assistive technology ------------------------------------------------------------------
  // Role, states and value as a screen reader should see them (the defaults: a panel for a container,
  // unknown otherwise). Name: the caption without its mnemonic marks, else the hint.
  virtual void GetAccessibleInfo(TAccessibleInfo& Info) const;
  std::string AccessibleName() const;
  // A screen reader sets the value (a slider); false when the control has none to set.
  virtual bool SetAccessibleValue(double /*Value*/) { return false; }
  // Tells the bridge (when one runs) that something it shows changed.
  void AccessibleChanged(TAccessibleChange What) const;

  // --- painting -------------------------------------------------------------------------------
  // Marks the control's area dirty; the form repaints it at the next paint pass.
  virtual void Invalidate();
  void InvalidateRect(const TRect& clientRect);
  // Paints what is dirty in the form now.
  void Update();
  // Invalidate, then Update.
  void Repaint();
  void Refresh() { Repaint(); }

  // --- messages -------------------------------------------------------------------------------
  intptr_t Perform(uint32_t Msg, intptr_t WParam = 0, intptr_t LParam = 0);
  virtual void WndProc(TMessage& Message);

  // --- events ---------------------------------------------------------------------------------
  TNotifyEvent OnClick, OnDblClick, OnResize, OnChangeBounds, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TKeyEvent OnKeyDown, OnKeyUp;
  TUTF8KeyPressEvent OnKeyPress;
  // Raised as the control takes and loses the keyboard focus.
  TNotifyEvent OnEnter, OnExit;

  void Loaded() override;

protected:
  friend class TWinControl;
  friend class TFormInput;
  friend class TCustomForm;

  // Pointer handlers; the defaults raise the matching event.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Click();
  virtual void DblClick();
  // Returns true when handled (OnMouseWheel set Handled); unhandled wheels go to the parent.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  // A right-button release asks here before the PopupMenu opens at the pointer; a control that has
  // already shown a menu of its own for that release sets Handled.
  virtual void DoContextPopup(TPoint /*MousePos*/, bool& /*Handled*/) {}
  // Keys reach the focused control (the form when none); the defaults raise the matching event.
  virtual void KeyDown(uint16_t& Key, TShiftState Shift);
  virtual void KeyUp(uint16_t& Key, TShiftState Shift);
  virtual void KeyPress(std::string& Key);
  // The focus arrived / left; the defaults raise OnEnter / OnExit.
  virtual void DoEnter();
  virtual void DoExit();

  // Size or position changed. BoundsChanged runs first (after the new bounds are stored), then the
  // children are laid out again, then Resize (after a size change; raises OnResize), then OnChangeBounds.
  virtual void BoundsChanged() {}
  // Align changed (after it is stored, before the parent lays its children out again).
  virtual void AlignChanged() {}
  virtual void Resize();
  virtual void DoOnResize();
  virtual void DoOnChangeBounds();

  // Default message handlers.
  virtual void TextChanged();                                  // CM_TEXTCHANGED
  virtual void FontChanged();                                  // CM_FONTCHANGED
  virtual void ColorChanged();                                 // CM_COLORCHANGED
  virtual void EnabledChanged();                               // CM_ENABLEDCHANGED
  virtual void VisibleChanged();                               // CM_VISIBLECHANGED
  virtual void ParentFontChanged();                            // CM_PARENTFONTCHANGED
  virtual void ParentColorChanged();                           // CM_PARENTCOLORCHANGED
  virtual void ParentShowHintChanged();                        // CM_PARENTSHOWHINTCHANGED
  virtual void CMChanged(TMessage& Message) { (void)Message; } // CM_CHANGED (0xB037)
  // Stores the caption; every caption change passes here (overridden to react to the text store).
  virtual void RealSetText(const std::string& v);
  // The constraints changed: the current size is re-applied within them.
  virtual void ConstraintsChanged();

  // The size the control would like; default: keep the current size when AutoSize is off, else 0.
  virtual void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace);
  // Applies the preferred size (within the constraints); called by AdjustSize when allowed.
  virtual void DoAutoSize();

  // Draws the control onto the form's back buffer: `origin` is the control's (0,0) in buffer pixels,
  // `clip` the visible part in buffer pixels. Windowless controls and containers override it.
  virtual void PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip);

  // Takes the font/colour/show-hint of the parent where the Parent* flags say so.
  void TakeParentLook();
  // The form that shows this control (null when not on one).
  TCustomForm* Form() const;
  // Rebuilds the parent's layout (no-op without a parent); boundsOnly: only this control's bounds changed.
  void RequestParentRealign(bool boundsOnly = false);

  // For a top-level control (a form) setting itself up and showing or hiding itself: the values
  // are stored as they are, without the setters' reactions; the caller sends what must follow.
  void StoreVisible(bool v) { m_visible = v; }
  // Its own font and colour instead of its parent's.
  void StoreOwnLook(TColor color) {
    m_parentColor = false;
    m_parentFont = false;
    m_color = color;
  }
  // The starting size, which is also the layout's base.
  void StoreInitialSize(int w, int h) {
    m_width = w;
    m_height = h;
    m_baseBounds = BoundsRect();
  }

private:
  void ApplyBounds(int ALeft, int ATop, int AWidth, int AHeight, bool fromLayout);
  void FontObjectChanged();
  void StoreColor(TColor v);
  void InvalidateArea(const TRect& parentRect);

  TWinControl* m_parent{nullptr};
  int m_left{0}, m_top{0}, m_width{75}, m_height{50};
  TRect m_baseBounds{0, 0, 75, 50};
  TSize m_baseParentClientSize{0, 0};
  TAlign m_align{alNone};
  TAnchors m_anchors{akDefault};
  TControlBorderSpacing m_borderSpacing;
  TSizeConstraints m_constraints;
  bool m_autoSize{false};
  bool m_preferredValid{false};
  int m_preferredWidth{0}, m_preferredHeight{0};
  int m_autoSizeDisabled{0};
  bool m_autoSizePending{false};
  bool m_inAutoSize{false};
  bool m_visible{true};
  bool m_enabled{true};
  std::string m_caption;
  TFont m_font;
  bool m_parentFont{true};
  bool m_takingParentFont{false};
  TColor m_color{clDefault};
  bool m_parentColor{true};
  TCursor m_cursor{crDefault};
  std::string m_hint;
  bool m_showHint{false};
  bool m_parentShowHint{true};
  TPopupMenuBase* m_popupMenu{nullptr};
  intptr_t m_tag{0};
  TControlStyle m_controlStyle{csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks};
  TControlState m_controlState{0};
  int m_tabOrder{-1};
  bool m_tabStop{false};

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
};

// The form a control is on (null when none).
TCustomForm* GetParentForm(const TControl* c);

} // namespace kesto
