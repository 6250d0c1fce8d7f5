// The knob's pictures: the body (a flat ellipse, or a dome whose height map the Phong shading lights)
// built into the cache, and the face of a paint, the cached body with the marker over it.
#include <algorithm>
#include <cmath>

#include "kestobitmap/shapes.h"
#include "pack/KestoFocusRing.h"
#include "pack/KestoKnob.h"
#include "platform/paint/color.h"

namespace kesto {

namespace {

// A height of 1 stands this many pixels above the map.
constexpr float kMapAltitude = 30;

// The dome's height map: (1 - d^2)^exponent inside the unit ellipse slightly larger than the body, 0
// outside; its coverage is the anti-aliased body ellipse, which gives the lit dome a soft rim. The map
// is symmetric about both axes through the centre, so one quarter is worked out and mirrored.
TKestoBitmap DomeHeightMap(int W, int H, float exponent) {
  TKestoBitmap map(W, H);
  const double cx = (W - 1) / 2.0, cy = (H - 1) / 2.0;
  const double rx = W / 2.0 + 1, ry = H / 2.0 + 1;
  for (int y = 0; y < (H + 1) / 2; ++y) {
    TKestoPixel* row = map.ScanLine(y);
    const double w = (y - cy) / ry;
    for (int x = 0; x < (W + 1) / 2; ++x) {
      const double u = (x - cx) / rx;
      const double d2 = u * u + w * w;
      row[x] = row[W - 1 - x] = MapHeightToPixel(d2 > 1 ? 0.0f : std::pow(float(1 - d2), exponent));
    }
    std::copy(row, row + W, map.ScanLine(H - 1 - y));
  }
  TKestoBitmap mask(W, H, KestoRGBA(0, 0, 0, 255));
  FillEllipseAntialias(mask, float(cx), float(cy), W / 2.0f, H / 2.0f, TKestoPaint::Solid(KestoWhite));
  map.ApplyMask(mask);
  return map;
}

} // namespace

void TKestoKnob::BuildBody(TKestoBitmap& body) const {
  const int W = ClientWidth(), H = ClientHeight();
  body.SetSize(W, H);
  body.FillTransparent();
  if (body.Empty()) return;
  const TKestoPixel base = ColorToKestoPixel(ColorToRGB(m_knobColor));
  if (!m_usePhong) {
    FillEllipseAntialias(body, (W - 1) / 2.0f, (H - 1) / 2.0f, W / 2.0f, H / 2.0f, TKestoPaint::Solid(base));
    return;
  }
  m_shading.Draw(body, DomeHeightMap(W, H, m_curveExponent), kMapAltitude, 0, 0, base);
}

void TKestoKnob::RenderFace(TKestoBitmap& face) {
  const int W = ClientWidth(), H = ClientHeight();
  if (W <= 0 || H <= 0) {
    face.SetSize(0, 0);
    return;
  }
  TKestoBitmap* body = m_body.Face(0);
  if (!body || body->Width() != W || body->Height() != H) m_body.Create(0, W, H);
  face = *m_body.Ensure(0);

  const TKestoPaint paint = TKestoPaint::Solid(ColorToKestoPixel(ColorToRGB(m_positionColor), m_positionOpacity));
  const float mx = W / 2.0f, my = H / 2.0f;
  const float s = m_startFromBottom ? 1.0f : -1.0f;
  float px = s * mx * std::cos(m_angle), py = -s * my * std::sin(m_angle);
  // The marker's end stays PositionMargin + PositionWidth inside the rim; on a knob too small for that
  // it shrinks to the centre rather than pointing the opposite way.
  const float L = std::hypot(px, py);
  const float scale = L > 0 ? std::max(0.0f, (L - m_positionMargin - m_positionWidth) / L) : 0.0f;
  px = px * scale + mx;
  py = py * scale + my;
  switch (m_positionType) {
    case kptLineSquareCap:
    case kptLineRoundCap:
      DrawLineAntialias(face, mx, my, px, py, paint, m_positionWidth,
                        m_positionType == kptLineSquareCap ? pecSquare : pecRound);
      break;
    case kptFilledCircle: FillEllipseAntialias(face, px, py, m_positionWidth, m_positionWidth, paint); break;
    case kptHollowCircle:
      EllipseAntialias(face, px, py, m_positionWidth * 2 / 3, m_positionWidth * 2 / 3, paint, m_positionWidth / 3);
      break;
  }
  // Just inside the rim, in the marker's colour (opaque, so it shows whatever PositionOpacity is).
  if (Focused())
    DrawFocusRingEllipse(face, Rect(0, 0, W - 1, H - 1), 3 * FocusRingWidth(), FocusRingColor(m_positionColor));
}

} // namespace kesto
