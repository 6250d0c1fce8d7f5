#pragma once
// TCustomKestoVirtualScreen / TKestoVirtualScreen: a container whose whole face is a cached 32-bit
// bitmap (a TKestoSurface). The face (colour, bevels, caption, then OnRedraw) is rebuilt lazily: a
// property change, colour, enabled state or size change discards it and the next paint rebuilds it;
// every other paint is a single opaque copy. The erase-background message is swallowed so the face never flickers.
// Descendants replace DrawBitmapContent to draw a face of their own.
#include "kestobitmap/bitmap.h"
#include "pack/KestoControlsTypes.h"
#include "pack/KestoSurface.h"

namespace kesto {

class TCustomKestoVirtualScreen : public TKestoSurface<TCustomPanel> {
public:
  KESTO_CLASS(TCustomKestoVirtualScreen)
  explicit TCustomKestoVirtualScreen(TComponent* AOwner);
  ~TCustomKestoVirtualScreen() override;

  // Rebuilds the face now (when it has pixels) and repaints at once.
  void RepaintBitmap();

  // Swallows the erase-background message: the face covers every pixel.
  void WndProc(TMessage& Message) override;

protected:
  // Opaque colour fill, bevels, caption at the top, then OnRedraw; nothing on an empty face.
  void DrawBitmapContent() override;
  // Double buffering while there are children, the face rebuilt if stale, then one opaque copy.
  void Paint() override;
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
