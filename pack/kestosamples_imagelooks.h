#pragma once
// Ready-made image-button looks drawn without any picture file: each builds a four-frame state strip
// (normal, hover, pressed, disabled, top to bottom) and gives it to the button's Bitmap, from which the
// button rebuilds its state images.
#include "kestobitmap/bitmap.h"
#include "pack/KestoImageButton.h"
#include "platform/paint/color.h"

namespace kesto {

// A flat tile in Color, almost white under the pointer and grey when disabled; white "Segoe WP Light" text.
void ApplyNiceStyle(TKestoImageButton& Button, TColor Color);
// A one-pixel-wide strip of the four colours (system colours resolved at the call), row i = state i.
void SetImageButtonStateColors(TKestoImageButton& Button, TColor C0, TColor C1, TColor C2, TColor C3);
void SetImageButtonStatePixels(TKestoImageButton& Button, TKestoPixel P0, TKestoPixel P1, TKestoPixel P2,
                               TKestoPixel P3);

// A social-network style face in the button's own Color; any control that is not an image button is left alone.
void DrawFacebookImageButton(TControl* Control);
// The W x 4H strip at the button's size: normal, normal again (hover), the darkened pressed face and the
// grayscale normal face (disabled); the caption turns white.
void PaintFacebookStates(TKestoImageButton& Button, TKestoPixel C);
// Back fills the whole bitmap first (pixels replaced), then the normal or pressed face.
void PaintFacebookFace(TKestoBitmap& Bitmap, bool Pressed, TKestoPixel C, TKestoPixel Back);
void PaintFacebookNormal(TKestoBitmap& Bitmap, TKestoPixel C);
void PaintFacebookPressed(TKestoBitmap& Bitmap, TKestoPixel C);

} // namespace kesto
