#include "kestobitmap/phong.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kestobitmap/gamma.h"

namespace kesto {

namespace {

constexpr float kHeightLevels = 16777215.0f; // 24 bits

struct TLinear {
  float r, g, b;
};

TLinear Linear(TKestoPixel c) {
  const uint16_t* e = GammaExpandTable();
  return {e[c.red] / 65535.0f, e[c.green] / 65535.0f, e[c.blue] / 65535.0f};
}

uint8_t Compress(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return GammaCompressTable()[int(v * 65535.0f + 0.5f)];
}

const float kNoSurface = std::numeric_limits<float>::quiet_NaN();

// Height change per pixel at `at` from its neighbours, using only those that are surface.
float Slope(float before, float at, float after) {
  const bool hasBefore = !std::isnan(before), hasAfter = !std::isnan(after);
  if (hasBefore && hasAfter) return (after - before) * 0.5f;
  if (hasAfter) return after - at;
  if (hasBefore) return at - before;
  return 0;
}

// base^index, by repeated squaring for the whole indexes a highlight usually has (a general power per
// pixel costs as much as the rest of the lighting).
float SpecularPower(float base, float index, bool whole) {
  if (!whole) return std::pow(base, index);
  float result = 1;
  for (unsigned n = unsigned(index); n; n >>= 1, base *= base)
    if (n & 1) result *= base;
  return result;
}

} // namespace

TKestoPixel MapHeightToPixel(float h, uint8_t alpha) {
  if (!(h > 0)) h = 0;
  if (h > 1) h = 1;
  const auto v = uint32_t(std::lrint(double(h) * kHeightLevels));
  return KestoRGBA(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), alpha);
}

float MapPixelHeight(TKestoPixel p) {
  return float((uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue) / double(kHeightLevels));
}

void TKestoPhongShading::Draw(TKestoBitmap& dest, const TKestoBitmap& map, float mapAltitude, int x, int y,
                              TKestoPixel color) const {
  const int w = map.Width(), h = map.Height();
  const TRect r = IntersectRect({x, y, x + w, y + h}, dest.BoundsRect());
  if (r.IsEmpty() || !std::isfinite(mapAltitude)) return;
  // Surface heights in pixels, with a border of one pixel so every pixel has neighbours. The border and
  // the pixels the map does not cover are no surface (NaN): normals beside them are one-sided, so a map
  // that ends in a cliff or at its own edge keeps an even rim instead of a speckled or lighter one.
  const int sw = w + 2;
  std::vector<float> z(size_t(sw) * size_t(h + 2), kNoSurface);
  for (int j = 0; j < h; ++j) {
    const TKestoPixel* row = map.ScanLine(j);
    float* out = &z[size_t(j + 1) * sw + 1];
    for (int i = 0; i < w; ++i) out[i] = row[i].alpha ? MapPixelHeight(row[i]) * mapAltitude : kNoSurface;
  }
  const TLinear surface = Linear(color), light = Linear(m_lightColor);
  const float lx = m_lightPosition.x, ly = m_lightPosition.y, lz = m_lightPositionZ;
  const bool wholeIndex =
      m_specularIndex >= 0 && m_specularIndex <= 64 && m_specularIndex == std::floor(m_specularIndex);
  for (int dy = r.Top; dy < r.Bottom; ++dy) {
    const int my = dy - y;
    const TKestoPixel* src = map.ScanLine(my);
    TKestoPixel* out = dest.ScanLine(dy);
    for (int dx = r.Left; dx < r.Right; ++dx) {
      const int mx = dx - x;
      if (src[mx].alpha == 0) continue;
      const float* c = &z[size_t(my + 1) * sw + size_t(mx + 1)];
      // Normal of the surface from the central differences of its height (one-sided at its edge).
      float nx = -Slope(c[-1], c[0], c[1]), ny = -Slope(c[-sw], c[0], c[sw]), nz = 1;
      const float nl = 1 / std::sqrt(nx * nx + ny * ny + 1);
      nx *= nl;
      ny *= nl;
      nz *= nl;
      float vx = lx - float(mx), vy = ly - float(my), vz = lz - c[0];
      const float dist = std::sqrt(vx * vx + vy * vy + vz * vz);
      float cosine = nz; // a light exactly on the surface point shines straight down
      float incoming = m_lightSourceIntensity * m_lightDestFactor / m_lightSourceDistanceTerm;
      if (dist > 0) {
        vx /= dist;
        vy /= dist;
        vz /= dist;
        cosine = nx * vx + ny * vy + nz * vz;
        incoming = m_lightSourceIntensity * m_lightDestFactor /
                   (m_lightSourceDistanceTerm + m_lightSourceDistanceFactor * dist);
      }
      const float diffusion = cosine > 0 ? m_diffusionFactor : m_negativeDiffusionFactor;
      float lit = m_ambientFactor + incoming * diffusion * cosine;
      float excess = 0;
      if (lit < 0) lit = 0;
      if (lit > 1) {
        if (m_diffuseSaturation) excess = lit - 1;
        lit = 1;
      }
      float specular = 0;
      if (cosine > 0) {
        // Reflection of the light direction about the normal, seen from straight above: its z.
        const float rz = 2 * cosine * nz - vz;
        if (rz > 0) specular = m_specularFactor * incoming * SpecularPower(rz, m_specularIndex, wholeIndex);
      }
      const float white = excess + specular;
      const TKestoPixel p = KestoRGBA(Compress(surface.r * light.r * lit + light.r * white),
                                      Compress(surface.g * light.g * lit + light.g * white),
                                      Compress(surface.b * light.b * lit + light.b * white), src[mx].alpha);
      BlendPixel(out[dx], p);
    }
  }
}

} // namespace kesto
