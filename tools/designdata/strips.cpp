#include "tools/designdata/strips.h"

#include "tools/designdata/paint.h"

namespace kesto::designdata {

namespace {

// Colours per state: normal, hover (lighter), pressed (darker, or the accent), disabled (flat grey).
// Pattern faces read Top as the ground and Bottom as the stripes; switches read them as the track.
constexpr TStripDesign kStrips[] = {
    // A glossy blue button, as wide and high as the tool bar button that shows it unscaled.
    {"sample_1", 206, 51, 12, 11, fkRounded, 7, 3, 90, 70, 110, Hex(0x8FD3FF, 220),
     {{{Hex(0x5B9BE8), Hex(0x1F5FBF), Hex(0x163F84)},
       {Hex(0x76B3F6), Hex(0x2C74D8), Hex(0x1B4C9A)},
       {Hex(0x1A4C98), Hex(0x2E6BC4), Hex(0x0F2F66)},
       {Hex(0xB4B8BE), Hex(0x979BA2), Hex(0x7A7E85)}}}},
    // A small toggle switch: off, off under the pointer, on, off and greyed. 24 wide, so the window's
    // auto-sized button keeps the right edge it was designed with.
    {"sample_2", 24, 14, 5, 5, fkSwitch, 6, 1, 0, 0, 70, Hex(0x5AC8FA, 200),
     {{{Hex(0xB9BDC4), Hex(0xD6D9DE), Hex(0x9AA0A8)},
       {Hex(0xC6CAD0), Hex(0xE2E5E9), Hex(0x8E99A8)},
       {Hex(0x2FB350), Hex(0x5AD975), Hex(0x25963F)},
       {Hex(0xDCDEE1), Hex(0xE6E8EB), Hex(0xC8CBD0)}}}},
    // A 2-pixel bevelled frame round a pinstriped centre that tiles.
    {"sample_3", 20, 20, 2, 2, fkPattern, 0, 0, 0, 0, 0, Hex(0, 0),
     {{{Hex(0xECECEC), Hex(0xDCDCDC), Hex(0x858585)},
       {Hex(0xF5F8FC), Hex(0xE0EAF6), Hex(0x6F93C0)},
       {Hex(0xD2D2D2), Hex(0xC4C4C4), Hex(0x6A6A6A)},
       {Hex(0xEBEBEB), Hex(0xE5E5E5), Hex(0xBDBDBD)}}}},
    // Pearl white with a split gloss.
    {"sample_4", 60, 50, 5, 5, fkRounded, 4, 1, 130, 200, 60, Hex(0x7DB7F0, 160),
     {{{Hex(0xF4F5F7), Hex(0xC8CBD1), Hex(0x8C9096)},
       {Hex(0xFCFDFF), Hex(0xD3E1F3), Hex(0x5F93D2)},
       {Hex(0xBDC1C8), Hex(0xD9DCE1), Hex(0x767A80)},
       {Hex(0xEFEFF0), Hex(0xE3E4E6), Hex(0xC3C5C9)}}}},
    // Frosted steel blue, the button's own colour as its border.
    {"sample_5", 60, 50, 4, 4, fkRounded, 3, 0, 0, 170, 0, Hex(0xFFFFFF, 200),
     {{{Hex(0xE6EEF8), Hex(0xB6CAE7), Hex(0x5F78AA)},
       {Hex(0xF1F6FC), Hex(0xCADBF1), Hex(0x6F8BC0)},
       {Hex(0xA7BCDF), Hex(0xC9D7EE), Hex(0x4A6292)},
       {Hex(0xE8EAED), Hex(0xDADDE2), Hex(0xAAADB2)}}}},
    // Warm cream, for dark text with a white emboss.
    {"sample_7", 60, 50, 6, 6, fkRounded, 5, 1, 0, 220, 50, Hex(0xF2C46A, 210),
     {{{Hex(0xFFFBF2), Hex(0xE6D9BF), Hex(0xAE9973)},
       {Hex(0xFFFDF8), Hex(0xF0E5CF), Hex(0xC39A4F)},
       {Hex(0xD8C9AB), Hex(0xEEE4CF), Hex(0x98825B)},
       {Hex(0xF4F1EB), Hex(0xEAE6DE), Hex(0xC9C6C0)}}}},
    // Classic phone buttons: light and dark grey, an orange halo under the pointer, orange when pressed.
    {"android_normal", 64, 64, 20, 20, fkRounded, 7, 5, 0, 160, 70, Hex(0xFFA726, 230),
     {{{Hex(0xFBFBFB), Hex(0xD6D6D6), Hex(0x8A8A8A)},
       {Hex(0xFFFFFF), Hex(0xE2E2E2), Hex(0xD88A1C)},
       {Hex(0xFFD25A), Hex(0xFF8F00), Hex(0xC26A00)},
       {Hex(0xF1F1F1), Hex(0xE7E7E7), Hex(0xC4C4C4)}}}},
    {"android_dark", 64, 64, 20, 20, fkRounded, 7, 5, 0, 45, 120, Hex(0xFFA726, 230),
     {{{Hex(0x6C6C6C), Hex(0x3A3A3A), Hex(0x1A1A1A)},
       {Hex(0x7C7C7C), Hex(0x464646), Hex(0x6B4A18)},
       {Hex(0xFFB938), Hex(0xEE7A00), Hex(0x7F4300)},
       {Hex(0x4C4C4C), Hex(0x424242), Hex(0x303030)}}}},
    // Flat phone buttons of a later generation: a blue ring under the pointer, blue when pressed.
    {"android_14_normal", 48, 48, 6, 9, fkRounded, 2, 2, 0, 90, 90, Hex(0x33B5E5, 220),
     {{{Hex(0xE8E8E8), Hex(0xD6D6D6), Hex(0xBDBDBD)},
       {Hex(0xF0F0F0), Hex(0xE0E0E0), Hex(0x7CCBEA)},
       {Hex(0x99DAF3), Hex(0x5EC3EB), Hex(0x2AA3D0)},
       {Hex(0xEEEEEE), Hex(0xE9E9E9), Hex(0xDADADA)}}}},
    {"android_14_dark", 48, 48, 6, 9, fkRounded, 2, 2, 0, 35, 150, Hex(0x33B5E5, 220),
     {{{Hex(0x4E4E4E), Hex(0x3A3A3A), Hex(0x262626)},
       {Hex(0x5C5C5C), Hex(0x454545), Hex(0x2E7E9C)},
       {Hex(0x38BAEA), Hex(0x0093C4), Hex(0x00678C)},
       {Hex(0x3C3C3C), Hex(0x363636), Hex(0x2C2C2C)}}}},
};

} // namespace

std::span<const TStripDesign> StripDesigns() { return kStrips; }

const TStripDesign* FindStrip(const std::string& name) {
  for (const TStripDesign& s : kStrips)
    if (name == s.Name) return &s;
  return nullptr;
}

} // namespace kesto::designdata
