#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "kestobitmap/phong.h"
#include "kestobitmap/png_io.h"
#include "kestobitmap/shapes.h"

using namespace kesto;

namespace {

// The knob's dome: (1 - d^2)^exponent inside the ellipse, with a soft anti-aliased rim.
TKestoBitmap Dome(int w, int h, float exponent, bool softRim = true) {
  TKestoBitmap map(w, h);
  const float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x - cx) / (w / 2.0f + 1), v = (y - cy) / (h / 2.0f + 1), d2 = u * u + v * v;
      map.SetPixel(x, y, MapHeightToPixel(d2 > 1 ? 0 : std::pow(1 - d2, exponent)));
    }
  if (!softRim) return map;
  TKestoBitmap mask(w, h, KestoBlack);
  FillEllipseAntialias(mask, cx, cy, w / 2.0f, h / 2.0f, TKestoPaint::Solid(KestoWhite));
  map.ApplyMask(mask);
  return map;
}

TKestoPhongShading KnobShading(float intensity) {
  TKestoPhongShading s;
  s.SetLightSourceIntensity(intensity);
  s.SetLightPositionZ(100);
  s.SetAmbientFactor(0.5f);
  s.SetDiffusionFactor(0.6f);
  s.SetNegativeDiffusionFactor(0.8f);
  return s;
}

int Brightness(TKestoPixel p) { return p.red + p.green + p.blue; }

} // namespace

TEST(HeightMap, EncodingRoundTripsAndClamps) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0, 0},  {1, 1}, {0.5f, 0.5f},      {1.0f / 3, 1.0f / 3}, {0.999999f, 0.999999f},
                        {-2, 0}, {7, 1}, {std::nanf(""), 0}};
  for (const Case& c : cases) EXPECT_NEAR(MapPixelHeight(MapHeightToPixel(c.in)), c.out, 1e-7) << c.in;
  EXPECT_EQ(MapHeightToPixel(1, 77), KestoRGBA(255, 255, 255, 77));
  EXPECT_EQ(MapHeightToPixel(0).alpha, 255);
  EXPECT_LT(MapPixelHeight(MapHeightToPixel(0.25f)), MapPixelHeight(MapHeightToPixel(0.2500001f)) + 1e-7);
}

TEST(PhongShading, Defaults) {
  const TKestoPhongShading s;
  EXPECT_EQ(s.LightPosition().x, -100);
  EXPECT_EQ(s.LightPosition().y, -100);
  EXPECT_EQ(s.LightSourceDistanceTerm(), 150);
  EXPECT_EQ(s.LightSourceDistanceFactor(), 1);
  EXPECT_EQ(s.LightDestFactor(), 1);
  EXPECT_EQ(s.LightColor(), KestoWhite);
  EXPECT_FLOAT_EQ(s.SpecularFactor(), 0.6f);
  EXPECT_EQ(s.SpecularIndex(), 10);
  EXPECT_FALSE(s.DiffuseSaturation());
}

TEST(PhongShading, AmbientOnlyGivesTheSurfaceColourAndCoverageGivesAlpha) {
  TKestoPhongShading s;
  s.SetAmbientFactor(1);
  s.SetDiffusionFactor(0);
  s.SetNegativeDiffusionFactor(0);
  s.SetSpecularFactor(0);
  const TKestoPixel colour = KestoRGBA(0x66, 0xA3, 0xE2);
  const TKestoBitmap map = Dome(20, 16, 0.5f);
  TKestoBitmap out(20, 16);
  s.Draw(out, map, 30, 0, 0, colour);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) {
      const uint8_t a = map.GetPixel(x, y).alpha;
      EXPECT_EQ(out.GetPixel(x, y), a ? KestoRGBA(0x66, 0xA3, 0xE2, a) : KestoTransparent) << x << "," << y;
    }
}

TEST(PhongShading, DomeIsLitFromTheTopLeftSymmetrically) {
  const TKestoBitmap map = Dome(72, 72, 0.2f, false);
  TKestoBitmap out(72, 72);
  KnobShading(300).Draw(out, map, 30, 0, 0, KestoRGBA(0x66, 0xA3, 0xE2));
  // The slope facing the light is brighter than the one facing away, and the top in between.
  const int lit = Brightness(out.GetPixel(10, 10)), top = Brightness(out.GetPixel(36, 36)),
            away = Brightness(out.GetPixel(61, 61));
  EXPECT_GT(lit, top);
  EXPECT_GT(top, away);
  for (int y = 0; y < 72; y += 5)
    for (int x = 0; x < 72; x += 3) {
      const TKestoPixel a = out.GetPixel(x, y), b = out.GetPixel(y, x); // mirrored across the light's diagonal
      EXPECT_LE(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 3) << x << "," << y;
      EXPECT_EQ(a.alpha, b.alpha);
    }
  const TKestoPixel t = out.GetPixel(36, 36);
  EXPECT_LT(t.red, t.green); // the hue survives the lighting
  EXPECT_LT(t.green, t.blue);
  // More intensity, more light.
  TKestoBitmap brighter(72, 72);
  KnobShading(600).Draw(brighter, map, 30, 0, 0, KestoRGBA(0x66, 0xA3, 0xE2));
  EXPECT_GT(Brightness(brighter.GetPixel(36, 36)), top);
}

