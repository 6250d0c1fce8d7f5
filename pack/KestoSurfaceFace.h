#pragma once
// The face settings the pack's cached drawing surfaces share: their own frame (bevels and border) and
// the caption alignment, plus the drawing of that frame and caption onto the cached face.
#include <string>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/text.h"
#include "platform/paint/bevel.h"
#include "platform/paint/color.h"
#include "platform/paint/font.h"

namespace kesto {

struct TKestoSurfaceFace {
  TPanelBevel BevelInner{bvNone};
  TPanelBevel BevelOuter{bvNone};
  int BevelWidth{1};
  int BorderWidth{0};
  TTextAlign Alignment{taLeftJustify};

  // `client` less the bevels and the border: where the caption goes.
  TRect Interior(const TRect& client) const;
};

// The caption colour of a face filled with `fill`: every colour bit inverted.
TColor InvertedCaptionColor(TColor fill);

// Frame along `client`, then the caption (struck out when disabled, in the inverse of `fill`) laid out
// in the interior with the face's alignment and `layout`. The fill itself is the caller's.
void DrawKestoSurfaceFace(TKestoBitmap& bmp, const TRect& client, const TKestoSurfaceFace& face, TColor fill,
                          const TFont& font, bool enabled, const std::string& caption, TTextLayout layout);

} // namespace kesto
