// Aligned strips, anchors and the parent's preferred size; the grid lives in layout_grid.cpp.
#include "platform/layout/layout.h"

#include <algorithm>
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

// The strip alignments in the order they are placed: the axis each stacks along and the end (0 low,
// 1 high) it stacks from.
struct TStrip {
  TAlign Align;
  int Along;
  int End;
};
constexpr TStrip kStrips[] = {{alTop, 1, 0}, {alBottom, 1, 1}, {alLeft, 0, 0}, {alRight, 0, 1}};

// The visible children with `align`, in child order.
std::vector<int> Members(std::span<const TLayoutChild> children, TAlign align) {
  std::vector<int> idx;
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].Visible && children[i].Align == align) idx.push_back(int(i));
  return idx;
}

// The children of a strip alignment, in the order they are stacked from their side inwards.
std::vector<int> StackOrder(std::span<const TLayoutChild> children, const TStrip& strip) {
  std::vector<int> idx = Members(children, strip.Align);
  const TLayoutAxis::TSide& side = kAxes[strip.Along].Side[strip.End];
  auto key = [&](int i) {
    const int edge = children[size_t(i)].Bounds.*side.RectEdge;
    return strip.End == 0 ? edge : -edge;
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

// Spans the free area along `ax` between the gaps on its two sides, clamped by the constraints.
void Stretch(const TLayoutChild& c, const TLayoutAxis& ax, const TFreeArea& a, TSpans& s) {
  const auto& bs = c.BorderSpacing;
  const int pos = a.*ax.Side[0].Edge + SideGap(a, bs, ax.Side[0]);
  s.Pos[ax.Index] = pos;
  s.Len[ax.Index] = ClampLength(c.Constraints, ax, std::max(0, a.*ax.Side[1].Edge - SideGap(a, bs, ax.Side[1]) - pos));
}

// Places one strip-aligned child and takes its strip off the free area: across the strip it spans the
// free area, along it the child keeps its wanted length from its end inwards.
TRect PlaceStrip(const TLayoutChild& c, const TStrip& strip, const TChildSizingValues& cs, TFreeArea& a) {
  const TLayoutAxis& along = kAxes[strip.Along];
  const TLayoutAxis::TSide& near = along.Side[strip.End];
  const TLayoutAxis::TSide& far = along.Side[1 - strip.End];
  const auto& bs = c.BorderSpacing;
  const int len = ChildWantedSize(c).*along.Length;
  TSpans s;
  Stretch(c, kAxes[1 - strip.Along], a, s);
  // The strip's inner side becomes the free area's new edge at this end.
  const int inner = a.*near.Edge + (strip.End == 0 ? 1 : -1) * (SideGap(a, bs, near) + len);
  s.Pos[along.Index] = strip.End == 0 ? inner - len : inner;
  s.Len[along.Index] = len;
  a.*near.Edge = inner;
  a.*near.Pend = std::max(cs.*along.Between, SideSpacing(bs, far));
  return s.Bounds();
}

TRect PlaceClient(const TLayoutChild& c, const TFreeArea& a) {
  TSpans s;
  for (const TLayoutAxis& ax : kAxes) Stretch(c, ax, a, s);
  return s.Bounds();
}

// One axis of an anchored child: both anchors stretch it with the parent, one keeps the distance to
// that edge, none moves it by half the parent's growth (keeping it centred if it was).
void Anchor(const TLayoutChild& c, const TLayoutAxis& ax, const TRect& client, TSpans& s) {
  const TRect base = ChildBaseBounds(c);
  const bool remembered = c.BaseParentWidth != 0 || c.BaseParentHeight != 0;
  const int clientLen = client.*ax.Side[1].RectEdge - client.*ax.Side[0].RectEdge;
  const int growth = remembered ? clientLen - c.*ax.BaseParentLength : 0;
  const int baseLo = base.*ax.Side[0].RectEdge, baseLen = base.*ax.Side[1].RectEdge - baseLo;
  const int wantLen = ChildWantedSize(c).*ax.Length;
  const bool lowAnchor = HasAnchor(c.Anchors, ax.Side[0].Anchor), highAnchor = HasAnchor(c.Anchors, ax.Side[1].Anchor);
  int& pos = s.Pos[ax.Index];
  int& len = s.Len[ax.Index];
  if (lowAnchor && highAnchor) {
    pos = baseLo;
    len = ClampLength(c.Constraints, ax, std::max(0, baseLen + growth));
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
  TSpans s;
  for (const TLayoutAxis& ax : kAxes) Anchor(c, ax, client, s);
  return s.Bounds();
}

} // namespace

std::vector<TRect> LayoutChildren(const TLayoutParent& parent, std::span<const TLayoutChild> children,
                                  TRect* remaining) {
  std::vector<TRect> out(children.size());
  for (size_t i = 0; i < children.size(); ++i) out[i] = children[i].Bounds;
  const auto& cs = parent.ChildSizing;
  TFreeArea area = InitialArea(parent);
  for (const TStrip& strip : kStrips)
    for (int i : StackOrder(children, strip)) out[size_t(i)] = PlaceStrip(children[size_t(i)], strip, cs, area);
  for (int i : Members(children, alClient)) out[size_t(i)] = PlaceClient(children[size_t(i)], area);
  if (remaining)
    *remaining = Rect(area.Left, area.Top, std::max(area.Left, area.Right), std::max(area.Top, area.Bottom));

  const std::vector<int> free = Members(children, alNone);
  if (cs.Layout != cclNone) {
    LayoutGrid(cs, children, free, area, out);
  } else {
    for (int i : free) out[size_t(i)] = PlaceAnchored(children[size_t(i)], parent.ClientRect);
  }
  return out;
}

namespace {

// Room a strip-aligned or client child asks for along the axis it is stretched on, its gaps to the
// free area included: its own preferred length when it sizes itself, its minimum otherwise (its
// current length there is the parent's).
int StretchedNeed(const TLayoutChild& c, const TLayoutAxis& ax, const TFreeArea& a) {
  const int len = c.AutoSize ? ChildWantedSize(c).*ax.Length : c.Constraints.*ax.Min;
  return SideGap(a, c.BorderSpacing, ax.Side[0]) + len + SideGap(a, c.BorderSpacing, ax.Side[1]);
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
  TChain chain[2]; // by the axis the strips stack along
  int need[2]{0, 0};
  for (const TStrip& strip : kStrips) {
    const TLayoutAxis& along = kAxes[strip.Along];
    const TLayoutAxis& across = kAxes[1 - strip.Along];
    const TLayoutAxis::TSide& near = along.Side[strip.End];
    for (int i : StackOrder(children, strip)) {
      const TLayoutChild& c = children[size_t(i)];
      const auto& bs = c.BorderSpacing;
      need[across.Index] = std::max(
          need[across.Index], chain[across.Index].Used[0] + chain[across.Index].Used[1] + StretchedNeed(c, across, a));
      TChain& ch = chain[along.Index];
      ch.Used[strip.End] += SideGap(a, bs, near) + ChildWantedSize(c).*along.Length;
      ch.LastTrail[strip.End] = SideSpacing(bs, along.Side[1 - strip.End]);
      a.*near.Pend = std::max(cs.*along.Between, ch.LastTrail[strip.End]);
    }
  }
  // The centre: client children, then the grid; with nothing there the two ends of a chain meet.
  int centre[2]{-1, -1};
  for (int i : Members(children, alClient))
    for (const TLayoutAxis& ax : kAxes)
      centre[ax.Index] = std::max(centre[ax.Index], StretchedNeed(children[size_t(i)], ax, a));
  const std::vector<int> free = Members(children, alNone);
  int anchored[2]{0, 0};
  if (cs.Layout != cclNone && !free.empty()) {
    const TLayoutExtent g = GridPreferredSize(cs, children, free, a);
    for (const TLayoutAxis& ax : kAxes) centre[ax.Index] = std::max(centre[ax.Index], g.*ax.Length);
  } else {
    // Anchored children ask for room up to their far side plus its spacing, measured from the origin.
    for (int i : free) {
      const TLayoutChild& c = children[size_t(i)];
      const TRect base = ChildBaseBounds(c);
      const TLayoutExtent want = ChildWantedSize(c);
      for (const TLayoutAxis& ax : kAxes)
        anchored[ax.Index] = std::max(
            anchored[ax.Index], base.*ax.Side[0].RectEdge - parent.ClientRect.*ax.Side[0].RectEdge + want.*ax.Length +
                                    std::max(cs.*ax.EdgeSpace, SideSpacing(c.BorderSpacing, ax.Side[1])));
    }
  }
  auto meet = [](const TChain& ch, int between, int edge) {
    if (ch.LastTrail[0] < 0 && ch.LastTrail[1] < 0) return 0;
    if (ch.LastTrail[0] >= 0 && ch.LastTrail[1] >= 0) return std::max({between, ch.LastTrail[0], ch.LastTrail[1]});
    return std::max(edge, std::max(ch.LastTrail[0], ch.LastTrail[1]));
  };
  const int bw2 = 2 * parent.BorderWidth;
  TLayoutExtent out;
  for (const TLayoutAxis& ax : kAxes) {
    const TChain& ch = chain[ax.Index];
    const int mid = centre[ax.Index] >= 0 ? centre[ax.Index] : meet(ch, cs.*ax.Between, cs.*ax.EdgeSpace);
    const int inner = std::max(need[ax.Index], ch.Used[0] + ch.Used[1] + mid);
    out.*ax.Length = std::max(inner + bw2, anchored[ax.Index]);
  }
  return out;
}

} // namespace kesto
