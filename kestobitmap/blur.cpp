#include "kestobitmap/blur.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace kesto {

namespace {

// Working format: premultiplied channels B, G, R, A as uint16 with four fractional bits
// (0..4080), so faint pixels keep their colour through several passes.
constexpr int kFrac = 16;
constexpr int kMax = 255 * kFrac;

using Plane = std::vector<uint16_t>;

Plane Premultiply(const TKestoBitmap& src) {
  Plane p(size_t(src.PixelCount()) * 4);
  const TKestoPixel* s = src.Data();
  uint16_t* d = p.data();
  for (int i = 0, n = src.PixelCount(); i < n; ++i, d += 4) {
    const uint32_t a = s[i].alpha;
    d[0] = uint16_t((s[i].blue * a * kFrac + 127) / 255);
    d[1] = uint16_t((s[i].green * a * kFrac + 127) / 255);
    d[2] = uint16_t((s[i].red * a * kFrac + 127) / 255);
    d[3] = uint16_t(a * kFrac);
  }
  return p;
}

// round(255 * 2^16 / A): turns a premultiplied channel back into a byte with one multiply.
const std::array<uint32_t, kMax + 1>& UnpremultiplyTable() {
  static const auto table = [] {
    std::array<uint32_t, kMax + 1> t{};
    for (int a = 1; a <= kMax; ++a) t[size_t(a)] = uint32_t((255.0 * 65536.0) / a + 0.5);
    return t;
  }();
  return table;
}

void Unpremultiply(const Plane& p, TKestoBitmap& dst) {
  const auto& rec = UnpremultiplyTable();
  TKestoPixel* d = dst.Data();
  const uint16_t* s = p.data();
  for (int i = 0, n = dst.PixelCount(); i < n; ++i, s += 4) {
    const uint32_t a = std::min<uint32_t>(s[3], kMax);
    const uint32_t a8 = (a + kFrac / 2) / kFrac;
    if (a8 == 0) { d[i] = KestoTransparent; continue; }
    auto ch = [&](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (std::min(v, a) * rec[a] + 32768) >> 16)); };
    d[i] = {ch(s[0]), ch(s[1]), ch(s[2]), uint8_t(std::min<uint32_t>(a8, 255))};
  }
}

// One box of radius r along a line of n pixels (4 channels each), edges repeated.
// The running sum makes the cost independent of r.
void BoxLine(const uint16_t* in, uint16_t* out, int n, int r) {
  const uint32_t inv = uint32_t(65536.0 / (2 * r + 1) + 0.5);
  const int last = n - 1;
  uint32_t s[4];
  const int inside = std::min(r, last);
  for (int c = 0; c < 4; ++c) {
    uint32_t v = uint32_t(r + 1) * in[c] + uint32_t(r - inside) * in[last * 4 + c];
    for (int i = 1; i <= inside; ++i) v += in[i * 4 + c];
    s[c] = v;
  }
  for (int x = 0; x < n; ++x) {
    const uint16_t* add = in + std::min(x + r + 1, last) * 4;
    const uint16_t* sub = in + std::max(x - r, 0) * 4;
    for (int c = 0; c < 4; ++c) {
      out[x * 4 + c] = uint16_t((s[c] * inv + 32768) >> 16);
      s[c] += add[c] - sub[c];
    }
  }
}

void BoxRows(Plane& p, int w, int h, const int* radii, int count) {
  std::vector<uint16_t> a(size_t(w) * 4), b(size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    uint16_t* row = p.data() + size_t(y) * w * 4;
    const uint16_t* in = row;
    bool inA = false;
    for (int k = 0; k < count; ++k) {
      if (radii[k] <= 0) continue;
      uint16_t* out = inA ? b.data() : a.data();
      BoxLine(in, out, w, radii[k]);
      in = out;
      inA = !inA;
    }
    if (in != row) std::memcpy(row, in, size_t(w) * 4 * sizeof(uint16_t));
  }
}

