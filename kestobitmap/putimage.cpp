// Putting one bitmap onto another: plain, stretched, and cutting a part out (with tiling).
#include <algorithm>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/pixel_span.h"
#include "kestobitmap/texture.h"
#include "kestobitmap/resample.h"

namespace kesto {

void TKestoBitmap::PutImage(int x, int y, const TKestoBitmap& source, TDrawMode mode, uint8_t opacity) {
  if (source.Empty() || Empty()) return;
  // CombineSpan takes overlapping rows only when both pointers are equal, and rows written early
  // would be read again as source further down, so a bitmap put onto itself goes through a copy.
  if (&source == this) {
    const TKestoBitmap copy(source);
    PutImage(x, y, copy, mode, opacity);
    return;
  }
  // The sums are 64-bit so that a large x or y cannot overflow before the clamp to this bitmap's
  // size. With x = -3, a source 10 wide and a target 5 wide, r spans columns 0 to 5 and reading
  // starts at source column 3.
  const TRect r = IntersectRect({x, y, int(std::min<long long>((long long)x + source.Width(), m_width)),
                                 int(std::min<long long>((long long)y + source.Height(), m_height))},
                                BoundsRect());
  if (r.IsEmpty()) return;
  for (int row = r.Top; row < r.Bottom; ++row)
    CombineSpan(ScanLine(row) + r.Left, source.ScanLine(row - y) + (r.Left - x), r.Width(), mode, opacity);
}

void TKestoBitmap::StretchPutImage(const TRect& dest, const TKestoBitmap& source, TDrawMode mode, uint8_t opacity,
                                   TResampleMode resample, TResampleFilter filter) {
  if (dest.IsEmpty() || source.Empty() || Empty()) return;
  const int dw = dest.Width(), dh = dest.Height();
  if (dw == source.Width() && dh == source.Height()) {
    PutImage(dest.Left, dest.Top, source, mode, opacity);
    return;
  }
  // The whole destination size is resampled here, even when little of it is visible.
  if (resample == rmFineResample) {
    PutImage(dest.Left, dest.Top, kesto::Resample(source, dw, dh, rmFineResample, filter), mode, opacity);
    return;
  }
  // Nearest pixel to each destination centre, only for the visible part.
  const TRect r = IntersectRect(dest, BoundsRect());
  if (r.IsEmpty()) return;
  const TKestoBitmap copy = &source == this ? source : TKestoBitmap();
  const TKestoBitmap& src = &source == this ? copy : source;
  std::vector<int> sx(size_t(r.Width()));
  // Offsets count from dest.Left, not r.Left, so clipping does not shift the picture. Stretching 2
  // columns to 4 gives 0, 0, 1, 1; the result stays below the source width because 2 * i + 1 is
  // less than 2 * dw.
  for (int i = 0; i < r.Width(); ++i)
    sx[size_t(i)] = int((2 * int64_t(r.Left - dest.Left + i) + 1) * src.Width() / (2 * int64_t(dw)));
  std::vector<TKestoPixel> row(size_t(r.Width()));
  for (int y = r.Top; y < r.Bottom; ++y) {
    const TKestoPixel* s = src.ScanLine(int((2 * int64_t(y - dest.Top) + 1) * src.Height() / (2 * int64_t(dh))));
    for (int i = 0; i < r.Width(); ++i) row[size_t(i)] = s[sx[size_t(i)]];
    CombineSpan(ScanLine(y) + r.Left, row.data(), r.Width(), mode, opacity);
  }
}

TKestoBitmap TKestoBitmap::Resample(int width, int height, TResampleMode mode) const {
  return kesto::Resample(*this, width, height, mode, m_resampleFilter);
}

TKestoBitmap TKestoBitmap::GetPart(const TRect& r, bool wrapAround) const {
  TKestoBitmap part(std::max(r.Width(), 0), std::max(r.Height(), 0));
  // Done before the early return, so an empty part carries the settings too.
  part.TakeSettingsOf(*this);
  if (part.Empty() || Empty()) return part;
  if (!wrapAround) {
    part.PutImage(-r.Left, -r.Top, *this, dmSet);
    return part;
  }
  for (int y = 0; y < part.Height(); ++y) {
    const TKestoPixel* s = ScanLine(WrapCoordinate((long long)r.Top + y, m_height));
    TKestoPixel* d = part.ScanLine(y);
    int sx = WrapCoordinate(r.Left, m_width);
    for (int n = part.Width(); n > 0;) {
      // The first run ends at the right edge and later ones start at column 0: width 5, sx 3 and
      // 12 pixels wanted give runs of 2, 5 and 5.
      const int run = std::min(n, m_width - sx);
      std::copy_n(s + sx, run, d);
      d += run;
      n -= run;
      sx = 0;
    }
  }
  return part;
}

} // namespace kesto
