// The knob's value model, its cached body and its pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "pack/KestoKnob.h"
#include "platform/paint/color.h"
#include "tests/pack/knob_fixture.h"

namespace kesto {
namespace {

using knobtest::KnobFixture;
constexpr float kPi = std::numbers::pi_v<float>;

// The knob has no owner and no form, so tests using it draw through RenderFace rather than through
// a window's paint.
std::unique_ptr<TKestoKnob> Knob(int w = 100, int h = 100) {
  auto k = std::make_unique<TKestoKnob>(nullptr);
  k->SetBounds(0, 0, w, h);
  return k;
}

// A flat white knob with an opaque black marker: every pixel's darkness is the marker's coverage.
std::unique_ptr<TKestoKnob> MarkerKnob(int w = 100, int h = 100) {
  auto k = Knob(w, h);
  // Shading would vary the body's colour from pixel to pixel, and the exact comparison in White
  // could not hold.
  k->SetUsePhongLighting(false);
  k->SetKnobColor(clWhite);
  k->SetPositionColor(clBlack);
  k->SetPositionOpacity(255);
  return k;
}

// Mostly covered by the black marker.
bool Dark(TKestoPixel p) { return p.alpha == 255 && p.red < 96 && p.green < 96 && p.blue < 96; }
// An exact match, unlike Dark: even slight marker coverage at the pixel makes it fail.
bool White(TKestoPixel p) { return p == KestoRGBA(255, 255, 255, 255); }

TEST(Knob, NewKnobPointsRightWithinItsRangeAndCarriesTheShadingParameters) {
  TKestoKnob k(nullptr);
  EXPECT_EQ(k.BoundsRect(), Rect(0, 0, 75, 50));
  EXPECT_FLOAT_EQ(k.Value(), 270);
  // Angle 0 is the direction to the right, which is where the value 270 points when 0 lies at the
  // bottom.
  EXPECT_EQ(k.Angle(), 0.0f);
  EXPECT_EQ(k.MinValue(), 30);
  EXPECT_EQ(k.MaxValue(), 330);
  EXPECT_FLOAT_EQ(k.CurveExponent(), 0.2f);
  EXPECT_EQ(k.KnobColor(), clBtnFace);
  EXPECT_EQ(k.PositionColor(), clBtnText);
  EXPECT_EQ(k.PositionOpacity(), 192);
  EXPECT_EQ(k.PositionType(), kptLineSquareCap);
  EXPECT_TRUE(k.UsePhongLighting());
  EXPECT_TRUE(k.StartFromBottom());
  const TKestoPhongShading& s = k.Shading();
  EXPECT_EQ(k.LightIntensity(), 300);
  EXPECT_EQ(s.LightPositionZ(), 100);
  EXPECT_FLOAT_EQ(s.AmbientFactor(), 0.5f);
  EXPECT_FLOAT_EQ(s.DiffusionFactor(), 0.6f);
  EXPECT_FLOAT_EQ(s.NegativeDiffusionFactor(), 0.8f);
  // Left at the library's defaults, which the look relies on.
  EXPECT_EQ(s.LightPosition().x, -100);
  EXPECT_EQ(s.LightPosition().y, -100);
  EXPECT_EQ(s.LightSourceDistanceTerm(), 150);
  EXPECT_FLOAT_EQ(s.SpecularFactor(), 0.6f);
  EXPECT_EQ(s.SpecularIndex(), 10);
  EXPECT_FALSE(s.DiffuseSaturation());
  EXPECT_EQ(k.KnobImage(), nullptr) << "the body waits for the first paint";
}

// Where a value points, and what the marker shows: dx, dy is the screen direction of the marker.
struct TDirectionCase {
  bool fromBottom;
  float value;
  float angle;
  int dx, dy;
};

TEST(Knob, ValuesMapToAnglesAndPointTheMarkerClockwiseFromBottomOrTop) {
  // The angle is -pi/2 minus the value in radians, wrapped into -pi..pi. The value 45 gives -pi/2
  // - pi/4 = -3pi/4; 90 gives -pi, reported as pi. Starting from the top leaves the angle as it is
  // and only turns the drawn marker to the opposite side, as the two rows for 0 show.
  const TDirectionCase cases[] = {
      {true, 0, -kPi / 2, 0, 1},      {true, 90, kPi, -1, 0},          {true, 180, kPi / 2, 0, -1},
      {true, 270, 0, 1, 0},           {true, 45, -3 * kPi / 4, -1, 1}, {false, 0, -kPi / 2, 0, -1},
      {false, 90, kPi, 1, 0},         {false, 180, kPi / 2, 0, 1},     {false, 270, 0, -1, 0},
      {false, 315, -kPi / 4, -1, -1},
  };
  for (const TDirectionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.fromBottom ? " from the bottom" : " from the top"));
    auto k = MarkerKnob();
    // A new knob's range starts at 30, so without this the value 0 would be clamped to 30.
    k->SetMinValue(0);
    k->SetMaxValue(360);
    k->SetStartFromBottom(c.fromBottom);
    k->SetValue(c.value);
    EXPECT_EQ(k->Value(), c.value);
    EXPECT_NEAR(k->Angle(), c.angle, 1e-6);
    TKestoBitmap face;
    k->RenderFace(face);
    // 30 pixels out along the marker, and the same distance the other way.
    const float n = std::hypot(float(c.dx), float(c.dy));
    // Dividing by the length keeps diagonal probes 30 pixels from the centre too: for (-1, 1) the
    // offset is 30 / 1.414, about 21, so the pixel is (29, 71).
    const int x = int(std::lround(50 + 30 * c.dx / n)), y = int(std::lround(50 + 30 * c.dy / n));
    EXPECT_TRUE(Dark(face.GetPixel(x, y))) << x << "," << y;
    // The mirrored pixel must be bare, which proves the marker runs from the centre one way and is
    // not a line right across the knob.
    EXPECT_TRUE(White(face.GetPixel(100 - x, 100 - y)));
  }
}