TEST(PhongShading, FlatMapIsBrighterNearTheLight) {
  const TKestoBitmap flat(40, 40, MapHeightToPixel(0));
  TKestoBitmap out(40, 40);
  TKestoPhongShading().Draw(out, flat, 30, 0, 0, KestoRGBA(128, 128, 128));
  EXPECT_GT(Brightness(out.GetPixel(0, 0)), Brightness(out.GetPixel(39, 39)));
}

TEST(PhongShading, OffsetClipsAndLeavesUncoveredPixels) {
  TKestoBitmap map(10, 10, MapHeightToPixel(0.5f));
  map.SetPixel(3, 3, MapHeightToPixel(0.5f, 0));
  TKestoBitmap out(12, 12, KestoRGBA(1, 2, 3));
  TKestoPhongShading().Draw(out, map, 30, 5, 4, KestoWhite);
  EXPECT_EQ(out.GetPixel(4, 4), KestoRGBA(1, 2, 3));
  EXPECT_EQ(out.GetPixel(8, 7), KestoRGBA(1, 2, 3)); // map pixel (3, 3) covers nothing
  EXPECT_NE(out.GetPixel(5, 4), KestoRGBA(1, 2, 3));
  EXPECT_NE(out.GetPixel(11, 11), KestoRGBA(1, 2, 3));
  TKestoPhongShading().Draw(out, map, 30, -50, 40, KestoWhite); // entirely outside: nothing, no crash
  TKestoPhongShading().Draw(out, TKestoBitmap(), 30, 0, 0, KestoWhite);
}

// A surface's normals come from its own pixels only: next to uncovered pixels and at the map's edge they
// are one-sided, so a plateau with a cliff all round stays flat and a ramp keeps its slope to the end.
TEST(PhongShading, NormalsIgnoreWhatTheMapDoesNotCover) {
  TKestoPhongShading s;
  s.SetSpecularFactor(0);
  // A plateau of height 1 covered only inside (4..11, 4..11); the uncovered pixels around are height 0.
  TKestoBitmap plateau(16, 16, MapHeightToPixel(0, 0));
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) plateau.SetPixel(x, y, MapHeightToPixel(1));
  TKestoBitmap flat(16, 16, MapHeightToPixel(1));
  // A ramp rising to the right over the whole map.
  TKestoBitmap ramp(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ramp.SetPixel(x, y, MapHeightToPixel(x / 15.0f));
  TKestoBitmap outPlateau(16, 16), outFlat(16, 16), outRamp(16, 16);
  s.Draw(outPlateau, plateau, 30, 0, 0, KestoRGBA(128, 128, 128));
  s.Draw(outFlat, flat, 30, 0, 0, KestoRGBA(128, 128, 128));
  s.Draw(outRamp, ramp, 30, 0, 0, KestoRGBA(128, 128, 128));
  for (int i = 4; i < 12; ++i) {
    // The rim of the plateau lit like the same points of an endless plateau.
    for (TPoint p : {Point(4, i), Point(11, i), Point(i, 4), Point(i, 11)})
      EXPECT_EQ(outPlateau.GetPixel(p.X, p.Y), outFlat.GetPixel(p.X, p.Y)) << p.X << "," << p.Y;
  }
  // The ramp's edge columns are lit like their inner neighbours (the same slope), not flattened out.
  for (int y = 1; y < 15; ++y) {
    const int first = Brightness(outRamp.GetPixel(0, y)), next = Brightness(outRamp.GetPixel(1, y));
    const int last = Brightness(outRamp.GetPixel(15, y)), before = Brightness(outRamp.GetPixel(14, y));
    EXPECT_LE(std::abs(first - next), 3) << y;
    EXPECT_LE(std::abs(last - before), 3) << y;
  }
}

// A whole specular index takes a quicker power; the picture is that of the general power.
TEST(PhongShading, WholeSpecularIndexesLightLikeTheGeneralPower) {
  const TKestoBitmap map = Dome(48, 48, 0.2f);
  for (float index : {1.0f, 10.0f, 33.0f}) {
    TKestoPhongShading whole = KnobShading(300), general = KnobShading(300);
    whole.SetSpecularIndex(index);
    general.SetSpecularIndex(std::nextafter(index, 100.0f));
    TKestoBitmap a(48, 48), b(48, 48);
    whole.Draw(a, map, 30, 0, 0, KestoRGBA(0x66, 0xA3, 0xE2));
    general.Draw(b, map, 30, 0, 0, KestoRGBA(0x66, 0xA3, 0xE2));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const TKestoPixel p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        ASSERT_LE(std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue), 1)
            << index << " at " << x << "," << y;
      }
  }
}

TEST(PhongSamples, KnobDomes) {
  TKestoBitmap sheet(240, 120, KestoRGBA(240, 240, 240));
  const TKestoBitmap big = Dome(112, 112, 0.05f), small = Dome(72, 72, 0.2f);
  KnobShading(300).Draw(sheet, big, 30, 4, 4, KestoRGBA(0x66, 0xA3, 0xE2));
  KnobShading(100).Draw(sheet, small, 30, 124, 24, KestoRGBA(0x00, 0x80, 0xC0));
  SaveKestoBitmapToFile(sheet, std::string(KESTO_TEST_OUT) + "/phong_domes.png");
}
