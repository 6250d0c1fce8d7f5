/*
 * Keeps a cached bitmap that changes empty and a later resize rebuilds through the descendant's
 * DrawBitmapContent, with the member bodies instantiated here for two base classes.
 */
#include "pack/KestoSurface.h"

namespace kesto {

template <class TBase>
void TKestoSurface<TBase>::ResetBitmap() {
  // An empty face is already waiting for its rebuild, so several property changes in a row cause a
  // single invalidation.
  if (m_bitmap.Empty()) return;
  m_bitmap.SetSize(0, 0);
  this->Invalidate();
}

template <class TBase>
void TKestoSurface<TBase>::ResizeBitmap(int NewWidth, int NewHeight) {
  if (m_bitmap.Width() == NewWidth || m_bitmap.Height() == NewHeight) return;
  m_bitmap.SetSize(NewWidth, NewHeight);
  DrawBitmapContent();
}

template <class TBase>
void TKestoSurface<TBase>::DrawSurface(TColor defaultFill, uint8_t alpha, TTextLayout layout) {
  if (m_bitmap.Empty()) return;
  const TColor fill = ResolveDefaultColor(this->Color(), defaultFill);
  m_bitmap.Fill(ColorToKestoPixel(fill, alpha));
  DrawKestoSurfaceFace(m_bitmap, this->ClientRect(), m_face, fill, this->Font(), this->Enabled(), this->Caption(),
                       layout);
  // Nothing may follow the event, because its handler can destroy the control.
  this->Fire(OnRedraw, this, m_bitmap);
}

template <class TBase>
void TKestoSurface<TBase>::ColorChanged() {
  ResetBitmap();
  TBase::ColorChanged();
}

template <class TBase>
void TKestoSurface<TBase>::EnabledChanged() {
  ResetBitmap();
  TBase::EnabledChanged();
}

template <class TBase>
void TKestoSurface<TBase>::Resize() {
  TBase::Resize();
  ResetBitmap();
}

// The member bodies are visible only in this source, so a further base class needs its own
// instantiation here to link.
template class TKestoSurface<TCustomPanel>;
template class TKestoSurface<TGraphicControl>;

} // namespace kesto
