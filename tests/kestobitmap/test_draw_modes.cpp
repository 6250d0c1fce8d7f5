#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/pixel_span.h"
#include "pixel_test_util.h"

using namespace kesto;

namespace {

struct ModeCase {
  TDrawMode mode;
  TKestoPixel dst, src, expected;
};

// Worked by hand from the formulas of each mode.
const ModeCase kModeCases[] = {
    {dmSet, KestoRGBA(10, 20, 30, 40), KestoRGBA(200, 100, 50, 128), KestoRGBA(200, 100, 50, 128)},
    {dmSet, KestoRGBA(10, 20, 30, 40), KestoTransparent, KestoTransparent},
    {dmSetExceptTransparent, KestoRGBA(10, 20, 30, 40), KestoTransparent, KestoRGBA(10, 20, 30, 40)},
    {dmSetExceptTransparent, KestoRGBA(10, 20, 30, 40), KestoRGBA(1, 2, 3, 1), KestoRGBA(1, 2, 3, 1)},
    {dmLinearBlend, KestoRGBA(200, 100, 0, 0), KestoRGBA(0, 0, 255, 128), KestoRGBA(100, 50, 128, 128)},
    {dmLinearBlend, KestoRGBA(200, 100, 0, 77), KestoRGBA(9, 9, 9, 0), KestoRGBA(200, 100, 0, 77)},
    {dmDrawWithTransparency, KestoRGBA(0, 0, 255, 128), KestoRGBA(255, 0, 0, 128), KestoRGBA(170, 0, 85, 192)},
    {dmDrawWithTransparency, KestoBlack, KestoRGBA(255, 255, 255, 100), KestoRGBA(100, 100, 100, 255)},
    {dmDrawWithTransparency, KestoRGBA(1, 2, 3, 4), KestoRGBA(9, 9, 9, 0), KestoRGBA(1, 2, 3, 4)},
    {dmDrawWithTransparency, KestoRGBA(1, 2, 3, 4), KestoRGBA(9, 8, 7, 255), KestoRGBA(9, 8, 7, 255)},
    {dmDrawWithTransparency, KestoTransparent, KestoRGBA(9, 8, 7, 6), KestoRGBA(9, 8, 7, 6)},
    {dmXor, KestoRGBA(0x0F, 0xF0, 0xAA, 0x55), KestoRGBA(0xFF, 0xFF, 0x55, 0xFF), KestoRGBA(0xF0, 0x0F, 0xFF, 0xAA)},
};

} // namespace

TEST(DrawModes, EachModeCombinesAsItsFormulaSays) {
  for (const ModeCase& c : kModeCases) {
    TKestoBitmap b(1, 1, c.dst);
    b.DrawPixel(0, 0, c.src, c.mode);
    EXPECT_EQ(b.GetPixel(0, 0), c.expected) << "mode " << int(c.mode);
    // Rows of any length give the same bytes as single pixels.
    for (int n : {13, 150}) {
      std::vector<TKestoPixel> row(size_t(n), c.dst), src(size_t(n), c.src);
      CombineSpan(row.data(), src.data(), n, c.mode);
      for (const TKestoPixel& p : row) EXPECT_EQ(p, c.expected) << "span, mode " << int(c.mode);
      std::vector<TKestoPixel> solid(size_t(n), c.dst);
      CombineSpanSolid(solid.data(), n, c.src, c.mode);
      for (const TKestoPixel& p : solid) EXPECT_EQ(p, c.expected) << "solid, mode " << int(c.mode);
    }
  }
}

TEST(DrawModes, SetAndDrawPixelAreClipped) {
  TKestoBitmap b(2, 2);
  for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {-100000, 100000}}) {
    b.SetPixel(x, y, KestoWhite);
    b.DrawPixel(x, y, KestoWhite, dmXor);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.Data()[i], KestoTransparent);
  EXPECT_EQ(b.GetPixel(5, 5), KestoTransparent);
}

