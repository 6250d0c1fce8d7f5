// Aligned strips, anchors and the parent's preferred size; the grid lives in layout_grid.cpp.
#include "platform/layout/layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "platform/layout/layout_p.h"

namespace kesto {
namespace layout_detail {

void Distribute(std::span<int> sizes, std::span<const int> weights, int amount) {
  if (sizes.empty() || amount == 0) return;
  int64_t total = 0;
  for (size_t i = 0; i < sizes.size(); ++i) total += std::max(0, weights[i]);
  const bool equal = total == 0;
  if (equal) total = int64_t(sizes.size());
  int64_t cum = 0, given = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    cum += equal ? 1 : std::max(0, weights[i]);
    const int64_t upTo = int64_t(amount) * cum / total; // truncates toward zero for either sign
    sizes[i] += int(upTo - given);
    given = upTo;
  }
}

int ShrinkBounded(std::span<int> sizes, std::span<const int> weights, std::span<const int> lower, int amount) {
  std::vector<int> w(weights.begin(), weights.end());
  // Each round either takes everything asked or pins at least one size at its bound.
  for (size_t round = 0; round <= sizes.size() && amount > 0; ++round) {
    bool any = false;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (sizes[i] <= lower[i]) w[i] = 0;
      else any = true;
    }
    if (!any) break;
    if (std::accumulate(w.begin(), w.end(), int64_t(0)) == 0) // only zero-weight sizes can give: even split
      for (size_t i = 0; i < sizes.size(); ++i) w[i] = sizes[i] > lower[i] ? 1 : 0;
    std::vector<int> next(sizes.begin(), sizes.end());
    Distribute(next, w, -amount);
    for (size_t i = 0; i < sizes.size(); ++i) {
      const int v = std::max(next[i], std::min(sizes[i], lower[i]));
      amount -= sizes[i] - v;
      sizes[i] = v;
    }
  }
  return amount;
}

} // namespace layout_detail

using namespace layout_detail;

TRect ChildBaseBounds(const TLayoutChild& c) {
  return c.BaseParentWidth == 0 && c.BaseParentHeight == 0 ? c.Bounds : c.BaseBounds;
}

TLayoutExtent ChildWantedSize(const TLayoutChild& c) {
  const TRect base = ChildBaseBounds(c);
  int w = base.Width(), h = base.Height();
  if (c.AutoSize) {
    const int inner = 2 * c.BorderSpacing.InnerBorder;
    if (c.PreferredWidth > 0) w = c.PreferredWidth + inner;
    if (c.PreferredHeight > 0) h = c.PreferredHeight + inner;
  }
  return {c.Constraints.ClampWidth(std::max(0, w)), c.Constraints.ClampHeight(std::max(0, h))};
}

namespace {

constexpr std::array kAlignOrder{alTop, alBottom, alLeft, alRight};

// The children with `align`, in the order they are stacked from their side inwards.
std::vector<int> StackOrder(std::span<const TLayoutChild> children, TAlign align) {
  std::vector<int> idx;
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].Visible && children[i].Align == align) idx.push_back(int(i));
  auto key = [&](int i) {
    const TRect& b = children[size_t(i)].Bounds;
    switch (align) {
      case alTop: return b.Top;
      case alBottom: return -b.Bottom;
      case alLeft: return b.Left;
      default: return -b.Right;
    }
  };
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return key(a) < key(b); });
  return idx;
}

TFreeArea InitialArea(const TLayoutParent& p) {
  const auto& cs = p.ChildSizing;
  const int bw = p.BorderWidth;
  return {p.ClientRect.Left + bw, p.ClientRect.Top + bw, p.ClientRect.Right - bw, p.ClientRect.Bottom - bw,
          cs.LeftRightSpacing,    cs.TopBottomSpacing,   cs.LeftRightSpacing,     cs.TopBottomSpacing};
}

