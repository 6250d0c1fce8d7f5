// The kernel table's two builds give the same bytes: every kernel of the baseline set against the AVX2 one
// on the same inputs (the fast blur's kernels have their own comparison in test_blur_fast.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "kestobitmap/blur_box_p.h"
#include "kestobitmap/cpu_kernels_p.h"

using namespace kesto;

namespace {

// Half of the alphas are arbitrary and half come from the short list, so clear, opaque and
// translucent pixels sit side by side in one row. The braces evaluate their items left to right,
// so one seed gives one fixed row of pixels.
std::vector<TKestoPixel> RandomPixels(std::mt19937& rng, size_t n) {
  std::vector<TKestoPixel> v(n);
  // 255 stands twice, so a pick from the list is opaque half of the time, and clear or 128 a
  // quarter each.
  const uint8_t alphas[] = {0, 255, 255, 128};
  for (TKestoPixel& p : v)
    p = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng() % 2 ? rng() : alphas[rng() % 4])};
  return v;
}

// Builds the cascade from its radii: a pass of radius r is 2r + 1 wide, the reaches add up and the
// widths multiply. {12, 11, 11} gives widths 25, 23 and 23, a reach of 34 and a product of 13225.
TBoxCascade Cascade(std::initializer_list<int> radii) {
  TBoxCascade c;
  for (int r : radii) {
    c.width[c.count++] = 2 * r + 1;
    c.reach += r;
    c.product *= 2 * r + 1;
  }
  // The comparison is made in double, so it cannot overflow itself. For the product 13225 the left
  // side is 53958000, well under 2^31, and the shift stays 0.
  c.shift = 4080.0 * c.product < 2147483648.0 ? 0 : 4;
  return c;
}

// One run of a kernel with a set, its output as bytes.
using TRun = std::vector<uint8_t> (*)(const TKestoKernels& k, std::mt19937& rng);

