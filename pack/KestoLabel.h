#pragma once
// TKestoLabel: a windowless label whose caption, laid out by the drawing library's text-in-rectangle
// (word break, both alignments, clipping), carries an optional blurred drop shadow over an optional
// background: a colour or two stacked gradients in a rounded rectangle, with a white light line for
// the gradients. The background is TKestoBackground, painted by the button's body painter without a
// border. The label keeps no cache: every paint renders background, shadow and caption again.
//
// Where things live: construction, properties, input and sizing (KestoLabel.cpp), paint, background
// and caption (KestoLabelPaint.cpp), window-file registration (KestoLabelClasses.cpp).
#include <cstdint>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "pack/KestoBodyPainter.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoOptions.h"
#include "platform/controls/graphic_control.h"

namespace kesto {

// Same members, in the same order, as the body style: no fill, the colour, the two gradients.
using TKestoBackgroundStyle = TKestoButtBodyStyle;

struct TKestoBackgroundValues {
  TColor Color{clBtnFace};
  uint8_t ColorOpacity{255};
  float Gradient1EndPercent{35};
  TKestoBackgroundStyle Style{bbsClear};
  int32_t LightWidth{0};
  uint8_t LightOpacity{64};
  friend bool operator==(const TKestoBackgroundValues&, const TKestoBackgroundValues&) = default;
};

// Every change repaints the label; no control-changed message (its gradients send their own).
class TKestoBackground : public TKestoOptions<TKestoBackgroundValues> {
public:
  KESTO_CLASS(TKestoBackground)
  // Stored-value defaults that differ from the construction values above.
  static constexpr TColor StoredColor = clDefault;
  static constexpr float StoredGradient1EndPercent = 50;

  explicit TKestoBackground(TControl* AControl);
  ~TKestoBackground() override;