TEST(Knob, ThreeHundredAndSixtyReadsBackAsTheBottom) {
  auto k = Knob();
  k->SetMaxValue(360);
  k->SetValue(360);
  // 360 and 0 are the same angle, so the value reads back as 0 even though the minimum is still 30
  // here. Code that compares Value with MinValue has to allow for this.
  EXPECT_EQ(k->Value(), 0.0f);
  EXPECT_NEAR(k->Angle(), -kPi / 2, 1e-6);
  k->SetMinValue(0);
  // Multiples of 7.5 are exact in a float, so the equality below tests the knob's conversion and
  // not the rounding of the loop variable.
  for (float v = 0; v < 360; v += 7.5f) {
    k->SetValue(v);
    EXPECT_GE(k->Value(), 0.0f);
    EXPECT_LT(k->Value(), 360.0f);
    EXPECT_EQ(k->Value(), v) << "a set value reads back exactly";
  }
}

// The act runs on a new knob with the range 30..330 and the value 270; min, max and value are what
// must be read back afterwards.
struct TClampCase {
  const char* what;
  std::function<void(TKestoKnob&)> act;
  float min, max, value;
};

TEST(Knob, SettersClampTheRangeAndTheValueAndRaiseNoEvent) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A bound is first held to 0..360, then drags the other bound along if they cross, and the value
  // follows: a minimum of 350 makes the range 350..350. A minimum of 1000 becomes 360, as does the
  // maximum, and the value at 360 reads as 0. NaN changes nothing.
  const TClampCase cases[] = {
      {"value below the range", [](TKestoKnob& k) { k.SetValue(10); }, 30, 330, 30},
      {"value above the range", [](TKestoKnob& k) { k.SetValue(400); }, 30, 330, 330},
      {"minimum below 0", [](TKestoKnob& k) { k.SetMinValue(-5); }, 0, 330, 270},
      {"maximum above 360", [](TKestoKnob& k) { k.SetMaxValue(400); }, 30, 360, 270},
      {"minimum above the value", [](TKestoKnob& k) { k.SetMinValue(300); }, 300, 330, 300},
      {"maximum below the value", [](TKestoKnob& k) { k.SetMaxValue(100); }, 30, 100, 100},
      {"minimum above the maximum", [](TKestoKnob& k) { k.SetMinValue(350); }, 350, 350, 350},
      {"maximum below the minimum", [](TKestoKnob& k) { k.SetMaxValue(10); }, 10, 10, 10},
      {"minimum above 360", [](TKestoKnob& k) { k.SetMinValue(1000); }, 360, 360, 0},
      {"not-a-number value", [nan](TKestoKnob& k) { k.SetValue(nan); }, 30, 330, 270},
      {"not-a-number bounds",
       [nan](TKestoKnob& k) {
         k.SetMinValue(nan);
         k.SetMaxValue(nan);
       },
       30, 330, 270},
  };
  for (const TClampCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto k = Knob();
    int events = 0;
    k->OnValueChanged = [&](TObject*, float) { ++events; };
    c.act(*k);
    EXPECT_EQ(k->MinValue(), c.min);
    EXPECT_EQ(k->MaxValue(), c.max);
    EXPECT_EQ(k->Value(), c.value);
    // Even a setter that moves the value stays silent; key presses that turn the knob do raise
    // OnValueChanged, so handlers hear the user and not the program.
    EXPECT_EQ(events, 0);
  }
}

