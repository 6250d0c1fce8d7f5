/*
 * Positions the visible children of a parent control. Aligned children are placed first, each side
 * taking its strip from the area; the unaligned ones then share what is left, either in a grid of
 * cells or by their anchors. Grid and anchors start from base sizes, not from the result of the
 * last pass, so repeated layouts do not accumulate changes. The preferred size is computed
 * separately, from the bounds the children have at that moment.
 */
#include "platform/win_control_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/win_control.h"

namespace kesto {

namespace {

struct TSides {
  int l, t, r, b;
};
TSides SpacingOf(const TControl* c) {
  const auto& s = c->BorderSpacing();
  return {s.EffectiveLeft(), s.EffectiveTop(), s.EffectiveRight(), s.EffectiveBottom()};
}

// The size the layout starts from: the preferred size of an auto-sized child, else the size the
// program gave it (so that repeated enlarging and shrinking never drifts).
TSize BaseSize(TControl* c) {
  if (c->AutoSize()) {
    int w = 0, h = 0;
    c->GetPreferredSize(w, h);
    return {w, h};
  }
  return {c->BaseBounds().Width(), c->BaseBounds().Height()};
}

// Top and bottom go before left and right, so they span the full width and the side strips fit
// between them. Children with the same alignment stack in list order: in an area starting at 0,
// two top children of height 20 without spacing land at 0 and 20 and leave the area's top at 40.
void AlignSides(std::vector<TControl*>& kids, TRect& area) {
  static constexpr TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
  for (TAlign a : order) {
    for (TControl* c : kids) {
      if (c->Align() != a) continue;
      TSides s = SpacingOf(c);
      int w = c->Width(), h = c->Height();
      switch (a) {
      case alTop:
        c->SetAlignedBounds(area.Left + s.l, area.Top + s.t, area.Width() - s.l - s.r, h);
        // The height is read back after the bounds are set, so the strip matches the size the
        // control really has. The other sides do the same.
        area.Top += s.t + c->Height() + s.b;
        break;
      case alBottom:
        c->SetAlignedBounds(area.Left + s.l, area.Bottom - s.b - h, area.Width() - s.l - s.r, h);
        area.Bottom -= s.t + c->Height() + s.b;
        break;
      case alLeft:
        c->SetAlignedBounds(area.Left + s.l, area.Top + s.t, w, area.Height() - s.t - s.b);
        area.Left += s.l + c->Width() + s.r;
        break;
      case alRight:
        c->SetAlignedBounds(area.Right - s.r - w, area.Top + s.t, w, area.Height() - s.t - s.b);
        area.Right -= s.l + c->Width() + s.r;
        break;
      case alClient:
        // The area is not reduced here, so several client children get the same rectangle.
        c->SetAlignedBounds(area.Left + s.l, area.Top + s.t, area.Width() - s.l - s.r, area.Height() - s.t - s.b);
        break;
      default:
        break;
      }
    }
  }
}

// One axis of a child-sizing line set: sizes of the cells, their start positions, spacings.
// `sizes` grow or shrink by `style` to fill `avail`.
void DistributeAxis(std::vector<int>& sizes, int avail, int outer, int inner, TChildControlResizeStyle enlarge,
                    TChildControlResizeStyle shrink, std::vector<int>& starts) {
  const int n = int(sizes.size());
  starts.assign(size_t(n), 0);
  if (n == 0) return;
  int sum = 0;
  for (int s : sizes) sum += s;
  const int spacing = 2 * outer + (n - 1) * inner;
  const int diff = avail - (sum + spacing);
  // An exact fit selects a style that the switch leaves to its default, keeping sizes and gaps
  // unchanged.
  const TChildControlResizeStyle style = diff > 0 ? enlarge : (diff < 0 ? shrink : crsAnchorAligning);
  int outerA = outer, outerB = outer;
  std::vector<int> gaps(size_t(std::max(n - 1, 0)), inner);
  // Shares of `total` for `parts` slots, summing exactly to it.
  auto share = [](int total, int parts, int i) {
    // Differences of rounded-down running totals lose no pixel: 10 over 3 slots gives 3, 3, 4, and
    // -10 gives -4, -3, -3.
    return int(std::floor(double(total) * (i + 1) / parts)) - int(std::floor(double(total) * i / parts));
  };
  switch (style) {
  case crsHomogenousChildResize:
    // Each cell gets an equal share of the difference whatever its size. Cells stop at 0, so a
    // line clamped this way can stay longer than the available space.
    for (int i = 0; i < n; ++i) sizes[size_t(i)] = std::max(0, sizes[size_t(i)] + share(diff, n, i));
    break;
  case crsScaleChilds:
    // With only zero sizes there is no proportion to scale by, and the division below would have a
    // zero divisor.
    if (sum > 0) {
      const int target = std::max(0, avail - spacing);
      int acc = 0, done = 0;
      for (int i = 0; i < n; ++i) {
        acc += sizes[size_t(i)];
        // Rounding the running end instead of each size makes the cells add up to the target:
        // three cells of 10 scaled to 50 end at 17, 33 and 50, giving 17, 16, 17.
        int end = int(std::lround(double(acc) * target / sum));
        sizes[size_t(i)] = end - done;
        done = end;
      }
    }
    break;
  case crsSameSize: {
    const int target = std::max(0, avail - spacing);
    for (int i = 0; i < n; ++i) sizes[size_t(i)] = share(target, n, i);
    break;
  }
  case crsHomogenousSpaceResize: {
    // The two outer margins count as slots beside the gaps, while cell sizes stay. With two cells
    // and 9 pixels to spare, the leading margin and the gap each grow by 3.
    const int slots = n + 1;
    outerA += share(diff, slots, 0);
    for (int i = 0; i < n - 1; ++i) gaps[size_t(i)] += share(diff, slots, i + 1);
    outerB += share(diff, slots, n);
    break;
  }
  default:
    break;
  }
  (void)outerB;
  // Starts are relative to the area; the caller adds its left or top edge.
  int pos = outerA;
  for (int i = 0; i < n; ++i) {
    starts[size_t(i)] = pos;
    pos += sizes[size_t(i)] + (i < n - 1 ? gaps[size_t(i)] : 0);
  }
}

void ChildSizingGrid(TWinControl& parent, std::vector<TControl*>& kids, const TRect& area) {
  const TControlChildSizing& cs = parent.ChildSizing();
  const int n = int(kids.size());
  if (n == 0) return;
  // At least one per line, since the count is used as a divisor below.
  const int perLine = std::max(1, cs.ControlsPerLine());
  const bool rows = cs.Layout() == cclLeftToRightThenTopToBottom;  // lines are rows
  const int lines = (n + perLine - 1) / perLine;
  // Limited to the number of children so that empty cells take no space. Five children at two per
  // line, filled by rows, make 2 columns and 3 rows, with the last child in column 0 of row 2.
  const int cols = rows ? std::min(perLine, n) : lines;
  const int rowCount = rows ? lines : std::min(perLine, n);
  std::vector<int> colW(size_t(cols), 0), rowH(size_t(rowCount), 0);
  auto cellOf = [&](int i, int& col, int& row) {
    if (rows) { col = i % perLine; row = i / perLine; }
    else { row = i % perLine; col = i / perLine; }
  };
  for (int i = 0; i < n; ++i) {
    int col, row;
    cellOf(i, col, row);
    TSize s = BaseSize(kids[size_t(i)]);
    TSides sp = SpacingOf(kids[size_t(i)]);
    // A column is as wide as its widest child including that child's spacing; rows work likewise
    // with heights.
    colW[size_t(col)] = std::max(colW[size_t(col)], s.cx + sp.l + sp.r);
    rowH[size_t(row)] = std::max(rowH[size_t(row)], s.cy + sp.t + sp.b);
  }
  std::vector<int> colX, rowY;
  DistributeAxis(colW, area.Width(), cs.LeftRightSpacing(), cs.HorizontalSpacing(), cs.EnlargeHorizontal(),
                 cs.ShrinkHorizontal(), colX);
  DistributeAxis(rowH, area.Height(), cs.TopBottomSpacing(), cs.VerticalSpacing(), cs.EnlargeVertical(),
                 cs.ShrinkVertical(), rowY);
  for (int i = 0; i < n; ++i) {
    int col, row;
    cellOf(i, col, row);
    TControl* c = kids[size_t(i)];
    TSides sp = SpacingOf(c);
    // The child fills its cell apart from its own spacing, so its base size matters only for
    // sizing the cell.
    c->SetAlignedBounds(area.Left + colX[size_t(col)] + sp.l, area.Top + rowY[size_t(row)] + sp.t,
                        colW[size_t(col)] - sp.l - sp.r, rowH[size_t(row)] - sp.t - sp.b);
  }
}

void Anchor(std::vector<TControl*>& kids, const TRect& area) {
  for (TControl* c : kids) {
    const TAnchors a = c->Anchors();
    const TRect b = c->BaseBounds();
    const TSize p = c->BaseParentClientSize();
    if (p.cx <= 0 && p.cy <= 0) continue;  // placed before the parent had a size
    // Growth is measured from the parent size stored with the base bounds. For a child at left 10,
    // width 50, and a parent grown from 200 to 260, both anchors give width 110, right alone gives
    // left 70, and neither gives left 40.
    const int dw = area.Width() - p.cx, dh = area.Height() - p.cy;
    int l = b.Left, t = b.Top, w = b.Width(), h = b.Height();
    if ((a & akRight) && (a & akLeft)) w += dw;
    else if (a & akRight) l += dw;
    else if (!(a & akLeft)) l += dw / 2;
    if ((a & akBottom) && (a & akTop)) h += dh;
    else if (a & akBottom) t += dh;
    else if (!(a & akTop)) t += dh / 2;
    // Children already in place are left alone, which avoids needless bounds changes.
    if (l != c->Left() || t != c->Top() || w != c->Width() || h != c->Height()) c->SetAlignedBounds(l, t, w, h);
  }
}

} // namespace

void LayoutChildren(TWinControl& parent, TRect& area) {
  std::vector<TControl*> kids;
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (parent.Controls(i)->Visible()) kids.push_back(parent.Controls(i));
  // Must run before the rest is placed, because it shrinks the area they use. The caller sees the
  // reduced area too.
  AlignSides(kids, area);
  std::vector<TControl*> rest;
  for (TControl* c : kids)
    if (c->Align() == alNone) rest.push_back(c);
  if (parent.ChildSizing().Layout() != cclNone) ChildSizingGrid(parent, rest, area);
  else Anchor(rest, area);
}

void PreferredChildrenSize(TWinControl& parent, int& width, int& height) {
  int right = 0, bottom = 0;
  bool any = false;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* c = parent.Controls(i);
    if (!c->Visible()) continue;
    any = true;
    TSides s = SpacingOf(c);
    right = std::max(right, c->Left() + c->Width() + s.r);
    bottom = std::max(bottom, c->Top() + c->Height() + s.b);
  }
  // Without a visible child both outputs keep the values the caller passed in.
  if (!any) return;
  const auto& cs = parent.ChildSizing();
  // Child positions already include the left/top border and spacing.
  width = right + cs.LeftRightSpacing() + parent.BorderWidth();
  height = bottom + cs.TopBottomSpacing() + parent.BorderWidth();
}

} // namespace kesto
