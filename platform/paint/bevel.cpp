/*
 * Paints a bevel as nested one-pixel rings and leaves the caller the room inside them. DrawBevel
 * picks the order of the two colours and Frame3D draws with the canvas's own brush, which it puts
 * back before returning.
 */
#include "platform/paint/bevel.h"

namespace kesto {
namespace {
TRect Inset(const TRect& r, int d) { return Rect(r.Left + d, r.Top + d, r.Right - d, r.Bottom - d); }
} // namespace

void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width) {
  TBrush& brush = canvas.Brush();
  const TColor oldColor = brush.Color();
  const TBrushStyle oldStyle = brush.Style();
  // FillRect draws nothing with a bsClear brush, so the rings need a solid one.
  brush.SetStyle(bsSolid);
  TRect ring = r;
  for (int i = 0; i < width && !ring.IsEmpty(); ++i) {
    brush.SetColor(topLeft);
    canvas.FillRect(Rect(ring.Left, ring.Top, ring.Right - 1, ring.Top + 1));
    canvas.FillRect(Rect(ring.Left, ring.Top, ring.Left + 1, ring.Bottom - 1));
    brush.SetColor(bottomRight);
    canvas.FillRect(Rect(ring.Right - 1, ring.Top, ring.Right, ring.Bottom));
    canvas.FillRect(Rect(ring.Left, ring.Bottom - 1, ring.Right, ring.Bottom));
    ring = Inset(ring, 1);
  }
  // Without the test a negative width would make `r` grow.
  if (width > 0) r = Inset(r, width);
  brush.SetColor(oldColor);
  brush.SetStyle(oldStyle);
}

void DrawBevel(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width) {
  switch (bevel) {
    case bvNone: return;
    case bvRaised: Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width); return;
    case bvLowered: Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width); return;
    case bvSpace:
      if (width > 0) r = Inset(r, width);
      return;
  }
}

} // namespace kesto