TEST(Knob, ClampValueReportsWhetherItMovedTheValue) {
  auto k = Knob();
  float v = 29.5f;
  // The argument is changed in place and the result says whether it had to be. The bounds belong
  // to the range, so 330 passes untouched while 331 is pulled back.
  EXPECT_TRUE(k->ClampValue(v));
  EXPECT_EQ(v, 30);
  v = 330;
  EXPECT_FALSE(k->ClampValue(v));
  v = 331;
  EXPECT_TRUE(k->ClampValue(v));
  EXPECT_EQ(v, 330);
  EXPECT_FALSE(k->ClampCurrentValue());
}

TEST(Knob, LightIntensityIsTheShadingsIntensityRounded) {
  auto k = Knob();
  k->SetLightIntensity(100);
  EXPECT_EQ(k->Shading().LightSourceIntensity(), 100.0f);
  EXPECT_EQ(k->LightIntensity(), 100);
}

// What a change costs: whether the next paint rebuilds the body, and whether it paints at all.
struct TCacheCase {
  const char* what;
  std::function<void(TKestoKnob&)> act;
  // builds is the number of body rebuilds expected from the change and the paint after it, not a
  // running total.
  int builds;
  bool repaints;
};

TEST_F(KnobFixture, OnlyTheBodysLookAndSizeRebuildItAndTheMarkerAloneRepaints) {
  // The marker is drawn over a cached body, so its settings and the value cost a repaint but no
  // rebuild. The minimum of 280 repaints because it pushes the value up from 270.
  const TCacheCase cases[] = {
      {"value", [](TKestoKnob& k) { k.SetValue(100); }, 0, true},
      {"minimum that moves the value", [](TKestoKnob& k) { k.SetMinValue(280); }, 0, true},
      {"marker colour", [](TKestoKnob& k) { k.SetPositionColor(clRed); }, 0, true},
      {"marker width", [](TKestoKnob& k) { k.SetPositionWidth(6); }, 0, true},
      {"marker opacity", [](TKestoKnob& k) { k.SetPositionOpacity(90); }, 0, true},
      {"marker margin", [](TKestoKnob& k) { k.SetPositionMargin(9); }, 0, true},
      {"marker type", [](TKestoKnob& k) { k.SetPositionType(kptHollowCircle); }, 0, true},
      {"where the value 0 lies", [](TKestoKnob& k) { k.SetStartFromBottom(false); }, 0, true},
      {"a move without resizing", [](TKestoKnob& k) { k.SetLeft(30); }, 0, true},
      {"knob colour", [](TKestoKnob& k) { k.SetKnobColor(clRed); }, 1, true},
      {"curve exponent", [](TKestoKnob& k) { k.SetCurveExponent(0.5f); }, 1, true},
      {"light intensity", [](TKestoKnob& k) { k.SetLightIntensity(120); }, 1, true},
      {"lighting off", [](TKestoKnob& k) { k.SetUsePhongLighting(false); }, 1, true},
      {"size", [](TKestoKnob& k) { k.SetWidth(80); }, 1, true},
      {"the same values again",
       [](TKestoKnob& k) {
         // Each setter gets its own current value back; one that invalidated without comparing
         // would cause a paint and fail this row.
         k.SetValue(k.Value());
         k.SetKnobColor(k.KnobColor());
         k.SetCurveExponent(k.CurveExponent());
         k.SetLightIntensity(k.LightIntensity());
         k.SetUsePhongLighting(k.UsePhongLighting());
         k.SetPositionColor(k.PositionColor());
         k.SetMinValue(k.MinValue());
         k.SetBounds(k.Left(), k.Top(), k.Width(), k.Height());
       },
       0, false},
  };
  // The fixture's own knob is hidden so that it does not share the form with the knob under test.
  knob->Hide();
  for (const TCacheCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* k = new TKestoKnob(form);
    k->SetParent(form);
    k->SetBounds(knobtest::kLeft, knobtest::kTop, 100, 100);
    int events = 0;
    k->OnValueChanged = [&](TObject*, float) { ++events; };
    // The first paint builds the body. The counters are read only after it, so that build is not
    // charged to the change.
    Paint();
    ASSERT_NE(k->KnobImage(), nullptr);
    const int builds = k->BodyBuilds(), paints = form->PaintCount();
    c.act(*k);
    Paint();
    EXPECT_EQ(k->BodyBuilds() - builds, c.builds);
    EXPECT_EQ(form->PaintCount() > paints, c.repaints);
    // After the size row the cached body must be 80 wide; a stale one would still be 100.
    EXPECT_EQ(k->KnobImage()->Width(), k->Width());
    EXPECT_EQ(events, 0);
    // Deleted before the next row, or the old knob would stay on the form under the new one.
    delete k;
  }
}

