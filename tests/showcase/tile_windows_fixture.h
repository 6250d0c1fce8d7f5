#pragma once
// The two tile windows share their design: ten accent tiles, two a line, sized by the window's layout.
#include <gtest/gtest.h>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"

namespace kesto::tiletest {

struct TTile {
  const char* caption;
  TColor color;
};
inline constexpr TTile kTiles[] = {{"acMagenta", 0x009700FF}, {"acPurple", 0x00FF00A2}, {"acTeal", 0x00A9AB00},
                                   {"acLime", 0x0026BF8C},    {"acBrown", 0x000050A0},  {"acPink", 0x00B871E6},
                                   {"acOrange", 0x000996F0},  {"acBlue", 0x00E2A11B},   {"acRed", 0x000014E5},
                                   {"acGreen", 0x00339933}};

// The window's tiles in their order, of type T.
template <class T>
std::vector<T*> TilesOf(TCustomForm& form) {
  std::vector<T*> tiles;
  for (int i = 0; i < form.ControlCount(); ++i)
    if (auto* t = dynamic_cast<T*>(form.Controls(i))) tiles.push_back(t);
  return tiles;
}

// The designed window: its client, colour and layout, every tile's caption and colour, laid out in two
// columns of five with 10 pixels around and between.
template <class T>
void ExpectTileWindow(TCustomForm& form, const char* caption) {
  EXPECT_EQ(form.Caption(), caption);
  EXPECT_EQ(form.ClientRect(), Rect(0, 0, 720, 480));
  EXPECT_EQ(form.Color(), TColor(0x00505050));
  const auto tiles = TilesOf<T>(form);
  ASSERT_EQ(tiles.size(), std::size(kTiles));
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->Name(), "btn" + std::to_string(i + 1));
    EXPECT_EQ(tiles[i]->Caption(), kTiles[i].caption);
    EXPECT_EQ(tiles[i]->Color(), kTiles[i].color) << kTiles[i].caption;
    EXPECT_EQ(tiles[i]->Left(), i % 2 == 0 ? 10 : 365) << kTiles[i].caption;
    EXPECT_EQ(tiles[i]->Top(), 10 + int(i / 2) * 94) << kTiles[i].caption;
    EXPECT_EQ(tiles[i]->Width(), 345);
    EXPECT_EQ(tiles[i]->Height(), 84);
  }
}

// Makes the window tall enough for tiles of `tileHeight`, as dragging its frame would, and returns its tiles.
template <class T>
std::vector<T*> ResizeForTileHeight(THeadlessBackend& b, TCustomForm& form, int tileHeight) {
  b.ResizeWindow(form, 720, 10 + 5 * tileHeight + 4 * 10 + 10);
  Application.ProcessMessages();
  return TilesOf<T>(form);
}

} // namespace kesto::tiletest
