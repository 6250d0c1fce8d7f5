#pragma once
// TCustomKestoButton / TKestoButton: the gradient button. A windowless control that never draws at paint
// time: its face cache keeps six bitmaps (normal, hover and clicked looks of the main part, and of the
// drop-down part in the bbtDropDown style) and rebuilds one only when it is about to be shown and has
// been marked stale. Any change of look marks all six stale together; pointer moves only choose which
// cached bitmap is blended.
//
// Where things live: options and bodies (KestoButtonOptions), construction, properties and Assign
// (KestoButton.cpp), geometry and sizing (KestoButtonGeometry.cpp), pointer state machine
// (KestoButtonInput.cpp), paint and the prepare routines (KestoButtonPaint.cpp), body painter
// (KestoButtonBody.cpp), caption and glyph (KestoButtonCaption.cpp, placement in KestoButtonLayout),
// drop-down arrow (KestoButtonArrow.cpp), window-file registration (KestoButtonClasses.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "pack/KestoButtonOptions.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoFaceCache.h"
#include "platform/controls/graphic_control.h"
#include "platform/paint/picture.h"
#include "platform/controls/press_tracker.h"

namespace kesto {

enum TKestoButtStyle : uint8_t { bbtButton, bbtDropDown };

// One member per cached bitmap: the main part's three looks, then the drop-down (arrow) part's.
enum TCustomKestoButtonState : uint8_t {
  bstPrepareNormal,
  bstPrepareHover,
  bstPrepareClick,
  bstPrepareNormalA,
  bstPrepareHoverA,
  bstPrepareClickA
};
using TCustomKestoButtonStates = uint8_t; // a set of (1 << TCustomKestoButtonState)
inline constexpr TCustomKestoButtonStates AllKestoButtonStates = TKestoFaceCache<6>::AllStates;

// Where the pointer is with respect to the button, and over which part it last moved.
enum TKestoButtonPointerState : int32_t { bpsNormal, bpsHover, bpsClicked };
enum TKestoButtonPart : int32_t { bapMain, bapDropDown };

// Raised after each rebuild; the handler may draw more on the bitmap (cached with it) but must neither
// keep nor free it.
using TOnAfterPrepareKestoButton =
    std::function<void(TObject* Sender, TKestoBitmap& AKesto, TRect ARect, TCustomKestoButtonState AState)>;

class TCustomKestoButton : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TCustomKestoButton)
  explicit TCustomKestoButton(TComponent* AOwner);
  ~TCustomKestoButton() override;

  // Copies the look of another gradient button (not caption, Down, Enabled, events, size metrics,
  // bounds); the drop-down part takes the source's main-part corners.
  void Assign(const TPersistent& Source) override;

  void SetSizeMetrics(int ArrowSize, int DropDownWidth, int AutoSizeExtraHeight, int AutoSizeExtraWidth);
  // While updating, paint draws nothing and change messages mark nothing stale; the outermost EndUpdate
  // marks everything stale (it does not repaint).
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return m_updateCount; }

  // --- properties ------------------------------------------------------------------------------
  TBody& BodyNormal() { return *m_bodyNormal; }
  TBody& BodyHover() { return *m_bodyHover; }
  TBody& BodyClicked() { return *m_bodyClicked; }
  const TBody& BodyNormal() const { return *m_bodyNormal; }
  const TBody& BodyHover() const { return *m_bodyHover; }
  const TBody& BodyClicked() const { return *m_bodyClicked; }
  void SetBodyNormal(const TBody& v) { StoreBody(*m_bodyNormal, v); }
  void SetBodyHover(const TBody& v) { StoreBody(*m_bodyHover, v); }
  void SetBodyClicked(const TBody& v) { StoreBody(*m_bodyClicked, v); }
  TKestoBorderStyleOptions& BorderStyle() { return *m_borderStyle; }
  TKestoBorderStyleOptions& BorderStyleDropDown() { return *m_borderStyleDropDown; }
  const TKestoBorderStyleOptions& BorderStyle() const { return *m_borderStyle; }
  const TKestoBorderStyleOptions& BorderStyleDropDown() const { return *m_borderStyleDropDown; }
  void SetBorderStyle(const TKestoBorderStyleOptions& v) { StoreCorners(*m_borderStyle, v); }
  void SetBorderStyleDropDown(const TKestoBorderStyleOptions& v) { StoreCorners(*m_borderStyleDropDown, v); }
  int BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(int v) {
    if (Change(m_borderWidth, v)) SizeChanged();
  }
  bool Down() const { return m_down; }
  void SetDown(bool v);
  bool FlipArrow() const { return m_flipArrow; }
  void SetFlipArrow(bool v) {
    if (Change(m_flipArrow, v)) LookChanged();
  }
  uint8_t GlobalOpacity() const { return m_globalOpacity; }
  void SetGlobalOpacity(uint8_t v) {
    if (Change(m_globalOpacity, v)) LookChanged();
  }
  TBitmap& Glyph() { return *m_glyph; }
  const TBitmap& Glyph() const { return *m_glyph; }
  void SetGlyph(const TBitmap& v);
  int GlyphMargin() const { return m_glyphMargin; }
  void SetGlyphMargin(int v) {
    if (Change(m_glyphMargin, v)) SizeChanged();
  }
  int RoundX() const { return m_roundX; }
  void SetRoundX(int v) {
    if (Change(m_roundX, v)) LookChanged();
  }
  int RoundY() const { return m_roundY; }
  void SetRoundY(int v) {
    if (Change(m_roundY, v)) LookChanged();
  }
  bool StaticButton() const { return m_staticButton; }
  void SetStaticButton(bool v) {
    if (Change(m_staticButton, v)) LookChanged();
  }
  TKestoButtStyle Style() const { return m_style; }
  void SetStyle(TKestoButtStyle v);
  TKestoTextAlign TextAlign() const { return m_textAlign; }
  void SetTextAlign(TKestoTextAlign v) {
    if (Change(m_textAlign, v)) LookChanged();
  }
  TKestoTextVAlign TextVAlign() const { return m_textVAlign; }
  void SetTextVAlign(TKestoTextVAlign v) {
    if (Change(m_textVAlign, v)) LookChanged();
  }
  bool TextApplyGlobalOpacity() const { return m_textApplyGlobalOpacity; }
  void SetTextApplyGlobalOpacity(bool v) {
    if (Change(m_textApplyGlobalOpacity, v)) LookChanged();
  }
  bool TextCanvas() const { return m_textCanvas; }
  void SetTextCanvas(bool v) {
    if (Change(m_textCanvas, v)) SizeChanged();
  }
  bool TextShadow() const { return m_textShadow; }
  void SetTextShadow(bool v) {
    if (Change(m_textShadow, v)) SizeChanged();
  }
  TColor TextShadowColor() const { return m_textShadowColor; }
  void SetTextShadowColor(TColor v) {
    if (Change(m_textShadowColor, v)) SizeChanged();
  }
  uint8_t TextShadowColorOpacity() const { return m_textShadowColorOpacity; }
  void SetTextShadowColorOpacity(uint8_t v) {
    if (Change(m_textShadowColorOpacity, v)) SizeChanged();
  }
  int TextShadowOffsetX() const { return m_textShadowOffsetX; }
  void SetTextShadowOffsetX(int v) {
    if (Change(m_textShadowOffsetX, v)) SizeChanged();
  }
  int TextShadowOffsetY() const { return m_textShadowOffsetY; }
  void SetTextShadowOffsetY(int v) {
    if (Change(m_textShadowOffsetY, v)) SizeChanged();
  }
  int TextShadowRadius() const { return m_textShadowRadius; }
  void SetTextShadowRadius(int v) {
    if (Change(m_textShadowRadius, v)) SizeChanged();
  }
  void SetEnabled(bool v) override;
  // The three bodies' fonts scale with the control's own.
  void ScaleFontsFromDPI(int toDPI, int fromDPI) override;

  // Presses the main part as a click on it would (OnClick), whichever part the pointer crossed last.
  bool PerformClick() override;
  uint16_t MnemonicKey() const override;

  int ArrowSize() const { return m_arrowSize; }
  int DropDownWidth() const { return m_dropDownWidth; }
  int AutoSizeExtraHeight() const { return m_autoSizeExtraHeight; }
  int AutoSizeExtraWidth() const { return m_autoSizeExtraWidth; }

  TOnAfterPrepareKestoButton OnAfterPrepareKestoButton;
  TNotifyEvent OnButtonClick;

  // --- state, for the form and for tests -------------------------------------------------------
  TRect BodyRect() const { return m_bodyRect; }
  TKestoButtonPointerState PointerState() const { return m_pointerState; }
  TKestoButtonPart ActivePart() const { return m_activePart; }
  TCustomKestoButtonStates StaleStates() const { return TCustomKestoButtonStates(m_faces.Stale()); }
  bool IsStale(TCustomKestoButtonState s) const { return m_faces.IsStale(s); }
  TRect OpaqueRect() const override;
  // The cached bitmap of a state (null for a drop-down state outside bbtDropDown).
  const TKestoBitmap* StateBitmap(TCustomKestoButtonState s) const { return m_faces.View(s); }
  // Bitmaps rebuilt so far (every PrepareBitmap / PrepareDropDownBitmap that drew).
  int RebuildCount() const { return m_rebuildCount; }
  // Caption size as the preferred size measures it (shadow margin included).
  TSize MeasureCaption();
  // Recompute the body rectangle, mark everything stale, re-run preferred size and automatic sizing.
  void RefreshGeometry();

  TSize GetControlClassDefaultSize() const override { return {123, 33}; }

