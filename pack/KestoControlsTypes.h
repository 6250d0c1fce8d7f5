#pragma once
// Types that several controls of the pack publish: caption alignments, the redraw event through which a
// drawn control hands its off-screen bitmap to application code, and TKestoGradient, a two-colour gradient
// given in percent of whatever rectangle it is later asked to fill.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/gradient.h"
#include "platform/paint/color.h"
#include "pack/KestoOptions.h"
#include "platform/controls/control.h"

namespace kesto {

enum TKestoTextAlign : uint8_t { btaLeft, btaCenter, btaRight };
enum TKestoTextVAlign : uint8_t { btvaTop, btvaCenter, btvaBottom };

// The control owns the bitmap; a handler draws into it and neither keeps nor frees it.
using TKestoRedrawEvent = std::function<void(TObject* Sender, TKestoBitmap& Bitmap)>;

// A TColor (system colours resolved) with an opacity as alpha.
TKestoPixel ColorToPixelWithAlpha(TColor c, uint8_t alpha);

// The stored values of a gradient.
struct TKestoGradientValues {
  // Construction values that the stored form does not assume (it omits black and white instead).
  static constexpr TColor DefaultStartColor = 0x00EFE6D2;
  static constexpr TColor DefaultEndColor = 0x00C87511;
  TColor StartColor{DefaultStartColor};
  uint8_t StartColorOpacity{255};
  TDrawMode DrawMode{dmSet};
  TColor EndColor{DefaultEndColor};
  uint8_t EndColorOpacity{255};
  bool ColorCorrection{true};
  TGradientType GradientType{gtLinear};
  float Point1XPercent{0}, Point1YPercent{0};
  float Point2XPercent{0}, Point2YPercent{100};
  bool Sinus{false};
  bool operator==(const TKestoGradientValues&) const = default;
};

class TKestoGradient : public TKestoOptions<TKestoGradientValues> {
public:
  KESTO_CLASS(TKestoGradient)
  static constexpr TColor DefaultStartColor = TKestoGradientValues::DefaultStartColor;
  static constexpr TColor DefaultEndColor = TKestoGradientValues::DefaultEndColor;

  explicit TKestoGradient(TControl* AControl) : TKestoOptions(AControl) {}

  TColor StartColor() const { return m_v.StartColor; }
  void SetStartColor(TColor v) { Set(m_v.StartColor, v); }
  uint8_t StartColorOpacity() const { return m_v.StartColorOpacity; }
  void SetStartColorOpacity(uint8_t v) { Set(m_v.StartColorOpacity, v); }
  TDrawMode DrawMode() const { return m_v.DrawMode; }
  void SetDrawMode(TDrawMode v) { Set(m_v.DrawMode, v); }
  TColor EndColor() const { return m_v.EndColor; }
  void SetEndColor(TColor v) { Set(m_v.EndColor, v); }
  uint8_t EndColorOpacity() const { return m_v.EndColorOpacity; }
  void SetEndColorOpacity(uint8_t v) { Set(m_v.EndColorOpacity, v); }
  bool ColorCorrection() const { return m_v.ColorCorrection; }
  void SetColorCorrection(bool v) { Set(m_v.ColorCorrection, v); }
  TGradientType GradientType() const { return m_v.GradientType; }
  void SetGradientType(TGradientType v) { Set(m_v.GradientType, v); }
  float Point1XPercent() const { return m_v.Point1XPercent; }
  void SetPoint1XPercent(float v) { Set(m_v.Point1XPercent, v); }
  float Point1YPercent() const { return m_v.Point1YPercent; }
  void SetPoint1YPercent(float v) { Set(m_v.Point1YPercent, v); }
  float Point2XPercent() const { return m_v.Point2XPercent; }
  void SetPoint2XPercent(float v) { Set(m_v.Point2XPercent, v); }
  float Point2YPercent() const { return m_v.Point2YPercent; }
  void SetPoint2YPercent(float v) { Set(m_v.Point2YPercent, v); }
  bool Sinus() const { return m_v.Sinus; }
  void SetSinus(bool v) { Set(m_v.Sinus, v); }

  // A fill source for `rect`: the percentages become whole pixels (halves to even). The caller owns it.
  std::unique_ptr<TKestoGradientScanner> CreateGradientScanner(const TRect& rect) const;
  // Point 1 or 2 (1-based) as CreateGradientScanner places it on `rect`.
  TPointF GradientPoint(const TRect& rect, int which) const;

protected:
  // Assign copies every value (not the control), then notifies even when nothing differed and lets the
  // control re-run its automatic sizing. Any other class fails with the class layer's "Cannot assign" error.
  void Assigned(const TKestoOptions& Source) override;
};

// Notifies a control that a part of it changed: the control-changed message, then a repaint.
void NotifyControlChanged(TControl* c);

// Designed-window registration of the types above (safe to call more than once).
void RegisterKestoControlsTypes();
// The draw modes by their stored names, for every option that stores one.
struct TIdent;
std::span<const TIdent> KestoDrawModeIdents();

} // namespace kesto
