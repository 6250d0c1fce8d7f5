/*
 * Checks the gradient settings object from three sides: where its two end points fall in a
 * rectangle, which colours its scanner yields there, and how changes reach the owning control.
 * Geometry and colour tests use a gradient with no owner, since they only read results back.
 * Notification tests give it a counting control and compare the number of change messages and
 * repaints before and after a setter or Assign. Those tests open a headless session first.
 */
#include <cmath>
#include <functional>

#include "button_fixture.h"
#include "pack/KestoControlsTypes.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

TEST(KestoGradient, NewGradientRunsTopToBottomOverTheRectangle) {
  TKestoGradient g(nullptr);
  const TRect r = Rect(0, 0, 100, 50);
  EXPECT_EQ(g.GradientPoint(r, 1).x, 0);
  EXPECT_EQ(g.GradientPoint(r, 1).y, 0);
  EXPECT_EQ(g.GradientPoint(r, 2).x, 0);
  EXPECT_EQ(g.GradientPoint(r, 2).y, 50);
  TKestoBitmap bmp(100, 51);
  // The bitmap has 51 rows because the end point lies at y = 50, one past the last row of a
  // 50-pixel-high rectangle; without the extra row the pure end colour could not be read.
  bmp.FillRect(bmp.BoundsRect(), *g.CreateGradientScanner(r), dmSet);
  EXPECT_EQ(bmp.GetPixel(30, 0), KestoRGBA(0xD2, 0xE6, 0xEF)) << Hex(bmp.GetPixel(30, 0));
  EXPECT_EQ(bmp.GetPixel(70, 50), KestoRGBA(0x11, 0x75, 0xC8)) << Hex(bmp.GetPixel(70, 50));
  // Vertical: every column of a row is the same.
  EXPECT_EQ(bmp.GetPixel(0, 25), bmp.GetPixel(99, 25));
}

TEST(KestoGradient, PercentPointsRoundHalvesToEven) {
  struct TCase {
    int left, right;
    float percent;
    float x;
  };
  // A point is left + width * percent / 100, then rounded: 50.5 goes down to 50 but 51.5 up to 52,
  // and half of 0..5 is 2.5, giving 2, while half of 0..3 is 1.5, also giving 2. In 10..210, 25
  // percent is 10 + 50 = 60. Percentages outside 0..100 are not clamped.
  const TCase cases[] = {
      {0, 100, 50.5f, 50}, {0, 100, 51.5f, 52}, {10, 210, 25, 60},  {0, 100, 100, 100},
      {0, 5, 50, 2},       {0, 3, 50, 2},       {0, 100, -10, -10}, {0, 100, 150, 150},
  };
  for (const TCase& c : cases) {
    TKestoGradient g(nullptr);
    g.SetPoint1XPercent(c.percent);
    g.SetPoint2YPercent(c.percent);
    // The same bounds serve both axes, so one expected number checks point 1's x and point 2's y.
    const TRect r = Rect(c.left, c.left, c.right, c.right);
    EXPECT_EQ(g.GradientPoint(r, 1).x, c.x) << c.left << ".." << c.right << " at " << c.percent;
    EXPECT_EQ(g.GradientPoint(r, 2).y, c.x) << c.left << ".." << c.right << " at " << c.percent;
  }
}

TEST(KestoGradient, ScannerUsesOpacitiesAndResolvesSystemColours) {
  TKestoGradient g(nullptr);
  g.SetStartColor(clBtnFace);
  g.SetStartColorOpacity(100);
  g.SetEndColor(clRed);
  g.SetEndColorOpacity(0); // a fade to transparent keeps the start's hue
  auto s = g.CreateGradientScanner(Rect(0, 0, 10, 10));
  const TColor face = ColorToRGB(clBtnFace);
  // The scanner must hold the resolved RGB value: clBtnFace itself is a system colour index, not
  // red, green and blue parts.
  EXPECT_EQ(s->ScanAt(0, 0), KestoRGBA(Red(face), Green(face), Blue(face), 100));
  const TKestoPixel end = s->ScanAt(0, 10);
  EXPECT_EQ(end.alpha, 0);
}

// For a new gradient, same must write a value that counts as no change and other one that differs;
// a changed default needs its row changed too.
struct TSetterCase {
  const char* name;
  std::function<void(TKestoGradient&)> same, other;
};

