/*
 * Gives gradient buttons their ribbon looks and paints the ribbon's backgrounds. Each style
 * function writes one look onto a button it is handed. ApplyRibbonStyle picks such a function by
 * number, runs it on a temporary button and lets CopyButtonStyle spread the result through a
 * control tree, while StyleRibbonBody chooses the kind for each direct child from its caption. The
 * painters work from the bitmap's own size and draw back to front, so their order of calls
 * matters. Nothing is remembered between calls.
 */
#include "showcase/ribbonsamples.h"

#include "kestobitmap/gradient.h"
#include "platform/controls/win_control.h"

namespace kesto {
namespace {

constexpr TColor kRibbonText = RGBToColor(30, 57, 91);
// Alpha is fixed at 255, so fills made with these colours hide whatever the bitmap held before.
constexpr TKestoPixel Opaque(uint8_t r, uint8_t g, uint8_t b) { return KestoRGBA(r, g, b, 255); }

// The arguments go in pairs: start and end of the first gradient, then start and end of the
// second.
void SetGradients(TBody& body, TColor g1a, TColor g1b, TColor g2a, TColor g2b) {
  body.Gradient1().SetStartColor(g1a);
  body.Gradient1().SetEndColor(g1b);
  body.Gradient2().SetStartColor(g2a);
  body.Gradient2().SetEndColor(g2b);
}

// A lit ribbon button: its lower gradient starts 60 % down.
void OrangeBody(TBody& body, TColor border, TColor g1a, TColor g1b, TColor g2a, TColor g2b) {
  body.Font().SetColor(kRibbonText);
  body.SetBorderColor(border);
  SetGradients(body, g1a, g1b, g2a, g2b);
  body.Gradient2().SetPoint1YPercent(60);
  body.Gradient2().SetPoint2YPercent(100);
}

// The menu button's bodies share their split: the first gradient ends halfway, both start 30 % down.
void MenuSplit(TBody& body) {
  body.Font().SetColor(clWhite);
  body.SetGradient1EndPercent(50);
  body.Gradient1().SetPoint1YPercent(30);
  body.Gradient2().SetPoint1YPercent(30);
}

void Light(TBody& body, uint8_t opacity) {
  body.SetLightOpacity(opacity);
  body.SetLightWidth(1);
}

} // namespace

// All three bodies get the same look, so a tab does not change under the pointer or when pressed.
void RibbonTabStyle(TKestoButton& Button) {
  Button.SetTextCanvas(true);
  Button.SetTextShadow(false);
  Button.SetRoundX(1);
  Button.SetRoundY(1);
  for (TBody* body : {&Button.BodyNormal(), &Button.BodyHover(), &Button.BodyClicked()}) {
    body->Font().SetColor(kRibbonText);
    body->SetColor(clWhite);
    body->SetBorderColor(RGBToColor(186, 201, 219));
    body->SetStyle(bbsColor);
  }
}

// The resting button has no border and a clear body; the lit look appears only in the hover and
// clicked bodies.
void RibbonButtonStyle(TKestoButton& Button) {
  Button.SetTextCanvas(true);
  Button.SetTextShadow(false);
  Button.SetRoundX(2);
  Button.SetRoundY(2);
  TBody& normal = Button.BodyNormal();
  normal.Font().SetColor(kRibbonText);
  normal.SetBorderStyle(bboNone);
  normal.SetStyle(bbsClear);
  OrangeBody(Button.BodyHover(), RGBToColor(255, 183, 0), RGBToColor(253, 236, 218), RGBToColor(253, 223, 186),
             RGBToColor(255, 206, 105), RGBToColor(255, 255, 217));
  // Only the hover body gets a light here; the clicked body keeps the light settings the button
  // came with.
  Light(Button.BodyHover(), 200);
  OrangeBody(Button.BodyClicked(), RGBToColor(194, 155, 41), RGBToColor(241, 206, 146), RGBToColor(245, 199, 119),
             RGBToColor(245, 187, 86), RGBToColor(242, 242, 177));
}

// Only the normal body is styled. The other two keep what the button already had, and the button
// is made static.
void RibbonSeparatorStyle(TKestoButton& Button) {
  Button.SetStaticButton(true);
  TBody& normal = Button.BodyNormal();
  normal.SetBorderColor(clWhite);
  normal.SetBorderColorOpacity(150);
  normal.SetColor(RGBToColor(165, 184, 208));
  normal.SetStyle(bbsColor);
}

// The shadow's offset and radius are set, but whether it is shown stays as the button has it,
// unlike the tab and flat button styles, which turn it off. The pressed body differs from the
// other two by having no border and no light set.
void RibbonMenuStyle(TKestoButton& Button) {
  Button.SetTextCanvas(true);
  Button.SetTextShadowOffsetX(1);
  Button.SetTextShadowOffsetY(1);
  Button.SetTextShadowRadius(0);
  TBody& normal = Button.BodyNormal();
  normal.SetBorderColor(RGBToColor(65, 106, 189));
  SetGradients(normal, RGBToColor(70, 129, 190), RGBToColor(41, 92, 170), RGBToColor(26, 65, 136),
               RGBToColor(66, 154, 207));
  Light(normal, 100);
  MenuSplit(normal);
  TBody& hover = Button.BodyHover();
  hover.SetBorderColor(RGBToColor(68, 135, 213));
  SetGradients(hover, RGBToColor(123, 177, 235), RGBToColor(71, 128, 207), RGBToColor(17, 78, 175),
               RGBToColor(128, 255, 255));
  Light(hover, 100);
  MenuSplit(hover);
  TBody& clicked = Button.BodyClicked();
  clicked.SetBorderStyle(bboNone);
  SetGradients(clicked, RGBToColor(75, 138, 197), RGBToColor(49, 104, 176), RGBToColor(28, 67, 138),
               RGBToColor(53, 139, 201));
  MenuSplit(clicked);
}

void ApplyRibbonStyle(TControl* Control, int Kind) {
  using TStyle = void (*)(TKestoButton&);
  // Indexed by TRibbonStyleKind, so the order must follow the enum: rkSeparator is 2 and picks
  // RibbonSeparatorStyle. A new kind needs an enum value, an entry here and a higher bound in the
  // test below.
  constexpr TStyle kStyles[] = {RibbonTabStyle, RibbonButtonStyle, RibbonSeparatorStyle, RibbonMenuStyle};
  TKestoButton tmpl(nullptr);
  // A kind outside 0 to 3 leaves the template as constructed, and that plain look is still copied
  // onto the buttons.
  if (Kind >= 0 && Kind < 4) kStyles[Kind](tmpl);
  CopyButtonStyle(Control, tmpl);
}

// Walks depth first, a control before its children. A null control ends the call at once.
void CopyButtonStyle(TControl* Control, const TKestoButton& Template) {
  if (!Control) return;
  if (auto* b = dynamic_cast<TKestoButton*>(Control)) b->Assign(Template);
  // Not an else branch: a control that passed the button test is still searched for children if it
  // is also a container.
  if (auto* w = dynamic_cast<TWinControl*>(Control))
    for (int i = 0; i < w->ControlCount(); ++i) CopyButtonStyle(w->Controls(i), Template);
}

// Run it once per container. The "-" marker is erased as it is used, so a second run would find an
// empty caption and give the separator the ordinary button look.
void StyleRibbonBody(TControl* Control) {
  auto* w = dynamic_cast<TWinControl*>(Control);
  if (!w) return;
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* b = dynamic_cast<TKestoButton*>(w->Controls(i));
    if (!b) continue;
    if (b->Caption() == "-") {
      ApplyRibbonStyle(b, rkSeparator);
      b->SetCaption("");
    } else {
      ApplyRibbonStyle(b, rkButton);
    }
  }
}

