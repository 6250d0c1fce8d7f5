#pragma once
// Exact comparison of two pictures, and a picture of where they differ: equal pixels as a faint grey
// copy of the expected picture, differing ones in red (bright however small the difference), pixels
// that only one of two differently sized pictures has in magenta.
#include <string>

#include "kestobitmap/bitmap.h"

namespace kesto::golden {

struct TPictureDiff {
  bool Same{true};
  int Differing{0};  // pixels that differ, counting those only one picture has
  int MaxChannel{0}; // the largest difference of one channel
  TRect Bounds{};    // the differing pixels' bounding box
  TKestoBitmap Picture;

  std::string Summary(const TKestoBitmap& expected, const TKestoBitmap& actual) const;
};

// Pixels compare as a PNG file stores them: every fully transparent pixel is the same.
TPictureDiff ComparePictures(const TKestoBitmap& expected, const TKestoBitmap& actual);

} // namespace kesto::golden
