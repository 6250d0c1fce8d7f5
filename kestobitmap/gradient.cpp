#include "kestobitmap/gradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestobitmap/gamma.h"

namespace kesto {

namespace {

// Mixes two colours at t in 0..1; both ends come out exactly.
TKestoPixel Mix(TKestoPixel a, TKestoPixel b, double t, bool gamma) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  auto lerp = [t](double u, double v) { return u + (v - u) * t; };
  const auto alpha = uint8_t(std::lrint(lerp(a.alpha, b.alpha)));
  if (alpha == 0) return KestoTransparent;
  auto ch = [&](uint8_t u, uint8_t v) -> uint8_t {
    if (!gamma) return uint8_t(std::lrint(lerp(u, v)));
    return GammaCompress(uint16_t(std::lrint(lerp(GammaExpand(u), GammaExpand(v)))));
  };
  return {ch(a.blue, b.blue), ch(a.green, b.green), ch(a.red, b.red), alpha};
}

int FloorToInt(float v) {
  const int i = int(v);
  return i - (v < float(i));
}

constexpr int kChunk = 256;

} // namespace

TKestoGradientScanner::TKestoGradientScanner(TKestoPixel c1, TKestoPixel c2, TGradientType type, TPointF origin,
                                             TPointF direction, bool gammaCorrection, bool sinus)
    : m_type(type), m_sinus(sinus), m_origin(origin) {
  // A fade to transparent keeps the visible end's hue.
  if (c1.alpha == 0) c1 = {c2.blue, c2.green, c2.red, 0};
  if (c2.alpha == 0) c2 = {c1.blue, c1.green, c1.red, 0};
  const double dx = double(direction.x) - origin.x, dy = double(direction.y) - origin.y;
  const double len2 = dx * dx + dy * dy;
  m_degenerate = !(len2 > 1e-12) || !std::isfinite(len2) || !std::isfinite(origin.x) || !std::isfinite(origin.y);
  if (!m_degenerate) {
    m_ux = float(dx / len2);
    m_uy = float(dy / len2);
  }
  // About four entries per pixel of gradient length, so neighbouring pixels never share a step.
  const double len = m_degenerate ? 0 : std::sqrt(len2);
  m_steps = 256;
  while (m_steps < 4096 && m_steps < 4 * len) m_steps *= 2;
  const int entries = sinus ? 2 * m_steps : m_steps + 1;
  m_table.resize(size_t(entries));
  for (int k = 0; k < entries; ++k) {
    double t = double(k) / m_steps;
    if (sinus) t = (1 - std::cos(std::numbers::pi * t)) / 2;
    m_table[size_t(k)] = Mix(c1, c2, t, gammaCorrection);
  }
  if (m_degenerate) m_table.assign(m_table.size(), c2);
}

int TKestoGradientScanner::IndexOf(float position) const {
  if (!(position == position)) position = 0; // NaN from infinite input
  const float f = std::clamp(position * float(m_steps) + 0.5f, -1e9f, 1e9f);
  if (!m_sinus) return std::clamp(FloorToInt(f), 0, m_steps);
  const int period = 2 * m_steps;
  const int i = FloorToInt(f) % period;
  return i < 0 ? i + period : i;
}

TKestoPixel TKestoGradientScanner::ColorAtPosition(double position) const {
  return m_table[size_t(IndexOf(float(position)))];
}