// The vector row blend must give exactly BlendPixel's bytes, whatever the mix of alphas in a group.
TEST(DrawModes, VectorBlendMatchesPixelBlendExactly) {
  std::mt19937 rng(1234);
  auto byte = [&] { return uint8_t(rng()); };
  // Alphas drawn from the values that select the shortcuts, plus arbitrary ones.
  const uint8_t special[] = {0, 255, 255, 0, 1, 254, 128};
  auto alpha = [&] { return rng() % 3 ? special[rng() % 7] : byte(); };
  const int n = 4099;
  for (int round = 0; round < 40; ++round) {
    std::vector<TKestoPixel> s(n), d(n);
    const int pattern = round % 4;       // whole runs of opaque / clear destinations, or mixed
    const bool sourceRuns = round >= 20; // long runs of one source alpha, as faces have
    int runLeft = 0;
    uint8_t runAlpha = 0;
    for (int i = 0; i < n; ++i) {
      if (sourceRuns && runLeft-- <= 0) {
        runLeft = int(rng() % 90);
        runAlpha = alpha();
      }
      s[size_t(i)] = {byte(), byte(), byte(), sourceRuns ? runAlpha : alpha()};
      const uint8_t da = pattern == 0 ? 255 : pattern == 1 ? 0 : alpha();
      d[size_t(i)] = {byte(), byte(), byte(), da};
    }
    for (uint8_t opacity : {uint8_t(255), uint8_t(254), uint8_t(128), uint8_t(1), uint8_t(0)}) {
      std::vector<TKestoPixel> fast = d, base = d, ref = d;
      BlendSpan(fast.data() + 1, s.data() + 3, n - 3, opacity);
      BlendSpanBaseline(base.data() + 1, s.data() + 3, n - 3, opacity);
      BlendSpanReference(ref.data() + 1, s.data() + 3, n - 3, opacity);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(fast[size_t(i)], ref[size_t(i)]) << "round " << round << " opacity " << int(opacity) << " at " << i;
        ASSERT_EQ(base[size_t(i)], ref[size_t(i)]) << "baseline, round " << round << " opacity " << int(opacity);
      }
    }
  }
}

TEST(DrawModes, VectorBlendIsExactOverAllAlphaPairs) {
  // Opaque destinations with every source alpha and many channel pairs, then every pair of source and
  // destination alpha under a few opacities.
  std::vector<TKestoPixel> s, d;
  for (int a = 0; a < 256; ++a)
    for (int sv = 0; sv < 256; sv += 5)
      for (int dv = 0; dv < 256; dv += 3) {
        s.push_back({uint8_t(sv), uint8_t(255 - sv), uint8_t(dv), uint8_t(a)});
        d.push_back({uint8_t(dv), uint8_t(sv), uint8_t(255 - dv), 255});
      }
  for (int sa = 0; sa < 256; ++sa)
    for (int da = 0; da < 256; ++da)
      for (int c : {0, 1, 127, 254, 255}) {
        s.push_back({uint8_t(c), uint8_t(255 - c), uint8_t(sa), uint8_t(sa)});
        d.push_back({uint8_t(255 - c), uint8_t(da), uint8_t(c), uint8_t(da)});
      }
  for (uint8_t opacity : {uint8_t(255), uint8_t(200), uint8_t(3)}) {
    std::vector<TKestoPixel> fast = d, base = d, ref = d;
    BlendSpan(fast.data(), s.data(), int(s.size()), opacity);
    BlendSpanBaseline(base.data(), s.data(), int(s.size()), opacity);
    BlendSpanReference(ref.data(), s.data(), int(s.size()), opacity);
    for (size_t i = 0; i < s.size(); ++i) {
      ASSERT_EQ(fast[i], ref[i]) << "opacity " << int(opacity) << " source " << testing::PrintToString(s[i]) << " over "
                                 << testing::PrintToString(d[i]);
      ASSERT_EQ(base[i], ref[i]) << "baseline, opacity " << int(opacity) << " at " << i;
    }
  }
}

