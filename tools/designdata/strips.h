#pragma once
// The four-state strips that image buttons cut into nine-slice frames: normal, hover, pressed and
// disabled stacked top to bottom, each frame the full width and a quarter of the height. Every strip is
// one row of a table (size, border, shape, colours per state) painted by a few shared face painters.
#include <array>
#include <span>
#include <string>

#include "kestobitmap/bitmap.h"

namespace kesto::designdata {

enum TFaceKind { fkRounded, fkSwitch, fkPattern };
enum TFaceState { fsNormal, fsHover, fsPressed, fsDisabled };
inline constexpr int kStateCount = 4;

// The colours of one state: the face gradient, top row to bottom row, and its 1-pixel border.
struct TFaceColors {
  TKestoPixel Top, Bottom, Border;
};

struct TStripDesign {
  const char* Name; // file name without ".png"
  int FrameWidth, FrameHeight;
  int BorderWidth, BorderHeight; // the smallest border a window cuts it with
  TFaceKind Kind;
  float Radius;                                // corner radius of the face
  float Margin;                                // transparent room around the face for its halo and shadow
  uint8_t Gloss;                               // alpha of the white gloss over the upper half; 0 = none
  uint8_t Highlight;                           // alpha of the white inner line along the top edge
  uint8_t Shadow;                              // alpha of the drop shadow below the face
  TKestoPixel Glow;                            // hover halo (alpha 0 = none); inside the border when there is no margin
  std::array<TFaceColors, kStateCount> Colors; // by TFaceState
};

std::span<const TStripDesign> StripDesigns();
const TStripDesign* FindStrip(const std::string& name);

// One frame of a strip, FrameWidth × FrameHeight.
TKestoBitmap PaintFace(const TStripDesign& design, TFaceState state);
// The whole strip, FrameWidth × 4·FrameHeight.
TKestoBitmap PaintStrip(const TStripDesign& design);

} // namespace kesto::designdata
