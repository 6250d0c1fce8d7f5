/*
 * Blurs and smooths bitmaps in two passes, across the rows into a plane of premultiplied 16-bit
 * channels and then down the columns into a new bitmap. The radius blurs cap the radius, split it
 * into boxes and hand them to the 16-bit kernels when those can take them, otherwise to a cascade
 * with 32-bit sums. The cascade runs through KestoKernels(), and the baseline builds of its two
 * passes are defined here. The 3x3 filter needs no kernels and does its own conversion to and from
 * the plane.
 */
#include "kestobitmap/blur.h"

#include "kestobitmap/blur_box_p.h"
#include "kestobitmap/blur_fast_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kesto {

namespace {

constexpr int kMaxRadius = 300; // keeps 255 * (product of box widths) below 2^31

// Radii of 0 or less add no box, so count may end below n.
TCascade MakeCascade(const int* radii, int n) {
  TCascade c;
  for (int i = 0; i < n; ++i) {
    if (radii[i] <= 0) continue;
    c.width[c.count++] = 2 * radii[i] + 1;
    c.reach += radii[i];
    c.product *= 2 * radii[i] + 1;
  }
  // The sums are converted as signed 32-bit values, so the largest must stay below 2^31. Radii 40,
  // 40, 39 give 4080 * 518319 = 2114741520, which fits with shift 0; 40, 40, 40 give 2168279280,
  // so the input drops its four fractional bits. The test is in double because the product itself
  // can pass 32 bits.
  c.shift = double(kMaxValue) * c.product < 2147483648.0 ? 0 : 4;
  return c;
}

TKestoBitmap BoxCascade(const TKestoBitmap& src, const int* radii, int count) {
  const TCascade c = MakeCascade(radii, count);
  if (src.Empty() || c.count == 0) return src;
  const int w = src.Width(), h = src.Height();
  TKestoBitmap dst = TKestoBitmap::Uninitialized(w, h); // every pixel is written
  dst.TakeSettingsOf(src);
  std::vector<uint16_t> plane(size_t(src.PixelCount()) * 4);
  {
    // hist has to start zeroed, which the vector does: the differences read up to a box width
    // before the line's start and must find 0 there. The block frees both row buffers before the
    // column buffers are allocated.
    std::vector<TVec4u> line(BoxRowLine(w, c)), hist(BoxRowHistory(w, c));
    KestoKernels().BoxRows(src.Data(), w, h, c, line.data(), hist.data(), plane.data());
  }
  std::vector<uint32_t> a(BoxColumnLine(h, c)), b(BoxColumnLine(h, c));
  KestoKernels().BoxColumns(plane.data(), w, h, c, a.data(), b.data(), dst.Data());
  return dst;
}

// Beyond the picture's size a wider blur changes little; the cap also keeps the sums exact.
int LimitRadius(int radius, const TKestoBitmap& src) {
  return std::min({radius, std::max(src.Width(), src.Height()) + 1, kMaxRadius});
}

using Plane = std::vector<uint16_t>;

// Colour 200 at alpha 128 becomes 1606 and the alpha 2048, both in sixteenths.
Plane Premultiply(const TKestoBitmap& src) {
  Plane p(size_t(src.PixelCount()) * 4);
  const TKestoPixel* s = src.Data();
  uint16_t* d = p.data();
  for (int i = 0, n = src.PixelCount(); i < n; ++i, d += 4) {
    const uint32_t a = s[i].alpha;
    d[0] = uint16_t(Premultiplied(s[i].blue, a));
    d[1] = uint16_t(Premultiplied(s[i].green, a));
    d[2] = uint16_t(Premultiplied(s[i].red, a));
    d[3] = uint16_t(a * kFrac);
  }
  return p;
}

// Inverse of Premultiply: 1606 under alpha 2048 is multiplied by rec[2048] = 8160 and comes back
// as 200. p must hold four values for each pixel of dst.
void Unpremultiply(const Plane& p, TKestoBitmap& dst) {
  const uint32_t* rec = UnpremultiplyTable().data();
  TKestoPixel* d = dst.Data();
  const uint16_t* s = p.data();
  for (int i = 0, n = dst.PixelCount(); i < n; ++i, s += 4) d[i] = Unpremultiplied(s[0], s[1], s[2], s[3], rec);
}

} // namespace