TEST(Knob, AKnobWithoutAreaPaintsNothingAndBuildsNoBody) {
  for (const TSize size : {TSize{0, 50}, TSize{50, 0}, TSize{0, 0}}) {
    auto k = Knob(size.cx, size.cy);
    // The bitmap starts with 4 x 4 pixels so that Empty shows RenderFace cleared it, not that it
    // was never filled.
    TKestoBitmap face(4, 4);
    k->RenderFace(face);
    EXPECT_TRUE(face.Empty());
    EXPECT_EQ(k->BodyBuilds(), 0);
    EXPECT_EQ(k->KnobImage(), nullptr);
    // The same knob then gets an area: its first body must be built now, so the earlier empty
    // render may not leave it marked as done.
    k->SetBounds(0, 0, 30, 20);
    k->RenderFace(face);
    EXPECT_EQ(face.Width(), 30);
    EXPECT_EQ(k->BodyBuilds(), 1);
  }
}

TEST_F(KnobFixture, AZeroSizedKnobOnAFormLeavesItsPixelsAlone) {
  // One zero side is enough to leave no area, even with a height of 80.
  knob->SetBounds(knobtest::kLeft, knobtest::kTop, 0, 80);
  Paint();
  const TKestoBitmap& px = form->BackBuffer();
  const TKestoPixel bg = px.GetPixel(5, 5);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 130; ++x) ASSERT_EQ(px.GetPixel(x, y), bg) << x << "," << y;
  // With nothing to turn on screen, the wheel must not change the value or raise an event either.
  Wheel(120);
  EXPECT_TRUE(events.empty());
}

TEST(Knob, FlatBodyIsTheKnobColourInsideAnAntiAliasedEllipse) {
  auto k = Knob(60, 40);
  k->SetUsePhongLighting(false);
  // TColor keeps blue in the high byte and red in the low one: 0x00C08000 is blue C0, green 80,
  // red 0, the pixel expected below.
  k->SetKnobColor(TColor(0x00C08000));
  // At opacity 0 the marker vanishes, so the centre pixel shows the body alone.
  k->SetPositionOpacity(0);
  TKestoBitmap face;
  k->RenderFace(face);
  EXPECT_EQ(face.GetPixel(30, 20), KestoRGBA(0, 0x80, 0xC0, 255));
  EXPECT_EQ(face.GetPixel(0, 0).alpha, 0);
  EXPECT_EQ(face.GetPixel(59, 39).alpha, 0);
  // The rim is soft: a ring of partly covered pixels all round.
  int partial = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) partial += face.GetPixel(x, y).alpha > 0 && face.GetPixel(x, y).alpha < 255;
  // The outline of a 60 x 40 ellipse is about 159 pixels long, so more than 100 partly covered
  // pixels means softness round most of it; a hard edge would give none.
  EXPECT_GT(partial, 100);
}