// Every pair of source and destination alpha with every source channel value against a spread of
// destination values (each channel in its own order, so all three see every source value), whole and
// under opacities, for the rows' kernels against the pixel blend. Neighbouring pixels differ in both
// alphas, so clear and opaque ones share groups with translucent ones.
TEST(DrawModes, VectorBlendIsExactForEveryAlphaPairAndSourceValue) {
  std::vector<TKestoPixel> s(65536), d(65536);
  for (int shift = 0; shift < 256; ++shift) {
    for (int i = 0; i < 65536; ++i) {
      const uint8_t v = uint8_t(i >> 8), da = uint8_t(i), sa = uint8_t(da + shift);
      s[size_t(i)] = {v, uint8_t(255 - v), uint8_t(v * 37 + 11), sa};
      d[size_t(i)] = {uint8_t(v * 7 + da), uint8_t(da ^ v), uint8_t(255 - da - v), da};
    }
    for (uint8_t opacity : {uint8_t(255), uint8_t(254), uint8_t(77)}) {
      if (opacity != 255 && shift % 5 != 0) continue; // a spread of scaled alphas is enough there
      std::vector<TKestoPixel> fast = d, ref = d;
      BlendSpan(fast.data(), s.data(), 65536, opacity);
      BlendSpanReference(ref.data(), s.data(), 65536, opacity);
      ASSERT_EQ(fast, ref) << "alphas differing by " << shift << ", opacity " << int(opacity);
    }
  }
}

// Over an opaque destination every source alpha with every pair of channel values, each channel seeing
// all pairs in its own order, for the rows' vector kernels against the pixel blend.
TEST(DrawModes, VectorBlendOverOpaqueIsExactForEveryChannelPair) {
  std::vector<TKestoPixel> s(65536), d(65536);
  for (int a = 0; a < 256; ++a) {
    for (int i = 0; i < 65536; ++i) {
      const uint8_t lo = uint8_t(i), hi = uint8_t(i >> 8);
      s[size_t(i)] = {lo, hi, uint8_t(lo ^ hi), uint8_t(a)};
      d[size_t(i)] = {hi, lo, uint8_t(lo + 3 * hi), 255};
    }
    std::vector<TKestoPixel> fast = d, base = d, ref = d;
    BlendSpan(fast.data() + 1, s.data(), 65535);
    BlendSpanBaseline(base.data() + 1, s.data(), 65535, 255);
    BlendSpanReference(ref.data() + 1, s.data(), 65535, 255);
    ASSERT_EQ(fast, ref) << "source alpha " << a;
    ASSERT_EQ(base, ref) << "baseline, source alpha " << a;
  }
}

// Opaque destinations with one translucent group at each place of a run of groups, under sources whose
// groups go mixed, opaque and clear in turn: the opaque runs stop and start again mid-run.
TEST(DrawModes, VectorBlendOverOpaqueRunsBrokenByTranslucentGroups) {
  std::mt19937 rng(99);
  auto byte = [&] { return uint8_t(rng()); };
  const int n = 8 * 12 + 5;
  for (int broken = 0; broken < 12; ++broken)
    for (int shift = 0; shift < 3; ++shift) {
      std::vector<TKestoPixel> s(static_cast<size_t>(n)), d(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        const int kind = (i / 8 + shift) % 3; // mixed, opaque or clear
        s[size_t(i)] = {byte(), byte(), byte(), kind == 0 ? byte() : kind == 1 ? uint8_t(255) : uint8_t(0)};
        d[size_t(i)] = {byte(), byte(), byte(), i / 8 == broken ? uint8_t(rng() % 255) : uint8_t(255)};
      }
      std::vector<TKestoPixel> fast = d, base = d, ref = d;
      BlendSpan(fast.data(), s.data(), n);
      BlendSpanBaseline(base.data(), s.data(), n, 255);
      BlendSpanReference(ref.data(), s.data(), n, 255);
      ASSERT_EQ(fast, ref) << "translucent group " << broken << ", sources shifted by " << shift;
      ASSERT_EQ(base, ref) << "baseline, translucent group " << broken << ", sources shifted by " << shift;
    }
}

