#pragma once
// Phong lighting of a height map, for domes, knobs and embossed shapes. A height map is a bitmap
// whose red, green and blue bytes hold a height from 0 to 1 as one 24-bit number (red the high byte)
// and whose alpha says how much of each pixel the surface covers.
//
// Each map pixel (x, y) is a surface point at (x, y, height * mapAltitude) in map pixels. Its normal
// comes from the heights of its neighbours. A point light at LightPosition (in map coordinates,
// relative to the map's top-left pixel) and LightPositionZ above the map plane lights it; the light
// reaching a point is LightSourceIntensity * LightDestFactor / (LightSourceDistanceTerm +
// LightSourceDistanceFactor * distance). The colour, worked out in linear light, is
//   surface * light colour * (AmbientFactor + light * diffusion * cos) + light colour * specular,
// where diffusion is DiffusionFactor for surfaces facing the light (cos > 0) and
// NegativeDiffusionFactor for those facing away (which it darkens), and the specular term is
// SpecularFactor * light * max(0, cos(reflection, viewer))^SpecularIndex for a viewer straight above.
// Without DiffuseSaturation the ambient and diffuse light together never brighten the surface beyond
// its own colour (only the highlight whitens it); with it, their excess over 1 mixes in the light's
// colour too.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"

namespace kesto {

// Height h (clamped to 0..1; NaN counts as 0) as a height-map pixel with the given coverage.
TKestoPixel MapHeightToPixel(float h, uint8_t alpha = 255);
// The height a height-map pixel holds, 0..1.
float MapPixelHeight(TKestoPixel p);

class TKestoPhongShading {
public:
  float LightSourceIntensity() const { return m_lightSourceIntensity; }
  void SetLightSourceIntensity(float v) { m_lightSourceIntensity = v; }
  TPointF LightPosition() const { return m_lightPosition; }
  void SetLightPosition(TPointF v) { m_lightPosition = v; }
  float LightPositionZ() const { return m_lightPositionZ; }
  void SetLightPositionZ(float v) { m_lightPositionZ = v; }
  float LightSourceDistanceTerm() const { return m_lightSourceDistanceTerm; }
  void SetLightSourceDistanceTerm(float v) { m_lightSourceDistanceTerm = v; }
  float LightSourceDistanceFactor() const { return m_lightSourceDistanceFactor; }
  void SetLightSourceDistanceFactor(float v) { m_lightSourceDistanceFactor = v; }
  float LightDestFactor() const { return m_lightDestFactor; }
  void SetLightDestFactor(float v) { m_lightDestFactor = v; }
  TKestoPixel LightColor() const { return m_lightColor; }
  void SetLightColor(TKestoPixel v) { m_lightColor = v; }
  float SpecularFactor() const { return m_specularFactor; }
  void SetSpecularFactor(float v) { m_specularFactor = v; }
  float SpecularIndex() const { return m_specularIndex; }
  void SetSpecularIndex(float v) { m_specularIndex = v; }
  float AmbientFactor() const { return m_ambientFactor; }
  void SetAmbientFactor(float v) { m_ambientFactor = v; }
  float DiffusionFactor() const { return m_diffusionFactor; }
  void SetDiffusionFactor(float v) { m_diffusionFactor = v; }
  float NegativeDiffusionFactor() const { return m_negativeDiffusionFactor; }
  void SetNegativeDiffusionFactor(float v) { m_negativeDiffusionFactor = v; }
  bool DiffuseSaturation() const { return m_diffuseSaturation; }
  void SetDiffuseSaturation(bool v) { m_diffuseSaturation = v; }

  // Lights `map` in `color` and blends the result (alpha from the map's coverage) onto dest with
  // the map's top-left pixel at (x, y); clipped to dest. The light position stays relative to the map.
  void Draw(TKestoBitmap& dest, const TKestoBitmap& map, float mapAltitude, int x, int y, TKestoPixel color) const;

private:
  float m_lightSourceIntensity{500};
  TPointF m_lightPosition{-100, -100};
  float m_lightPositionZ{100};
  float m_lightSourceDistanceTerm{150};
  float m_lightSourceDistanceFactor{1};
  float m_lightDestFactor{1};
  TKestoPixel m_lightColor{KestoWhite};
  float m_specularFactor{0.6f};
  float m_specularIndex{10};
  float m_ambientFactor{0.3f};
  float m_diffusionFactor{0.9f};
  float m_negativeDiffusionFactor{0.1f};
  bool m_diffuseSaturation{false};
};

} // namespace kesto
