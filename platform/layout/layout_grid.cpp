// Child sizing: the visible alNone children form a grid of lines of ControlsPerLine cells, filled in
// child order (rows first for cclLeftToRightThenTopToBottom, columns first for the other layout).
// Each axis is solved on its own: a column is as wide as its widest child wants, a row as high as its
// highest; the gaps follow the spacing rule of layout.h; then the difference to the available room is
// handed out by the enlarge or shrink style of that axis. Each child finally takes its cell as its
// BorderSpacing cell alignment says (fill by default), clamped by its constraints.
#include <algorithm>
#include <numeric>

#include "platform/layout/layout_p.h"

namespace kesto::layout_detail {
namespace {

struct TCellPos {
  int Col{0}, Row{0};
};

// One axis of the grid: cell sizes and the gaps before, between and after them.
struct TAxis {
  std::vector<int> Size, Lower, Gap; // Gap has Size.size() + 1 entries
  int Total() const {
    return std::accumulate(Size.begin(), Size.end(), 0) + std::accumulate(Gap.begin(), Gap.end(), 0);
  }
};

std::vector<TCellPos> CellPositions(const TChildSizingValues& cs, size_t count, int& cols, int& rows) {
  const int perLine = std::max(1, cs.ControlsPerLine);
  std::vector<TCellPos> pos(count);
  cols = rows = 0;
  for (size_t k = 0; k < count; ++k) {
    const int major = int(k) / perLine, minor = int(k) % perLine;
    pos[k] = cs.Layout == cclTopToBottomThenLeftToRight ? TCellPos{major, minor} : TCellPos{minor, major};
    cols = std::max(cols, pos[k].Col + 1);
    rows = std::max(rows, pos[k].Row + 1);
  }
  return pos;
}

// Builds one axis from the members' wanted sizes; `horizontal` picks widths and left/right spacings.
TAxis BuildAxis(bool horizontal, const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                std::span<const int> members, const std::vector<TCellPos>& pos, int cells, const TFreeArea& area) {
  TAxis ax;
  ax.Size.assign(size_t(cells), 0);
  ax.Lower.assign(size_t(cells), 0);
  std::vector<int> lead(size_t(cells), 0), trail(size_t(cells), 0);
  for (size_t k = 0; k < members.size(); ++k) {
    const TLayoutChild& c = children[size_t(members[k])];
    const size_t cell = size_t(horizontal ? pos[k].Col : pos[k].Row);
    const TLayoutExtent want = ChildWantedSize(c);
    const auto& bs = c.BorderSpacing;
    ax.Size[cell] = std::max(ax.Size[cell], horizontal ? want.Width : want.Height);
    ax.Lower[cell] = std::max(ax.Lower[cell], horizontal ? c.Constraints.MinWidth : c.Constraints.MinHeight);
    lead[cell] = std::max(lead[cell], horizontal ? bs.SpaceLeft() : bs.SpaceTop());
    trail[cell] = std::max(trail[cell], horizontal ? bs.SpaceRight() : bs.SpaceBottom());
  }
  const int between = horizontal ? cs.HorizontalSpacing : cs.VerticalSpacing;
  ax.Gap.assign(size_t(cells) + 1, 0);
  if (cells == 0) return ax;
  ax.Gap[0] = std::max(horizontal ? area.PendLeft : area.PendTop, lead[0]);
  for (size_t i = 1; i < size_t(cells); ++i) ax.Gap[i] = std::max({between, trail[i - 1], lead[i]});
  ax.Gap[size_t(cells)] = std::max(horizontal ? area.PendRight : area.PendBottom, trail[size_t(cells) - 1]);
  return ax;
}

// Hands the difference between the available room and what the axis wants to its cells or gaps.
void FitAxis(TAxis& ax, int available, TChildControlResizeStyle enlarge, TChildControlResizeStyle shrink) {
  const int delta = available - ax.Total();
  if (delta == 0 || ax.Size.empty()) return;
  const TChildControlResizeStyle style = delta > 0 ? enlarge : shrink;
  if (style == crsAnchorAligning) return;
  // Homogeneous styles weigh every element alike; scaling weighs each cell by what it wants.
  const bool onGaps = style == crsHomogenousSpaceResize;
  std::vector<int>& target = onGaps ? ax.Gap : ax.Size;
  std::vector<int> weights(target.size(), 1);
  if (style == crsScaleChilds) weights = ax.Size;
  if (style == crsSameSize) {
    const int room = available - std::accumulate(ax.Gap.begin(), ax.Gap.end(), 0);
    std::fill(ax.Size.begin(), ax.Size.end(), 0);
    Distribute(ax.Size, weights, std::max(0, room));
    for (size_t i = 0; i < ax.Size.size(); ++i) ax.Size[i] = std::max(ax.Size[i], ax.Lower[i]);
  } else if (delta > 0) {
    Distribute(target, weights, delta);
  } else {
    const std::vector<int> lower = onGaps ? std::vector<int>(target.size(), 0) : ax.Lower;
    ShrinkBounded(target, weights, lower, -delta);
  }
}

// Start of every cell along an axis that begins at `origin`.
std::vector<int> CellStarts(const TAxis& ax, int origin) {
  std::vector<int> start(ax.Size.size());
  int p = origin;
  for (size_t i = 0; i < ax.Size.size(); ++i) {
    p += ax.Gap[i];
    start[i] = p;
    p += ax.Size[i];
  }
  return start;
}

// Position and length of a child inside its cell along one axis.
void PlaceInCell(TControlCellAlign align, int cellStart, int cellLen, int wanted, int lo, int hi, int& pos, int& len) {
  const TSizeConstraintValues clamp{lo, lo, hi, hi};
  len = clamp.ClampWidth(std::max(0, align == ccaFill ? cellLen : std::min(wanted, cellLen)));
  switch (align) {
    case ccaFill:
    case ccaLeftTop: pos = cellStart; break;
    case ccaRightBottom: pos = cellStart + cellLen - len; break;
    case ccaCenter: pos = cellStart + (cellLen - len) / 2; break;
  }
}

} // namespace

void LayoutGrid(const TChildSizingValues& cs, std::span<const TLayoutChild> children, std::span<const int> members,
                const TFreeArea& area, std::vector<TRect>& out) {
  int cols = 0, rows = 0;
  const std::vector<TCellPos> pos = CellPositions(cs, members.size(), cols, rows);
  TAxis h = BuildAxis(true, cs, children, members, pos, cols, area);
  TAxis v = BuildAxis(false, cs, children, members, pos, rows, area);
  FitAxis(h, area.Right - area.Left, cs.EnlargeHorizontal, cs.ShrinkHorizontal);
  FitAxis(v, area.Bottom - area.Top, cs.EnlargeVertical, cs.ShrinkVertical);
  const std::vector<int> x = CellStarts(h, area.Left), y = CellStarts(v, area.Top);
  for (size_t k = 0; k < members.size(); ++k) {
    const TLayoutChild& c = children[size_t(members[k])];
    const TLayoutExtent want = ChildWantedSize(c);
    const size_t col = size_t(pos[k].Col), row = size_t(pos[k].Row);
    int left = 0, width = 0, top = 0, height = 0;
    PlaceInCell(c.BorderSpacing.CellAlignHorizontal, x[col], h.Size[col], want.Width, c.Constraints.MinWidth,
                c.Constraints.MaxWidth, left, width);
    PlaceInCell(c.BorderSpacing.CellAlignVertical, y[row], v.Size[row], want.Height, c.Constraints.MinHeight,
                c.Constraints.MaxHeight, top, height);
    out[size_t(members[k])] = Rect(left, top, left + width, top + height);
  }
}

TLayoutExtent GridPreferredSize(const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                                std::span<const int> members, const TFreeArea& area) {
  int cols = 0, rows = 0;
  const std::vector<TCellPos> pos = CellPositions(cs, members.size(), cols, rows);
  return {BuildAxis(true, cs, children, members, pos, cols, area).Total(),
          BuildAxis(false, cs, children, members, pos, rows, area).Total()};
}

} // namespace kesto::layout_detail
