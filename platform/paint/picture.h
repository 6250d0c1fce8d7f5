#pragma once
// TBitmap: the class layer's picture, always 32-bit with alpha. It stores a TKestoBitmap, so handing a
// picture to the drawing library is a plain copy (FromKestoBitmap / AsKestoBitmap) with no pixel format
// conversion. Pictures come from PNG files or PNG bytes embedded in window files; a picture that cannot
// be read raises EInvalidGraphic naming the file and the reason, and leaves the picture unchanged.
// TPicture is the thin holder that window files know ("Picture.Data"); it always holds one TBitmap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "platform/core/object.h"

namespace kesto {

class TCanvas;

class EInvalidGraphic : public EKestoError {
public:
  using EKestoError::EKestoError;
};

class TBitmap : public TPersistent {
public:
  KESTO_CLASS(TBitmap)
  TBitmap();
  TBitmap(int width, int height); // fully transparent
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete; // copy with Assign
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return m_bitmap.Width(); }
  int Height() const { return m_bitmap.Height(); }
  void SetWidth(int v) { SetSize(v, Height()); }
  void SetHeight(int v) { SetSize(Width(), v); }
  // Keeps the overlapping top-left part; new pixels are fully transparent; negative sizes count as 0.
  void SetSize(int width, int height);
  bool Empty() const { return m_bitmap.Empty(); }
  void Clear(); // back to 0 x 0

  // A canvas drawing into the picture's pixels (the whole picture, origin 0,0); it follows resizes.
  TCanvas& Canvas();

  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool v);

  // Replaces the content with a PNG file or PNG bytes; throws EInvalidGraphic (content kept) on failure.
  void LoadFromFile(const std::string& path);
  void LoadFromPNGData(const std::vector<uint8_t>& bytes);
  void LoadFromPNGData(const uint8_t* data, size_t size);
  std::vector<uint8_t> SaveToPNGData() const;
  void SaveToFile(const std::string& path) const; // PNG; throws EInvalidGraphic on failure

  // The pixels; after writing through the non-const overload call Changed() to notify.
  const TKestoBitmap& AsKestoBitmap() const { return m_bitmap; }
  TKestoBitmap& AsKestoBitmap() { return m_bitmap; }
  // Takes a copy of the drawing library's bitmap as the new content.
  void FromKestoBitmap(const TKestoBitmap& source);

  // Copies size, pixels and Transparent from another TBitmap (or a TPicture's bitmap).
  void Assign(const TPersistent& Source) override;

  // Fires OnChange; the loading, sizing and assigning operations call it themselves.
  void Changed();
  std::function<void(TObject*)> OnChange;

private:
  TKestoBitmap m_bitmap;
  std::unique_ptr<TCanvas> m_canvas;
  bool m_transparent{false};
};

class TPicture : public TPersistent {
public:
  KESTO_CLASS(TPicture)
  TPicture();
  ~TPicture() override;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  TBitmap& Bitmap() { return *m_bitmap; }
  const TBitmap& Bitmap() const { return *m_bitmap; }
  int Width() const { return m_bitmap->Width(); }
  int Height() const { return m_bitmap->Height(); }
  void LoadFromFile(const std::string& path) { m_bitmap->LoadFromFile(path); }
  // Copies from a TPicture or a TBitmap.
  void Assign(const TPersistent& Source) override;

  std::function<void(TObject*)> OnChange; // fired whenever the held bitmap changes

private:
  std::unique_ptr<TBitmap> m_bitmap;
};

} // namespace kesto
