/*
 * Makes, moves, resizes and fills the pixel block. The sized constructors go through SetSize,
 * which clamps the size and clears the pixels before a fill or a copied buffer is written over
 * them. Both move operations reset the source to 0 x 0, so its size still agrees with its emptied
 * pixel vector.
 */
#include "kestobitmap/bitmap.h"
#include "kestobitmap/pixel_span.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kesto {

TKestoBitmap::TKestoBitmap(int width, int height) { SetSize(width, height); }

TKestoBitmap::TKestoBitmap(int width, int height, TKestoPixel fill) {
  SetSize(width, height);
  Fill(fill);
}

TKestoBitmap::TKestoBitmap(int width, int height, const void* bgra, int strideBytes) {
  SetSize(width, height);
  if (Empty() || !bgra) return;
  const size_t row = size_t(m_width) * sizeof(TKestoPixel);
  const size_t stride = strideBytes > 0 ? size_t(strideBytes) : row;
  const auto* src = static_cast<const uint8_t*>(bgra);
  // With a width of 3 a row takes 12 bytes: a stride of 16 skips 4 bytes after each row, while a
  // stride of 8 copies two pixels and leaves the third transparent.
  for (int y = 0; y < m_height; ++y) std::memcpy(ScanLine(y), src + size_t(y) * stride, std::min(row, stride));
  // Fully transparent is stored as all zeros everywhere.
  for (TKestoPixel& p : m_pixels)
    if (p.alpha == 0) p = KestoTransparent;
}

TKestoBitmap::TKestoBitmap(TKestoBitmap&& o) noexcept
    : m_width(std::exchange(o.m_width, 0)),
      m_height(std::exchange(o.m_height, 0)),
      m_pixels(std::move(o.m_pixels)),
      m_font(std::move(o.m_font)),
      m_resampleFilter(o.m_resampleFilter) {
  o.m_pixels.clear();
}

TKestoBitmap& TKestoBitmap::operator=(TKestoBitmap&& o) noexcept {
  // Without this guard a self-move would clear the pixels yet keep the size.
  if (this != &o) {
    m_width = std::exchange(o.m_width, 0);
    m_height = std::exchange(o.m_height, 0);
    m_pixels = std::move(o.m_pixels);
    o.m_pixels.clear();
    m_font = std::move(o.m_font);
    m_resampleFilter = o.m_resampleFilter;
  }
  return *this;
}

void TKestoBitmap::SetSize(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  // A 5 x 0 request becomes 0 x 0, so an empty bitmap has both sides zero.
  if (m_width == 0 || m_height == 0) m_width = m_height = 0;
  // Grown without a value (the allocator leaves pixels unset), then cleared by the vector fill.
  m_pixels.clear();
  m_pixels.resize(size_t(m_width) * size_t(m_height));
  FillPixels(m_pixels.data(), m_pixels.size(), KestoTransparent);
}

TKestoBitmap TKestoBitmap::Uninitialized(int width, int height) {
  TKestoBitmap b;
  b.m_width = std::max(width, 0);
  b.m_height = std::max(height, 0);
  if (b.m_width == 0 || b.m_height == 0) b.m_width = b.m_height = 0;
  b.m_pixels.resize(size_t(b.m_width) * size_t(b.m_height));
  return b;
}

void TKestoBitmap::Fill(TKestoPixel c) { FillPixels(m_pixels.data(), m_pixels.size(), c); }

} // namespace kesto
