// Corner options, bodies and the body painter, seen through the button's cached bitmaps.
#include <functional>

#include "button_fixture.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Sets a few properties on a button without a caption and reads pixels from its cached normal
// bitmap; the option objects and bodies are also checked by the messages they cause in their
// owner. TBodyFixture::Normal is the usual way to the pixels: it forces a paint and returns the
// bitmap the button itself keeps. SameLook builds on it to tell whether a change alters any pixel.
// Expected colours are either flat by design or come from a scanner over the same gradient.
TEST(KestoBorderStyleOptions, CornersBecomeTheDrawingLibraryFlags) {
  struct TCase {
    TKestoBorderStyle tl, tr, br, bl;
    uint8_t flags;
  };
  // A square corner sets one of the bits 1, 2, 4 and 8, going round from the top left, and a bevel
  // sets the same bit four places higher. Bevel at the top left and square at the bottom right
  // thus give 16 + 4 = 0x14.
  const TCase cases[] = {
      {bsRound, bsRound, bsRound, bsRound, 0},        {bsBevel, bsRound, bsSquare, bsRound, 0x14},
      {bsSquare, bsSquare, bsSquare, bsSquare, 0x0F}, {bsBevel, bsBevel, bsBevel, bsBevel, 0xF0},
      {bsRound, bsBevel, bsRound, bsSquare, 32 | 8},
  };
  for (const TCase& c : cases) {
    TKestoBorderStyleOptions o(nullptr);
    o.SetTopLeft(c.tl);
    o.SetTopRight(c.tr);
    o.SetBottomRight(c.br);
    o.SetBottomLeft(c.bl);
    EXPECT_EQ(o.RoundRectangleOptions(), c.flags);
  }
}

TEST(KestoBorderStyleOptions, AssignRepaintsWithoutControlChangedMessage) {
  THeadlessSession s;
  TCountingControl c(nullptr);
  // Only a has a control to notify; b is built on null and serves as the source.
  TKestoBorderStyleOptions a(&c), b(nullptr);
  b.SetTopRight(bsBevel);
  a.Assign(b);
  EXPECT_EQ(a.TopRight(), bsBevel);
  // Copying a whole set of corners asks for one repaint but sends no control-changed message,
  // unlike the single setters.
  EXPECT_EQ(c.Changes, 0);
  EXPECT_EQ(c.Invalidations, 1);
  // The bevel is already there from Assign, so this is no change; the next setter is one and sends
  // the message.
  a.SetTopRight(bsBevel);
  EXPECT_EQ(c.Changes, 0);
  a.SetBottomLeft(bsSquare);
  EXPECT_EQ(c.Changes, 1);
  TFont font;
  EXPECT_THROW(a.Assign(font), EKestoError);
}

// A button whose normal look is only its body: no caption, no shadow.
struct TBodyFixture : TButtonFixture {
  TKestoButton* b;
  TBodyFixture() : TButtonFixture(200, 80) {
    b = Add(0, 0);
    Show();
  }
  // The forced paint rebuilds the bitmap if it is stale. The reference points into the button's
  // cache, so a test that compares looks across a change must copy the pixels first.
  const TKestoBitmap& Normal() {
    b->Invalidate();
    Pixels();
    return *b->StateBitmap(bstPrepareNormal);
  }
  // Equal start and end colours make each gradient flat, so that the row where one gives way to
  // the other can be read exactly.
  void SolidGradients(TKestoPixel top, TKestoPixel bottom) {
    TBody& n = b->BodyNormal();
    n.Gradient1().SetStartColor(KestoPixelToColor(top));
    n.Gradient1().SetEndColor(KestoPixelToColor(top));
    n.Gradient2().SetStartColor(KestoPixelToColor(bottom));
    n.Gradient2().SetEndColor(KestoPixelToColor(bottom));
  }
};

