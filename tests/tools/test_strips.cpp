#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "designdata_fixture.h"
#include "tools/designdata/nine_slice.h"
#include "tools/designdata/strips.h"

namespace kesto::designdata {
namespace {

double Luma(TKestoPixel p) { return 0.299 * p.red + 0.587 * p.green + 0.114 * p.blue; }
int Chroma(TKestoPixel p) { return std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue}); }

// The face pixels of a frame's middle column (at least half opaque): the face top to bottom.
struct TColumn {
  double MeanLuma{0}, MinLuma{255}, MaxLuma{0};
  int MaxChroma{0};
};
TColumn MiddleColumn(const TKestoBitmap& frame) {
  TColumn c;
  int n = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    const TKestoPixel p = frame.GetPixel(frame.Width() / 2, y);
    if (p.alpha < 128) continue;
    c.MeanLuma += Luma(p);
    c.MinLuma = std::min(c.MinLuma, Luma(p));
    c.MaxLuma = std::max(c.MaxLuma, Luma(p));
    c.MaxChroma = std::max(c.MaxChroma, Chroma(p));
    ++n;
  }
  c.MeanLuma /= std::max(n, 1);
  return c;
}

TEST(DesignStrips, CommittedStripsHoldFourFramesWhoseCornersFitTheBorder) {
  for (const TStripDesign& s : StripDesigns()) {
    SCOPED_TRACE(s.Name);
    const TKestoBitmap strip = LoadData(std::string(s.Name) + ".png");
    EXPECT_EQ(strip.Width(), s.FrameWidth);
    EXPECT_EQ(strip.Height(), s.FrameHeight * kStateCount);
    // A centre piece is left between the borders, and a rounded corner never reaches into it.
    EXPECT_LT(2 * s.BorderWidth, s.FrameWidth);
    EXPECT_LT(2 * s.BorderHeight, s.FrameHeight);
    if (s.Kind == fkRounded) { EXPECT_LE(s.Margin + s.Radius, float(std::min(s.BorderWidth, s.BorderHeight))); }
  }
}

// Hover lighter, pressed darker (or the accent colour), disabled grey and flat; edges anti-aliased.
TEST(DesignStrips, StatesLookAsAUserExpects) {
  for (const TStripDesign& s : StripDesigns()) {
    SCOPED_TRACE(s.Name);
    const TKestoBitmap strip = PaintStrip(s);
    TColumn col[kStateCount];
    for (int k = 0; k < kStateCount; ++k) col[k] = MiddleColumn(StripFrame(strip, kStateCount, k));
    EXPECT_GT(col[fsHover].MeanLuma, col[fsNormal].MeanLuma);
    const bool accent = col[fsPressed].MaxChroma > col[fsNormal].MaxChroma + 60;
    EXPECT_TRUE(accent || col[fsPressed].MeanLuma < col[fsNormal].MeanLuma - 8);
    EXPECT_LE(col[fsDisabled].MaxChroma, 16);
    EXPECT_LT(col[fsDisabled].MaxLuma - col[fsDisabled].MinLuma, col[fsNormal].MaxLuma - col[fsNormal].MinLuma);
    if (s.Kind == fkPattern) continue;
    int soft = 0;
    const TKestoBitmap normal = StripFrame(strip, kStateCount, fsNormal);
    for (int y = 0; y < s.BorderHeight; ++y)
      for (int x = 0; x < s.BorderWidth; ++x) soft += normal.GetPixel(x, y).alpha % 255 != 0;
    EXPECT_GT(soft, 2) << "the corner has no anti-aliased edge";
  }
}

// Stretching repeats a row of the centre sideways, so every row there must be of one colour, or the
// face would smear when a window widens it.
TEST(DesignStrips, RoundedCentresAreUniformAcross) {
  for (const TStripDesign& s : StripDesigns()) {
    if (s.Kind != fkRounded) continue;
    SCOPED_TRACE(s.Name);
    const TKestoBitmap strip = PaintStrip(s);
    for (int k = 0; k < kStateCount; ++k) {
      const TKestoBitmap f = StripFrame(strip, kStateCount, k);
      int uneven = 0, firstX = 0, firstY = 0;
      for (int y = 0; y < f.Height(); ++y)
        for (int x = s.BorderWidth; x < f.Width() - s.BorderWidth; ++x)
          if (f.GetPixel(x, y) != f.GetPixel(f.Width() / 2, y) && !uneven++) firstX = x, firstY = y;
      EXPECT_EQ(uneven, 0) << "state " << k << ", first at " << firstX << ", " << firstY;
    }
  }
}

// A tiled centre shows no seam: neighbours across the tile edge differ no more than inside the tile.
TEST(DesignStrips, TiledCentreRepeatsWithoutASeam) {
  const TStripDesign& s = *FindStrip("sample_3");
  const TKestoBitmap strip = PaintStrip(s);
  for (int k = 0; k < kStateCount; ++k) {
    const TKestoBitmap f = StripFrame(strip, kStateCount, k);
    const TKestoBitmap c =
        f.GetPart({s.BorderWidth, s.BorderHeight, f.Width() - s.BorderWidth, f.Height() - s.BorderHeight}, false);
    auto step = [&c](int x1, int y1, int x2, int y2) {
      return std::abs(Luma(c.GetPixel(x1, y1)) - Luma(c.GetPixel(x2, y2)));
    };
    double inside = 0, seam = 0;
    for (int i = 0; i < c.Height(); ++i) {
      for (int x = 0; x + 1 < c.Width(); ++x) inside = std::max(inside, step(x, i, x + 1, i));
      seam = std::max({seam, step(c.Width() - 1, i, 0, i), step(i, c.Height() - 1, i, 0)});
    }
    EXPECT_LE(seam, inside + 0.5) << "state " << k;
  }
}

TEST(DesignStrips, NineSliceKeepsCornersAndTilesTheCentre) {
  const TKestoBitmap frame = StripFrame(LoadData("android_normal.png"), kStateCount, fsNormal);
  const TKestoBitmap big = NineSlice(frame, 412, 89, {20, 20, false, rmFineResample});
  ASSERT_EQ(big.Width(), 412);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      EXPECT_EQ(big.GetPixel(x, y), frame.GetPixel(x, y));
      EXPECT_EQ(big.GetPixel(411 - x, 88 - y), frame.GetPixel(63 - x, 63 - y));
    }
  // A 3 × 3 centre tiled over 10 × 10 starts again at every third pixel.
  TKestoBitmap small(5, 5);
  for (int i = 0; i < 9; ++i) small.SetPixel(1 + i % 3, 1 + i / 3, KestoRGBA(uint8_t(20 * i), 0, 0));
  const TKestoBitmap tiled = NineSlice(small, 12, 12, {1, 1, true, rmSimpleStretch});
  for (int y = 1; y < 11; ++y)
    for (int x = 1; x < 11; ++x) EXPECT_EQ(tiled.GetPixel(x, y), small.GetPixel(1 + (x - 1) % 3, 1 + (y - 1) % 3));
}

} // namespace
} // namespace kesto::designdata
