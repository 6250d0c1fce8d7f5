#pragma once
// TKestoGraphicControl: the windowless twin of the virtual screen. Its cached face is a
// semi-transparent colour fill (ColorOpacity) with optional bevels and a centred caption, finished by
// OnRedraw, and it is blended over whatever lies behind it. Like the virtual screen it rebuilds
// lazily: changes discard the face and the next paint builds it again. It holds no children.
#include "kestobitmap/bitmap.h"
#include "pack/KestoSurfaceFace.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/bevel.h"
#include "platform/graphic_control.h"

namespace kesto {

class TKestoGraphicControl : public TGraphicControl {
public:
  KESTO_CLASS(TKestoGraphicControl)
  explicit TKestoGraphicControl(TComponent* AOwner);
  ~TKestoGraphicControl() override;

  // The cached face: empty (discarded) or the size it was last built at.
  TKestoBitmap& Bitmap() { return m_bitmap; }
  const TKestoBitmap& Bitmap() const { return m_bitmap; }
  // Discards the face; the next paint rebuilds it.
  void ResetBitmap();

  TPanelBevel BevelInner() const { return m_face.BevelInner; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return m_face.BevelOuter; }
  void SetBevelOuter(TPanelBevel v);
  int BevelWidth() const { return m_face.BevelWidth; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return m_face.BorderWidth; }
  void SetBorderWidth(int v);
  TAlignment Alignment() const { return m_face.Alignment; }
  void SetAlignment(TAlignment v);
  // Alpha of the colour fill.
  uint8_t ColorOpacity() const { return m_colorOpacity; }
  void SetColorOpacity(uint8_t v);

  // The client rectangle less the bevels and the border: the caption is centred in it.
  TRect CaptionRect() const;

  TKestoRedrawEvent OnRedraw;

protected:
  // Resizes the face and rebuilds it, only when both dimensions differ from the requested ones.
  void ResizeBitmap(int NewWidth, int NewHeight);
  // Fill, bevels, caption, then OnRedraw; nothing on an empty face.
  virtual void DrawBitmapContent();

  // Colour, enabled state, caption and size each discard the face.
  void ColorChanged() override;
  void EnabledChanged() override;
  void TextChanged() override;
  void Resize() override;
  // The face rebuilt if stale, OnPaint, then the face blended over it all.
  void Paint() override;

private:
  template <class T> void StoreAndReset(T& field, T v) {
    if (field == v) return;
    field = v;
    ResetBitmap();
  }

  TKestoBitmap m_bitmap;
  TKestoSurfaceFace m_face{bvNone, bvRaised, 1, 0, taCenter};
  uint8_t m_colorOpacity{128};
};

// Designed-window registration (safe to call more than once).
void RegisterKestoGraphicControl();

} // namespace kesto
