/*
 * Keeps equally sized pixel cells and converts them to and from one wide strip. Add cuts an
 * incoming picture into cells of the current size; GetBitmap and Draw reach a cell through the
 * bounds check in Image. SaveData lays the cells side by side and LoadData cuts them apart again.
 * Each stored cell measures exactly m_width by m_height, so a size change drops the images instead
 * of rescaling them.
 */
#include "platform/stock/image_list.h"

#include <algorithm>
#include <string>

#include "platform/paint/canvas.h"
#include "platform/stream/picture_data.h"

namespace kesto {

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TImageList::SetWidth(int v) { Resize(v, m_height); }
void TImageList::SetHeight(int v) { Resize(m_width, v); }

void TImageList::Resize(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  // Without this return, setting Width to its present value would empty the list.
  if (w == m_width && h == m_height) return;
  m_width = w;
  m_height = h;
  m_images.clear();
}

int TImageList::Add(const TBitmap& image) {
  if (image.Empty()) return -1;
  const TKestoBitmap& src = image.AsKestoBitmap();
  const int first = Count();
  // Only an exact multiple is split: with m_width 16, a 48 pixel wide picture gives 3 cells, while
  // a 40 pixel wide one gives a single cell holding its left 16 columns.
  const int cells = src.Width() > m_width && src.Width() % m_width == 0 ? src.Width() / m_width : 1;
  for (int c = 0; c < cells; ++c) {
    TKestoBitmap cell(m_width, m_height);
    for (int y = 0; y < std::min(m_height, src.Height()); ++y)
      for (int x = 0; x < std::min(m_width, src.Width() - c * m_width); ++x)
        cell.SetPixel(x, y, src.GetPixel(c * m_width + x, y));
    m_images.push_back(std::move(cell));
  }
  return first;
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  m_images.erase(m_images.begin() + index);
}

void TImageList::Clear() { m_images.clear(); }

const TKestoBitmap* TImageList::Image(int index) const {
  return index >= 0 && index < Count() ? &m_images[size_t(index)] : nullptr;
}

bool TImageList::GetBitmap(int index, TBitmap& image) const {
  const TKestoBitmap* src = Image(index);
  if (!src) {
    image.Clear();
    return false;
  }
  image.FromKestoBitmap(*src);
  return true;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (const TKestoBitmap* src = Image(index)) canvas.DrawKesto(x, y, *src, false);
}

std::vector<uint8_t> TImageList::SaveData() const {
  if (m_images.empty()) return {};
  TBitmap strip(m_width * Count(), m_height);
  // Image i starts at column i * m_width, so at width 16 image 2 fills columns 32 to 47.
  for (int i = 0; i < Count(); ++i)
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x)
        strip.AsKestoBitmap().SetPixel(i * m_width + x, y, m_images[size_t(i)].GetPixel(x, y));
  return FrameBitmapData(strip.SaveToPNGData());
}

void TImageList::LoadData(const std::vector<uint8_t>& data) {
  if (data.empty()) {
    m_images.clear();
    return;
  }
  TBitmap strip;
  strip.LoadFromPNGData(UnframePictureData(data));
  // Width comes before the data in a window file; the strip's height is the image height.
  if (strip.Empty() || strip.Width() % m_width != 0)
    throw EInvalidGraphic("Image list data: a " + std::to_string(strip.Width()) + " pixel wide strip does not hold " +
                          std::to_string(m_width) + " pixel wide images");
  // No member changes before the width check has passed, so a rejected strip leaves the old list
  // intact.
  m_height = strip.Height();
  m_images.clear();
  const int count = strip.Width() / m_width;
  for (int i = 0; i < count; ++i) {
    TKestoBitmap cell(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) cell.SetPixel(x, y, strip.AsKestoBitmap().GetPixel(i * m_width + x, y));
    m_images.push_back(std::move(cell));
  }
}

} // namespace kesto
