#pragma once
// TSpeedButton: a windowless tool button with a caption and an optional glyph. The glyph picture
// may hold NumGlyphs frames side by side: up, disabled, pressed, held down (missing frames fall back
// to the up frame; the disabled look is then made by greying it). Flat buttons show their face
// only under the pointer or while pressed. With a GroupIndex the button toggles Down on click and
// releases the other buttons of its group on the same parent; AllowAllUp lets the last one go up.
#include "platform/controls/graphic_control.h"
#include "platform/paint/picture.h"
#include "platform/controls/press_tracker.h"

namespace kesto {

class TSpeedButton : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TSpeedButton)
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  TBitmap& Glyph() { return *m_glyph; }
  const TBitmap& Glyph() const { return *m_glyph; }
  void SetGlyph(const TBitmap& v) { m_glyph->Assign(v); }
  // Frames in the glyph picture, 1 to 4; 0 (and anything below 1) counts as 1.
  int NumGlyphs() const { return m_numGlyphs; }
  void SetNumGlyphs(int v);
  bool Flat() const { return m_flat; }
  void SetFlat(bool v);
  bool Down() const { return m_down; }
  void SetDown(bool v);
  int GroupIndex() const { return m_groupIndex; }
  void SetGroupIndex(int v);
  bool AllowAllUp() const { return m_allowAllUp; }
  void SetAllowAllUp(bool v) { m_allowAllUp = v; }
  // Pixels between the glyph and the caption.
  int Spacing() const { return m_spacing; }
  void SetSpacing(int v);

  // The pointer is over the button (the hover look).
  bool MouseInControl() const { return m_press.Hovered(); }
  TSize GetControlClassDefaultSize() const override { return {23, 22}; }
  void Loaded() override;

protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Click() override;
  void TextChanged() override;
  void FontChanged() override;
  void EnabledChanged() override;
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;

private:
  int FrameCount() const;
  TSize GlyphSize() const;
  // Frame `index` of the glyph, or the greyed up frame for a missing disabled frame.
  TKestoBitmap GlyphFrame(int index) const;
  void GlyphChanged();

  std::unique_ptr<TBitmap> m_glyph;
  int m_numGlyphs{1};
  bool m_flat{false};
  bool m_down{false};
  int m_groupIndex{0};
  bool m_allowAllUp{false};
  int m_spacing{4};
  TPressTracker m_press;
};

} // namespace kesto
