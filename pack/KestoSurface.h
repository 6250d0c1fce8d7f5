#pragma once
// TKestoSurface<TBase>: the cached face that the virtual screen (a panel) and the graphic control
// (windowless) share. The face is a 32-bit bitmap built lazily: a frame property, the colour, the
// enabled state or the size discards it (ResetBitmap), and the next paint builds it again at the
// control's size (ResizeBitmap -> DrawBitmapContent). The face itself is the caller's fill, the own
// bevels and border, the caption, then OnRedraw (DrawSurface); each control says how it is filled and
// how it is put on the screen.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoSurfaceFace.h"
#include "platform/core/change.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/panel.h"

namespace kesto {

template <class TBase>
class TKestoSurface : public TBase {
public:
  // The cached face: empty (discarded) or the size it was last built at.
  TKestoBitmap& Bitmap() { return m_bitmap; }
  const TKestoBitmap& Bitmap() const { return m_bitmap; }
  // Discards the face; the next paint rebuilds it.
  void ResetBitmap();

  // The frame is the surface's own (a panel's bevels and border stay out of it).
  TPanelBevel BevelInner() const { return m_face.BevelInner; }
  void SetBevelInner(TPanelBevel v) { Reset(m_face.BevelInner, v); }
  TPanelBevel BevelOuter() const { return m_face.BevelOuter; }
  void SetBevelOuter(TPanelBevel v) { Reset(m_face.BevelOuter, v); }
  int BevelWidth() const { return m_face.BevelWidth; }
  void SetBevelWidth(int v) { Reset(m_face.BevelWidth, v); }
  int BorderWidth() const { return m_face.BorderWidth; }
  void SetBorderWidth(int v) { Reset(m_face.BorderWidth, v); }
  TAlignment Alignment() const { return m_face.Alignment; }
  void SetAlignment(TAlignment v) { Reset(m_face.Alignment, v); }

  // The client rectangle less the bevels and the border: where the caption goes.
  TRect CaptionRect() const { return m_face.Interior(this->ClientRect()); }

  TKestoRedrawEvent OnRedraw;

protected:
  TKestoSurface(TComponent* AOwner, const TKestoSurfaceFace& face) : TBase(AOwner), m_face(face) {}

  // Resizes the face and rebuilds it, only when both dimensions differ from the requested ones (every
  // size change has already emptied the face in Resize).
  void ResizeBitmap(int NewWidth, int NewHeight);
  // Builds the face; nothing on an empty one.
  virtual void DrawBitmapContent() = 0;
  // Fill with the colour (clDefault meaning `defaultFill`) at `alpha`, frame, caption laid out with
  // `layout`, then OnRedraw; nothing on an empty face.
  void DrawSurface(TColor defaultFill, uint8_t alpha, TTextLayout layout);
  // A setter whose change discards the face.
  template <class T>
  void Reset(T& field, const T& v) {
    if (Change(field, v)) ResetBitmap();
  }

  // Colour, enabled state and size each discard the face.
  void ColorChanged() override;
  void EnabledChanged() override;
  void Resize() override;

private:
  TKestoBitmap m_bitmap;
  TKestoSurfaceFace m_face;
};

extern template class TKestoSurface<TCustomPanel>;
extern template class TKestoSurface<TGraphicControl>;

} // namespace kesto
