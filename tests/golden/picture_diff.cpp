/*
 * Walks two pictures pixel by pixel and gathers the number of differences, the largest one, their
 * bounding box and a picture showing them. The walk covers the larger width and the larger height,
 * so pictures of different sizes can be compared too. Summary then puts the gathered figures into
 * words for the failure message.
 */
#include "tests/golden/picture_diff.h"

#include <algorithm>
#include <cstdlib>

namespace kesto::golden {
namespace {

// Gives all fully transparent pixels one value, so (1, 2, 3, 0) equals (9, 8, 7, 0).
TKestoPixel Stored(TKestoPixel p) { return p.alpha == 0 ? KestoTransparent : p; }

int ChannelDelta(TKestoPixel a, TKestoPixel b) {
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

// A faint grey of the pixel over white, so the differences stand out.
TKestoPixel Faint(TKestoPixel p) {
  // The weights add up to 100, so grey stays within 0..255.
  const int grey = (p.red * 30 + p.green * 59 + p.blue * 11) / 100;
  // Scales the distance from white by alpha and then quarters it: opaque black gives 255 - 63 =
  // 192, a transparent pixel 255. Equal pixels are thus never darker than 192.
  const int v = 255 - (255 - grey) * p.alpha / 255 / 4;
  return KestoRGBA(uint8_t(v), uint8_t(v), uint8_t(v), 255);
}

} // namespace

TPictureDiff ComparePictures(const TKestoBitmap& expected, const TKestoBitmap& actual) {
  TPictureDiff d;
  const int w = std::max(expected.Width(), actual.Width()), h = std::max(expected.Height(), actual.Height());
  d.Picture.SetSize(w, h);
  // The box starts inside out, so the first differing pixel sets all four edges. Right and bottom
  // are exclusive.
  int left = w, top = h, right = 0, bottom = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool inE = x < expected.Width() && y < expected.Height(), inA = x < actual.Width() && y < actual.Height();
      TKestoPixel shown;
      if (!inE || !inA) {
        shown = KestoRGBA(255, 0, 255, 255);
        // A pixel only one picture has counts as the largest possible difference.
        d.MaxChannel = 255;
      } else {
        const TKestoPixel e = Stored(expected.GetPixel(x, y)), a = Stored(actual.GetPixel(x, y));
        if (e == a) {
          d.Picture.SetPixel(x, y, Faint(e));
          // Skips the counting and the bounds below, which are for differing pixels only.
          continue;
        }
        const int delta = ChannelDelta(e, a);
        d.MaxChannel = std::max(d.MaxChannel, delta);
        // A delta of 1 gives red 128 and a delta of 255 gives 128 + 127 = 255, so the cast never
        // wraps.
        shown = KestoRGBA(uint8_t(128 + delta / 2), 0, 0, 255);
      }
      d.Picture.SetPixel(x, y, shown);
      ++d.Differing;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  d.Same = d.Differing == 0;
  // Equal pictures keep the default Bounds instead of the inside-out starting edges.
  if (!d.Same) d.Bounds = Rect(left, top, right, bottom);
  return d;
}

// Expects the same two pictures that were compared. It takes 1 off the exclusive edges: a lone
// pixel at x 2 has Left 2 and Right 3 and reads "2..2".
std::string TPictureDiff::Summary(const TKestoBitmap& expected, const TKestoBitmap& actual) const {
  std::string s;
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
    s = "size " + std::to_string(actual.Width()) + " x " + std::to_string(actual.Height()) + " instead of " +
        std::to_string(expected.Width()) + " x " + std::to_string(expected.Height()) + "; ";
  return s + std::to_string(Differing) + " pixels differ, by up to " + std::to_string(MaxChannel) +
         " in a channel, within x " + std::to_string(Bounds.Left) + ".." + std::to_string(Bounds.Right - 1) + ", y " +
         std::to_string(Bounds.Top) + ".." + std::to_string(Bounds.Bottom - 1);
}

} // namespace kesto::golden
