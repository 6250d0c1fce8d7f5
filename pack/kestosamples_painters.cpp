/*
 * The painters take their layout from the bitmap's own size, and where edge lines lie on top of a
 * fill, the fill is painted first. PaintiOSElement picks a painter by number and CreateiOSElement
 * runs it on a fresh bitmap. The glass painter works differently: it reads the bounds of a
 * container's buttons, builds a mask from them, cuts the scaled background with it, blurs the
 * result and blends it into the container's bitmap.
 */
#include "pack/kestosamples_painters.h"

#include <utility>

#include "kestobitmap/blur.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/resample.h"
#include "pack/KestoButton.h"
#include "pack/KestoVirtualScreen.h"

namespace kesto {
namespace {

constexpr TKestoPixel Rgb(uint8_t r, uint8_t g, uint8_t b) { return KestoRGBA(r, g, b, 255); }

// Vertical gradient over r, replacing the pixels, from c1 at the top edge to c2 at the bottom edge.
void VerticalFill(TKestoBitmap& bmp, const TRect& r, TKestoPixel c1, TKestoPixel c2) {
  // Both gradient points share the same x, so the colour changes with y alone.
  GradientFill(bmp, r, c1, c2, gtLinear, TPointF{float(r.Left), float(r.Top)}, TPointF{float(r.Left), float(r.Bottom)},
               dmSet, true, false);
}

void TwoPart(TKestoBitmap& bmp, const TRect& r, TKestoPixel a, TKestoPixel b, TKestoPixel c, TKestoPixel d,
             TDrawMode mode) {
  // The factor 0.5 puts the split halfway down: a runs to b in the upper part, c to d in the
  // lower.
  DoubleGradientFill(bmp, r, a, b, c, d, 0.5, mode, true, gdVertical);
}

// Opaque rows across the whole width: {row, colour}, rows counted from the top (negative from the bottom).
void SetRows(TKestoBitmap& bmp, std::initializer_list<std::pair<int, TKestoPixel>> rows) {
  const int w = bmp.Width(), h = bmp.Height();
  // In a bitmap 40 rows high, row -4 becomes row 36. The right end passed here is the last column
  // itself, hence w - 1.
  for (auto [row, c] : rows) bmp.SetHorizLine(0, row < 0 ? h + row : row, w - 1, c);
}

} // namespace

void PaintFlashPlayerPanel(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  VerticalFill(Bitmap, {0, 0, w, h}, Rgb(203, 19, 23), Rgb(110, 3, 20));
  // The frame is one row taller than the bitmap, so its bottom edge falls outside and the panel
  // shows a border at the top, left and right.
  Bitmap.Rectangle(0, 0, w, h + 1, KestoRGBA(0, 0, 0, 215), dmDrawWithTransparency);
}

void PaintFlashPlayerButtonPanel(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  Bitmap.DrawHorizLine(0, 0, w, Rgb(30, 30, 30));
  Bitmap.DrawHorizLine(0, h - 1, w, Rgb(62, 62, 62));
  // Starts at row 1 and stops before row h - 1, because dmSet would overwrite the two edge lines
  // just drawn.
  Bitmap.Rectangle(0, 1, w, h - 1, Rgb(91, 91, 91), Rgb(76, 76, 76), dmSet);
}

void PaintWin7ToolBarBackground(TKestoBitmap& Bitmap, TAlign Align, bool Smooth) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  // The normal bodies of the two toolbar styles use these same gradient colours to blend in with
  // the bar, so a change here has to be made in that table too.
  if (Smooth)
    TwoPart(Bitmap, {0, 0, w, h}, Rgb(245, 249, 255), Rgb(222, 232, 245), Rgb(220, 230, 245), Rgb(222, 230, 245),
            dmSet);
  else
    TwoPart(Bitmap, {0, 0, w, h}, Rgb(245, 250, 255), Rgb(230, 240, 250), Rgb(220, 230, 244), Rgb(221, 233, 247),
            dmSet);

  constexpr TKestoPixel dark = Rgb(160, 175, 195), light = Rgb(205, 218, 234);
  // Each case moves the frame two pixels in on the side that carries the separator lines, so the
  // white frame does not cross them. For alTop with h = 40 the lines take rows 38 and 39 and the
  // frame ends above them.
  TRect frame{0, 0, w, h};
  switch (Align) {
    case alTop:
      frame = {0, 0, w, h - 2};
      Bitmap.SetHorizLine(0, h - 1, w - 1, dark);
      Bitmap.SetHorizLine(0, h - 2, w - 1, light);
      break;
    case alBottom:
      frame = {0, 2, w, h};
      Bitmap.SetHorizLine(0, 0, w - 1, dark);
      Bitmap.SetHorizLine(0, 1, w - 1, light);
      break;
    case alLeft:
      frame = {0, 0, w - 2, h};
      Bitmap.SetVertLine(w - 1, 0, h - 1, dark);
      Bitmap.SetVertLine(w - 2, 0, h - 1, light);
      break;
    case alRight:
      frame = {2, 0, w, h};
      Bitmap.SetVertLine(0, 0, h, dark);
      Bitmap.SetVertLine(1, 0, h, light);
      break;
    // Any other alignment gets no separator, and the frame goes round the whole bitmap.
    default: break;
  }
  if (!Smooth) Bitmap.Rectangle(frame, KestoRGBA(255, 255, 255, 100), dmDrawWithTransparency);
}

