// The fast blur against a plain model of its arithmetic, and its SSE2 and AVX2 kernels against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kestobitmap/blur_fast_p.h"

using namespace kesto;
using namespace kesto::blurfast;

namespace {

// Asks for FMA as well, so a processor with AVX2 alone does not run the AVX2 kernels here.
bool HaveAvx2() { return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"); }

// Mixed alpha with fully transparent and fully opaque patches.
TKestoBitmap Picture(int w, int h, uint32_t seed) {
  TKestoBitmap bmp(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Tiles of 6 by 5 pixels cycle through four kinds along the diagonals: 0 is clear, 1 is
      // opaque, 2 and 3 take a pseudo-random alpha. Neighbouring tiles thus put sharp alpha steps
      // inside the reach of a blur.
      const int patch = (x / 6 + y / 5) % 4;
      const auto a = uint8_t(patch == 0 ? 0 : patch == 1 ? 255 : seed >> 8);
      bmp.SetPixel(x, y, KestoRGBA(uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(x * 5 + y), a));
    }
  return bmp;
}

using Lines = std::vector<std::vector<int>>; // one line per row or column, four lanes per pixel

// Each box over the line padded once by the whole reach (edges repeated), the range shrinking box by
// box; a box's mean rounds to nearest (odd widths have no halves).
std::vector<int> BlurLine(const std::vector<int>& px, const std::vector<int>& radii) {
  const int n = int(px.size()) / 4;
  int R = 0;
  for (int r : radii) R += r;
  std::vector<int> line;
  for (int i = -R; i < n + R; ++i)
    for (int c = 0; c < 4; ++c) line.push_back(px[size_t(std::clamp(i, 0, n - 1) * 4 + c)]);
  for (int r : radii) {
    // A box of radius r needs r neighbours on each side, so its output is 2 * r pixels or 8 * r
    // lanes shorter. After the last box the padding is used up and the line is back to n pixels.
    std::vector<int> next(line.size() - size_t(8 * r));
    for (size_t j = 0; j < next.size(); ++j) {
      int sum = 0;
      for (int k = 0; k <= 2 * r; ++k) sum += line[j + size_t(k) * 4];
      // Adding r, the whole part of half the width, rounds to nearest: with r = 1 a sum of 4 gives
      // 5 / 3 = 1 and a sum of 5 gives 6 / 3 = 2.
      next[j] = (sum + r) / (2 * r + 1);
    }
    line = next;
  }
  return line;
}

// Premultiplies to a scale of 0 to 1020, blurs the rows, then the columns of that result, and
// divides the alpha out again. The values are rounded to whole numbers after each box, so the
// order of passes and boxes is part of the exact result.
TKestoBitmap ModelBlur(const TKestoBitmap& src, const std::vector<int>& radii) {
  const int w = src.Width(), h = src.Height();
  std::vector<int> p(size_t(w) * size_t(h) * 4);
  auto premultiply = [](int x) { return (x + (x >> 8) + 1) >> 6; }; // x * 4 / 255, rounded
  for (int i = 0; i < w * h; ++i) {
    const TKestoPixel s = src.Data()[i];
    // Alpha is multiplied by 255 to go through the same scaling as the colours: 255 * 255 becomes
    // 1020, and 255 * 128 becomes 512.
    const int v[4] = {s.blue * s.alpha, s.green * s.alpha, s.red * s.alpha, 255 * s.alpha};
    for (int c = 0; c < 4; ++c) p[size_t(i) * 4 + c] = premultiply(v[c]);
  }
  for (int pass = 0; pass < 2; ++pass) { // across, then down
    const int lines = pass == 0 ? h : w, len = pass == 0 ? w : h;
    // Finds the four lanes of pixel i on a line, which is a row in the first pass and a column in
    // the second.
    auto at = [&](int line, int i) -> int* { return &p[size_t(pass == 0 ? line * w + i : i * w + line) * 4]; };
    for (int l = 0; l < lines; ++l) {
      std::vector<int> px;
      for (int i = 0; i < len; ++i) px.insert(px.end(), at(l, i), at(l, i) + 4);
      const std::vector<int> out = BlurLine(px, radii);
      for (int i = 0; i < len; ++i) std::copy(out.begin() + i * 4, out.begin() + i * 4 + 4, at(l, i));
    }
  }
  TKestoBitmap dst(w, h);
  for (int i = 0; i < w * h; ++i) {
    const int* v = &p[size_t(i) * 4];
    const int a = v[3];
    // An alpha of 1 would round to (1 + 2) / 4 = 0, so such pixels stay clear. This also keeps a
    // zero alpha out of the division below.
    if (a < 2) continue;
    auto level = [&](int c) { return uint8_t((510 * c + a) / (2 * a)); }; // 255 * c / a, halves up
    dst.Data()[i] = {level(v[0]), level(v[1]), level(v[2]), uint8_t((a + 2) / 4)};
  }
  return dst;
}

// The sets run from one box to eight, and {2, 0, 1} has a box in the middle that does nothing.
// Eight boxes of 8 reach 64 pixels, far past the edges of the small sizes below.
const std::vector<std::vector<int>> kRadiiSets = {
    {1}, {8}, {1, 1}, {4, 3, 3}, {8, 8, 8}, {8, 8, 8, 8, 8}, {2, 0, 1}, {8, 8, 8, 8, 8, 8, 8, 8}};
const int kSizes[][2] = {{37, 23}, {1, 5}, {9, 1}, {16, 70}, {3, 3}};

} // namespace

TEST(BlurFast, MatchesThePlainModelExactly) {
  for (const auto& size : kSizes)
    for (const auto& radii : kRadiiSets) {
      const TKestoBitmap src = Picture(size[0], size[1], uint32_t(radii.size() * 31 + size[0]));
      // A box of radius 0 is one pixel wide and changes nothing, so the model leaves it out, while
      // Blur gets the list with the zero and must arrive at the same pixels.
      std::vector<int> used;
      for (int r : radii)
        if (r > 0) used.push_back(r);
      const TKestoBitmap want = ModelBlur(src, used);
      const TKestoBitmap got = Blur(src, radii.data(), int(radii.size()));
      for (int i = 0; i < src.PixelCount(); ++i)
        ASSERT_EQ(got.Data()[i], want.Data()[i]) << size[0] << "x" << size[1] << " r" << radii[0] << " px " << i;
    }
}

TEST(BlurFast, InstructionSetsAgree) {
  if (!HaveAvx2()) GTEST_SKIP() << "no AVX2 here";
  // Both kernel sets are handed to Blur explicitly, so the comparison does not depend on which one
  // it would pick itself.
  const TBlurKernels sse = KernelsSse2(), avx = KernelsAvx2();
  const TKestoBitmap src = Picture(83, 41, 5);
  for (const auto& radii : kRadiiSets) {
    const TKestoBitmap a = Blur(src, radii.data(), int(radii.size()), sse);
    const TKestoBitmap b = Blur(src, radii.data(), int(radii.size()), avx);
    for (int i = 0; i < src.PixelCount(); ++i) ASSERT_EQ(a.Data()[i], b.Data()[i]) << radii.size() << " px " << i;
  }
}

// Every premultiplied (colour, alpha) pair the blur can produce, through each kernel set's unpremultiply.
TEST(BlurFast, UnpremultiplyRoundsEveryPairExactly) {
  std::vector<TBlurKernels> sets = {KernelsSse2()};
  if (HaveAvx2()) sets.push_back(KernelsAvx2());
  std::vector<std::pair<int, int>> pairs; // (colour, alpha), colour <= alpha
  for (int a = 0; a <= 1020; ++a)
    for (int c = 0; c <= a; ++c) pairs.push_back({c, a});
  while (pairs.size() % kBlock) pairs.push_back({0, 1020});
  // The padding before this fills up the last block, so these pairs share a block of their own,
  // alternating (0, 0) and (1, 1). Every pixel in it must come out clear.
  for (int i = 0; i < kBlock; ++i) pairs.push_back({i & 1, i & 1}); // a block of alphas below 2 only
  for (const TBlurKernels& k : sets)
    for (size_t i0 = 0; i0 < pairs.size(); i0 += kBlock) {
      const int n = int(std::min<size_t>(kBlock, pairs.size() - i0));
      uint16_t block[kBlockLanes]{};
      for (int j = 0; j < n; ++j) {
        const auto [c, a] = pairs[i0 + size_t(j)];
        // A block holds its lanes by channel, eight apart, with alpha last. The colours c, a - c
        // and c / 2 mostly differ, so mixed-up channels show, and none exceeds alpha, as
        // premultiplied values require.
        block[j] = uint16_t(c);
        block[8 + j] = uint16_t(a - c);
        block[16 + j] = uint16_t(c / 2);
        block[24 + j] = uint16_t(a);
      }
      TKestoPixel out[kBlock];
      k.unpremultiply(block, n, out);
      for (int j = 0; j < n; ++j) {
        const auto [c, a] = pairs[i0 + size_t(j)];
        // The init-capture copies alpha out of the structured binding, which a lambda could not
        // capture directly before C++20.
        auto level = [a = a](int v) { return uint8_t((510 * v + a) / (2 * a)); };
        // The test for a < 2 comes first, so level never divides by a zero alpha.
        const TKestoPixel want =
            a < 2 ? KestoTransparent : TKestoPixel{level(c), level(a - c), level(c / 2), uint8_t((a + 2) / 4)};
        ASSERT_EQ(out[j], want) << "colour " << c << " alpha " << a;
      }
    }
}
