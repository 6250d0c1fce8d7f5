#pragma once
// The sprite and shape sections of the gauges window, and the small helpers they share. They stand in a
// column of their own right of the knobs (the window must fit a 1280 x 800 screen): each adds its controls
// from (left, top) and returns the height it took.
#include "platform/forms/form.h"

namespace kesto {

inline constexpr int kGaugesCell = 96, kGaugesGap = 10, kGaugesCellsPerRow = 6;
inline constexpr int kGaugesColumnWidth = kGaugesCellsPerRow * kGaugesCell + (kGaugesCellsPerRow - 1) * kGaugesGap;

// A section heading at (left, top), in the window's font; returns its height.
int AddGaugesHeading(TForm& form, int left, int top, const char* text);
// A small caption centred under a cell (x, width) at y.
void AddGaugesCaption(TForm& form, int x, int y, int width, const char* text);

// A light rounded card for a cell to sit on (a shape: a rectangle turned 45 degrees, corners rounded).
void AddGaugesCard(TForm& form, int x, int y, int w, int h);

int AddSpriteSection(TForm& form, int left, int top);
int AddShapeSection(TForm& form, int left, int top);

} // namespace kesto