// Spans the free area between its left and right (or top and bottom) gaps, clamped by the constraints.
void Stretch(int lo, int hi, int spaceLo, int spaceHi, int pendLo, int pendHi, int minV, int maxV, int& pos, int& len) {
  pos = lo + std::max(pendLo, spaceLo);
  const TSizeConstraintValues clamp{minV, minV, maxV, maxV};
  len = clamp.ClampWidth(std::max(0, hi - std::max(pendHi, spaceHi) - pos));
}

// Places one strip-aligned child and takes its strip off the free area.
TRect PlaceStrip(const TLayoutChild& c, const TChildSizingValues& cs, TFreeArea& a) {
  const TLayoutExtent want = ChildWantedSize(c);
  const auto& bs = c.BorderSpacing;
  const auto& k = c.Constraints;
  int x = 0, y = 0, w = want.Width, h = want.Height;
  switch (c.Align) {
    case alTop:
    case alBottom:
      Stretch(a.Left, a.Right, bs.SpaceLeft(), bs.SpaceRight(), a.PendLeft, a.PendRight, k.MinWidth, k.MaxWidth, x, w);
      if (c.Align == alTop) {
        y = a.Top + std::max(a.PendTop, bs.SpaceTop());
        a.Top = y + h;
        a.PendTop = std::max(cs.VerticalSpacing, bs.SpaceBottom());
      } else {
        y = a.Bottom - std::max(a.PendBottom, bs.SpaceBottom()) - h;
        a.Bottom = y;
        a.PendBottom = std::max(cs.VerticalSpacing, bs.SpaceTop());
      }
      break;
    default:
      Stretch(a.Top, a.Bottom, bs.SpaceTop(), bs.SpaceBottom(), a.PendTop, a.PendBottom, k.MinHeight, k.MaxHeight, y,
              h);
      if (c.Align == alLeft) {
        x = a.Left + std::max(a.PendLeft, bs.SpaceLeft());
        a.Left = x + w;
        a.PendLeft = std::max(cs.HorizontalSpacing, bs.SpaceRight());
      } else {
        x = a.Right - std::max(a.PendRight, bs.SpaceRight()) - w;
        a.Right = x;
        a.PendRight = std::max(cs.HorizontalSpacing, bs.SpaceLeft());
      }
      break;
  }
  return Rect(x, y, x + w, y + h);
}

TRect PlaceClient(const TLayoutChild& c, const TFreeArea& a) {
  const auto& bs = c.BorderSpacing;
  const auto& k = c.Constraints;
  int x = 0, y = 0, w = 0, h = 0;
  Stretch(a.Left, a.Right, bs.SpaceLeft(), bs.SpaceRight(), a.PendLeft, a.PendRight, k.MinWidth, k.MaxWidth, x, w);
  Stretch(a.Top, a.Bottom, bs.SpaceTop(), bs.SpaceBottom(), a.PendTop, a.PendBottom, k.MinHeight, k.MaxHeight, y, h);
  return Rect(x, y, x + w, y + h);
}

// One axis of an anchored child: both anchors stretch it with the parent, one keeps the distance to
// that edge, none moves it by half the parent's growth (keeping it centred if it was).
void Anchor(bool lowAnchor, bool highAnchor, int baseLo, int baseLen, int wantLen, int growth, int minV, int maxV,
            int& pos, int& len) {
  const TSizeConstraintValues clamp{minV, minV, maxV, maxV};
  if (lowAnchor && highAnchor) {
    pos = baseLo;
    len = clamp.ClampWidth(std::max(0, baseLen + growth));
  } else if (highAnchor) {
    len = wantLen;
    pos = baseLo + baseLen + growth - len;
  } else if (lowAnchor) {
    pos = baseLo;
    len = wantLen;
  } else {
    len = wantLen;
    pos = baseLo + growth / 2 + (baseLen - len) / 2;
  }
}

