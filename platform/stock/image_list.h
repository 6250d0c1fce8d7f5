#pragma once
// TImageList: a list of equally sized pictures (Width x Height). Adding a picture wider than the
// list takes one image per Width-wide cell of it; other sizes are drawn into the cell at the
// top-left. The images are stored with the window as one picture (framed like a glyph's data): a
// strip of the images side by side, read back with the Width stored before it. Changing Width or
// Height empties the list.
#include <cstdint>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "platform/core/object.h"
#include "platform/paint/picture.h"

namespace kesto {

class TCanvas;

class TImageList : public TComponent {
public:
  KESTO_CLASS(TImageList)
  explicit TImageList(TComponent* AOwner);

  int Width() const { return m_width; }
  void SetWidth(int v);
  int Height() const { return m_height; }
  void SetHeight(int v);
  int Count() const { return int(m_images.size()); }

  // Index of the first added image; -1 for an empty picture.
  int Add(const TBitmap& image);
  void Delete(int index); // out of range: nothing
  void Clear();
  // Copies image `index` into `image` (resized to Width x Height). An index outside the list leaves
  // `image` empty and returns false.
  bool GetBitmap(int index, TBitmap& image) const;
  // Blends image `index` onto the canvas at (x, y); nothing for an index outside the list.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  const TKestoBitmap* Image(int index) const;

  // The stored form: empty for an empty list.
  std::vector<uint8_t> SaveData() const;
  // Replaces the list; throws EInvalidGraphic for data that is not a stored image list.
  void LoadData(const std::vector<uint8_t>& data);

private:
  void Resize(int w, int h);
  int m_width{16};
  int m_height{16};
  std::vector<TKestoBitmap> m_images;
};

} // namespace kesto
