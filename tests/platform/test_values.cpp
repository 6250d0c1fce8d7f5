// Value classes the controls lean on: the random generator, TFont, TBitmap, colours, the timer defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/paint/color.h"
#include "platform/paint/font.h"
#include "platform/paint/picture.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"

using namespace kesto;

namespace {

// Reseeds the shared generator before drawing, so the result does not depend on earlier draws;
// later calls to Random() go on from where this one stopped.
std::vector<int> Draw(uint32_t seed, int n, int range) {
  SetRandSeed(seed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(Random(range));
  return out;
}

TEST(RandomGenerator, ASeedReplaysItsSequenceAndValuesStayInRange) {
  const auto first = Draw(12345, 200, 7);
  EXPECT_EQ(Draw(12345, 200, 7), first);
  // A seed that differs by one has to give another sequence.
  EXPECT_NE(Draw(12346, 200, 7), first);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  // Seed 0 must not stick at one value.
  const auto zero = Draw(0, 50, 1000);
  // A stuck generator would repeat the first value in all 50 draws.
  EXPECT_NE(std::count(zero.begin(), zero.end(), zero[0]), 50);
  // A range of zero or less has no valid value, so the answer is 0.
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  for (int i = 0; i < 200; ++i) {
    const double f = RandomFloat();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
  }
}

TEST(FontValue, NotifiesOncePerEffectiveChangeAndFoldsABatch) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  EXPECT_TRUE(font.IsDefault());
  // Both setters repeat the default values, which is no change and must not notify.
  font.SetColor(clDefault);
  font.SetHeight(0);
  EXPECT_EQ(changes, 0);
  font.SetStyle(TFontStyles(fsBold));
  font.SetStyle(TFontStyles(fsBold));
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(font.IsDefault());
  // Three setters inside the batch are reported as one change by EndUpdate(), which takes the
  // count from 1 to 2.
  font.BeginUpdate();
  font.SetName("Sans");
  font.SetColor(clRed);
  font.SetQuality(fqAntialiased);
  EXPECT_EQ(changes, 1);
  font.EndUpdate();
  EXPECT_EQ(changes, 2);
  font.BeginUpdate();
  font.EndUpdate(); // nothing changed inside
  EXPECT_EQ(changes, 2);

  TFont copy;
  copy.Assign(font);
  EXPECT_EQ(copy.Name(), "Sans");
  EXPECT_EQ(copy.Color(), clRed);
  EXPECT_EQ(copy.Quality(), fqAntialiased);
  TFont plain;
  // Assigning an untouched font brings every setting back, so the copy counts as default again.
  copy.Assign(plain);
  EXPECT_TRUE(copy.IsDefault());
}

TEST(FontValue, SizeAndHeightFollowTheResolution) {
  struct TCase {
    // The height is minus size * ppi / 72: 9 points at 120 ppi give -(9 * 120 / 72) = -15. The
    // negative sign marks an em height.
    int ppi, size, height;
  } cases[] = {{96, 9, -12}, {96, 12, -16}, {120, 9, -15}, {144, 10, -20}};
  for (const auto& c : cases) {
    TFont font;
    // Set before the size, because the conversion from points to pixels uses the resolution.
    font.SetPixelsPerInch(c.ppi);
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.ppi << " dpi, " << c.size << " pt";
    EXPECT_EQ(font.Size(), c.size);
  }
  TFont font;
  EXPECT_EQ(font.Size(), 0);
  font.SetSize(11);
  // Size 0 goes back to the default font instead of keeping the 11 points.
  font.SetSize(0);
  EXPECT_EQ(font.Height(), 0);
  EXPECT_TRUE(font.IsDefault());
}

TEST(FontValue, TheDefaultFontIsNinePointsAtTheFontsResolution) {
  struct TCase {
    // The em is 9 * ppi / 72, so 96 ppi gives 12; line is the full line height at that em, here
    // 14.
    int ppi, em, line;
  } cases[] = {{96, 12, 14}, {120, 15, 17}, {144, 18, 21}, {192, 24, 28}, {72, 9, 10}};
  for (const auto& c : cases) {
    TFont font;
    font.SetPixelsPerInch(c.ppi);
    EXPECT_EQ(font.PixelHeight(), c.line) << c.ppi << " dpi";
    EXPECT_EQ(font.ToKestoFontSettings().Height, c.line) << c.ppi << " dpi";
    // Setting the same em explicitly has to give the same line height as the untouched font did.
    font.SetHeight(-c.em);
    EXPECT_EQ(font.PixelHeight(), c.line) << c.ppi << " dpi, as an explicit em";
    EXPECT_EQ(font.Size(), 9) << c.ppi << " dpi";
  }
}

TEST(FontValue, NewFontsTakeTheScreensResolution) {
  EXPECT_EQ(TFont().PixelsPerInch(), 96) << "no screen yet";
  int screen = 144;
  // The source is asked again for each new font, so changing screen below takes effect without
  // registering anew. It refers to a local variable and therefore has to be removed before the
  // test ends.
  SetFontResolutionSource([&] { return screen; });
  EXPECT_EQ(TFont().PixelsPerInch(), 144);
  EXPECT_EQ(TFont().PixelHeight(), 21);
  screen = 0; // a screen that cannot say
  EXPECT_EQ(TFont().PixelsPerInch(), 96);
  SetFontResolutionSource({});
  // Assign copies the look, not the resolution: a copy keeps the size its own screen gives it.
  TFont at96, at192;
  at192.SetPixelsPerInch(192);
  at192.Assign(at96);
  // 28 is the default line height at 192 ppi; had Assign() copied the resolution of 96, it would
  // be 14.
  EXPECT_EQ(at192.PixelHeight(), 28);
}

TEST(BitmapValue, ChangesNotifyAndAssignCopiesThePixels) {
  TBitmap source(3, 2);
  int changes = 0;
  source.OnChange = [&](TObject*) { ++changes; };
  source.SetSize(4, 2);
  EXPECT_EQ(changes, 1);
  source.AsKestoBitmap().SetPixel(1, 1, TKestoPixel{10, 20, 30, 128});
  // The pixel write and this call together make one notification, taking the count from 1 to 2.
  source.Changed();
  EXPECT_EQ(changes, 2);

  TBitmap target;
  int targetChanges = 0;
  target.OnChange = [&](TObject*) { ++targetChanges; };
  target.Assign(source);
  // Assign() may notify more than once, so only a minimum is required.
  EXPECT_GE(targetChanges, 1);
  ASSERT_EQ(target.Width(), 4);
  ASSERT_EQ(target.Height(), 2);
  EXPECT_EQ(target.AsKestoBitmap().GetPixel(1, 1), (TKestoPixel{10, 20, 30, 128}));
  EXPECT_EQ(target.AsKestoBitmap().GetPixel(0, 0).alpha, 0); // new pixels are transparent

  TFont font;
  // A font cannot become a bitmap; the refused Assign() must leave the old picture in place, hence
  // the width of 4 below.
  EXPECT_THROW(target.Assign(font), EConvertError);
  EXPECT_EQ(target.Width(), 4);
}

TEST(ColourValue, SystemColoursResolveThroughTheThemeAndNamesRoundTrip) {
  struct TCase {
    TColor c;
    const char* text;
  } cases[] = {
      {clBtnFace, "clBtnFace"}, {clWindowText, "clWindowText"}, {clRed, "clRed"},
      {clNone, "clNone"},       {clDefault, "clDefault"},       {0x00123456, "$00123456"},
  };
  for (const auto& c : cases) {
    // Named colours give their name, others "$" and eight hex digits, and each text has to read
    // back as the same colour.
    EXPECT_EQ(ColorToString(c.c), c.text);
    EXPECT_EQ(StringToColor(c.text), c.c) << c.text;
  }
  // 15 is the system colour index of the button face.
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(15));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(0x00123456), 0x00123456);
  EXPECT_FALSE(IsSystemColor(ColorToRGB(clHighlight)));
  // Names are matched without regard to case.
  EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);
  // Plain decimal text works too: 255 is 0x000000FF, and red sits in the lowest byte.
  EXPECT_EQ(StringToColor("255"), clRed);
  // clDefault is replaced by the given fallback, which is then itself resolved to a plain RGB
  // value.
  EXPECT_EQ(ResolveDefaultColor(clDefault, clBtnText), ColorToRGB(clBtnText));
  EXPECT_EQ(ColorToKestoPixel(clNone).alpha, 0);
  // In turn: no text, an unknown name, a "$" without hex digits, and a number followed by letters.
  for (const char* bad : {"", "clNoSuchColour", "$xyz", "12abc"})
    EXPECT_THROW(StringToColor(bad), EConvertError) << bad;
}

TEST(TimerValue, NewTimerIsEnabledWithASecondInterval) {
  TTimer timer(nullptr);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
}

} // namespace
