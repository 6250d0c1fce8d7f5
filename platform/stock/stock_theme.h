#pragma once
// The one look of the stock controls: a flat, light, neutral theme with a blue accent. Colours and
// metrics live in one table so every control agrees; the focused control shows an accent border.
// The drawing helpers here are the only place that knows how a box, an arrow or a scroll bar looks.
#include "platform/paint/canvas.h"
#include "platform/paint/color.h"

namespace kesto {

struct TStockTheme {
  TColor Face{clBtnFace}; // button faces, dialog backgrounds
  TColor FaceHover{RGBToColor(229, 241, 251)};
  TColor FacePressed{RGBToColor(204, 228, 247)};
  TColor Field{clWindow}; // list and edit backgrounds
  TColor FieldDisabled{RGBToColor(245, 245, 245)};
  TColor Border{RGBToColor(173, 173, 173)};
  TColor BorderHover{RGBToColor(0, 120, 215)};
  TColor BorderDisabled{RGBToColor(204, 204, 204)};
  TColor Accent{clHighlight};
  TColor AccentText{clHighlightText};
  TColor SelectionInactive{RGBToColor(217, 217, 217)};
  TColor ItemHover{RGBToColor(229, 243, 255)};
  TColor Text{clWindowText};
  TColor TextDisabled{clGrayText};
  TColor ScrollTrack{RGBToColor(240, 240, 240)};
  TColor ScrollThumb{RGBToColor(192, 192, 192)};
  TColor ScrollThumbHot{RGBToColor(150, 150, 150)};
  TColor Glyph{RGBToColor(96, 96, 96)}; // arrows on buttons
  int Radius{3};
  int ScrollBarWidth{12};
  int ItemPadding{4}; // left and right of item text
  int SpinButtonWidth{17};
  int ButtonPaddingX{12};
  int MenuItemHeight{24};
  int MenuSeparatorHeight{9};
};

const TStockTheme& StockTheme();

// Rounded box of `r` (canvas coordinates) anti-aliased: `fill` inside a one-pixel `border`
// (either may be clNone).
void DrawStockBox(TCanvas& canvas, const TRect& r, TColor fill, TColor border, int radius);
// A small chevron pointing up or down (up when `up`), centred in `r`.
void DrawStockArrow(TCanvas& canvas, const TRect& r, bool up, TColor color);

// A vertical scroll bar: track and thumb. The thumb covers `page` of `total` units starting at `pos`.
struct TScrollGeometry {
  TRect Track{};
  TRect Thumb{};
};
TScrollGeometry ScrollBarGeometry(const TRect& track, int total, int page, int pos);
void DrawStockScrollBar(TCanvas& canvas, const TScrollGeometry& g, bool hot);
// The scroll position that puts the thumb's top at `thumbTop` (track coordinates), clamped.
int ScrollPosFromThumb(const TScrollGeometry& g, int total, int page, int thumbTop);

} // namespace kesto
