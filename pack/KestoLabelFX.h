#pragma once
// TKestoLabelFX: a windowless label that draws its caption with a blurred shadow and an outline,
// centred in its bounds and normally sized to fit them. It keeps no cache: every paint rebuilds the
// caption's glyph masks and an off-screen surface (text box plus the shadow's margins) and blends the
// surface onto the parent, layers in the order shadow, outline, text. Colours are taken raw from their
// TColor values (system colours are not resolved).
#include <memory>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/text_effect.h"
#include "pack/KestoTextFXTypes.h"
#include "platform/controls/graphic_control.h"

namespace kesto {

// Where one paint puts things: the surface's size and its top-left corner in the control, and the
// text, shadow and outline corners inside the surface.
struct TKestoLabelFXLayout {
  TSize Surface;
  TPoint Place, Text, Shadow, Outline;
};
// `text` is the text box, `control` the control's size.
TKestoLabelFXLayout LayoutKestoLabelFX(TSize text, TSize control, const TKestoTextEffectShadow& Shadow,
                                       const TKestoTextEffectOutline& Outline);

class TKestoLabelFX : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoLabelFX)
  // 24 x 24 at (0, 0), font height 24, auto-sized; a black shadow of radius 5 right behind the text.
  explicit TKestoLabelFX(TComponent* AOwner);
  ~TKestoLabelFX() override;

  // The owned options are never replaced: setting copies the given values into them.
  TKestoTextEffectOutline& Outline() { return *m_outline; }
  const TKestoTextEffectOutline& Outline() const { return *m_outline; }
  void SetOutline(const TKestoTextEffectOutline& v) { m_outline->Assign(v); }
  TKestoTextEffectShadow& Shadow() { return *m_shadow; }
  const TKestoTextEffectShadow& Shadow() const { return *m_shadow; }
  void SetShadow(const TKestoTextEffectShadow& v) { m_shadow->Assign(v); }

  // The glyph masks as built by the constructor or the last paint, and the last painted surface.
  const TKestoTextEffect& TextEffect() const { return *m_textEffect; }
  const TKestoBitmap& Surface() const { return m_surface; }

  TSize GetControlClassDefaultSize() const override { return {24, 24}; }

protected:
  // A new caption or font is measured at once, so automatic sizing never waits for a paint.
  void TextChanged() override { BuildTextEffect(); }
  void FontChanged() override { BuildTextEffect(); }
  // The text box, plus the shadow's margins while it is visible.
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;
  void Paint() override;

private:
  void BuildTextEffect();

  TKestoBitmap m_surface;
  std::unique_ptr<TKestoTextEffect> m_textEffect;
  std::unique_ptr<TKestoTextEffectOutline> m_outline;
  std::unique_ptr<TKestoTextEffectShadow> m_shadow;
};

// Designed-window registration of the effect label and its options (safe to call more than once).
void RegisterKestoLabelFX();

} // namespace kesto