  TColor Color() const { return m_v.Color; }
  void SetColor(TColor v) { Set(m_v.Color, v); }
  uint8_t ColorOpacity() const { return m_v.ColorOpacity; }
  void SetColorOpacity(uint8_t v) { Set(m_v.ColorOpacity, v); }
  float Gradient1EndPercent() const { return m_v.Gradient1EndPercent; }
  void SetGradient1EndPercent(float v) { Set(m_v.Gradient1EndPercent, v); }
  TKestoBackgroundStyle Style() const { return m_v.Style; }
  void SetStyle(TKestoBackgroundStyle v) { Set(m_v.Style, v); }
  int LightWidth() const { return m_v.LightWidth; }
  void SetLightWidth(int v) { Set(m_v.LightWidth, v); }
  uint8_t LightOpacity() const { return m_v.LightOpacity; }
  void SetLightOpacity(uint8_t v) { Set(m_v.LightOpacity, v); }
  // The owned gradients are never replaced: setting copies the given one in.
  TKestoGradient& Gradient1() { return *m_gradient1; }
  const TKestoGradient& Gradient1() const { return *m_gradient1; }
  void SetGradient1(const TKestoGradient& v) { StoreGradient(*m_gradient1, v); }
  TKestoGradient& Gradient2() { return *m_gradient2; }
  const TKestoGradient& Gradient2() const { return *m_gradient2; }
  void SetGradient2(const TKestoGradient& v) { StoreGradient(*m_gradient2, v); }

protected:
  // The gradients too, then a repaint and a size refresh of the label.
  void Assigned(const TKestoOptions& Source) override;

private:
  void StoreGradient(TKestoGradient& owned, const TKestoGradient& v);
  std::unique_ptr<TKestoGradient> m_gradient1, m_gradient2;
};

// The label's own plain values: what Assign copies from another label.
struct TKestoLabelLook {
  int32_t BorderWidth{1};
  int32_t RoundX{1}, RoundY{1};
  TKestoTextAlign TextAlign{btaLeft};
  TKestoTextVAlign TextVAlign{btvaTop};
  bool TextAntialiasing{true};
  bool TextShadow{true};
  bool TextShadowAntialiasing{true};
  TColor TextShadowColor{clBlack};
  uint8_t TextShadowColorOpacity{255};
  int32_t TextShadowOffsetX{5}, TextShadowOffsetY{5};
  int32_t TextShadowRadius{5};
  uint8_t GlobalOpacity{255};
  bool TextApplyGlobalOpacity{false};
  bool WordWrap{false};
  friend bool operator==(const TKestoLabelLook&, const TKestoLabelLook&) = default;
};

class TKestoLabel : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoLabel)
  static constexpr TColor DefaultFontColor = 0x0072412A;
  static constexpr TColor DefaultGradient2Start = 0x00C87511;
  static constexpr TColor DefaultGradient2End = 0x00EFE6D2;

  // 123 x 33, transparent background, caption at the top left with a black shadow at (5, 5) blurred by 5.
  explicit TKestoLabel(TComponent* AOwner);
  ~TKestoLabel() override;

  // From another label: its look, font and background (not caption, bounds or events).
  void Assign(const TPersistent& Source) override;

  TKestoBackground& Background() { return *m_background; }
  const TKestoBackground& Background() const { return *m_background; }
  void SetBackground(const TKestoBackground& v);

  const TKestoLabelLook& Look() const { return m_look; }
  int BorderWidth() const { return m_look.BorderWidth; }
  void SetBorderWidth(int v) { Sized(m_look.BorderWidth, v); }
  int RoundX() const { return m_look.RoundX; }
  void SetRoundX(int v) { Shown(m_look.RoundX, v); }
  int RoundY() const { return m_look.RoundY; }
  void SetRoundY(int v) { Shown(m_look.RoundY, v); }
  TKestoTextAlign TextAlign() const { return m_look.TextAlign; }
  void SetTextAlign(TKestoTextAlign v) { Shown(m_look.TextAlign, v); }
  TKestoTextVAlign TextVAlign() const { return m_look.TextVAlign; }
  void SetTextVAlign(TKestoTextVAlign v) { Shown(m_look.TextVAlign, v); }
  bool TextAntialiasing() const { return m_look.TextAntialiasing; }
  void SetTextAntialiasing(bool v) { Sized(m_look.TextAntialiasing, v); }
  bool TextShadow() const { return m_look.TextShadow; }
  void SetTextShadow(bool v) { Sized(m_look.TextShadow, v); }
  bool TextShadowAntialiasing() const { return m_look.TextShadowAntialiasing; }
  void SetTextShadowAntialiasing(bool v) { Sized(m_look.TextShadowAntialiasing, v); }
  TColor TextShadowColor() const { return m_look.TextShadowColor; }
  void SetTextShadowColor(TColor v) { Sized(m_look.TextShadowColor, v); }
  uint8_t TextShadowColorOpacity() const { return m_look.TextShadowColorOpacity; }
  void SetTextShadowColorOpacity(uint8_t v) { Sized(m_look.TextShadowColorOpacity, v); }
  int TextShadowOffsetX() const { return m_look.TextShadowOffsetX; }
  void SetTextShadowOffsetX(int v) { Sized(m_look.TextShadowOffsetX, v); }
  int TextShadowOffsetY() const { return m_look.TextShadowOffsetY; }
  void SetTextShadowOffsetY(int v) { Sized(m_look.TextShadowOffsetY, v); }
  int TextShadowRadius() const { return m_look.TextShadowRadius; }
  void SetTextShadowRadius(int v) { Sized(m_look.TextShadowRadius, v); }
  uint8_t GlobalOpacity() const { return m_look.GlobalOpacity; }
  void SetGlobalOpacity(uint8_t v) { Shown(m_look.GlobalOpacity, v); }
  bool TextApplyGlobalOpacity() const { return m_look.TextApplyGlobalOpacity; }
  void SetTextApplyGlobalOpacity(bool v) { Shown(m_look.TextApplyGlobalOpacity, v); }
  bool WordWrap() const { return m_look.WordWrap; }
  void SetWordWrap(bool v) { Sized(m_look.WordWrap, v); }

  // The caption's size with the shadow's reach, as the preferred size uses it ((1, 1) when empty).
  TSize MeasureCaption();
  // The picture the last paint put on the canvas (client size).
  const TKestoBitmap& Face() const { return m_main; }

  TSize GetControlClassDefaultSize() const override { return {123, 33}; }

protected:
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;
  void Resize() override;
  // The look does not follow the pointer, but every pointer event repaints, as the label always has.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint() override;

private:
  template <class T>
  void Shown(T& field, const T& v) {
    if (Change(field, v)) Invalidate();
  }
  template <class T>
  void Sized(T& field, const T& v) {
    if (!Change(field, v)) return;
    Invalidate();
    RefreshSize();
  }
  void RefreshSize();
  bool Designing() const { return HasState(csDesigning); }
  void ApplyCaptionFont(TKestoBitmap& bmp, TFontStyles style, const std::string& name);
  void DrawBackground(const TRect& r);
  void DrawText(TColor Colour, TFontStyles FontStyle, const std::string& FontName);

  TKestoBitmap m_main, m_text, m_shadow;
  std::unique_ptr<TKestoBackground> m_background;
  TKestoLabelLook m_look;
};

// Designed-window registration of the label and its background (safe to call more than once).
void RegisterKestoLabel();

} // namespace kesto
