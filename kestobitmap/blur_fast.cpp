// The fast blur's driver: rows four at a time into the plane, then column strips into the result.
#include "kestobitmap/blur_fast_p.h"

#include "kestobitmap/cpu_kernels_p.h"

#include <memory>
#include <vector>

namespace kesto::blurfast {

const TBlurKernels& Kernels() { return KestoKernels().BlurFast; }

bool Handles(const int* radii, int count) {
  if (!Kernels().rows || count > kMaxBoxes) return false;
  for (int i = 0; i < count; ++i)
    if (radii[i] > kMaxBoxRadius) return false;
  return true;
}

TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count) { return Blur(src, radii, count, Kernels()); }

TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count, const TBlurKernels& kernels) {
  TBoxes boxes;
  for (int i = 0; i < count; ++i) {
    if (radii[i] <= 0) continue;
    boxes.radius[boxes.count++] = radii[i];
    boxes.reach += radii[i];
  }
  if (boxes.count == 0 || src.Empty()) return src;
  const int w = src.Width(), h = src.Height();
  // Every plane value is written before it is read, so the plane is left uninitialised; the scratch
  // lines are zeroed once, so the lanes past the right edge hold defined values.
  TPlane plane{nullptr, w, h};
  const std::unique_ptr<uint16_t[]> planeData(new uint16_t[plane.Lanes()]);
  plane.data = planeData.get();
  std::vector<uint16_t> scratch(size_t(kRowLanes) * size_t(2 * ((w + kBlock - 1) / kBlock * kBlock) + 2 * kMaxReach));
  for (int y0 = 0; y0 < h; y0 += 4) kernels.rows(src, y0, boxes, scratch.data(), plane);
  TKestoBitmap dst = TKestoBitmap::Uninitialized(w, h);
  dst.TakeSettingsOf(src);
  for (int x0 = 0; x0 < w; x0 += kBlock) kernels.columns(plane, x0, boxes, dst);
  return dst;
}

} // namespace kesto::blurfast
