// The compositing fast paths against a per-pixel reference written from the rules alone; tolerance 0.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kestobitmap/composite.h"

using namespace kesto;

namespace {

// The divisor is odd, so a whole x never falls on an exact half and the rounding has no ties: 200
// * 128 / 255 is 100.39 and gives 100.
uint8_t Nearest255(uint32_t x) { return uint8_t(std::lround(x / 255.0)); }

// The rules, pixel by pixel, in the plainest form.
void Reference(TKestoPixel& d, TKestoPixel s, uint8_t c, TDrawMode mode) {
  // Without coverage the destination stays as it is in every mode, even dmSet with a clear source.
  if (c == 0) return;
  switch (mode) {
    case dmDrawWithTransparency:
      s.alpha = Nearest255(uint32_t(s.alpha) * c);
      BlendPixel(d, s);
      return;
    case dmLinearBlend: LinearBlendPixel(d, WithCoverage(s, c)); return;
    case dmXor:
      // Inverting bits cannot be done by halves, so coverage acts as a switch at 128.
      if (c >= 128) CombinePixel(d, s, dmXor);
      return;
    case dmSetExceptTransparent:
      if (s.alpha == 0) return;
      // Once clear sources are out, the rule is the same as for dmSet.
      [[fallthrough]];
    case dmSet: {
      if (c == 255) {
        d = s;
        return;
      }
      // Partial coverage mixes source and destination, each colour weighted by its alpha times its
      // share. An opaque source at coverage 128 over a clear pixel gives sw = 32640 and dw = 0:
      // the source colour unchanged, with alpha 128.
      const double sw = double(s.alpha) * c, dw = double(d.alpha) * (255 - c), aw = sw + dw;
      if (aw == 0) {
        d = KestoTransparent;
        return;
      }
      auto mix = [&](uint8_t sv, uint8_t dv) { return uint8_t(std::floor((sv * sw + dv * dw) / aw + 0.5)); };
      d = {mix(s.blue, d.blue), mix(s.green, d.green), mix(s.red, d.red), Nearest255(uint32_t(aw))};
      // A small total can round to alpha 0, for example aw = 100; the leftover colour must then go
      // as well, or the exact comparison would fail.
      if (d.alpha == 0) d = KestoTransparent;
      return;
    }
  }
}

// Gives each position a pixel that depends only on x, y and the seed. The reference can therefore
// ask At for single pixels and get what ScanLine delivered in runs, wherever a clipped run starts.
class TTableScanner : public TKestoCustomScanner {
public:
  explicit TTableScanner(int seed) : m_seed(seed) {}
  void ScanLine(int x, int y, int count, TKestoPixel* out) override {
    for (int i = 0; i < count; ++i) out[i] = At(x + i, y);
  }
  TKestoPixel At(int x, int y) const {
    // Unsigned arithmetic makes negative coordinates and overflowing products wrap in a defined
    // way.
    const uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(m_seed) * 83492791u;
    // Clear and opaque are listed beside a free value, so the special alphas come up often instead
    // of about once in 256.
    const uint8_t alphas[] = {0, 255, uint8_t(h >> 24)};
    return {uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), alphas[(h >> 5) % 3]};
  }

private:
  int m_seed;
};

// Coverage rows mixing long full and empty runs (the fast paths) with anti-aliased values.
std::vector<uint8_t> RandomMask(std::mt19937& rng, int n) {
  std::vector<uint8_t> m(static_cast<size_t>(n));
  int i = 0;
  while (i < n) {
    // Runs are 1 to 20 long and of three kinds: empty, full or a fresh value per pixel. The last
    // one is cut at n.
    const int kind = int(rng() % 3), len = 1 + int(rng() % 20);
    for (int k = 0; k < len && i < n; ++k, ++i) m[size_t(i)] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(rng());
  }
  return m;
}

TKestoPixel RandomPixel(std::mt19937& rng) {
  const uint8_t alphas[] = {0, 255, uint8_t(rng())};
  // Braces evaluate their parts from left to right, so the fixed seed gives the same picture on
  // every run.
  return {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), alphas[rng() % 3]};
}

} // namespace