// Row lengths that leave every possible remainder after the vector groups, for both sources of the
// kernel (a row of pixels, one colour under coverage), against the pixel blend.
TEST(DrawModes, VectorBlendTailsMatchPixelBlend) {
  std::mt19937 rng(77);
  auto byte = [&] { return uint8_t(rng()); };
  for (int n = 1; n <= 40; ++n)
    for (int pattern = 0; pattern < 3; ++pattern) { // opaque, clear or mixed destinations
      const size_t len = static_cast<size_t>(n);
      std::vector<TKestoPixel> s(len), d(len);
      std::vector<uint8_t> cov(len);
      for (int i = 0; i < n; ++i) {
        s[size_t(i)] = {byte(), byte(), byte(), uint8_t(i % 3 ? byte() : 255)};
        d[size_t(i)] = {byte(), byte(), byte(), uint8_t(pattern == 0 ? 255 : pattern == 1 ? 0 : byte())};
        cov[size_t(i)] = i % 4 ? byte() : uint8_t(i % 8 ? 0 : 255);
      }
      for (uint8_t opacity : {uint8_t(255), uint8_t(128)}) {
        std::vector<TKestoPixel> got = d, want = d;
        BlendSpan(got.data(), s.data(), n, opacity);
        BlendSpanReference(want.data(), s.data(), n, opacity);
        ASSERT_EQ(got, want) << "row of " << n << ", pattern " << pattern << ", opacity " << int(opacity);
      }
      for (uint8_t alpha : {uint8_t(255), uint8_t(200)}) {
        const TKestoPixel c = KestoRGBA(byte(), byte(), byte(), alpha);
        std::vector<TKestoPixel> got = d, want = d;
        BlendMaskSpan(got.data(), cov.data(), n, c);
        for (int i = 0; i < n; ++i) BlendPixel(want[size_t(i)], WithCoverage(c, cov[size_t(i)]));
        ASSERT_EQ(got, want) << "mask of " << n << ", pattern " << pattern << ", alpha " << int(alpha);
      }
    }
}

// The scalar blend takes shortcuts (opaque destinations, one shared division); every pair of alphas with
// a spread of channel pairs against the formula with three plain divisions.
TEST(DrawModes, PixelBlendMatchesThePlainFormula) {
  const uint8_t channels[] = {0, 1, 2, 77, 127, 128, 200, 254, 255};
  for (int sa = 0; sa < 256; ++sa)
    for (int da = 0; da < 256; ++da)
      for (uint8_t sc : channels)
        for (uint8_t dc : channels) {
          const TKestoPixel s{sc, dc, uint8_t(255 - sc), uint8_t(sa)};
          TKestoPixel got{dc, sc, uint8_t(255 - dc), uint8_t(da)};
          TKestoPixel want = got;
          if (sa == 255 || (sa > 0 && da == 0)) {
            want = s;
          } else if (sa > 0) {
            const uint32_t dw = uint32_t(da) * (255 - sa), ra = uint32_t(sa) * 255 + dw, sw = uint32_t(sa) * 255;
            auto mix = [&](uint8_t sv, uint8_t dv) { return uint8_t((sv * sw + dv * dw + ra / 2) / ra); };
            want = {mix(s.blue, want.blue), mix(s.green, want.green), mix(s.red, want.red), uint8_t((ra + 127) / 255)};
          }
          BlendPixel(got, s);
          ASSERT_EQ(got, want) << "source " << testing::PrintToString(s) << " alpha " << da;
        }
}

// The vector fill gives the plain fill's bytes at every start alignment and length, and stops exactly
// at the end: a guard pixel on either side is never touched.
TEST(DrawModes, VectorFillMatchesThePlainFillAtEveryAlignment) {
  const TKestoPixel guard = KestoRGBA(1, 2, 3, 4);
  const TKestoPixel colours[] = {KestoRGBA(40, 110, 200), KestoTransparent,      KestoWhite,
                                 KestoRGBA(7, 7, 7, 7),   KestoRGBA(9, 8, 7, 0), KestoBlack};
  std::vector<size_t> lengths;
  for (size_t n = 0; n < 40; ++n) lengths.push_back(n);
  for (size_t n : {53, 66, 79, 1023, 1024, 1025, 4099}) lengths.push_back(n); // long runs take another path
  for (const TKestoPixel c : colours)
    for (size_t offset = 0; offset < 8; ++offset)
      for (size_t n : lengths) {
        std::vector<TKestoPixel> fast(offset + n + 1, guard), plain = fast;
        FillPixels(fast.data() + offset, n, c);
        FillPixelsReference(plain.data() + offset, n, c);
        ASSERT_EQ(fast, plain) << "offset " << offset << ", count " << n;
        ASSERT_EQ(fast[offset + n], guard);
        if (offset) { ASSERT_EQ(fast[offset - 1], guard); }
      }
}
