#include "platform/stock/image_list.h"

#include <algorithm>
#include <cstring>

#include "kestobitmap/png_io.h"
#include "platform/canvas.h"

namespace kesto {

namespace {
// Stored form: "KIL1", uint32 LE count, width, height, then PNG bytes of one strip holding the
// images side by side.
constexpr char kMagic[4] = {'K', 'I', 'L', '1'};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
uint32_t GetU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
} // namespace

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TImageList::SetWidth(int v) { Resize(v, m_height); }
void TImageList::SetHeight(int v) { Resize(m_width, v); }

void TImageList::Resize(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (w == m_width && h == m_height) return;
  m_width = w;
  m_height = h;
  m_images.clear();
}

int TImageList::Add(const TBitmap& image) {
  if (image.Empty()) return -1;
  const TKestoBitmap& src = image.AsKestoBitmap();
  const int first = Count();
  const int cells = src.Width() > m_width && src.Width() % m_width == 0 ? src.Width() / m_width : 1;
  for (int c = 0; c < cells; ++c) {
    TKestoBitmap cell(m_width, m_height);
    for (int y = 0; y < std::min(m_height, src.Height()); ++y)
      for (int x = 0; x < std::min(m_width, src.Width() - c * m_width); ++x) cell.SetPixel(x, y, src.GetPixel(c * m_width + x, y));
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
  TKestoBitmap strip(m_width * Count(), m_height);
  for (int i = 0; i < Count(); ++i)
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) strip.SetPixel(i * m_width + x, y, m_images[size_t(i)].GetPixel(x, y));
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  PutU32(out, uint32_t(Count()));
  PutU32(out, uint32_t(m_width));
  PutU32(out, uint32_t(m_height));
  TBitmap b;
  b.FromKestoBitmap(strip);
  const std::vector<uint8_t> png = b.SaveToPNGData();
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

void TImageList::LoadData(const std::vector<uint8_t>& data) {
  if (data.empty()) {
    m_images.clear();
    return;
  }
  if (data.size() < 16 || std::memcmp(data.data(), kMagic, 4) != 0)
    throw EInvalidGraphic("Image list data: not a stored image list");
  const uint32_t count = GetU32(&data[4]), w = GetU32(&data[8]), h = GetU32(&data[12]);
  if (w == 0 || h == 0 || w > 4096 || h > 4096 || count > 4096)
    throw EInvalidGraphic("Image list data: bad image size or count");
  TBitmap strip;
  strip.LoadFromPNGData(data.data() + 16, data.size() - 16);
  if (strip.Width() != int(w * count) || strip.Height() != int(h))
    throw EInvalidGraphic("Image list data: the picture does not match the image size and count");
  m_width = int(w);
  m_height = int(h);
  m_images.clear();
  Add(strip);
}

} // namespace kesto
