// A body of the button through the shared body painter: the body's options as pixels, the button's
// radii, border width and client size as the shape.
#include "pack/KestoBodyPainter.h"
#include "pack/KestoButton.h"

namespace kesto {

void TCustomKestoButton::DrawBody(TKestoBitmap& Bitmap, const TBody& Body, const TRect& R,
                                  TRoundRectangleOptions Corners) const {
  TKestoBodyLook look;
  look.Style = Body.Style();
  look.Border = Body.BorderStyle() == bboNone ? KestoTransparent
                                              : ColorToPixelWithAlpha(Body.BorderColor(), Body.BorderColorOpacity());
  look.Fill = ColorToPixelWithAlpha(ResolveDefaultColor(Body.Color(), clBtnFace), Body.ColorOpacity());
  look.Gradient1 = &Body.Gradient1();
  look.Gradient2 = &Body.Gradient2();
  look.Gradient1EndPercent = Body.Gradient1EndPercent();
  look.LightWidth = Body.LightWidth();
  look.Light = ColorToPixelWithAlpha(Body.LightColor(), Body.LightOpacity());
  DrawKestoBody(Bitmap, R, look, {m_roundX, m_roundY, m_borderWidth, Corners, {ClientWidth(), ClientHeight()}});
}

} // namespace kesto
