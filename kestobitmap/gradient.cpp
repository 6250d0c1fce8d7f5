#include "kestobitmap/gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "kestobitmap/gamma.h"

namespace kesto {

namespace {

int FloorToInt(float v) {
  const int i = int(v);
  return i - (v < float(i));
}

// NaN-safe clamp into 0..hi (a NaN lands on 0), written so that the loop around it vectorises.
inline float ClampPosition(float f, float hi) { return f > 0 ? (f < hi ? f : hi) : 0; }

constexpr int kChunk = 256;

// A row of one colour: doubling copies run at memcpy speed.
void FillRow(TKestoPixel* out, int count, TKestoPixel c) {
  if (count <= 0) return;
  out[0] = c;
  int done = 1;
  while (done < count) {
    const int n = std::min(done, count - done);
    std::memcpy(out + done, out, size_t(n) * sizeof(TKestoPixel));
    done += n;
  }
}

// Linear mix of two 16-bit values at t / 65536, rounded.
inline int Lerp16(int a, int b, int64_t t) { return a + int((int64_t(b - a) * t + 32768) >> 16); }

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
  // At least one entry per pixel of gradient length and 256 in all, so a pixel's colour is off by at
  // most half a step of 1/256 of the colour difference.
  const double len = m_degenerate ? 0 : std::sqrt(len2);
  m_steps = 256;
  while (m_steps < 4096 && m_steps < len) m_steps *= 2;
  if (m_degenerate) {
    m_table.assign(1, c2.alpha ? c2 : KestoTransparent);
    m_steps = 0;
    return;
  }
  BuildTable(c1, c2, gammaCorrection);
}

// One colour per table entry, in integer arithmetic: the table is rebuilt for every fill, so it must
// cost little next to the pixels. Both ends come out exactly.
void TKestoGradientScanner::BuildTable(TKestoPixel c1, TKestoPixel c2, bool gammaCorrection) {
  const int entries = m_sinus ? 2 * m_steps : m_steps + 1;
  m_table.resize(size_t(entries));
  const uint16_t* expand = GammaExpandTable();
  const uint8_t* compress = GammaCompressTable();
  auto level = [&](uint8_t v) { return gammaCorrection ? int(expand[v]) : int(v) * 257; };
  const int b1 = level(c1.blue), g1 = level(c1.green), r1 = level(c1.red), a1 = c1.alpha * 257;
  const int b2 = level(c2.blue), g2 = level(c2.green), r2 = level(c2.red), a2 = c2.alpha * 257;
  auto back = [&](int v) { return gammaCorrection ? compress[v] : uint8_t((v + 128) / 257); };
  for (int k = 0; k < entries; ++k) {
    int64_t t;
    if (m_sinus) {
      // (1 - cos(pi * position)) / 2: c1 at even positions, c2 at odd ones, smooth turns at both.
      t = std::llrint((1 - std::cos(std::numbers::pi * k / m_steps)) * 32768.0);
    } else {
      t = int64_t(k) * (65536 / m_steps); // m_steps is a power of two
    }
    TKestoPixel& p = m_table[size_t(k)];
    if (t <= 0) {
      p = c1;
    } else if (t >= 65536) {
      p = c2;
    } else {
      p.alpha = uint8_t((Lerp16(a1, a2, t) + 128) / 257);
      p.blue = back(Lerp16(b1, b2, t));
      p.green = back(Lerp16(g1, g2, t));
      p.red = back(Lerp16(r1, r2, t));
    }
    if (p.alpha == 0) p = KestoTransparent;
  }
}

int TKestoGradientScanner::IndexOf(float position) const {
  if (m_degenerate) return 0;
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
    for (int i = 0; i < count; ++i) idx[i] = int(ClampPosition(pos[i] * n + 0.5f, n));
  } else {
    for (int i = 0; i < count; ++i) idx[i] = IndexOf(pos[i]);
  }
}

void TKestoGradientScanner::ScanLine(int x, int y, int count, TKestoPixel* out) {
  if (count <= 0) return;
  if (m_degenerate) {
    FillRow(out, count, m_table[0]);
    return;
  }
  if (m_ux == 0 && (m_type == gtLinear || m_type == gtReflected)) {
    // The colour does not change along the row.
    const float u = (float(y) - m_origin.y) * m_uy;
    FillRow(out, count, m_table[size_t(IndexOf(m_type == gtLinear ? u : std::fabs(u)))]);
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
  const int w = r.Width();
  if ((type == gtLinear || type == gtReflected) && p1.y == p2.y) {
    // A horizontal gradient: every row is the same.
    std::vector<TKestoPixel> row(static_cast<size_t>(w));
    scanner.ScanLine(r.Left, r.Top, w, row.data());
    for (int y = r.Top; y < r.Bottom; ++y) {
      TKestoPixel* d = bmp.ScanLine(y) + r.Left;
      if (mode == dmSet) std::memcpy(static_cast<void*>(d), row.data(), size_t(w) * sizeof(TKestoPixel));
      else
        for (int i = 0; i < w; ++i) CombinePixel(d[i], row[size_t(i)], mode);
    }
    return;
  }
  std::vector<TKestoPixel> row(mode == dmSet ? 0 : size_t(w));
  for (int y = r.Top; y < r.Bottom; ++y) {
    TKestoPixel* d = bmp.ScanLine(y) + r.Left;
    if (mode == dmSet) {
      scanner.ScanLine(r.Left, y, w, d);
      continue;
    }
    scanner.ScanLine(r.Left, y, w, row.data());
    for (int i = 0; i < w; ++i) CombinePixel(d[i], row[size_t(i)], mode);
  }
}

void DoubleGradientFill(TKestoBitmap& bmp, const TRect& rect, TKestoPixel c1, TKestoPixel c2, TKestoPixel c3,
                        TKestoPixel c4, double split, TDrawMode mode, bool gammaCorrection,
                        TGradientDirection direction) {
  if (rect.IsEmpty()) return;
  if (!(split == split)) split = 0.5;
  split = std::clamp(split, 0.0, 1.0);
  if (direction == gdHorizontal) {
    const int mid = rect.Left + RoundHalfEven(split * rect.Width());
    const float y = float(rect.Top);
    if (mid > rect.Left)
      GradientFill(bmp, {rect.Left, rect.Top, mid, rect.Bottom}, c1, c2, gtLinear, {float(rect.Left), y},
                   {float(mid), y}, mode, gammaCorrection);
    if (rect.Right > mid)
      GradientFill(bmp, {mid, rect.Top, rect.Right, rect.Bottom}, c3, c4, gtLinear, {float(mid), y},
                   {float(rect.Right), y}, mode, gammaCorrection);
    return;
  }
  const int mid = rect.Top + RoundHalfEven(split * rect.Height());
  const float x = float(rect.Left);
  if (mid > rect.Top)
    GradientFill(bmp, {rect.Left, rect.Top, rect.Right, mid}, c1, c2, gtLinear, {x, float(rect.Top)}, {x, float(mid)},
                 mode, gammaCorrection);
  if (rect.Bottom > mid)
    GradientFill(bmp, {rect.Left, mid, rect.Right, rect.Bottom}, c3, c4, gtLinear, {x, float(mid)},
                 {x, float(rect.Bottom)}, mode, gammaCorrection);
}

} // namespace kesto
