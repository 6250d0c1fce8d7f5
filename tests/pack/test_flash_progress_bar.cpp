#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pack/KestoFlashProgressBar.h"
#include "platform/core/random.h"
#include "tests/pack/surface_fixture.h"

namespace kesto {
namespace {

constexpr TKestoPixel kTroughEdge = KestoRGBA(29, 29, 29, 255);
constexpr TKestoPixel kFaint = KestoRGBA(255, 255, 255, 6);

// The bar sits on the content rows 2..H-3; a trough pixel is grey (r == g == b).
bool IsGrey(TKestoPixel p) { return p.red == p.green && p.green == p.blue; }

// The first content column, from the left, that is grey trough again (the bar's right end).
int BarEnd(const TKestoBitmap& b) {
  const int y = b.Height() / 2;
  for (int x = 2; x < b.Width() - 2; ++x)
    if (IsGrey(b.GetPixel(x, y))) return x;
  return b.Width() - 2;
}

std::unique_ptr<TKestoFlashProgressBar> Bar(int w, int h) {
  auto bar = std::make_unique<TKestoFlashProgressBar>(nullptr);
  bar->SetBounds(0, 0, w, h);
  return bar;
}

TEST(FlashProgressBar, NewBarShowsThirtyPercentInItsColourAndPrefers379x33) {
  auto bar = Bar(104, 33);
  EXPECT_EQ(bar->Width(), 104);
  EXPECT_EQ(bar->Color(), TColor(0x00E2A366));
  int w = 0, h = 0;
  bar->GetPreferredSize(w, h);
  EXPECT_EQ(w, 379);
  EXPECT_EQ(h, 33);
  bar->RenderFace();
  // Content is 100 wide from x = 2: 30 % ends at x = 32, where the dark leading edge is.
  EXPECT_EQ(BarEnd(bar->Bitmap()), 32);
  EXPECT_EQ(bar->Bitmap().GetPixel(32, 2), KestoRGBA(62, 62, 62, 255));
  EXPECT_EQ(bar->Bitmap().GetPixel(32, 3), KestoRGBA(40, 40, 40, 255));
  // The bar is blue-ish like its colour.
  const TKestoPixel mid = bar->Bitmap().GetPixel(15, 16);
  EXPECT_GT(mid.blue, mid.red);
  EXPECT_EQ(bar->Bitmap().GetPixel(0, 0), kFaint);
  EXPECT_EQ(bar->Bitmap().GetPixel(1, 1), kTroughEdge);
}

TEST(FlashProgressBar, SettersKeepTheRangeOrdered) {
  auto bar = Bar(100, 33);
  bar->SetValue(250);
  EXPECT_EQ(bar->Value(), 100);
  bar->SetValue(-5);
  EXPECT_EQ(bar->Value(), 0);
  bar->SetValue(40);
  bar->SetMinValue(150); // above the maximum: lifts the maximum and the value
  EXPECT_EQ(bar->MaxValue(), 150);
  EXPECT_EQ(bar->Value(), 150);
  bar->SetMaxValue(-10); // below the minimum: lowers the minimum and the value
  EXPECT_EQ(bar->MinValue(), -10);
  EXPECT_EQ(bar->Value(), -10);
}

TEST(FlashProgressBar, BoundsDrawNoLeadingEdge) {
  auto bar = Bar(60, 20);
  bar->SetValue(0);
  bar->RenderFace();
  EXPECT_EQ(BarEnd(bar->Bitmap()), 2) << "value at the minimum draws no bar";
  EXPECT_EQ(bar->Bitmap().GetPixel(2, 2), KestoRGBA(33, 33, 33, 255));
  bar->SetValue(100);
  bar->RenderFace();
  EXPECT_EQ(BarEnd(bar->Bitmap()), 58) << "value at the maximum fills the content";
  for (int y = 2; y < 18; ++y) EXPECT_FALSE(IsGrey(bar->Bitmap().GetPixel(57, y))) << y;
  bar->SetMaxValue(0); // equal bounds: trough only
  bar->RenderFace();
  EXPECT_EQ(BarEnd(bar->Bitmap()), 2);
}

TEST(FlashProgressBar, TinySizesDrawOnlyTheOutlines) {
  struct Case {
    int w, h;
    bool troughEdge, content, darkEnd;
  };
  const Case cases[] = {{2, 33, false, false, false}, {40, 2, false, false, false}, {40, 4, true, false, false},
                        {3, 33, true, false, false},  {5, 33, true, true, false},   {6, 33, true, true, true}};
  for (const Case& c : cases) {
    auto bar = Bar(c.w, c.h);
    bar->SetValue(0);
    bar->RenderFace();
    const TKestoBitmap& b = bar->Bitmap();
    ASSERT_EQ(b.Width(), c.w);
    EXPECT_EQ(b.GetPixel(0, 0), kFaint) << c.w << "x" << c.h;
    EXPECT_EQ(b.GetPixel(1, 1) == kTroughEdge, c.troughEdge) << c.w << "x" << c.h;
    EXPECT_EQ(b.GetPixel(2, 2) == KestoRGBA(33, 33, 33, 255), c.content) << c.w << "x" << c.h;
    if (c.content) {
      // The dark line blends onto the right content column only from width 6.
      const TKestoPixel right = b.GetPixel(c.w - 3, 10);
      EXPECT_EQ(right.red < 47, c.darkEnd) << c.w << "x" << c.h;
    }
  }
}

TEST(FlashProgressBar, RepaintGivesIdenticalNoise) {
  auto bar = Bar(120, 33);
  bar->RenderFace();
  const TKestoBitmap first = bar->Bitmap();
  SetRandSeed(12345); // others using the shared generator don't change the bar
  bar->RenderFace();
  ASSERT_EQ(first.PixelCount(), bar->Bitmap().PixelCount());
  EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.PixelCount(), bar->Bitmap().Data()));
  // Rows past the second carry noise in 47..50.
  for (int y = 4; y < 31; ++y) {
    const int g = first.GetPixel(100, y).red;
    EXPECT_GE(g, 47);
    EXPECT_LE(g, 50);
  }
}