TEST(Knob, PhongBodyIsADomeLitFromTheTopLeft) {
  auto k = Knob(72, 72);
  k->SetKnobColor(TColor(0x00E2A366));
  k->SetPositionOpacity(0);
  TKestoBitmap face;
  k->RenderFace(face);
  // A plain sum of the channels, from 0 to 765, is enough here because only points of one knob
  // colour are compared.
  auto lum = [&](int x, int y) {
    const TKestoPixel p = face.GetPixel(x, y);
    return p.red + p.green + p.blue;
  };
  EXPECT_EQ(face.GetPixel(0, 0).alpha, 0);
  EXPECT_EQ(face.GetPixel(36, 36).alpha, 255);
  // The two points mirror each other about the centre (36, 36), so they lie equally deep in the
  // dome and differ only in how they face the light.
  EXPECT_GT(lum(18, 18), lum(54, 54)) << "the side facing the light is the brighter";
  EXPECT_GT(lum(12, 36), lum(60, 36));
  // The light sits on the diagonal, so the dome is symmetric about it.
  for (int i = 4; i < 68; i += 8) EXPECT_NEAR(lum(i, 20), lum(20, i), 3) << i;
  // Blue stays the dominant channel of a light blue knob away from the highlight.
  const TKestoPixel side = face.GetPixel(60, 40);
  EXPECT_GT(side.blue, side.red);
}

// Marker shapes at the value 270 (pointing right) on a flat 100 x 100 knob, width 4, margin 4: the end
// point is (92, 50).
struct TMarkerCase {
  TKestoKnobPositionType type;
  std::vector<TPoint> dark, white;
};

TEST(Knob, EachMarkerTypeDrawsItsShapeAtTheEndPoint) {
  const TMarkerCase cases[] = {
      {kptLineSquareCap, {{50, 50}, {70, 50}, {92, 50}, {93, 49}, {93, 51}}, {{70, 47}, {70, 53}, {96, 50}}},
      {kptLineRoundCap, {{50, 50}, {70, 50}, {92, 50}, {93, 50}}, {{70, 47}, {70, 53}, {96, 50}}},
      {kptFilledCircle, {{92, 50}, {89, 50}, {92, 47}, {92, 53}}, {{70, 50}, {50, 50}, {97, 50}}},
      {kptHollowCircle, {{92, 47}, {92, 53}, {89, 50}}, {{92, 50}, {70, 50}, {97, 50}}},
  };
  for (const TMarkerCase& c : cases) {
    SCOPED_TRACE(int(c.type));
    auto k = MarkerKnob();
    k->SetPositionType(c.type);
    TKestoBitmap face;
    k->RenderFace(face);
    for (TPoint p : c.dark) EXPECT_TRUE(Dark(face.GetPixel(p.X, p.Y))) << p.X << "," << p.Y;
    for (TPoint p : c.white) EXPECT_TRUE(White(face.GetPixel(p.X, p.Y))) << p.X << "," << p.Y;
  }
  // A square cap fills the end's corners that a round one leaves light.
  auto square = MarkerKnob(), round = MarkerKnob();
  round->SetPositionType(kptLineRoundCap);
  TKestoBitmap sf, rf;
  square->RenderFace(sf);
  round->RenderFace(rf);
  // Lower red means more black coverage; the gap of 40 keeps small anti-aliasing differences from
  // passing as a square corner.
  EXPECT_LT(sf.GetPixel(93, 48).red + 40, rf.GetPixel(93, 48).red);
}

TEST(Knob, MarkerIsBlendedWithItsOpacityAndStaysInsideASmallKnob) {
  auto k = MarkerKnob(12, 12);
  k->SetPositionMargin(6); // with the width, 4 pixels more than the radius
  k->SetPositionType(kptFilledCircle);
  k->SetPositionOpacity(128);
  TKestoBitmap face;
  k->RenderFace(face);
  // The end point shrinks to the centre instead of pointing across to the other side.
  const TKestoPixel c = face.GetPixel(6, 6);
  // Black at opacity 128 over white leaves 255 * (1 - 128 / 255) = 127.
  EXPECT_NEAR(c.red, 127, 2);
  EXPECT_EQ(c.alpha, 255);
  // Both pixels lie 3 from the centre, so equal shades show that the circle is centred and has not
  // slipped to one side.
  EXPECT_NEAR(face.GetPixel(3, 6).red, face.GetPixel(9, 6).red, 2);
}

} // namespace
} // namespace kesto
