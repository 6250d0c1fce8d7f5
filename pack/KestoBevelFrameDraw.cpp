// Only the drawing library's bevel names are in sight here (see KestoBevelFrame.h).
#include "kestobitmap/frame3d.h"

namespace kesto {

void DrawLibraryFrame3D(TKestoBitmap& bmp, TRect& r, int width, int kindNumber, TKestoPixel light,
                        TKestoPixel shadow) {
  static constexpr TGraphicsBevelCut kKinds[] = {bvNone, bvLowered, bvRaised, bvSpace};
  if (kindNumber < 0 || kindNumber > 3) return;
  DrawFrame3D(bmp, r, width, kKinds[kindNumber], light, shadow);
}

} // namespace kesto
