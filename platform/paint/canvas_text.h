#pragma once
// Text for TCanvas: measuring and drawing a TFont's text into a clipped part of a bitmap. Kept apart so
// the canvas does not depend on how the drawing library lays text out.
#include <string_view>

#include "kestobitmap/bitmap.h"
#include "platform/paint/canvas.h"

namespace kesto::canvas_text {

TSize Extent(std::string_view text, const TFont& font);
// Top-left of the text box at (x, y) in target pixels; nothing outside `clip`.
void Draw(TKestoBitmap& target, const TRect& clip, int x, int y, std::string_view text, const TFont& font);
// Text laid out in `box` by the style; (x, y) is the start for left / top placement.
void DrawInRect(TKestoBitmap& target, const TRect& clip, const TRect& box, int x, int y, std::string_view text,
                const TFont& font, const TTextStyle& style);

} // namespace kesto::canvas_text