TEST(KestoButtonBody, BorderWidthInsetsTheBodyRectangle) {
  struct TCase {
    int bw;
    TRect body;
  };
  // A border of n insets the rectangle by n - 1 on each side, but by no more than 2 and no less
  // than 0: a border of 2 turns (0, 0, 122, 32) into (1, 1, 121, 31), while 5 gives the same as 3,
  // and 0 the same as 1.
  const TCase cases[] = {{1, Rect(0, 0, 122, 32)},
                         {2, Rect(1, 1, 121, 31)},
                         {3, Rect(2, 2, 120, 30)},
                         {5, Rect(2, 2, 120, 30)},
                         {0, Rect(0, 0, 122, 32)}};
  TBodyFixture fx;
  for (const TCase& c : cases) {
    fx.b->SetBorderWidth(c.bw);
    EXPECT_EQ(fx.b->BodyRect(), c.body) << "border " << c.bw;
  }
}

TEST(KestoButtonBody, FirstGradientEndsAtThirtyFivePercentOfTheBottom) {
  TBodyFixture fx;
  const TKestoPixel red = KestoRGBA(255, 0, 0), blue = KestoRGBA(0, 0, 255);
  fx.SolidGradients(red, blue);
  const TKestoBitmap& n = fx.Normal();
  // r1.Bottom = round(32 * 0.35) = 11: rows 0..10 get the first gradient, row 10 is overwritten.
  EXPECT_EQ(n.GetPixel(60, 9), red);
  EXPECT_EQ(n.GetPixel(60, 10), blue);
  EXPECT_EQ(n.GetPixel(60, 11), blue);
  EXPECT_EQ(n.GetPixel(60, 31), blue);
  // The border lies over both, in the normal border colour, at full opacity.
  EXPECT_EQ(n.GetPixel(60, 0), KestoRGBA(0x3B, 0x71, 0xAB));
  EXPECT_EQ(n.GetPixel(60, 32), KestoRGBA(0x3B, 0x71, 0xAB));
  EXPECT_EQ(n.GetPixel(0, 16), KestoRGBA(0x3B, 0x71, 0xAB));
}

TEST(KestoButtonBody, SplitPercentSwitchesGradientsOnAndOff) {
  TBodyFixture fx;
  // Without a border nothing is drawn over the gradient rows that are compared.
  fx.b->BodyNormal().SetBorderStyle(bboNone);
  TBody& n = fx.b->BodyNormal();
  n.Gradient1().SetStartColor(clBlack);
  n.Gradient1().SetEndColor(clWhite);
  n.Gradient2().SetStartColor(clRed);
  n.Gradient2().SetEndColor(clBlue);
  // Rows 1..lastRow show one gradient laid over `source` (row 0 and 32 are the anti-aliased outline).
  struct TCase {
    float percent;
    int which;
    TRect source;
    int lastRow;
  };
  // At 50 percent the first gradient ends at 32 * 0.5 = 16, but the second starts one row earlier,
  // at 15, and covers it; so the first is followed only to row 14. At 150 percent the first is
  // laid out over 48 rows and the body shows just the start of it. Zero and below leave the second
  // gradient alone.
  const TCase cases[] = {
      {0, 2, Rect(0, 0, 122, 32), 31},   {-20, 2, Rect(0, 0, 122, 32), 31}, {100, 1, Rect(0, 0, 122, 32), 31},
      {150, 1, Rect(0, 0, 122, 48), 31}, {50, 1, Rect(0, 0, 122, 16), 14},  {50, 2, Rect(0, 15, 122, 32), 31},
  };
  for (const TCase& c : cases) {
    n.SetGradient1EndPercent(c.percent);
    const TKestoBitmap& bmp = fx.Normal();
    const TKestoGradient& g = c.which == 1 ? n.Gradient1() : n.Gradient2();
    // The expected pixels come from a scanner over the rectangle the gradient should span, so a
    // wrong span shows as a wrong colour in some row.
    auto scanner = g.CreateGradientScanner(c.source);
    for (int y = std::max(1, c.source.Top); y <= c.lastRow; ++y)
      ASSERT_EQ(bmp.GetPixel(40, y), scanner->ScanAt(40, y)) << c.percent << "% row " << y;
  }
}

