#pragma once
// Background painters of the sample styles: the installer panels, the explorer toolbar, the iOS bars
// and pinstripes, the silver face and the frosted glass behind buttons. Each paints into a bitmap the
// caller owns; CreateiOSElement returns a new one. They keep no state.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "platform/layout/layout_types.h"

namespace kesto {

class TCustomKestoVirtualScreen;

void PaintFlashPlayerPanel(TKestoBitmap& Bitmap);
void PaintFlashPlayerButtonPanel(TKestoBitmap& Bitmap);
// The separator lines face the content beside the bar; the white frame is drawn only when not Smooth.
void PaintWin7ToolBarBackground(TKestoBitmap& Bitmap, TAlign Align, bool Smooth);
void PaintiOSBarBackground(TKestoBitmap& Bitmap);
void PaintiOSToolBarBackground(TKestoBitmap& Bitmap, bool Shadow);
void PaintiOSStripes(TKestoBitmap& Bitmap);
void PaintSilverBackground(TKestoBitmap& Bitmap);
// Kind 0: bar, 1: toolbar with shadow, 2: stripes; any other kind paints nothing.
void PaintiOSElement(TKestoBitmap& Bitmap, int Kind);
TKestoBitmap CreateiOSElement(int Width, int Height, int Kind);
// Frosted panels of Background behind the container's gradient buttons, painted into its bitmap.
void PaintGlassBackground(TCustomKestoVirtualScreen& Container, const TKestoBitmap& Background, int Radius,
                          bool ShowBackground);

} // namespace kesto
