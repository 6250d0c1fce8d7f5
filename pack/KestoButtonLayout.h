#pragma once
// Where the gradient button puts its caption and glyph: the placement tables of the main part as one
// pure function, so the numbers can be checked without rendering text.
#include "kestobitmap/text.h"
#include "pack/KestoControlsTypes.h"

namespace kesto {

struct TKestoCaptionInput {
  int Width{0}, Height{0}; // client size
  int BorderWidth{1};
  int DropDownWidth{0}; // 0 for a one-part button
  TSize Caption{};      // measured caption (cx, cy)
  bool HasGlyph{false};
  int GlyphWidth{0}, GlyphHeight{0}, GlyphMargin{5};
  TKestoTextAlign Align{btaCenter};
  TKestoTextVAlign VAlign{btvaCenter};
  bool Pressed{false}; // one pixel right and down
};

struct TKestoCaptionPlacement {
  int TextX{0}, TextY{0}, GlyphX{0}, GlyphY{0};
  friend bool operator==(const TKestoCaptionPlacement&, const TKestoCaptionPlacement&) = default;
};

TKestoCaptionPlacement PlaceKestoCaption(const TKestoCaptionInput& in);

} // namespace kesto
