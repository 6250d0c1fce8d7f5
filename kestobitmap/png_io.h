#pragma once
// PNG pictures in and out, through libpng. Every PNG colour type and bit depth loads as 8-bit BGRA
// (grey and palette expanded, 16-bit scaled down, missing alpha opaque); gamma chunks are ignored so
// that the stored bytes come back unchanged. A file that is missing, is not a PNG, is cut short or is
// corrupt throws EKestoBitmapLoadError, as does a picture whose size would be a decompression bomb.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto {

// Sizes beyond these are refused before any pixel memory is taken: 16 Mi pixels (64 MiB) holds a 5K
// skin, and no desktop picture needs a side beyond 16384.
inline constexpr int KestoMaxPictureSide = 16384;
inline constexpr int64_t KestoMaxPicturePixels = int64_t(1) << 24;

class EKestoBitmapLoadError : public std::runtime_error {
public:
  // what() is "<fileName>: <reason>".
  EKestoBitmapLoadError(const std::string& fileName, const std::string& reason)
      : std::runtime_error(fileName + ": " + reason), m_fileName(fileName), m_reason(reason) {}
  const std::string& FileName() const { return m_fileName; }
  const std::string& Reason() const { return m_reason; }

private:
  std::string m_fileName, m_reason;
};

class EKestoBitmapSaveError : public std::runtime_error {
public:
  EKestoBitmapSaveError(const std::string& fileName, const std::string& reason)
      : std::runtime_error(fileName + ": " + reason), m_fileName(fileName), m_reason(reason) {}
  const std::string& FileName() const { return m_fileName; }
  const std::string& Reason() const { return m_reason; }

private:
  std::string m_fileName, m_reason;
};

TKestoBitmap LoadKestoBitmapFromFile(const std::string& fileName);
// `name` only labels the error message.
TKestoBitmap LoadKestoBitmapFromPNGData(const uint8_t* data, size_t size, const std::string& name = "PNG data");
TKestoBitmap LoadKestoBitmapFromPNGData(const std::vector<uint8_t>& bytes, const std::string& name = "PNG data");

// psFast writes 8-bit RGBA at zlib's default level. psSmallest, for pictures kept in the repository,
// takes zlib's best level and the narrowest layout that loads back to the same pixels: RGB when every
// pixel is opaque, a palette when there are at most 256 colours.
enum TKestoPngSize { psFast, psSmallest };

// An empty bitmap cannot be saved (PNG has no 0 x 0 picture).
std::vector<uint8_t> SaveKestoBitmapToPNGData(const TKestoBitmap& bitmap, TKestoPngSize size = psFast);
void SaveKestoBitmapToFile(const TKestoBitmap& bitmap, const std::string& fileName, TKestoPngSize size = psFast);

} // namespace kesto