TEST(KestoGradient, EveryEffectiveChangeSendsOneMessageAndOneRepaint) {
  // NaN compares unequal to itself, so a setter that tested only for inequality would notify here;
  // the percent setters are expected to ignore it.
  const float nan = std::nanf("");
  const TSetterCase cases[] = {
      {"StartColor", [](auto& g) { g.SetStartColor(0x00EFE6D2); }, [](auto& g) { g.SetStartColor(clRed); }},
      {"StartColorOpacity", [](auto& g) { g.SetStartColorOpacity(255); }, [](auto& g) { g.SetStartColorOpacity(1); }},
      {"DrawMode", [](auto& g) { g.SetDrawMode(dmSet); }, [](auto& g) { g.SetDrawMode(dmXor); }},
      {"EndColor", [](auto& g) { g.SetEndColor(0x00C87511); }, [](auto& g) { g.SetEndColor(clWhite); }},
      {"EndColorOpacity", [](auto& g) { g.SetEndColorOpacity(255); }, [](auto& g) { g.SetEndColorOpacity(0); }},
      {"ColorCorrection", [](auto& g) { g.SetColorCorrection(true); }, [](auto& g) { g.SetColorCorrection(false); }},
      {"GradientType", [](auto& g) { g.SetGradientType(gtLinear); }, [](auto& g) { g.SetGradientType(gtRadial); }},
      {"Point1XPercent", [nan](auto& g) { g.SetPoint1XPercent(nan); }, [](auto& g) { g.SetPoint1XPercent(1); }},
      {"Point1YPercent", [](auto& g) { g.SetPoint1YPercent(0); }, [](auto& g) { g.SetPoint1YPercent(-5); }},
      {"Point2XPercent", [](auto& g) { g.SetPoint2XPercent(-0.0f); }, [](auto& g) { g.SetPoint2XPercent(100); }},
      {"Point2YPercent", [nan](auto& g) { g.SetPoint2YPercent(nan); }, [](auto& g) { g.SetPoint2YPercent(50); }},
      {"Sinus", [](auto& g) { g.SetSinus(false); }, [](auto& g) { g.SetSinus(true); }},
  };
  THeadlessSession s;
  for (const TSetterCase& c : cases) {
    // A new owner and gradient for each row start the counts at zero and the properties at their
    // defaults.
    TCountingControl owner(nullptr);
    TKestoGradient g(&owner);
    c.same(g);
    EXPECT_EQ(owner.Changes, 0) << c.name;
    EXPECT_EQ(owner.Invalidations, 0) << c.name;
    c.other(g);
    EXPECT_EQ(owner.Changes, 1) << c.name;
    EXPECT_EQ(owner.Invalidations, 1) << c.name;
    // The second call finds the value already stored, so the count has to stay at 1.
    c.other(g);
    EXPECT_EQ(owner.Changes, 1) << c.name << " set twice";
  }
}

TEST(KestoGradient, AssignCopiesEveryValueAndAlwaysNotifies) {
  THeadlessSession s;
  TCountingControl a(nullptr), b(nullptr);
  TKestoGradient src(&a), dst(&b);
  // These values differ from a new gradient's, so a property that Assign left out would show up
  // below.
  src.SetStartColor(clRed);
  src.SetStartColorOpacity(10);
  src.SetDrawMode(dmLinearBlend);
  src.SetEndColor(clLime);
  src.SetEndColorOpacity(20);
  src.SetColorCorrection(false);
  src.SetGradientType(gtDiamond);
  src.SetPoint1XPercent(1);
  src.SetPoint1YPercent(2);
  src.SetPoint2XPercent(3);
  src.SetPoint2YPercent(4);
  src.SetSinus(true);
  // Twelve properties change here, yet one message is expected, not one for each property.
  dst.Assign(src);
  // The owner is not part of the copied state: dst still reports to b.
  EXPECT_EQ(dst.Control(), &b);
  EXPECT_EQ(dst.StartColor(), clRed);
  EXPECT_EQ(dst.StartColorOpacity(), 10);
  EXPECT_EQ(dst.DrawMode(), dmLinearBlend);
  EXPECT_EQ(dst.EndColor(), clLime);
  EXPECT_EQ(dst.EndColorOpacity(), 20);
  EXPECT_FALSE(dst.ColorCorrection());
  EXPECT_EQ(dst.GradientType(), gtDiamond);
  EXPECT_EQ(dst.Point1XPercent(), 1);
  EXPECT_EQ(dst.Point1YPercent(), 2);
  EXPECT_EQ(dst.Point2XPercent(), 3);
  EXPECT_EQ(dst.Point2YPercent(), 4);
  EXPECT_TRUE(dst.Sinus());
  EXPECT_EQ(b.Changes, 1);
  // Equal values and the gradient itself still notify.
  dst.Assign(src);
  dst.Assign(dst);
  // One from the first Assign plus two from the calls that changed nothing; the setters, by
  // contrast, stay silent on equal values.
  EXPECT_EQ(b.Changes, 3);
  EXPECT_EQ(b.Invalidations, 3);
}

TEST(KestoGradient, AssignFromAnotherClassFails) {
  TKestoGradient g(nullptr);
  TFont font;
  try {
    g.Assign(font);
    // Reached only if Assign returns normally, so a missing exception fails the test instead of
    // passing unnoticed.
    FAIL() << "no error";
  } catch (const EKestoError& e) { EXPECT_STREQ(e.what(), "Cannot assign a TFont to a TKestoGradient."); }
}

} // namespace