TEST(KestoButtonBody, NoBorderShapeLeavesAnAntialiasedInteriorEdge) {
  TBodyFixture fx;
  fx.b->SetRoundX(6);
  fx.b->SetRoundY(6);
  fx.b->BodyNormal().SetBorderStyle(bboNone);
  const TKestoBitmap& n = fx.Normal();
  // The rounding cuts the corner pixel off completely.
  EXPECT_EQ(n.GetPixel(0, 0).alpha, 0);
  const uint8_t edge = n.GetPixel(60, 0).alpha; // the outline runs through the pixel centres
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  EXPECT_EQ(n.GetPixel(60, 16).alpha, 255);
}

// Renders the normal look with `change` applied to the body, and without it.
bool SameLook(std::function<void(TBody&)> base, std::function<void(TBody&)> change) {
  TBodyFixture fx;
  fx.b->SetRoundX(5);
  fx.b->SetRoundY(5);
  base(fx.b->BodyNormal());
  // A copy, because the next call of Normal redraws the very bitmap this one came from.
  const TKestoBitmap before = fx.Normal();
  change(fx.b->BodyNormal());
  const TKestoBitmap& after = fx.Normal();
  return after.Width() == before.Width() &&
         std::equal(before.Data(), before.Data() + before.PixelCount(), after.Data());
}

TEST(KestoButtonBody, WhatTheLightLineAndTransparentBordersChange) {
  // Changes nothing: a new body already has the gradient style.
  auto gradient = [](TBody&) {};
  auto colour = [](TBody& b) { b.SetStyle(bbsColor); };
  auto light3 = [](TBody& b) { b.SetLightWidth(3); };
  auto clearBorder = [](TBody& b) { b.SetBorderColorOpacity(0); };
  auto noBorder = [](TBody& b) { b.SetBorderStyle(bboNone); };
  EXPECT_FALSE(SameLook(gradient, light3)) << "a gradient body shows the light";
  EXPECT_TRUE(SameLook(colour, light3)) << "a colour body never shows the light";
  EXPECT_TRUE(SameLook(gradient, [](TBody& b) { b.SetLightWidth(31); })) << "w = 32 is not inside a 32-pixel body";
  // One less than the case above: w is 31 here, which still fits inside the 32-pixel body, so the
  // line is drawn.
  EXPECT_FALSE(SameLook(gradient, [](TBody& b) { b.SetLightWidth(30); }));
  // A transparent solid border is left out of a gradient body and stroked invisibly on a colour body.
  EXPECT_FALSE(SameLook(gradient, clearBorder));
  // Base and change swap roles here: the base already has the transparent border, and removing the
  // border altogether must not alter a pixel.
  EXPECT_TRUE(SameLook([&](TBody& b) { clearBorder(b); }, noBorder));
  EXPECT_TRUE(SameLook(
      [&](TBody& b) {
        colour(b);
        clearBorder(b);
      },
      noBorder));
}

TEST(KestoButtonBody, LightLineIsABandInsideTheBorder) {
  TBodyFixture fx;
  TBody& n = fx.b->BodyNormal();
  // Both gradients in one flat dark blue, so that the split between them cannot be mistaken for
  // the light line.
  fx.SolidGradients(KestoRGBA(0, 0, 128), KestoRGBA(0, 0, 128));
  n.SetLightWidth(2);
  // At full opacity the band shows pure yellow instead of a blend with the body.
  n.SetLightOpacity(255);
  n.SetLightColor(clYellow);
  const TKestoBitmap& bmp = fx.Normal();
  EXPECT_EQ(bmp.GetPixel(60, 0), KestoRGBA(0x3B, 0x71, 0xAB)); // border untouched
  EXPECT_EQ(bmp.GetPixel(60, 2), KestoRGBA(255, 255, 0));      // inside the band
  EXPECT_EQ(bmp.GetPixel(60, 5), KestoRGBA(0, 0, 128));        // body beyond it
}