TEST(FlashProgressBar, PaintingLeavesTheSharedGeneratorAlone) {
  // A game drawing from the shared generator must not see its sequence restart at every bar paint.
  SetRandSeed(777);
  const int expected[3] = {Random(1000), Random(1000), Random(1000)};
  SetRandSeed(777);
  auto bar = Bar(120, 33);
  int got[3];
  for (int& g : got) {
    bar->RenderFace();
    g = Random(1000);
  }
  EXPECT_TRUE(std::equal(got, got + 3, expected));
}

TEST(FlashProgressBar, RangesWiderThanAnIntFillInProportion) {
  struct Case {
    int min, max, value;
    double fraction;
  };
  const Case cases[] = {
      {INT32_MIN, INT32_MAX, 0, 0.5},
      {INT32_MIN, INT32_MAX, INT32_MAX, 1.0},
      {-2000000000, 2000000000, -1000000000, 0.25},
  };
  for (const Case& c : cases) {
    auto bar = Bar(104, 33);
    bar->SetMaxValue(c.max);
    bar->SetMinValue(c.min);
    bar->SetValue(c.value);
    bar->RenderFace();
    // The content runs over x = 2 .. 101; the leading edge sits at 2 + fraction * 100.
    const int edge = 2 + int(std::nearbyint(c.fraction * 100));
    const TKestoPixel inside = bar->Bitmap().GetPixel(edge - 1, 16);
    EXPECT_FALSE(IsGrey(inside)) << c.min << ".." << c.max << " at " << c.value;
    if (edge + 1 < 102) { EXPECT_TRUE(IsGrey(bar->Bitmap().GetPixel(edge + 1, 16))) << c.value; }
  }
}

TEST(FlashProgressBar, NarrowBarShowsOnlyItsRim) {
  auto bar = Bar(104, 33);
  bar->SetValue(2); // two pixels: the shrunk rectangle is empty
  bar->RenderFace();
  const TKestoPixel a = bar->Bitmap().GetPixel(2, 16), b = bar->Bitmap().GetPixel(3, 16);
  EXPECT_FALSE(IsGrey(a));
  EXPECT_EQ(a, b) << "both columns come from the outer gradient";
}

using FlashProgressBarOnForm = surfacetest::SurfaceFixture;

TEST_F(FlashProgressBarOnForm, BlendsOverItsParent) {
  form->SetColor(TColor(0x00203040));
  auto* bar = new TKestoFlashProgressBar(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 300, 33);
  bar->SetValue(64);
  const TKestoBitmap& shot = Paint();
  // The faint outer edge lets the form colour through almost unchanged.
  EXPECT_EQ(shot.GetPixel(10, 20), surfacetest::Over(KestoRGBA(0x40, 0x30, 0x20, 255), kFaint));
  EXPECT_EQ(shot.GetPixel(11, 20), kTroughEdge);
  shot.SaveToFile(Out("flash_progress_bar.png"));
}

} // namespace
} // namespace kesto