TEST(Composite, SpansMatchThePlainRuleForEveryModeAndPaint) {
  std::mt19937 rng(7);
  const TDrawMode modes[] = {dmSet, dmSetExceptTransparent, dmLinearBlend, dmDrawWithTransparency, dmXor};
  const int W = 70, H = 6;
  for (int round = 0; round < 60; ++round) {
    TKestoBitmap dst(W, H);
    for (int i = 0; i < dst.PixelCount(); ++i) dst.Data()[i] = RandomPixel(rng);
    TTableScanner scanner(round);
    const bool scanned = round % 2 == 1;
    const TKestoPixel solid = RandomPixel(rng);
    const TKestoPaint paint = scanned ? TKestoPaint::Of(scanner) : TKestoPaint::Solid(solid);
    for (TDrawMode mode : modes) {
      // Both copies start from the same picture for each mode, so a difference in one mode cannot
      // carry over into the next.
      TKestoBitmap got = dst, want = dst;
      // The span is as wide as the bitmap, so any offset but 0 hangs over one side: -10 covers -10
      // to 59, and 9 covers 9 to 78.
      const int x0 = int(rng() % 20) - 10; // also starts left of the bitmap and runs past its right edge
      for (int y = 0; y < H; ++y) {
        const bool full = rng() % 5 == 0;
        const std::vector<uint8_t> cov = RandomMask(rng, W);
        // A null mask stands for full coverage along the whole span, which the reference below
        // gets as 255.
        CompositeSpan(got, x0, y, W, full ? nullptr : cov.data(), paint, mode);
        for (int i = 0; i < W; ++i) {
          const int x = x0 + i;
          // Skipped pixels still advance i, because coverage is indexed from the start of the span
          // and not from the bitmap's edge.
          if (!want.InBounds(x, y)) continue;
          const TKestoPixel s = scanned ? scanner.At(x, y) : solid;
          Reference(want.ScanLine(y)[x], s, full ? 255 : cov[size_t(i)], mode);
        }
      }
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          ASSERT_EQ(got.GetPixel(x, y), want.GetPixel(x, y))
              << "mode " << int(mode) << " round " << round << " at " << x << "," << y;
    }
  }
}

TEST(Composite, EveryAlphaAndCoverageOverTypicalDestinations) {
  const TKestoPixel dsts[] = {KestoTransparent, KestoRGBA(10, 200, 90, 255), KestoRGBA(250, 3, 128, 77)};
  std::vector<uint8_t> cov(256);
  for (int c = 0; c < 256; ++c) cov[size_t(c)] = uint8_t(c);
  for (TKestoPixel d0 : dsts)
    for (int a = 0; a < 256; ++a) {
      const TKestoPixel s = KestoRGBA(200, 17, 99, uint8_t(a));
      TKestoBitmap got(256, 1, d0);
      // Column c has coverage c, so one call tests all 256 values. The mode is left out, which
      // also pins dmDrawWithTransparency as the default.
      CompositeSpan(got, 0, 0, 256, cov.data(), TKestoPaint::Solid(s));
      for (int c = 0; c < 256; ++c) {
        TKestoPixel want = d0;
        Reference(want, s, uint8_t(c), dmDrawWithTransparency);
        ASSERT_EQ(got.GetPixel(c, 0), want) << "alpha " << a << " coverage " << c;
      }
    }
}

TEST(Composite, MaskLandsAtItsOffsetAndClips) {
  TKestoBitmap bmp(4, 4);
  const uint8_t mask[] = {255, 128, 0, 255, 255, 255};
  // A mask of 3 by 2 placed at (2, 3) in a 4 by 4 bitmap: just the first two values of its top
  // row, 255 and 128, fall inside.
  CompositeMask(bmp, 2, 3, mask, 3, 2, 3, TKestoPaint::Solid(KestoWhite));
  EXPECT_EQ(bmp.GetPixel(2, 3), KestoWhite);
  EXPECT_EQ(bmp.GetPixel(3, 3).alpha, 128);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bmp.GetPixel(x, y), KestoTransparent);
}

TEST(Composite, XorTwiceRestores) {
  TKestoBitmap bmp(8, 1, KestoRGBA(1, 2, 3, 200));
  const TKestoBitmap before = bmp;
  const uint8_t cov[] = {0, 10, 127, 128, 200, 255, 255, 90};
  // Coverage up to 127 leaves a pixel alone and from 128 inverts it fully, so the second call
  // undoes the first on both sides of the threshold.
  for (int k = 0; k < 2; ++k) CompositeSpan(bmp, 0, 0, 8, cov, TKestoPaint::Solid(KestoRGBA(255, 0, 255, 255)), dmXor);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(bmp.GetPixel(x, 0), before.GetPixel(x, 0));
}

// Translucent over translucent takes the one-division path: every pair of alphas against BlendPixel.
TEST(Composite, TranslucentOverTranslucentForEveryAlphaPair) {
  const std::pair<uint8_t, uint8_t> channels[] = {{0, 255}, {255, 0}, {17, 200}, {255, 255}, {128, 127}};
  for (auto [sc, dc] : channels)
    for (int sa = 1; sa < 255; ++sa) {
      TKestoBitmap got(256, 1);
      // The column number is the destination alpha. Source and destination hold sc and dc in
      // opposite order, so each pair is blended both ways round in one pixel.
      for (int da = 0; da < 256; ++da) got.SetPixel(da, 0, KestoRGBA(dc, sc, dc, uint8_t(da)));
      TKestoBitmap want = got;
      const TKestoPixel s = KestoRGBA(sc, dc, sc, uint8_t(sa));
      CompositeSpan(got, 0, 0, 256, nullptr, TKestoPaint::Solid(s));
      for (int da = 0; da < 256; ++da) {
        TKestoPixel w = want.GetPixel(da, 0);
        BlendPixel(w, s);
        ASSERT_EQ(got.GetPixel(da, 0), w) << "source alpha " << sa << " destination alpha " << da;
      }
    }
}
