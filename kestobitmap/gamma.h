#pragma once
// Conversion between 8-bit sRGB-like channels and 16-bit linear light (0..65535), by table.
// Both ends are exact (0 <-> 0, 255 <-> 65535) and GammaCompress(GammaExpand(v)) == v for every byte.
// The tables are built on first use, so they are safe to call from static initialisers too;
// hot loops should fetch the table pointer once.
#include <cstdint>

namespace kesto {

const uint16_t* GammaExpandTable();  // 256 entries
const uint8_t* GammaCompressTable(); // 65536 entries

inline uint16_t GammaExpand(uint8_t v) { return GammaExpandTable()[v]; }
inline uint8_t GammaCompress(uint16_t v) { return GammaCompressTable()[v]; }

} // namespace kesto