TRect PlaceAnchored(const TLayoutChild& c, const TRect& client) {
  const TRect base = ChildBaseBounds(c);
  const bool remembered = c.BaseParentWidth != 0 || c.BaseParentHeight != 0;
  const int dw = remembered ? client.Width() - c.BaseParentWidth : 0;
  const int dh = remembered ? client.Height() - c.BaseParentHeight : 0;
  const TLayoutExtent want = ChildWantedSize(c);
  const auto& k = c.Constraints;
  int x = 0, y = 0, w = 0, h = 0;
  Anchor(HasAnchor(c.Anchors, akLeft), HasAnchor(c.Anchors, akRight), base.Left, base.Width(), want.Width, dw,
         k.MinWidth, k.MaxWidth, x, w);
  Anchor(HasAnchor(c.Anchors, akTop), HasAnchor(c.Anchors, akBottom), base.Top, base.Height(), want.Height, dh,
         k.MinHeight, k.MaxHeight, y, h);
  return Rect(x, y, x + w, y + h);
}

std::vector<int> GridMembers(std::span<const TLayoutChild> children) {
  std::vector<int> idx;
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].Visible && children[i].Align == alNone) idx.push_back(int(i));
  return idx;
}

} // namespace

std::vector<TRect> LayoutChildren(const TLayoutParent& parent, std::span<const TLayoutChild> children,
                                  TRect* remaining) {
  std::vector<TRect> out(children.size());
  for (size_t i = 0; i < children.size(); ++i) out[i] = children[i].Bounds;
  const auto& cs = parent.ChildSizing;
  TFreeArea area = InitialArea(parent);
  for (TAlign align : kAlignOrder)
    for (int i : StackOrder(children, align)) out[size_t(i)] = PlaceStrip(children[size_t(i)], cs, area);
  for (int i : StackOrder(children, alClient)) out[size_t(i)] = PlaceClient(children[size_t(i)], area);
  if (remaining)
    *remaining = Rect(area.Left, area.Top, std::max(area.Left, area.Right), std::max(area.Top, area.Bottom));

  const std::vector<int> free = GridMembers(children);
  if (cs.Layout != cclNone) {
    LayoutGrid(cs, children, free, area, out);
  } else {
    for (int i : free) out[size_t(i)] = PlaceAnchored(children[size_t(i)], parent.ClientRect);
  }
  return out;
}

namespace {

// Room a strip-aligned or client child asks for along the direction it is stretched in: its own
// preferred size when it sizes itself, its minimum otherwise (its current size there is the parent's).
int StretchedNeed(const TLayoutChild& c, bool horizontal) {
  const TLayoutExtent want = ChildWantedSize(c);
  if (c.AutoSize) return horizontal ? want.Width : want.Height;
  return horizontal ? c.Constraints.MinWidth : c.Constraints.MinHeight;
}

// Running totals of the preferred-size pass along one axis: what the strips took at each end and the
// trailing spacing of the last strip on each end (-1: none yet).
struct TChain {
  int Used[2]{0, 0};
  int LastTrail[2]{-1, -1};
};

} // namespace

