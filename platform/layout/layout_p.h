#pragma once
// Pieces shared by the aligned pass (layout.cpp) and the grid (layout_grid.cpp).
#include <span>
#include <vector>

#include "platform/layout/layout.h"

namespace kesto::layout_detail {

// What is left of the parent's client area after the aligned children took their strips, with the
// smallest gap that whatever borders each side asks for (a parent edge or an aligned neighbour).
struct TFreeArea {
  int Left{0}, Top{0}, Right{0}, Bottom{0};
  int PendLeft{0}, PendTop{0}, PendRight{0}, PendBottom{0};
};

// Adds `amount` (either sign) to `sizes`, split in proportion to `weights` by cumulative truncation:
// part i is trunc(A·W(0..i)/W) − trunc(A·W(0..i−1)/W), so the parts add up exactly and leftover pixels
// are spread evenly, the last one landing on the last element. Zero total weight splits equally.
void Distribute(std::span<int> sizes, std::span<const int> weights, int amount);

// Shrinks `sizes` by `amount` (> 0) in proportion to `weights` without taking any below its entry in
// `lower`; what a size cannot give is asked from the others. Returns the part that could not be taken.
int ShrinkBounded(std::span<int> sizes, std::span<const int> weights, std::span<const int> lower, int amount);

// Places the grid of `members` (indices into children) inside `area`, writing their bounds to `out`.
void LayoutGrid(const TChildSizingValues& cs, std::span<const TLayoutChild> children, std::span<const int> members,
                const TFreeArea& area, std::vector<TRect>& out);

// The width and height the grid needs, edge gaps from `area`'s pending spacings included.
TLayoutExtent GridPreferredSize(const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                                std::span<const int> members, const TFreeArea& area);

} // namespace kesto::layout_detail
