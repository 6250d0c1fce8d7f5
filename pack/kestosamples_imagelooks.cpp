/*
 * Both looks end in a four-frame strip handed to the button as its bitmap, so the vertical order
 * decides which state shows which picture. The flat look resolves four colours into single pixels.
 * The face look paints a normal and a pressed face at the button's size at the moment of the call,
 * then derives the remaining frames from those two.
 */
#include "pack/kestosamples_imagelooks.h"

#include "platform/paint/picture.h"

namespace kesto {

namespace {
TKestoPixel Black(uint8_t alpha) { return KestoRGBA(0, 0, 0, alpha); }

void GiveStrip(TKestoImageButton& Button, const TKestoBitmap& strip) {
  TBitmap picture;
  picture.FromKestoBitmap(strip);
  Button.SetBitmap(picture);
}

// The face both looks share: the body in C under a dark, translucent outline.
void PaintFacebookBody(TKestoBitmap& Bitmap, TKestoPixel C) {
  const int W = Bitmap.Width(), H = Bitmap.Height();
  // The body ends above row H - 1, which stays free for the shadow line each face adds afterwards.
  Bitmap.Rectangle(0, 0, W, H - 1, C, C, dmDrawWithTransparency);
  Bitmap.Rectangle(0, 0, W, H - 1, Black(150), KestoTransparent, dmDrawWithTransparency);
}
} // namespace

void ApplyNiceStyle(TKestoImageButton& Button, TColor Color) {
  Button.Font().SetName("Segoe WP Light");
  Button.Font().SetColor(clWhite);
  // The third colour repeats the first, so a pressed tile looks the same as one at rest.
  SetImageButtonStateColors(Button, Color, RGBToColor(250, 250, 250), Color, RGBToColor(128, 128, 128));
}

void SetImageButtonStateColors(TKestoImageButton& Button, TColor C0, TColor C1, TColor C2, TColor C3) {
  SetImageButtonStatePixels(Button, ColorToKestoPixel(ColorToRGB(C0)), ColorToKestoPixel(ColorToRGB(C1)),
                            ColorToKestoPixel(ColorToRGB(C2)), ColorToKestoPixel(ColorToRGB(C3)));
}

void SetImageButtonStatePixels(TKestoImageButton& Button, TKestoPixel P0, TKestoPixel P1, TKestoPixel P2,
                               TKestoPixel P3) {
  TKestoBitmap strip(1, 4);
  const TKestoPixel rows[4] = {P0, P1, P2, P3};
  for (int i = 0; i < 4; ++i) strip.SetPixel(0, i, rows[i]);
  GiveStrip(Button, strip);
}

void DrawFacebookImageButton(TControl* Control) {
  if (auto* b = dynamic_cast<TKestoImageButton*>(Control))
    PaintFacebookStates(*b, ColorToKestoPixel(ColorToRGB(b->Color())));
}

void PaintFacebookStates(TKestoImageButton& Button, TKestoPixel C) {
  Button.Font().SetColor(clWhite);
  const int W = Button.Width(), H = Button.Height();
  TKestoBitmap normal(W, H), pressed(W, H);
  PaintFacebookFace(normal, false, C, KestoTransparent);
  PaintFacebookFace(pressed, true, C, KestoTransparent);
  TKestoBitmap strip(W, 4 * H);
  // With H = 30 the frames start at rows 0, 30, 60 and 90. They are written out of order because
  // the normal face is reused and changed on the way.
  strip.PutImage(0, 0, normal, dmDrawWithTransparency, 255);
  strip.PutImage(0, H, normal, dmDrawWithTransparency, 255);
  // This changes the normal face itself, so its two coloured copies must already be in the strip.
  // The grey result serves as the disabled frame and as the factor for the multiply below.
  normal.InplaceGrayscale();
  strip.PutImage(0, 3 * H, normal, dmDrawWithTransparency, 255);
  pressed.BlendMultiply(normal, 0, 0);
  strip.PutImage(0, 2 * H, pressed, dmDrawWithTransparency, 255);
  GiveStrip(Button, strip);
}

void PaintFacebookFace(TKestoBitmap& Bitmap, bool Pressed, TKestoPixel C, TKestoPixel Back) {
  // The fill has to come first because the faces blend over what is there. In the last row they
  // add just translucent black, so Back shows through.
  Bitmap.Fill(Back);
  if (Pressed) PaintFacebookPressed(Bitmap, C);
  else PaintFacebookNormal(Bitmap, C);
}

void PaintFacebookNormal(TKestoBitmap& Bitmap, TKestoPixel C) {
  const int W = Bitmap.Width(), H = Bitmap.Height();
  PaintFacebookBody(Bitmap, C);
  Bitmap.DrawHorizLine(1, 1, W - 2, KestoRGBA(255, 255, 255, 50)); // inner highlight
  Bitmap.DrawHorizLine(1, H - 2, W, Black(100));                   // inner shadow, over the right border too
  Bitmap.DrawHorizLine(0, H - 1, W, Black(50));                    // outer shadow under the face
}

void PaintFacebookPressed(TKestoBitmap& Bitmap, TKestoPixel C) {
  const int W = Bitmap.Width(), H = Bitmap.Height();
  PaintFacebookBody(Bitmap, C);
  // The pressed face has no highlight or inner shadow, and its bottom line is denser than the
  // normal one, alpha 100 against 50.
  Bitmap.DrawHorizLine(0, H - 1, W, Black(100));
}

} // namespace kesto