// Comparing bytes makes float results agree bit for bit, so even 0.0 and -0.0 count as different.
// The memcpy needs T to be trivially copyable.
template <class T>
std::vector<uint8_t> Bytes(const std::vector<T>& v) {
  std::vector<uint8_t> b(v.size() * sizeof(T));
  std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// Lengths run from 1 to 70, so short rows and odd remainders occur as well as long ones. Half of
// the runs use full opacity, the others 1 to 254.
std::vector<uint8_t> RunBlendSpan(const TKestoKernels& k, std::mt19937& rng) {
  const size_t n = 1 + rng() % 70;
  std::vector<TKestoPixel> d = RandomPixels(rng, n);
  const std::vector<TKestoPixel> s = RandomPixels(rng, n);
  k.BlendSpan(d.data(), s.data(), int(n), uint8_t(rng() % 2 ? 255 : 1 + rng() % 254));
  return Bytes(d);
}

std::vector<uint8_t> RunBlendMaskSpan(const TKestoKernels& k, std::mt19937& rng) {
  const size_t n = 1 + rng() % 70;
  std::vector<TKestoPixel> d = RandomPixels(rng, n);
  std::vector<uint8_t> cov(n);
  // About a third of the coverage values are forced to 0 or 255, which random bytes alone would
  // seldom give.
  for (uint8_t& c : cov) c = rng() % 3 ? uint8_t(rng()) : uint8_t(rng() % 2 ? 0 : 255);
  k.BlendMaskSpan(d.data(), cov.data(), int(n), KestoRGBA(uint8_t(rng()), 7, 200, uint8_t(1 + rng() % 255)));
  return Bytes(d);
}

std::vector<TKestoVec4f> RandomVectors(std::mt19937& rng, size_t n) {
  std::uniform_real_distribution<float> u(0.0f, 255.0f);
  std::vector<TKestoVec4f> v(n);
  for (TKestoVec4f& x : v) x = TKestoVec4f{u(rng), u(rng), u(rng), u(rng)};
  return v;
}

// Makes a random filter for each output pixel: where its inputs start, where its weights start and
// how many weight pairs it has.
std::vector<uint8_t> RunResampleRow(const TKestoKernels& k, std::mt19937& rng) {
  const int dstW = 1 + int(rng() % 40), inW = 64;
  const std::vector<TKestoVec4f> in = RandomVectors(rng, size_t(inW) + 1);
  std::vector<int> start, offset, count;
  std::vector<float> pairs;
  std::uniform_real_distribution<float> w(-0.2f, 1.0f);
  for (int i = 0; i < dstW; ++i) {
    const int pairsHere = 1 + int(rng() % 4);
    // The bound leaves room for two inputs per pair: with 4 pairs the start is at most 55 and the
    // last input is 62, inside the row.
    start.push_back(int(rng() % uint32_t(inW - 2 * pairsHere)));
    // Counted in pairs of eight floats and taken before this pixel's weights are added. Pixels
    // with 3, 2 and 4 pairs get the offsets 0, 3 and 5.
    offset.push_back(int(pairs.size() / 8));
    count.push_back(pairsHere);
    for (int p = 0; p < pairsHere; ++p) {
      const float w0 = w(rng), w1 = w(rng);
      // Each weight is repeated four times, once for each channel of a vector.
      pairs.insert(pairs.end(), {w0, w0, w0, w0, w1, w1, w1, w1});
    }
  }
  // The static_cast matters: written as size_t(dstW), this line would declare a function instead
  // of a vector.
  std::vector<TKestoVec4f> out(static_cast<size_t>(dstW));
  k.ResampleRow(in.data(), {start.data(), offset.data(), count.data(), pairs.data()}, dstW, out.data());
  return Bytes(out);
}

// Mixes 1 to 7 rows into one, with one weight per row, some of them negative. The kernel gets bare
// row pointers, so rows has to stay alive until the call returns.
std::vector<uint8_t> RunResampleColumns(const TKestoKernels& k, std::mt19937& rng) {
  const int n = 1 + int(rng() % 7), count = 1 + int(rng() % 50);
  std::vector<std::vector<TKestoVec4f>> rows;
  std::vector<const TKestoVec4f*> at;
  std::vector<float> w;
  for (int r = 0; r < n; ++r) {
    rows.push_back(RandomVectors(rng, size_t(count)));
    w.push_back(std::uniform_real_distribution<float>(-0.2f, 1.0f)(rng));
  }
  for (const auto& r : rows) at.push_back(r.data());
  std::vector<TKestoVec4f> out(static_cast<size_t>(count));
  k.ResampleColumns(at.data(), w.data(), n, count, out.data());
  return Bytes(out);
}

// Runs both box passes in turn, since the columns read the plane that the rows wrote. The images
// are at most 37 x 23 while a window can be 97 wide, so windows often reach past both edges.
std::vector<uint8_t> RunBox(const TKestoKernels& k, std::mt19937& rng) {
  const int w = 1 + int(rng() % 37), h = 1 + int(rng() % 23);
  const TBoxCascade c = rng() % 2 ? Cascade({int(9 + rng() % 40)}) : Cascade({12, 11, 11});
  const std::vector<TKestoPixel> src = RandomPixels(rng, size_t(w) * size_t(h));
  std::vector<uint16_t> plane(size_t(w) * size_t(h) * 4);
  std::vector<TKestoVec4u> line(BoxRowLine(w, c)), hist(BoxRowHistory(w, c));
  k.BoxRows(src.data(), w, h, c, line.data(), hist.data(), plane.data());
  std::vector<uint32_t> a(BoxColumnLine(h, c)), b(BoxColumnLine(h, c));
  std::vector<TKestoPixel> dst(src.size());
  k.BoxColumns(plane.data(), w, h, c, a.data(), b.data(), dst.data());
  // The plane is compared along with the pixels, so a difference in the row pass shows even where
  // the column pass would round it away.
  std::vector<uint8_t> out = Bytes(plane);
  const std::vector<uint8_t> pixels = Bytes(dst);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

struct TKernelCase {
  const char* name;
  TRun run;
};

const TKernelCase kKernels[] = {{"BlendSpan", RunBlendSpan},
                                {"BlendMaskSpan", RunBlendMaskSpan},
                                {"ResampleRow", RunResampleRow},
                                {"ResampleColumns", RunResampleColumns},
                                {"BoxRows and BoxColumns", RunBox}};

TEST(CpuKernels, BuildsAgreeOnEveryKernel) {
  if (!KestoKernelsHaveAvx2()) GTEST_SKIP() << "no AVX2 here";
  const TKestoKernels base = KestoKernelsBaseline(), avx2 = KestoKernelsAvx2();
  for (const TKernelCase& kc : kKernels)
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      // Two generators with the same seed give both sets the same inputs. One shared generator
      // would hand the second run different data.
      std::mt19937 a(seed), b(seed);
      ASSERT_EQ(kc.run(base, a), kc.run(avx2, b)) << kc.name << ", seed " << seed;
    }
}

// Compares function addresses without running a kernel, taking two entries of the table as
// samples.
TEST(CpuKernels, TheChosenSetIsTheProcessorsBest) {
  const TKestoKernels best = KestoKernelsHaveAvx2() ? KestoKernelsAvx2() : KestoKernelsBaseline();
  EXPECT_EQ(KestoKernels().BlendSpan, best.BlendSpan);
  EXPECT_EQ(KestoKernels().BoxRows, best.BoxRows);
}

} // namespace