protected:
  void BoundsChanged() override;
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void DoContextPopup(TPoint MousePos, bool& Handled) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void TextChanged() override;
  void Paint() override;
  void CMChanged(TMessage& Message) override;

  // Rendering (KestoButtonPaint.cpp, KestoButtonBody.cpp, KestoButtonCaption.cpp, KestoButtonArrow.cpp).
  void PrepareBitmap(TKestoBitmap& Bitmap, const TBody& Body, TCustomKestoButtonState State);
  void PrepareDropDownBitmap(TKestoBitmap* Bitmap, const TBody& Body, TCustomKestoButtonState State);
  void DrawBody(TKestoBitmap& Bitmap, const TBody& Body, const TRect& R, TRoundRectangleOptions Corners) const;
  void DrawCaption(TKestoBitmap& Bitmap, TColor Colour, TFontStyles FontStyle, const std::string& FontName);
  void DrawArrow(TKestoBitmap& Bitmap, const TRect& R) const;

  bool Designing() const { return HasState(csDesigning); }
  bool Building() const { return m_creating || m_updateCount > 0; }

private:
  void MarkAllStale();
  TRect InsetBody(TRect r) const;
  void ApplyCaptionFont(TKestoBitmap& bmp, TFontStyles style, const std::string& name);
  // The face cache's build routine: the state's body drawn by the main or the drop-down routine.
  void BuildFace(size_t s, TKestoBitmap& bmp);
  // The looks Paint shows for the main and the drop-down part.
  std::pair<TCustomKestoButtonState, TCustomKestoButtonState> ShownLooks() const;
  void CreateDropDownBitmaps();
  void ReleaseDropDownBitmaps();
  void GlyphChanged();
  void StoreBody(TBody& owned, const TBody& v);
  void StoreCorners(TKestoBorderStyleOptions& owned, const TKestoBorderStyleOptions& v);
  // The two reactions of the setters: a look change (message, repaint) and one that can change the
  // caption size or body rectangle as well (then the geometry refresh).
  void LookChanged() { NotifyControlChanged(this); }
  void SizeChanged() {
    NotifyControlChanged(this);
    RefreshGeometry();
  }

  TRect m_bodyRect{};
  bool m_flipArrow{false};
  TKestoButtonPart m_activePart{bapMain};
  TKestoFaceCache<6> m_faces{[this](size_t s, TKestoBitmap& bmp) { BuildFace(s, bmp); }};
  std::unique_ptr<TBody> m_bodyClicked, m_bodyHover, m_bodyNormal;
  std::unique_ptr<TKestoBorderStyleOptions> m_borderStyle, m_borderStyleDropDown;
  // The corners the cached faces were drawn with: assigning corner options repaints without a
  // control-changed message, so the paint compares.
  std::pair<TKestoBorderStyleValues, TKestoBorderStyleValues> m_faceCorners{};
  // Whether the cached main faces carry the focus ring; the paint compares it with the focus.
  bool m_faceFocused{false};
  int m_borderWidth{1};
  bool m_down{false};
  std::unique_ptr<TBitmap> m_glyph;
  int m_glyphMargin{5};
  TKestoButtonPointerState m_pointerState{bpsNormal};
  TPressTracker m_press;
  int m_roundX{1}, m_roundY{1};
  bool m_staticButton{false};
  TKestoTextAlign m_textAlign{btaCenter};
  bool m_textCanvas{false};
  bool m_textShadow{true};
  TColor m_textShadowColor{clBlack};
  uint8_t m_textShadowColorOpacity{255};
  int m_textShadowOffsetX{5}, m_textShadowOffsetY{5};
  int m_textShadowRadius{5};
  TKestoButtStyle m_style{bbtButton};
  TKestoTextVAlign m_textVAlign{btvaCenter};
  uint8_t m_globalOpacity{255};
  bool m_textApplyGlobalOpacity{false};
  int m_updateCount{0};
  int m_arrowSize{8}, m_dropDownWidth{16}, m_autoSizeExtraHeight{8}, m_autoSizeExtraWidth{24};
  bool m_creating{false};
  int m_rebuildCount{0};
};

// Publishes the properties; no behaviour of its own.
class TKestoButton : public TCustomKestoButton {
public:
  KESTO_CLASS(TKestoButton)
  explicit TKestoButton(TComponent* AOwner) : TCustomKestoButton(AOwner) {}
};

// Designed-window registration of the button, its options and bodies (safe to call more than once).
void RegisterKestoButton();

} // namespace kesto
