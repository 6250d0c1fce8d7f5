#pragma once
// Two-colour gradients as a fill source, and the rectangle fills built on it.
// A scanner turns each pixel into a position along the gradient (0 at point 1, 1 at point 2) and
// looks its colour up in a table built once at construction, so a row costs a few operations per
// pixel whatever the interpolation; a gradient that does not change along a row costs one colour
// per row. Pixel (x, y) is sampled at its centre, which has the integer coordinates (x, y): a
// gradient from (0, 0) to (0, 50) gives row 0 the first colour and row 50 the second.
#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "kestobitmap/scanner.h"

#include <vector>

namespace kesto {

// gtLinear: bands across the line from point 1 to point 2, constant beyond both ends.
// gtReflected: the linear gradient mirrored at point 1. gtDiamond: square bands around point 1,
// aligned with the direction to point 2. gtRadial: circles around point 1.
enum TGradientType : uint8_t { gtLinear, gtReflected, gtDiamond, gtRadial };

class TKestoGradientScanner : public TKestoCustomScanner {
public:
  // c1 at `origin`, c2 at `direction` (for the shaped types, at the distance of `direction`).
  // gammaCorrection: mix in linear light rather than on the byte values (alpha always mixes linearly).
  // sinus: the colour follows (1 - cos(pi * position)) / 2, so bands repeat c1, c2, c1, ... beyond point 2
  // (and before point 1 for gtLinear) instead of stopping there.
  // A fully transparent end takes the other end's red, green and blue, so a fade keeps its hue.
  // When both points coincide the whole plane has colour c2.
  TKestoGradientScanner(TKestoPixel c1, TKestoPixel c2, TGradientType type, TPointF origin, TPointF direction,
                        bool gammaCorrection = true, bool sinus = false);

  void ScanLine(int x, int y, int count, TKestoPixel* out) override;
  TKestoPixel ScanAt(int x, int y) override;

  // Colour at a gradient position (0 = c1, 1 = c2), through the same table the scan uses.
  TKestoPixel ColorAtPosition(double position) const;

private:
  int IndexOf(float position) const;
  void FillIndices(int x, int y, int count, int* idx) const;
  void BuildTable(TKestoPixel c1, TKestoPixel c2, bool gammaCorrection);

  TGradientType m_type{gtLinear};
  bool m_sinus{false};
  bool m_degenerate{false};
  TPointF m_origin{};
  float m_ux{0}, m_uy{0}; // direction / |direction|^2: the position along the axis is a dot product
  int m_steps{256};       // table entries per unit of position
  std::vector<TKestoPixel> m_table;
};

// Fills rect (right and bottom exclusive, clipped to the bitmap) with the gradient, combining
// each pixel with the draw mode (dmSet replaces).
void GradientFill(TKestoBitmap& bmp, const TRect& rect, TKestoPixel c1, TKestoPixel c2, TGradientType type, TPointF p1,
                  TPointF p2, TDrawMode mode = dmSet, bool gammaCorrection = true, bool sinus = false);

// Which way the colours of a double gradient run.
enum TGradientDirection : uint8_t { gdVertical, gdHorizontal };

// Two gradients side by side. Vertical (the default): the rectangle splits at row
// round(split * height) (halves to even) counted from its top; the upper part runs c1 at its top
// -> c2 at the split, the lower part c3 at the split -> c4 at the bottom edge. Horizontal: the same
// across the columns, left to right. Blended by default; dmSet replaces the pixels instead.
// An empty or inverted rectangle draws nothing.
void DoubleGradientFill(TKestoBitmap& bmp, const TRect& rect, TKestoPixel c1, TKestoPixel c2, TKestoPixel c3,
                        TKestoPixel c4, double split, TDrawMode mode = dmDrawWithTransparency,
                        bool gammaCorrection = true, TGradientDirection direction = gdVertical);

} // namespace kesto
