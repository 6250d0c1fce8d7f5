/*
 * Keeps an image and tells listeners when it is replaced. Resizing, loading and assigning all
 * write into m_bitmap and then call Changed, which runs OnChange. TPicture hooks the OnChange of
 * the bitmap it owns and fires its own with itself as sender. The m_bitmap member stays at one
 * address throughout, so the canvas made on first use can keep pointing at it.
 */
#include "platform/paint/picture.h"

#include <algorithm>
#include <cstring>

#include "platform/paint/canvas.h"

#include "kestobitmap/png_io.h"

namespace kesto {

TBitmap::TBitmap() = default;
TBitmap::TBitmap(int width, int height) : m_bitmap(width < 0 ? 0 : width, height < 0 ? 0 : height) {}
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // An unchanged size returns before anything is copied and fires no OnChange, so clearing a 0 x 0
  // bitmap is silent.
  if (width == Width() && height == Height()) return;
  TKestoBitmap resized(width, height);
  const int w = std::min(width, Width()), h = std::min(height, Height());
  // Rows are copied one at a time because the two widths can differ. Going from 4 x 3 to 2 x 5
  // gives w = 2 and h = 3: two pixels from each of rows 0 to 2.
  for (int y = 0; y < h; ++y) std::memcpy(resized.ScanLine(y), m_bitmap.ScanLine(y), size_t(w) * sizeof(TKestoPixel));
  // The move below replaces the whole bitmap, font included, so the old font has to be carried
  // over first.
  resized.Font() = m_bitmap.Font();
  m_bitmap = std::move(resized);
  Changed();
}

void TBitmap::Clear() { SetSize(0, 0); }

TCanvas& TBitmap::Canvas() {
  if (!m_canvas) m_canvas = std::make_unique<TCanvas>(&m_bitmap);
  return *m_canvas;
}

void TBitmap::SetTransparent(bool v) {
  if (m_transparent == v) return;
  m_transparent = v;
  Changed();
}

void TBitmap::LoadFromFile(const std::string& path) {
  try {
    // The assignment runs only once loading has succeeded, which is what keeps the old pixels on
    // failure. Changed stays outside the try, so an exception from a handler is not reported as a
    // load error.
    m_bitmap = LoadKestoBitmapFromFile(path);
  } catch (const std::exception& e) { throw EInvalidGraphic("Cannot load picture \"" + path + "\": " + e.what()); }
  Changed();
}

void TBitmap::LoadFromPNGData(const std::vector<uint8_t>& bytes) { LoadFromPNGData(bytes.data(), bytes.size()); }

void TBitmap::LoadFromPNGData(const uint8_t* data, size_t size) {
  try {
    m_bitmap = LoadKestoBitmapFromPNGData(data, size);
  } catch (const std::exception& e) { throw EInvalidGraphic(std::string("Cannot load picture data: ") + e.what()); }
  Changed();
}

std::vector<uint8_t> TBitmap::SaveToPNGData() const {
  try {
    return SaveKestoBitmapToPNGData(m_bitmap);
  } catch (const std::exception& e) { throw EInvalidGraphic(std::string("Cannot write picture data: ") + e.what()); }
}

void TBitmap::SaveToFile(const std::string& path) const {
  try {
    SaveKestoBitmapToFile(m_bitmap, path);
  } catch (const std::exception& e) { throw EInvalidGraphic("Cannot save picture \"" + path + "\": " + e.what()); }
}

void TBitmap::FromKestoBitmap(const TKestoBitmap& source) {
  if (&source == &m_bitmap) return;
  m_bitmap = source;
  Changed();
}

void TBitmap::Assign(const TPersistent& Source) {
  if (const auto* pic = dynamic_cast<const TPicture*>(&Source)) {
    Assign(pic->Bitmap());
    return;
  }
  const auto* src = dynamic_cast<const TBitmap*>(&Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  if (src == this) return;
  m_bitmap = src->m_bitmap;
  m_transparent = src->m_transparent;
  Changed();
}

void TBitmap::Changed() {
  if (OnChange) {
    // Runs a copy, because the handler may assign a new OnChange while it is executing.
    auto handler = OnChange;
    handler(this);
  }
}

TPicture::TPicture() : m_bitmap(std::make_unique<TBitmap>()) {
  m_bitmap->OnChange = [this](TObject*) {
    if (OnChange) {
      auto handler = OnChange;
      handler(this);
    }
  };
}
TPicture::~TPicture() = default;

void TPicture::Assign(const TPersistent& Source) {
  if (const auto* pic = dynamic_cast<const TPicture*>(&Source)) {
    m_bitmap->Assign(pic->Bitmap());
    return;
  }
  if (dynamic_cast<const TBitmap*>(&Source)) {
    m_bitmap->Assign(Source);
    return;
  }
  TPersistent::Assign(Source);
}

} // namespace kesto