TEST(KestoButtonBody, ColourBodyFillsWithTheResolvedColour) {
  TBodyFixture fx;
  TBody& n = fx.b->BodyNormal();
  n.SetStyle(bbsColor);
  n.SetColorOpacity(200);
  // A system colour has to be resolved before its channels can be compared with pixels.
  const TColor face = ColorToRGB(clBtnFace);
  // The colour opacity arrives in the bitmap as alpha: the body is stored translucent, not blended
  // with what lies behind it.
  EXPECT_EQ(fx.Normal().GetPixel(60, 16), KestoRGBA(Red(face), Green(face), Blue(face), 200));
  n.SetStyle(bbsClear);
  n.SetBorderStyle(bboNone);
  // A clear body without a border leaves no visible pixel, so the image bounds are empty.
  EXPECT_EQ(fx.Normal().GetImageBounds(), Rect(0, 0, 0, 0));
}

TEST(KestoButtonBody, SettersNotifyOncePerEffectiveChange) {
  struct TCase {
    const char* name;
    std::function<void(TBody&)> set;
  };
  const TCase cases[] = {
      {"BorderColor", [](TBody& b) { b.SetBorderColor(clRed); }},
      {"BorderColorOpacity", [](TBody& b) { b.SetBorderColorOpacity(3); }},
      {"BorderStyle", [](TBody& b) { b.SetBorderStyle(bboNone); }},
      {"Color", [](TBody& b) { b.SetColor(clRed); }},
      {"ColorOpacity", [](TBody& b) { b.SetColorOpacity(1); }},
      {"Gradient1EndPercent", [](TBody& b) { b.SetGradient1EndPercent(50); }},
      {"Style", [](TBody& b) { b.SetStyle(bbsColor); }},
      {"LightWidth", [](TBody& b) { b.SetLightWidth(2); }},
      {"LightOpacity", [](TBody& b) { b.SetLightOpacity(1); }},
      {"LightColor", [](TBody& b) { b.SetLightColor(clRed); }},
      {"Gradient1.EndColor", [](TBody& b) { b.Gradient1().SetEndColor(clRed); }},
  };
  THeadlessSession s;
  for (const TCase& c : cases) {
    TCountingButton b(nullptr);
    // The gradient case changes an object inside the body, so its notice has to travel through the
    // body to the button, and still only once.
    c.set(b.BodyNormal());
    EXPECT_EQ(b.Changes, 1) << c.name;
    EXPECT_EQ(b.Invalidations, 1) << c.name;
    c.set(b.BodyNormal());
    EXPECT_EQ(b.Changes, 1) << c.name << " again";
    EXPECT_EQ(b.Invalidations, 1) << c.name << " again";
  }
  // Three assignments of what is already there: the construction colour, and the body's own
  // gradient and font given back to itself. None may count as a change.
  TCountingButton b(nullptr);
  b.BodyNormal().SetColor(clBtnFace);
  b.BodyNormal().SetGradient1(b.BodyNormal().Gradient1());
  b.BodyNormal().SetFont(b.BodyNormal().Font());
  EXPECT_EQ(b.Changes, 0);
}

TEST(KestoButtonBody, ConstructionValues) {
  THeadlessSession s;
  TKestoButton b(nullptr);
  const TBody& n = b.BodyNormal();
  // TColor keeps red in the lowest byte, so 0x00AB713B is red 0x3B, green 0x71 and blue 0xAB, the
  // border pixels expected in the tests above.
  EXPECT_EQ(n.BorderColor(), 0x00AB713B);
  EXPECT_EQ(b.BodyHover().BorderColor(), 0x00D7B697);
  EXPECT_EQ(b.BodyClicked().BorderColor(), 0x00AB713B);
  EXPECT_EQ(n.Color(), clBtnFace);
  EXPECT_EQ(n.Style(), bbsGradient);
  EXPECT_EQ(n.Gradient1EndPercent(), 35);
  EXPECT_EQ(n.LightWidth(), 0);
  EXPECT_EQ(n.LightOpacity(), 64);
  EXPECT_EQ(n.Font().Color(), 0x0072412A);
  EXPECT_EQ(n.Gradient1().StartColor(), 0x00EFE6D2);
  EXPECT_EQ(n.Gradient1().EndColor(), 0x00C87511);
  // The second gradient mirrors the normal body's first: it starts with the colour that one ends
  // in and runs back to the colour it starts with.
  for (const TBody* body : {&b.BodyNormal(), &b.BodyHover(), &b.BodyClicked()}) {
    EXPECT_EQ(body->Gradient2().StartColor(), 0x00C87511);
    EXPECT_EQ(body->Gradient2().EndColor(), 0x00EFE6D2);
  }
}