// Positions of `count` pixels of one row, as table indices. Each shape is its own tight loop.
void TKestoGradientScanner::FillIndices(int x, int y, int count, int* idx) const {
  const float rx = float(x) - m_origin.x, ry = float(y) - m_origin.y;
  // u: along the axis (1 at point 2), v: across it; both change linearly along a row.
  const float u0 = rx * m_ux + ry * m_uy, du = m_ux;
  const float v0 = ry * m_ux - rx * m_uy, dv = -m_uy;
  const float n = float(m_steps);
  float pos[kChunk];
  switch (m_type) {
    case gtLinear:
      for (int i = 0; i < count; ++i) pos[i] = u0 + du * float(i);
      break;
    case gtReflected:
      for (int i = 0; i < count; ++i) pos[i] = std::fabs(u0 + du * float(i));
      break;
    case gtDiamond:
      for (int i = 0; i < count; ++i) pos[i] = std::max(std::fabs(u0 + du * float(i)), std::fabs(v0 + dv * float(i)));
      break;
    case gtRadial:
      for (int i = 0; i < count; ++i) {
        const float u = u0 + du * float(i), v = v0 + dv * float(i);
        pos[i] = std::sqrt(u * u + v * v);
      }
      break;
  }
  if (!m_sinus) {
    for (int i = 0; i < count; ++i) idx[i] = int(std::clamp(pos[i] * n + 0.5f, 0.0f, n));
  } else {
    for (int i = 0; i < count; ++i) idx[i] = IndexOf(pos[i]);
  }
}

void TKestoGradientScanner::ScanLine(int x, int y, int count, TKestoPixel* out) {
  if (count <= 0) return;
  if (m_degenerate) { std::fill(out, out + count, m_table[0]); return; }
  if (m_ux == 0 && (m_type == gtLinear || m_type == gtReflected)) {
    // The colour does not change along the row.
    std::fill(out, out + count, m_table[size_t(IndexOf(m_type == gtLinear ? (float(y) - m_origin.y) * m_uy
                                                                           : std::fabs((float(y) - m_origin.y) * m_uy)))]);
    return;
  }
  int idx[kChunk];
  const TKestoPixel* table = m_table.data();
  for (int done = 0; done < count; done += kChunk) {
    const int n = std::min(kChunk, count - done);
    FillIndices(x + done, y, n, idx);
    for (int i = 0; i < n; ++i) out[done + i] = table[idx[i]];
  }
}

TKestoPixel TKestoGradientScanner::ScanAt(int x, int y) {
  TKestoPixel p;
  ScanLine(x, y, 1, &p);
  return p;
}

void GradientFill(TKestoBitmap& bmp, const TRect& rect, TKestoPixel c1, TKestoPixel c2, TGradientType type, TPointF p1,
                  TPointF p2, TDrawMode mode, bool gammaCorrection, bool sinus) {
  const TRect r = IntersectRect(rect, bmp.BoundsRect());
  if (r.IsEmpty()) return;
  TKestoGradientScanner scanner(c1, c2, type, p1, p2, gammaCorrection, sinus);
  std::vector<TKestoPixel> row(mode == dmSet ? 0 : size_t(r.Width()));
  for (int y = r.Top; y < r.Bottom; ++y) {
    TKestoPixel* d = bmp.ScanLine(y) + r.Left;
    if (mode == dmSet) {
      scanner.ScanLine(r.Left, y, r.Width(), d);
      continue;
    }
    scanner.ScanLine(r.Left, y, r.Width(), row.data());
    for (int i = 0; i < r.Width(); ++i) CombinePixel(d[i], row[size_t(i)], mode);
  }
}

void DoubleGradientFill(TKestoBitmap& bmp, const TRect& rect, TKestoPixel c1, TKestoPixel c2, TKestoPixel c3,
                        TKestoPixel c4, double split, TDrawMode mode, bool gammaCorrection) {
  if (rect.IsEmpty()) return;
  const int mid = rect.Top + RoundHalfEven(std::clamp(split, 0.0, 1.0) * rect.Height());
  const float x = float(rect.Left);
  if (mid > rect.Top)
    GradientFill(bmp, {rect.Left, rect.Top, rect.Right, mid}, c1, c2, gtLinear, {x, float(rect.Top)}, {x, float(mid)},
                 mode, gammaCorrection);
  if (rect.Bottom > mid)
    GradientFill(bmp, {rect.Left, mid, rect.Right, rect.Bottom}, c3, c4, gtLinear, {x, float(mid)},
                 {x, float(rect.Bottom)}, mode, gammaCorrection);
}

} // namespace kesto
