#pragma once
// How pictures are stored inside designed-window files ({hex} data). The PNG bytes are wrapped in the
// classic framing so the files look as form designers write them:
//   TBitmap.Data  (e.g. Glyph.Data)   = uint32 little-endian length, then the PNG bytes
//   TPicture.Data (e.g. Picture.Data) = length byte + class name "TPortableNetworkGraphic",
//                                       uint32 little-endian length, then the PNG bytes
// The reader accepts either framing and also plain PNG bytes. Empty data means an empty picture.
#include <cstdint>
#include <vector>

namespace kesto {

std::vector<uint8_t> FrameBitmapData(const std::vector<uint8_t>& png);
std::vector<uint8_t> FramePictureData(const std::vector<uint8_t>& png);
// The PNG bytes inside any accepted framing; throws EInvalidGraphic when the framing is inconsistent.
std::vector<uint8_t> UnframePictureData(const std::vector<uint8_t>& data);

} // namespace kesto
