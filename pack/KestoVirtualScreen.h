#pragma once
// TCustomKestoVirtualScreen / TKestoVirtualScreen: a container whose whole face is a cached 32-bit
// bitmap. The face (colour, bevels, caption, then OnRedraw) is rebuilt lazily: a property change,
// colour, enabled state or size change discards it and the next paint rebuilds it; every other
// paint is a single opaque copy. The erase-background message is swallowed so the face never flickers.
// Descendants replace DrawBitmapContent to draw a face of their own.
#include "kestobitmap/bitmap.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoSurfaceFace.h"
#include "platform/panel.h"

namespace kesto {

class TCustomKestoVirtualScreen : public TCustomPanel {
public:
  KESTO_CLASS(TCustomKestoVirtualScreen)
  explicit TCustomKestoVirtualScreen(TComponent* AOwner);
  ~TCustomKestoVirtualScreen() override;

  // The cached face: empty (discarded) or the size it was last built at.
  TKestoBitmap& Bitmap() { return m_bitmap; }
  const TKestoBitmap& Bitmap() const { return m_bitmap; }

  // Rebuilds the face now (when it has pixels) and repaints at once.
  void RepaintBitmap();
  // Discards the face; the next paint rebuilds it.
  void ResetBitmap();

  // The frame is the virtual screen's own: the panel's bevels and border stay out of it.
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

  // The client rectangle less the bevels and the border: where the caption goes.
  TRect CaptionRect() const;

  // Swallows the erase-background message: the face covers every pixel.
  void WndProc(TMessage& Message) override;

  TKestoRedrawEvent OnRedraw;

protected:
  // Resizes the face and rebuilds it, only when both dimensions differ from the requested ones.
  void ResizeBitmap(int NewWidth, int NewHeight);
  // Fill, bevels, caption, then OnRedraw; nothing on an empty face.
  virtual void DrawBitmapContent();

  // Colour, enabled state and size each discard the face.
  void ColorChanged() override;
  void EnabledChanged() override;
  void Resize() override;
  // Double buffering while there are children, the face rebuilt if stale, then one opaque copy.
  void Paint() override;

private:
  template <class T> void StoreAndReset(T& field, T v) {
    if (field == v) return;
    field = v;
    ResetBitmap();
  }

  TKestoBitmap m_bitmap;
  TKestoSurfaceFace m_face;
};

class TKestoVirtualScreen : public TCustomKestoVirtualScreen {
public:
  KESTO_CLASS(TKestoVirtualScreen)
  using TCustomKestoVirtualScreen::TCustomKestoVirtualScreen;
};

// Copies `bmp` onto the canvas at (x, y) as opaque pixels (its alpha is not looked at).
void CopyKestoOpaque(TCanvas& canvas, int x, int y, const TKestoBitmap& bmp);

// Designed-window registration (safe to call more than once).
void RegisterKestoVirtualScreen();

} // namespace kesto
