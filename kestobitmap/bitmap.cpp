#include "kestobitmap/bitmap.h"

#include <algorithm>
#include <utility>

namespace kesto {

TKestoBitmap::TKestoBitmap(int width, int height) { SetSize(width, height); }

TKestoBitmap::TKestoBitmap(int width, int height, TKestoPixel fill) {
  SetSize(width, height);
  Fill(fill);
}

TKestoBitmap::TKestoBitmap(TKestoBitmap&& o) noexcept
    : m_width(std::exchange(o.m_width, 0)), m_height(std::exchange(o.m_height, 0)),
      m_pixels(std::move(o.m_pixels)), m_font(std::move(o.m_font)) {
  o.m_pixels.clear();
}

TKestoBitmap& TKestoBitmap::operator=(TKestoBitmap&& o) noexcept {
  if (this != &o) {
    m_width = std::exchange(o.m_width, 0);
    m_height = std::exchange(o.m_height, 0);
    m_pixels = std::move(o.m_pixels);
    o.m_pixels.clear();
    m_font = std::move(o.m_font);
  }
  return *this;
}

void TKestoBitmap::SetSize(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  if (m_width == 0 || m_height == 0) m_width = m_height = 0;
  m_pixels.assign(size_t(m_width) * size_t(m_height), KestoTransparent);
}

void TKestoBitmap::Fill(TKestoPixel c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

} // namespace kesto
