#pragma once
// TKestoGraphicControl: the windowless twin of the virtual screen (both are a TKestoSurface). Its
// cached face is a semi-transparent colour fill (ColorOpacity) with optional bevels and a centred
// caption, finished by OnRedraw, and it is blended over whatever lies behind it. Like the virtual screen it rebuilds
// lazily: changes discard the face and the next paint builds it again. It holds no children.
#include "pack/KestoSurface.h"
#include "pack/KestoVirtualScreen.h"

namespace kesto {

class TKestoGraphicControl : public TKestoSurface<TGraphicControl> {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoGraphicControl)
  explicit TKestoGraphicControl(TComponent* AOwner);
  ~TKestoGraphicControl() override;

  // Alpha of the colour fill.
  uint8_t ColorOpacity() const { return m_colorOpacity; }
  void SetColorOpacity(uint8_t v) { Reset(m_colorOpacity, v); }

protected:
  // Colour fill at ColorOpacity, bevels, centred caption, then OnRedraw; nothing on an empty face.
  void DrawBitmapContent() override;
  // The caption is part of the face.
  void TextChanged() override;
  // The face rebuilt if stale, OnPaint, then the face blended over it all.
  void Paint() override;

private:
  uint8_t m_colorOpacity{128};
};

// Designed-window registration (safe to call more than once).
void RegisterKestoGraphicControl();

} // namespace kesto