TLayoutExtent PreferredClientSize(const TLayoutParent& parent, std::span<const TLayoutChild> children) {
  const auto& cs = parent.ChildSizing;
  TFreeArea a = InitialArea(parent);
  TChain hc, vc; // horizontal chain (alLeft/alRight), vertical chain (alTop/alBottom)
  int needW = 0, needH = 0;
  for (TAlign align : kAlignOrder) {
    for (int i : StackOrder(children, align)) {
      const TLayoutChild& c = children[size_t(i)];
      const auto& bs = c.BorderSpacing;
      const TLayoutExtent want = ChildWantedSize(c);
      if (align == alTop || align == alBottom) {
        const int cross =
            std::max(a.PendLeft, bs.SpaceLeft()) + StretchedNeed(c, true) + std::max(a.PendRight, bs.SpaceRight());
        needW = std::max(needW, hc.Used[0] + hc.Used[1] + cross);
        const int end = align == alTop ? 0 : 1;
        int& pend = end == 0 ? a.PendTop : a.PendBottom;
        vc.Used[end] += std::max(pend, end == 0 ? bs.SpaceTop() : bs.SpaceBottom()) + want.Height;
        vc.LastTrail[end] = end == 0 ? bs.SpaceBottom() : bs.SpaceTop();
        pend = std::max(cs.VerticalSpacing, vc.LastTrail[end]);
      } else {
        const int cross =
            std::max(a.PendTop, bs.SpaceTop()) + StretchedNeed(c, false) + std::max(a.PendBottom, bs.SpaceBottom());
        needH = std::max(needH, vc.Used[0] + vc.Used[1] + cross);
        const int end = align == alLeft ? 0 : 1;
        int& pend = end == 0 ? a.PendLeft : a.PendRight;
        hc.Used[end] += std::max(pend, end == 0 ? bs.SpaceLeft() : bs.SpaceRight()) + want.Width;
        hc.LastTrail[end] = end == 0 ? bs.SpaceRight() : bs.SpaceLeft();
        pend = std::max(cs.HorizontalSpacing, hc.LastTrail[end]);
      }
    }
  }
  // The centre: client children, then the grid; with nothing there the two ends of a chain meet.
  int centreW = -1, centreH = -1;
  for (int i : StackOrder(children, alClient)) {
    const TLayoutChild& c = children[size_t(i)];
    const auto& bs = c.BorderSpacing;
    centreW = std::max(centreW, std::max(a.PendLeft, bs.SpaceLeft()) + StretchedNeed(c, true) +
                                    std::max(a.PendRight, bs.SpaceRight()));
    centreH = std::max(centreH, std::max(a.PendTop, bs.SpaceTop()) + StretchedNeed(c, false) +
                                    std::max(a.PendBottom, bs.SpaceBottom()));
  }
  const std::vector<int> free = GridMembers(children);
  int anchoredW = 0, anchoredH = 0;
  if (cs.Layout != cclNone && !free.empty()) {
    const TLayoutExtent g = GridPreferredSize(cs, children, free, a);
    centreW = std::max(centreW, g.Width);
    centreH = std::max(centreH, g.Height);
  } else {
    // Anchored children ask for room up to their far side plus its spacing, measured from the origin.
    for (int i : free) {
      const TLayoutChild& c = children[size_t(i)];
      const TRect base = ChildBaseBounds(c);
      const TLayoutExtent want = ChildWantedSize(c);
      anchoredW = std::max(anchoredW, base.Left - parent.ClientRect.Left + want.Width +
                                          std::max(cs.LeftRightSpacing, c.BorderSpacing.SpaceRight()));
      anchoredH = std::max(anchoredH, base.Top - parent.ClientRect.Top + want.Height +
                                          std::max(cs.TopBottomSpacing, c.BorderSpacing.SpaceBottom()));
    }
  }
  auto meet = [](const TChain& ch, int between, int edge) {
    if (ch.LastTrail[0] < 0 && ch.LastTrail[1] < 0) return 0;
    if (ch.LastTrail[0] >= 0 && ch.LastTrail[1] >= 0) return std::max({between, ch.LastTrail[0], ch.LastTrail[1]});
    return std::max(edge, std::max(ch.LastTrail[0], ch.LastTrail[1]));
  };
  const int midW = centreW >= 0 ? centreW : meet(hc, cs.HorizontalSpacing, cs.LeftRightSpacing);
  const int midH = centreH >= 0 ? centreH : meet(vc, cs.VerticalSpacing, cs.TopBottomSpacing);
  needW = std::max(needW, hc.Used[0] + hc.Used[1] + midW);
  needH = std::max(needH, vc.Used[0] + vc.Used[1] + midH);
  const int bw2 = 2 * parent.BorderWidth;
  return {std::max(needW + bw2, anchoredW), std::max(needH + bw2, anchoredH)};
}

} // namespace kesto
