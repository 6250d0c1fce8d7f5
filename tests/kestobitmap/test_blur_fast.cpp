// The fast blur's SSE2 and AVX2 kernels must agree exactly; only one of them runs in the public tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kestobitmap/blur_fast_p.h"

using namespace kesto;
using namespace kesto::blurfast;

namespace {

std::vector<uint16_t> RandomLanes(size_t n, uint32_t seed) {
  std::vector<uint16_t> v(n);
  for (auto& x : v) {
    seed = seed * 1664525u + 1013904223u;
    x = uint16_t((seed >> 16) % 1021);
  }
  return v;
}

} // namespace

TEST(BlurKernels, InstructionSetsAgree) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
  const TCascadeKernels sse = CascadeKernelsSse2(), avx = CascadeKernelsAvx2();
  const int radiiSets[][8] = {{1}, {1, 1}, {4, 3, 3}, {8, 8, 8}, {2, 1, 1}, {8, 8, 8, 8, 8, 8, 8, 8}, {5, 5, 5, 4, 4}};
  for (const auto& radii : radiiSets) {
    int R = 0, count = 0;
    for (int r : radii) { R += r; count += r > 0; }
    const int n = 37;
    for (int lanes : {16, 64}) {
      const size_t size = size_t(n + 2 * R + 1) * size_t(lanes);
      std::vector<uint16_t> a1 = RandomLanes(size, 7), b1(size), a2 = a1, b2(size);
      TCascadeFn f1 = lanes == 16 ? sse.rows : sse.columns, f2 = lanes == 16 ? avx.rows : avx.columns;
      const uint16_t* r1 = f1(a1.data(), b1.data(), n, radii, count, R);
      const uint16_t* r2 = f2(a2.data(), b2.data(), n, radii, count, R);
      for (size_t i = size_t(R) * lanes; i < size_t(R + n) * lanes; ++i) ASSERT_EQ(r1[i], r2[i]) << R << " " << i;
    }
  }
  std::vector<uint16_t> lanes = RandomLanes(4 * 23, 3);
  for (size_t i = 3; i < lanes.size(); i += 4) // alpha at least each colour, some nearly transparent
    for (size_t c = i - 3; c < i; ++c) lanes[c] = uint16_t(lanes[c] % (lanes[i] + 1));
  lanes[3] = 1;
  lanes[7] = 0;
  for (size_t px = 4; px < 8; ++px) lanes[px * 4 + 3] = 1020; // an opaque block
  for (size_t px = 8; px < 12; ++px) lanes[px * 4 + 3] = uint16_t(px & 1); // a transparent one
  for (size_t px = 8; px < 12; ++px) lanes[px * 4] = 1;
  std::vector<TKestoPixel> p1(23), p2(23);
  sse.unpremultiply(lanes.data(), 23, p1.data());
  avx.unpremultiply(lanes.data(), 23, p2.data());
  for (int i = 0; i < 23; ++i) ASSERT_EQ(p1[size_t(i)], p2[size_t(i)]) << i;
  EXPECT_EQ(p1[0], KestoTransparent);
  EXPECT_EQ(p1[1], KestoTransparent);
  for (int i = 8; i < 12; ++i) EXPECT_EQ(p1[size_t(i)], KestoTransparent);
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(p1[size_t(i)].alpha, 255);
    EXPECT_EQ(p1[size_t(i)].blue, (lanes[size_t(i) * 4] + 2) / 4);
  }
}
