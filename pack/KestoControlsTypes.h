#pragma once
// Types that several controls of the pack publish: caption alignments, the redraw event through which a
// drawn control hands its off-screen bitmap to application code, and TKestoGradient, a two-colour gradient
// given in percent of whatever rectangle it is later asked to fill.
#include <cstdint>
#include <functional>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/gradient.h"
#include "platform/color.h"
#include "platform/control.h"

namespace kesto {

enum TKestoTextAlign : uint8_t { btaLeft, btaCenter, btaRight };
enum TKestoTextVAlign : uint8_t { btvaTop, btvaCenter, btvaBottom };

// The control owns the bitmap; a handler draws into it and neither keeps nor frees it.
using TKestoRedrawEvent = std::function<void(TObject* Sender, TKestoBitmap& Bitmap)>;

// A TColor (system colours resolved) with an opacity as alpha.
TKestoPixel ColorToPixelWithAlpha(TColor c, uint8_t alpha);

class TKestoGradient : public TPersistent {
public:
  KESTO_CLASS(TKestoGradient)
  // Construction values that the stored form does not assume (it omits black and white instead).
  static constexpr TColor DefaultStartColor = 0x00EFE6D2;
  static constexpr TColor DefaultEndColor = 0x00C87511;

  explicit TKestoGradient(TControl* AControl) : m_control(AControl) {}

  TControl* Control() const { return m_control; }

  TColor StartColor() const { return m_startColor; }
  void SetStartColor(TColor v) { Store(m_startColor, v); }
  uint8_t StartColorOpacity() const { return m_startColorOpacity; }
  void SetStartColorOpacity(uint8_t v) { Store(m_startColorOpacity, v); }
  TDrawMode DrawMode() const { return m_drawMode; }
  void SetDrawMode(TDrawMode v) { Store(m_drawMode, v); }
  TColor EndColor() const { return m_endColor; }
  void SetEndColor(TColor v) { Store(m_endColor, v); }
  uint8_t EndColorOpacity() const { return m_endColorOpacity; }
  void SetEndColorOpacity(uint8_t v) { Store(m_endColorOpacity, v); }
  bool ColorCorrection() const { return m_colorCorrection; }
  void SetColorCorrection(bool v) { Store(m_colorCorrection, v); }
  TGradientType GradientType() const { return m_gradientType; }
  void SetGradientType(TGradientType v) { Store(m_gradientType, v); }
  float Point1XPercent() const { return m_point1XPercent; }
  void SetPoint1XPercent(float v) { StoreFloat(m_point1XPercent, v); }
  float Point1YPercent() const { return m_point1YPercent; }
  void SetPoint1YPercent(float v) { StoreFloat(m_point1YPercent, v); }
  float Point2XPercent() const { return m_point2XPercent; }
  void SetPoint2XPercent(float v) { StoreFloat(m_point2XPercent, v); }
  float Point2YPercent() const { return m_point2YPercent; }
  void SetPoint2YPercent(float v) { StoreFloat(m_point2YPercent, v); }
  bool Sinus() const { return m_sinus; }
  void SetSinus(bool v) { Store(m_sinus, v); }

  // Copies every value (not the control), then notifies even when nothing differed and lets the control
  // re-run its automatic sizing. Any other class fails with the class layer's "Cannot assign" error.
  void Assign(const TPersistent& Source) override;

  // A fill source for `rect`: the percentages become whole pixels (halves to even). The caller owns it.
  std::unique_ptr<TKestoGradientScanner> CreateGradientScanner(const TRect& rect) const;
  // Point 1 or 2 (1-based) as CreateGradientScanner places it on `rect`.
  TPointF GradientPoint(const TRect& rect, int which) const;

private:
  template <class T> void Store(T& field, T v) {
    if (field == v) return;
    field = v;
    Changed();
  }
  // A comparison that cannot be decided (NaN) counts as equal.
  void StoreFloat(float& field, float v) {
    if (!(field < v || field > v)) return;
    field = v;
    Changed();
  }
  void Changed();

  TControl* m_control{nullptr};
  TColor m_startColor{DefaultStartColor};
  uint8_t m_startColorOpacity{255};
  TDrawMode m_drawMode{dmSet};
  TColor m_endColor{DefaultEndColor};
  uint8_t m_endColorOpacity{255};
  bool m_colorCorrection{true};
  TGradientType m_gradientType{gtLinear};
  float m_point1XPercent{0}, m_point1YPercent{0};
  float m_point2XPercent{0}, m_point2YPercent{100};
  bool m_sinus{false};
};

// Notifies a control that a part of it changed: the control-changed message, then a repaint.
void NotifyControlChanged(TControl* c);

// Designed-window registration of the types above (safe to call more than once).
void RegisterKestoControlsTypes();

} // namespace kesto