void PaintRibbonTabBar(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  Bitmap.Fill(Opaque(223, 233, 245));
  // Drawn after the fill, on the last row: at height 24 that is row 23.
  Bitmap.SetHorizLine(0, h - 1, w - 1, Opaque(186, 201, 219));
}

// The two bottom rows are kept for the edge lines. At height 100 the gradient's end point is at
// 97, the translucent white frame is given 98 as its bottom, and the lines lie on rows 98 and 99.
// They come last because the gradient covers the whole bitmap.
void PaintRibbonBody(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  GradientFill(Bitmap, {0, 0, w, h}, Opaque(247, 251, 255), Opaque(220, 231, 245), gtLinear, TPointF{0, 0},
               TPointF{0, float(h - 3)}, dmSet, true);
  Bitmap.Rectangle(0, 0, w, h - 2, KestoRGBA(255, 255, 255, 75), dmDrawWithTransparency);
  Bitmap.SetHorizLine(0, h - 2, w - 1, Opaque(206, 219, 235));
  Bitmap.SetHorizLine(0, h - 1, w - 1, Opaque(159, 174, 194));
}

// There are no edge lines here, so the gradient's axis runs the full height. Both its points have
// x 0, so the colour changes only from top to bottom.
void PaintRibbonFormArea(TKestoBitmap& Bitmap) {
  const int w = Bitmap.Width(), h = Bitmap.Height();
  GradientFill(Bitmap, {0, 0, w, h}, Opaque(197, 207, 223), Opaque(220, 229, 242), gtLinear, TPointF{0, 0},
               TPointF{0, float(h)}, dmSet, true);
}

} // namespace kesto