// Vertical box: whole rows at a time, so the inner loop runs along memory and vectorises.
void BoxColumns(const Plane& in, Plane& out, int w, int h, int r) {
  const size_t n = size_t(w) * 4;
  const uint32_t inv = uint32_t(65536.0 / (2 * r + 1) + 0.5);
  const int last = h - 1;
  auto row = [&](int y) { return in.data() + size_t(y) * n; };
  std::vector<uint32_t> s(n);
  const int inside = std::min(r, last);
  {
    const uint16_t* r0 = row(0);
    const uint16_t* rl = row(last);
    for (size_t j = 0; j < n; ++j) s[j] = uint32_t(r + 1) * r0[j] + uint32_t(r - inside) * rl[j];
    for (int i = 1; i <= inside; ++i) {
      const uint16_t* ri = row(i);
      for (size_t j = 0; j < n; ++j) s[j] += ri[j];
    }
  }
  uint32_t* sp = s.data();
  for (int y = 0; y < h; ++y) {
    uint16_t* o = out.data() + size_t(y) * n;
    const uint16_t* add = row(std::min(y + r + 1, last));
    const uint16_t* sub = row(std::max(y - r, 0));
    for (size_t j = 0; j < n; ++j) {
      o[j] = uint16_t((sp[j] * inv + 32768) >> 16);
      sp[j] += uint32_t(add[j]) - sub[j];
    }
  }
}

// Keeps sums inside 32 bits and the work bounded; beyond the picture's size a wider box changes little.
int LimitRadius(int radius, const TKestoBitmap& src) {
  return std::min(radius, std::max(src.Width(), src.Height()) + 1);
}

TKestoBitmap BoxCascade(const TKestoBitmap& src, const int* radii, int count) {
  TKestoBitmap dst(src.Width(), src.Height());
  if (src.Empty()) return dst;
  const int w = src.Width(), h = src.Height();
  Plane p = Premultiply(src);
  BoxRows(p, w, h, radii, count);
  Plane q(p.size());
  for (int k = 0; k < count; ++k) {
    if (radii[k] <= 0) continue;
    BoxColumns(p, q, w, h, radii[k]);
    p.swap(q);
  }
  Unpremultiply(p, dst);
  return dst;
}

} // namespace

TKestoBitmap FastRadialBlur(const TKestoBitmap& src, int radius) {
  if (radius <= 0 || src.Empty()) return src;
  radius = LimitRadius(radius, src);
  // Three boxes whose radii add up to the radius: the spread is exactly `radius`, the shape close to a Gaussian.
  const int radii[3] = {(radius + 2) / 3, (radius + 1) / 3, radius / 3};
  return BoxCascade(src, radii, 3);
}

TKestoBitmap BoxBlur(const TKestoBitmap& src, int radius) {
  if (radius <= 0 || src.Empty()) return src;
  const int r = LimitRadius(radius, src);
  return BoxCascade(src, &r, 1);
}

TKestoBitmap RadialBlur(const TKestoBitmap& src, int radius, TRadialBlurType kind) {
  return kind == rbBox ? BoxBlur(src, radius) : FastRadialBlur(src, radius);
}

TKestoBitmap Smooth3x3(const TKestoBitmap& src) {
  TKestoBitmap dst(src.Width(), src.Height());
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
      for (int k = 0; k < 4; ++k) o[x * 4 + k] = uint16_t((l[k] + 2 * c[k] + rr[k] + 2) / 4);
    }
  }
  const size_t n = size_t(w) * 4;
  for (int y = 0; y < h; ++y) {
    const uint16_t* u = q.data() + size_t(std::max(y - 1, 0)) * n;
    const uint16_t* c = q.data() + size_t(y) * n;
    const uint16_t* dn = q.data() + size_t(std::min(y + 1, h - 1)) * n;
    uint16_t* o = p.data() + size_t(y) * n;
    for (size_t j = 0; j < n; ++j) o[j] = uint16_t((u[j] + 2 * c[j] + dn[j] + 2) / 4);
  }
  Unpremultiply(p, dst);
  return dst;
}

} // namespace kesto
