#pragma once
// The gradient button's option objects: the corner shapes of one part (TKestoBorderStyleOptions) and the
// look of one pointer state (TBody: fill, border, caption font, light line). Both tell their control of
// every effective change with the control-changed message and a repaint; the button paints a body with
// TCustomKestoButton::DrawBody.
#include <cstdint>
#include <memory>

#include "kestobitmap/shapes.h"
#include "pack/KestoBodyPainter.h"
#include "pack/KestoControlsTypes.h"
#include "platform/font.h"

namespace kesto {

class TCustomKestoButton;

enum TKestoBorderStyle : uint8_t { bsRound, bsBevel, bsSquare };
enum TKestoButtBorderStyle : uint8_t { bboNone, bboSolid };

class TKestoBorderStyleOptions : public TPersistent {
public:
  KESTO_CLASS(TKestoBorderStyleOptions)
  explicit TKestoBorderStyleOptions(TControl* AControl) : m_control(AControl) {}

  TKestoBorderStyle TopLeft() const { return m_topLeft; }
  void SetTopLeft(TKestoBorderStyle v) { Store(m_topLeft, v); }
  TKestoBorderStyle TopRight() const { return m_topRight; }
  void SetTopRight(TKestoBorderStyle v) { Store(m_topRight, v); }
  TKestoBorderStyle BottomRight() const { return m_bottomRight; }
  void SetBottomRight(TKestoBorderStyle v) { Store(m_bottomRight, v); }
  TKestoBorderStyle BottomLeft() const { return m_bottomLeft; }
  void SetBottomLeft(TKestoBorderStyle v) { Store(m_bottomLeft, v); }

  // The drawing library's corner flags: a bevel or square flag per corner, none for a round one.
  TRoundRectangleOptions RoundRectangleOptions() const;

  // Copies the four corners and repaints the control (no control-changed message).
  void Assign(const TPersistent& Source) override;
  // The four corners without any notification.
  void CopyCorners(const TKestoBorderStyleOptions& s);

private:
  void Store(TKestoBorderStyle& field, TKestoBorderStyle v) {
    if (field == v) return;
    field = v;
    NotifyControlChanged(m_control);
  }
  TControl* m_control{nullptr};
  TKestoBorderStyle m_topLeft{bsRound}, m_topRight{bsRound}, m_bottomRight{bsRound}, m_bottomLeft{bsRound};
};

class TBody : public TPersistent {
public:
  KESTO_CLASS(TBody)
  static constexpr TColor DefaultBorderColor = 0x00AB713B;
  static constexpr TColor DefaultFontColor = 0x0072412A;

  // The font starts as a copy of the control's font, coloured DefaultFontColor; both gradients report to
  // the control directly.
  explicit TBody(TControl* AControl);
  ~TBody() override;

  TColor BorderColor() const { return m_borderColor; }
  void SetBorderColor(TColor v) { Store(m_borderColor, v); }
  uint8_t BorderColorOpacity() const { return m_borderColorOpacity; }
  void SetBorderColorOpacity(uint8_t v) { Store(m_borderColorOpacity, v); }
  TKestoButtBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TKestoButtBorderStyle v) { Store(m_borderStyle, v); }
  TColor Color() const { return m_color; }
  void SetColor(TColor v) { Store(m_color, v); }
  uint8_t ColorOpacity() const { return m_colorOpacity; }
  void SetColorOpacity(uint8_t v) { Store(m_colorOpacity, v); }
  // The three owned objects are never replaced: a different object is copied in, then the control told.
  TFont& Font() { return *m_font; }
  const TFont& Font() const { return *m_font; }
  void SetFont(const TFont& v);
  TKestoGradient& Gradient1() { return *m_gradient1; }
  const TKestoGradient& Gradient1() const { return *m_gradient1; }
  void SetGradient1(const TKestoGradient& v) { StoreObject(*m_gradient1, v); }
  float Gradient1EndPercent() const { return m_gradient1EndPercent; }
  void SetGradient1EndPercent(float v);
  TKestoGradient& Gradient2() { return *m_gradient2; }
  const TKestoGradient& Gradient2() const { return *m_gradient2; }
  void SetGradient2(const TKestoGradient& v) { StoreObject(*m_gradient2, v); }
  TKestoButtBodyStyle Style() const { return m_style; }
  void SetStyle(TKestoButtBodyStyle v) { Store(m_style, v); }
  int LightWidth() const { return m_lightWidth; }
  void SetLightWidth(int v) { Store(m_lightWidth, v); }
  uint8_t LightOpacity() const { return m_lightOpacity; }
  void SetLightOpacity(uint8_t v) { Store(m_lightOpacity, v); }
  TColor LightColor() const { return m_lightColor; }
  void SetLightColor(TColor v) { Store(m_lightColor, v); }

  TControl* Control() const { return m_control; }

  // Copies the plain values, then font and gradients (each notifying on its own), then repaints the
  // control and re-runs its automatic sizing; no control-changed message of its own.
  void Assign(const TPersistent& Source) override;

private:
  friend class TCustomKestoButton;  // sets the hover border colour quietly at construction
  template <class T> void Store(T& field, T v) {
    if (field == v) return;
    field = v;
    NotifyControlChanged(m_control);
  }
  void StoreObject(TPersistent& owned, const TPersistent& v);
  void FontChanged();

  TColor m_borderColor{DefaultBorderColor};
  uint8_t m_borderColorOpacity{255};
  TKestoButtBorderStyle m_borderStyle{bboSolid};
  TColor m_color{clBtnFace};
  uint8_t m_colorOpacity{255};
  std::unique_ptr<TFont> m_font;
  std::unique_ptr<TKestoGradient> m_gradient1;
  float m_gradient1EndPercent{35};
  std::unique_ptr<TKestoGradient> m_gradient2;
  TControl* m_control{nullptr};
  TKestoButtBodyStyle m_style{bbsGradient};
  int m_lightWidth{0};
  uint8_t m_lightOpacity{64};
  TColor m_lightColor{clWhite};
};

} // namespace kesto
