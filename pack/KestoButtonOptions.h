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
#include "platform/paint/font.h"

namespace kesto {

class TCustomKestoButton;

enum TKestoBorderStyle : uint8_t { bsRound, bsBevel, bsSquare };
enum TKestoButtBorderStyle : uint8_t { bboNone, bboSolid };

struct TKestoBorderStyleValues {
  TKestoBorderStyle TopLeft{bsRound}, TopRight{bsRound}, BottomRight{bsRound}, BottomLeft{bsRound};
  bool operator==(const TKestoBorderStyleValues&) const = default;
};

class TKestoBorderStyleOptions : public TKestoOptions<TKestoBorderStyleValues> {
public:
  KESTO_CLASS(TKestoBorderStyleOptions)
  explicit TKestoBorderStyleOptions(TControl* AControl) : TKestoOptions(AControl) {}

  TKestoBorderStyle TopLeft() const { return m_v.TopLeft; }
  void SetTopLeft(TKestoBorderStyle v) { Set(m_v.TopLeft, v); }
  TKestoBorderStyle TopRight() const { return m_v.TopRight; }
  void SetTopRight(TKestoBorderStyle v) { Set(m_v.TopRight, v); }
  TKestoBorderStyle BottomRight() const { return m_v.BottomRight; }
  void SetBottomRight(TKestoBorderStyle v) { Set(m_v.BottomRight, v); }
  TKestoBorderStyle BottomLeft() const { return m_v.BottomLeft; }
  void SetBottomLeft(TKestoBorderStyle v) { Set(m_v.BottomLeft, v); }

  // The drawing library's corner flags: a bevel or square flag per corner, none for a round one.
  TRoundRectangleOptions RoundRectangleOptions() const;

  // The four corners without any notification.
  void CopyCorners(const TKestoBorderStyleOptions& s) { m_v = s.m_v; }

protected:
  // Assign copies the four corners and repaints the control (no control-changed message).
  void Assigned(const TKestoOptions& Source) override;
};

struct TBodyValues {
  static constexpr TColor DefaultBorderColor = 0x00AB713B;
  TColor BorderColor{DefaultBorderColor};
  uint8_t BorderColorOpacity{255};
  TKestoButtBorderStyle BorderStyle{bboSolid};
  TColor Color{clBtnFace};
  uint8_t ColorOpacity{255};
  float Gradient1EndPercent{35};
  TKestoButtBodyStyle Style{bbsGradient};
  int LightWidth{0};
  uint8_t LightOpacity{64};
  TColor LightColor{clWhite};
  bool operator==(const TBodyValues&) const = default;
};

class TBody : public TKestoOptions<TBodyValues> {
public:
  KESTO_CLASS(TBody)
  static constexpr TColor DefaultBorderColor = TBodyValues::DefaultBorderColor;
  static constexpr TColor DefaultFontColor = 0x0072412A;

  // The font starts as a copy of the control's font, coloured DefaultFontColor; both gradients report to
  // the control directly.
  explicit TBody(TControl* AControl);
  ~TBody() override;

  TColor BorderColor() const { return m_v.BorderColor; }
  void SetBorderColor(TColor v) { Set(m_v.BorderColor, v); }
  uint8_t BorderColorOpacity() const { return m_v.BorderColorOpacity; }
  void SetBorderColorOpacity(uint8_t v) { Set(m_v.BorderColorOpacity, v); }
  TKestoButtBorderStyle BorderStyle() const { return m_v.BorderStyle; }
  void SetBorderStyle(TKestoButtBorderStyle v) { Set(m_v.BorderStyle, v); }
  TColor Color() const { return m_v.Color; }
  void SetColor(TColor v) { Set(m_v.Color, v); }
  uint8_t ColorOpacity() const { return m_v.ColorOpacity; }
  void SetColorOpacity(uint8_t v) { Set(m_v.ColorOpacity, v); }
  // The three owned objects are never replaced: a different object is copied in, then the control told.
  TFont& Font() { return *m_font; }
  const TFont& Font() const { return *m_font; }
  void SetFont(const TFont& v);
  TKestoGradient& Gradient1() { return *m_gradient1; }
  const TKestoGradient& Gradient1() const { return *m_gradient1; }
  void SetGradient1(const TKestoGradient& v) { StoreObject(*m_gradient1, v); }
  float Gradient1EndPercent() const { return m_v.Gradient1EndPercent; }
  void SetGradient1EndPercent(float v) { Set(m_v.Gradient1EndPercent, v); }
  TKestoGradient& Gradient2() { return *m_gradient2; }
  const TKestoGradient& Gradient2() const { return *m_gradient2; }
  void SetGradient2(const TKestoGradient& v) { StoreObject(*m_gradient2, v); }
  TKestoButtBodyStyle Style() const { return m_v.Style; }
  void SetStyle(TKestoButtBodyStyle v) { Set(m_v.Style, v); }
  int LightWidth() const { return m_v.LightWidth; }
  void SetLightWidth(int v) { Set(m_v.LightWidth, v); }
  uint8_t LightOpacity() const { return m_v.LightOpacity; }
  void SetLightOpacity(uint8_t v) { Set(m_v.LightOpacity, v); }
  TColor LightColor() const { return m_v.LightColor; }
  void SetLightColor(TColor v) { Set(m_v.LightColor, v); }

protected:
  // Assign copies the plain values, then font and gradients (each notifying on its own), then repaints
  // the control and re-runs its automatic sizing; no control-changed message of its own.
  void Assigned(const TKestoOptions& Source) override;

private:
  friend class TCustomKestoButton; // sets the hover border colour quietly at construction
  void StoreObject(TPersistent& owned, const TPersistent& v);
  void FontChanged();

  std::unique_ptr<TFont> m_font;
  std::unique_ptr<TKestoGradient> m_gradient1;
  std::unique_ptr<TKestoGradient> m_gradient2;
};

} // namespace kesto
