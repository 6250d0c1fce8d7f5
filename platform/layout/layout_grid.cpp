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

// A member's cell: its column and its row, by axis index.
struct TCellPos {
  int At[2]{0, 0};
};

// One axis of the grid: cell sizes and the gaps before, between and after them.
struct TGridAxis {
  std::vector<int> Size, Lower, Gap; // Gap has Size.size() + 1 entries
  int Total() const {
    return std::accumulate(Size.begin(), Size.end(), 0) + std::accumulate(Gap.begin(), Gap.end(), 0);
  }
};

// The cell of each member; `cells` receives the number of columns and rows.
std::vector<TCellPos> CellPositions(const TChildSizingValues& cs, size_t count, int (&cells)[2]) {
  const int perLine = std::max(1, cs.ControlsPerLine);
  std::vector<TCellPos> pos(count);
  cells[0] = cells[1] = 0;
  for (size_t k = 0; k < count; ++k) {
    const int major = int(k) / perLine, minor = int(k) % perLine;
    pos[k] = cs.Layout == cclTopToBottomThenLeftToRight ? TCellPos{{major, minor}} : TCellPos{{minor, major}};
    for (int i = 0; i < 2; ++i) cells[i] = std::max(cells[i], pos[k].At[i] + 1);
  }
  return pos;
}

// Builds one axis of `cells` cells from the members' wanted sizes and spacings along `ax`.
TGridAxis BuildAxis(const TLayoutAxis& ax, const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                    std::span<const int> members, const std::vector<TCellPos>& pos, int cells, const TFreeArea& area) {
  TGridAxis g;
  g.Size.assign(size_t(cells), 0);
  g.Lower.assign(size_t(cells), 0);
  std::vector<int> lead(size_t(cells), 0), trail(size_t(cells), 0);
  for (size_t k = 0; k < members.size(); ++k) {
    const TLayoutChild& c = children[size_t(members[k])];
    const size_t cell = size_t(pos[k].At[ax.Index]);
    g.Size[cell] = std::max(g.Size[cell], ChildWantedSize(c).*ax.Length);
    g.Lower[cell] = std::max(g.Lower[cell], c.Constraints.*ax.Min);
    lead[cell] = std::max(lead[cell], SideSpacing(c.BorderSpacing, ax.Side[0]));
    trail[cell] = std::max(trail[cell], SideSpacing(c.BorderSpacing, ax.Side[1]));
  }
  g.Gap.assign(size_t(cells) + 1, 0);
  if (cells == 0) return g;
  g.Gap[0] = std::max(area.*ax.Side[0].Pend, lead[0]);
  for (size_t i = 1; i < size_t(cells); ++i) g.Gap[i] = std::max({cs.*ax.Between, trail[i - 1], lead[i]});
  g.Gap[size_t(cells)] = std::max(area.*ax.Side[1].Pend, trail[size_t(cells) - 1]);
  return g;
}

// Hands the difference between the available room and what the axis wants to its cells or gaps.
void FitAxis(TGridAxis& ax, int available, TChildControlResizeStyle enlarge, TChildControlResizeStyle shrink) {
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
std::vector<int> CellStarts(const TGridAxis& ax, int origin) {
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
void PlaceInCell(const TLayoutChild& c, const TLayoutAxis& ax, int cellStart, int cellLen, TSpans& s) {
  const TControlCellAlign align = c.BorderSpacing.*ax.CellAlign;
  const int wanted = ChildWantedSize(c).*ax.Length;
  const int len = ClampLength(c.Constraints, ax, std::max(0, align == ccaFill ? cellLen : std::min(wanted, cellLen)));
  int& pos = s.Pos[ax.Index];
  s.Len[ax.Index] = len;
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
  int cells[2];
  const std::vector<TCellPos> pos = CellPositions(cs, members.size(), cells);
  TGridAxis grid[2];
  std::vector<int> starts[2];
  for (const TLayoutAxis& ax : kAxes) {
    TGridAxis& g = grid[ax.Index];
    g = BuildAxis(ax, cs, children, members, pos, cells[ax.Index], area);
    const int lo = area.*ax.Side[0].Edge, hi = area.*ax.Side[1].Edge;
    FitAxis(g, hi - lo, cs.*ax.Enlarge, cs.*ax.Shrink);
    starts[ax.Index] = CellStarts(g, lo);
  }
  for (size_t k = 0; k < members.size(); ++k) {
    const TLayoutChild& c = children[size_t(members[k])];
    TSpans s;
    for (const TLayoutAxis& ax : kAxes) {
      const size_t cell = size_t(pos[k].At[ax.Index]);
      PlaceInCell(c, ax, starts[ax.Index][cell], grid[ax.Index].Size[cell], s);
    }
    out[size_t(members[k])] = s.Bounds();
  }
}

TLayoutExtent GridPreferredSize(const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                                std::span<const int> members, const TFreeArea& area) {
  int cells[2];
  const std::vector<TCellPos> pos = CellPositions(cs, members.size(), cells);
  TLayoutExtent out;
  for (const TLayoutAxis& ax : kAxes)
    out.*ax.Length = BuildAxis(ax, cs, children, members, pos, cells[ax.Index], area).Total();
  return out;
}

} // namespace kesto::layout_detail