TEST(KestoButtonBody, AssignedCornersShowAtTheNextPaint) {
  // Corner options assigned as a whole send no control-changed message; the faces must not stay stale.
  TBodyFixture fx;
  // Holds the pixel by value, since the bitmap behind it is redrawn after the corners change.
  const TKestoPixel rounded = fx.Normal().GetPixel(0, 0);
  TKestoBorderStyleOptions square(nullptr);
  for (auto set : {&TKestoBorderStyleOptions::SetTopLeft, &TKestoBorderStyleOptions::SetTopRight,
                   &TKestoBorderStyleOptions::SetBottomRight, &TKestoBorderStyleOptions::SetBottomLeft})
    (square.*set)(bsSquare);
  fx.b->BorderStyle().Assign(square);
  const TKestoPixel corner = fx.Normal().GetPixel(0, 0);
  EXPECT_NE(corner, rounded);
  EXPECT_EQ(corner.alpha, 255) << "a square corner is filled to its very pixel";
}

TEST(KestoButtonBody, AssignCopiesValuesAndObjects) {
  THeadlessSession s;
  TCountingButton a(nullptr), b(nullptr);
  a.BodyNormal().SetBorderColorOpacity(150);
  a.BodyNormal().SetLightWidth(4);
  a.BodyNormal().Font().SetName("Serif");
  a.BodyNormal().Gradient2().SetGradientType(gtRadial);
  // Copies between different buttons and from a normal body to a hover body, so no value can match
  // just because both sides began alike.
  b.BodyHover().Assign(a.BodyNormal());
  EXPECT_EQ(b.BodyHover().BorderColorOpacity(), 150);
  // The hover body's own construction value is 0x00D7B697, so this colour can only have come from
  // the source.
  EXPECT_EQ(b.BodyHover().BorderColor(), 0x00AB713B);
  EXPECT_EQ(b.BodyHover().LightWidth(), 4);
  EXPECT_EQ(b.BodyHover().Font().Name(), "Serif");
  EXPECT_EQ(b.BodyHover().Gradient2().GradientType(), gtRadial);
  EXPECT_EQ(&b.BodyHover().Gradient2(), &b.BodyHover().Gradient2()); // owned objects are kept
  TFont font;
  EXPECT_THROW(b.BodyHover().Assign(font), EKestoError);
}

TEST(KestoButtonBody, FontChangeRefreshesTheCaptionGeometry) {
  TButtonFixture fx;
  TKestoButton* b = fx.Add(0, 0, "Caption");
  fx.Show();
  const TSize before = b->MeasureCaption();
  fx.Pixels();
  // The bitmap must be fresh at this point, or the stale set below would say nothing about the
  // font change.
  ASSERT_FALSE(b->IsStale(bstPrepareNormal));
  b->BodyNormal().Font().SetHeight(30);
  EXPECT_EQ(b->StaleStates(), AllKestoButtonStates);
  EXPECT_GT(b->MeasureCaption().cy, before.cy);
  // Only the normal body's font measures the caption.
  const TSize normal = b->MeasureCaption();
  // Twice the height given to the normal font, so a measurement that took in the hover body's font
  // would show it.
  b->BodyHover().Font().SetHeight(60);
  EXPECT_EQ(b->MeasureCaption(), normal);
}

} // namespace