void PaintiOSBarBackground(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  // Stops four rows short; those rows are set one by one below.
  VerticalFill(Bitmap, {0, 0, w, h - 4}, Rgb(238, 245, 248), Rgb(196, 204, 208));
  SetRows(Bitmap,
          {{-4, Rgb(190, 198, 202)}, {-3, Rgb(201, 209, 213)}, {-2, Rgb(134, 142, 147)}, {-1, Rgb(177, 180, 182)}});
}

void PaintiOSToolBarBackground(TKestoBitmap& Bitmap, bool Shadow) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  // The gradient leaves three rows free at the top and three at the bottom, or six with a shadow.
  // With h = 44 it covers rows 3 to 37 with the shadow and 3 to 40 without.
  TwoPart(Bitmap, {0, 3, w, h - (Shadow ? 6 : 3)}, Rgb(172, 185, 201), Rgb(134, 153, 178), Rgb(125, 147, 175),
          Rgb(110, 132, 162), dmDrawWithTransparency);
  SetRows(Bitmap, {{0, Rgb(201, 210, 221)}, {1, Rgb(173, 184, 200)}, {2, Rgb(179, 190, 205)}});
  if (!Shadow) {
    SetRows(Bitmap, {{-3, Rgb(107, 129, 158)}, {-2, Rgb(116, 139, 170)}, {-1, Rgb(48, 54, 62)}});
    return;
  }
  // The first three are the edge rows of the shadowless bar moved up by three. The last three are
  // translucent and form the shadow below it.
  SetRows(Bitmap, {{-6, Rgb(107, 129, 158)},
                   {-5, Rgb(116, 139, 170)},
                   {-4, Rgb(48, 54, 62)},
                   {-3, KestoRGBA(0, 0, 0, 75)},
                   {-2, KestoRGBA(255, 255, 255, 50)},
                   {-1, KestoRGBA(0, 0, 0, 10)}});
}

void PaintiOSStripes(TKestoBitmap& Bitmap) {
  // The stripes come from a tile 16 pixels wide and one row high. Its two lighter pixels are
  // softened by the blur and the smoothing before the tile fills the bitmap.
  TKestoBitmap pattern(16, 1, Rgb(197, 204, 211));
  pattern.SetPixel(7, 0, Rgb(203, 210, 217));
  pattern.SetPixel(14, 0, Rgb(204, 211, 218));
  pattern = Smooth3x3(FastRadialBlur(pattern, 1));
  Bitmap.FillRect(TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, pattern, dmSet);
}

void PaintSilverBackground(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  VerticalFill(Bitmap, {0, 0, w, h}, Rgb(233, 236, 240), Rgb(218, 221, 225));
  SetRows(Bitmap, {{0, Rgb(191, 195, 199)}, {1, Rgb(253, 254, 254)}, {-1, Rgb(191, 195, 199)}});
}

void PaintiOSElement(TKestoBitmap& Bitmap, int Kind) {
  switch (Kind) {
    case 0: PaintiOSBarBackground(Bitmap); break;
    case 1: PaintiOSToolBarBackground(Bitmap, true); break;
    case 2: PaintiOSStripes(Bitmap); break;
    default: break;
  }
}

TKestoBitmap CreateiOSElement(int Width, int Height, int Kind) {
  TKestoBitmap bmp(Width, Height);
  // An unknown Kind leaves the bitmap as it was constructed.
  PaintiOSElement(bmp, Kind);
  return bmp;
}

void PaintGlassBackground(TCustomKestoVirtualScreen& Container, const TKestoBitmap& Background, int Radius,
                          bool ShowBackground) {
  const int w = Container.Width(), h = Container.Height();
  TKestoBitmap mask(w, h);
  for (int i = 0; i < Container.ControlCount(); ++i) {
    TControl* child = Container.Controls(i);
    // Other kinds of children leave the mask as it was created, so no glass appears behind them.
    if (!child->Is<TKestoButton>()) continue;
    child->UpdateBaseBounds();
    mask.Rectangle(child->BoundsRect(), KestoRGBA(255, 255, 255, 255), KestoRGBA(255, 255, 255, 255), dmSet);
  }
  const TKestoBitmap scaled = Resample(Background, w, h, rmFineResample);
  // A copy, because the uncut picture may still be needed under the glass.
  TKestoBitmap glass = scaled;
  glass.ApplyMask(mask);
  // Blurring after the mask softens the panel edges too and lets them spread past the buttons. In
  // the other order the mask would cut them sharp.
  glass = FastRadialBlur(glass, Radius);
  TKestoBitmap& target = Container.Bitmap();
  // The sharp picture has to go under the glass. Without it the glass blends over whatever the
  // container's bitmap already holds.
  if (ShowBackground) target.PutImage(0, 0, scaled, dmDrawWithTransparency);
  target.PutImage(0, 0, glass, dmDrawWithTransparency);
}

} // namespace kesto