void BoxRowsBaseline(const TKestoPixel* src, int w, int h, const TBoxCascade& c, TKestoVec4u* line, TKestoVec4u* hist,
                     uint16_t* plane) {
  BlurRows(src, w, h, c, line, hist, plane);
}

void BoxColumnsBaseline(const uint16_t* plane, int w, int h, const TBoxCascade& c, uint32_t* a, uint32_t* b,
                        TKestoPixel* dst) {
  BlurColumns(plane, w, h, c, a, b, dst);
}

TKestoBitmap FastRadialBlur(const TKestoBitmap& src, int radius) {
  if (radius <= 0 || src.Empty()) return src;
  radius = LimitRadius(radius, src);
  // Three boxes whose radii add up to the radius: the spread is exactly `radius`, the shape close to a
  // Gaussian. Wider blurs take more boxes (still adding up to the radius, each small enough for the
  // 16-bit path), which keeps the cost nearly flat; the widest go to the 32-bit sums.
  const int boxes = std::max(3, (radius + blurfast::kMaxBoxRadius - 1) / blurfast::kMaxBoxRadius);
  // Tested before the array is filled, since it has room for kMaxBoxes radii only.
  if (boxes <= blurfast::kMaxBoxes) {
    int radii[blurfast::kMaxBoxes];
    // The rounding hands the remainder to the first boxes: radius 10 over three boxes gives 4, 3,
    // 3. Radii below 3 leave zeros, which both paths skip.
    for (int i = 0; i < boxes; ++i) radii[i] = (radius + boxes - 1 - i) / boxes;
    if (blurfast::Handles(radii, boxes)) return blurfast::Blur(src, radii, boxes);
  }
  const int radii[3] = {(radius + 2) / 3, (radius + 1) / 3, radius / 3};
  return BoxCascade(src, radii, 3);
}

TKestoBitmap BoxBlur(const TKestoBitmap& src, int radius) {
  if (radius <= 0 || src.Empty()) return src;
  const int r = LimitRadius(radius, src);
  // A single box is not split, so a radius above kMaxBoxRadius goes to the 32-bit cascade.
  const int radii[3] = {r, 0, 0};
  if (blurfast::Handles(radii, 1)) return blurfast::Blur(src, radii, 1);
  return BoxCascade(src, &r, 1);
}

TKestoBitmap RadialBlur(const TKestoBitmap& src, int radius, TRadialBlurType kind) {
  return kind == rbBox ? BoxBlur(src, radius) : FastRadialBlur(src, radius);
}

TKestoBitmap Smooth3x3(const TKestoBitmap& src) {
  TKestoBitmap dst(src.Width(), src.Height());
  dst.TakeSettingsOf(src);
  if (src.Empty()) return dst;
  const int w = src.Width(), h = src.Height();
  Plane p = Premultiply(src);
  Plane q(p.size());
  // 1 2 1 across, then down; the weights sum to 4 each way.
  for (int y = 0; y < h; ++y) {
    const uint16_t* r = p.data() + size_t(y) * w * 4;
    uint16_t* o = q.data() + size_t(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const uint16_t* l = r + std::max(x - 1, 0) * 4;
      const uint16_t* c = r + x * 4;
      const uint16_t* rr = r + std::min(x + 1, w - 1) * 4;
      // The + 2 rounds to nearest, and full values give (4 * 4080 + 2) / 4 = 4080, so the range
      // holds.
      for (int k = 0; k < 4; ++k) o[x * 4 + k] = uint16_t((l[k] + 2 * c[k] + rr[k] + 2) / 4);
    }
  }
  const size_t n = size_t(w) * 4;
  for (int y = 0; y < h; ++y) {
    const uint16_t* u = q.data() + size_t(std::max(y - 1, 0)) * n;
    const uint16_t* c = q.data() + size_t(y) * n;
    const uint16_t* dn = q.data() + size_t(std::min(y + 1, h - 1)) * n;
    uint16_t* o = p.data() + size_t(y) * n;
    // The rows above and below must still be unsmoothed vertically, so this reads q and writes p,
    // which the first pass no longer needs. A lone opaque pixel goes from 4080 to 2040 to 1020,
    // alpha 64.
    for (size_t j = 0; j < n; ++j) o[j] = uint16_t((u[j] + 2 * c[j] + dn[j] + 2) / 4);
  }
  Unpremultiply(p, dst);
  return dst;
}

} // namespace kesto
