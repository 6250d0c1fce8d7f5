#pragma once
// TKestoFlashProgressBar: a dark, glossy installer-style progress bar. It keeps no cache: every paint
// rebuilds the face from the value and a noise seed fixed at construction, so repaints are identical.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "platform/controls/graphic_control.h"

namespace kesto {

class TKestoFlashProgressBar : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoFlashProgressBar)
  explicit TKestoFlashProgressBar(TComponent* AOwner);
  ~TKestoFlashProgressBar() override;

  // The setters keep MinValue <= Value <= MaxValue.
  int MinValue() const { return m_minValue; }
  void SetMinValue(int v);
  int MaxValue() const { return m_maxValue; }
  void SetMaxValue(int v);
  int Value() const { return m_value; }
  void SetValue(int v);

  // The face of the last paint (empty before the first one).
  const TKestoBitmap& Bitmap() const { return m_bitmap; }
  uint32_t Seed() const { return m_seed; }

  // Renders the face at the client size into Bitmap(); Paint calls it.
  void RenderFace();

protected:
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;
  void Paint() override;

private:
  void DrawBar(const TRect& r);

  int m_minValue{0};
  int m_maxValue{100};
  int m_value{30};
  uint32_t m_seed{0};
  TKestoBitmap m_bitmap;
};

void RegisterKestoFlashProgressBar();

} // namespace kesto
