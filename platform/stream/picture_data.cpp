/*
 * Wraps PNG bytes in the two stored picture framings and unwraps them again. Unwrapping tries
 * plain PNG, then the bare length, then the class name, and accepts a length only if it covers
 * exactly the bytes that remain.
 */
#include "platform/stream/picture_data.h"

#include <cstring>
#include <string_view>

#include "platform/paint/picture.h"

namespace kesto {

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::string_view kPngClass = "TPortableNetworkGraphic";

bool IsPng(const uint8_t* p, size_t n) { return n >= 8 && std::memcmp(p, kPngSignature, 8) == 0; }

// Lowest byte first: 300 is appended as 2C 01 00 00.
void AppendLength(std::vector<uint8_t>& out, size_t n) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(n >> (8 * i)));
}

// The bytes after a uint32 length at `pos`, when that length matches what follows.
bool SizedTail(const std::vector<uint8_t>& d, size_t pos, std::vector<uint8_t>& out) {
  // On failure the output is left as it was; on success its old content is replaced.
  if (d.size() < pos + 4) return false;
  uint32_t n = uint32_t(d[pos]) | uint32_t(d[pos + 1]) << 8 | uint32_t(d[pos + 2]) << 16 | uint32_t(d[pos + 3]) << 24;
  if (size_t(n) != d.size() - pos - 4) return false;
  out.assign(d.begin() + long(pos + 4), d.end());
  return true;
}
} // namespace

std::vector<uint8_t> FrameBitmapData(const std::vector<uint8_t>& png) {
  std::vector<uint8_t> out;
  out.reserve(png.size() + 4);
  AppendLength(out, png.size());
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

std::vector<uint8_t> FramePictureData(const std::vector<uint8_t>& png) {
  std::vector<uint8_t> out;
  out.reserve(png.size() + 5 + kPngClass.size());
  out.push_back(uint8_t(kPngClass.size()));
  out.insert(out.end(), kPngClass.begin(), kPngClass.end());
  AppendLength(out, png.size());
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

std::vector<uint8_t> UnframePictureData(const std::vector<uint8_t>& d) {
  if (d.empty() || IsPng(d.data(), d.size())) return d;
  std::vector<uint8_t> png;
  // The signature check keeps other data whose first four bytes happen to match its size from
  // being taken for a bare length framing.
  if (SizedTail(d, 0, png) && IsPng(png.data(), png.size())) return png;
  size_t nameLen = d[0];
  // Ensures the whole name lies inside the data before it is viewed, with at least one byte after
  // it.
  if (d.size() > 1 + nameLen) {
    std::string_view name(reinterpret_cast<const char*>(d.data()) + 1, nameLen);
    if (name != kPngClass)
      throw EInvalidGraphic("Unsupported picture class \"" + std::string(name) + "\" in stored picture data.");
    if (SizedTail(d, 1 + nameLen, png)) return png;
  }
  throw EInvalidGraphic("Malformed stored picture data.");
}

} // namespace kesto
