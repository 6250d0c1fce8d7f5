// Layout passes of the shapes the showcase windows use: the launcher's column (every resize step of a
// window drag runs one) and a larger grid to show how it scales with the child count.
#include <benchmark/benchmark.h>

#include "platform/layout/layout.h"

namespace {

using namespace kesto;

TLayoutParent GridParent(int w, int h, int perLine) {
  TLayoutParent p;
  p.ClientRect = Rect(0, 0, w, h);
  p.ChildSizing.Layout = cclLeftToRightThenTopToBottom;
  p.ChildSizing.ControlsPerLine = perLine;
  p.ChildSizing.LeftRightSpacing = p.ChildSizing.TopBottomSpacing = 6;
  p.ChildSizing.HorizontalSpacing = p.ChildSizing.VerticalSpacing = 6;
  p.ChildSizing.EnlargeHorizontal = p.ChildSizing.EnlargeVertical = crsHomogenousChildResize;
  p.ChildSizing.ShrinkHorizontal = p.ChildSizing.ShrinkVertical = crsScaleChilds;
  return p;
}

std::vector<TLayoutChild> Children(int n) {
  std::vector<TLayoutChild> c;
  c.resize(size_t(n));
  for (int i = 0; i < n; ++i) c[size_t(i)].Bounds = Rect(6, 6 + 31 * i, 714, 31 + 31 * i);
  return c;
}

void BM_LayoutLauncherColumn(benchmark::State& state) {
  const auto c = Children(14);
  int h = 480;
  for (auto _ : state) {
    h = h >= 900 ? 240 : h + 1; // a drag through many sizes
    benchmark::DoNotOptimize(LayoutChildren(GridParent(720, h, 1), c));
  }
}
BENCHMARK(BM_LayoutLauncherColumn)->Name("LayoutColumn14/kesto");

void BM_LayoutGrid(benchmark::State& state) {
  const auto c = Children(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LayoutChildren(GridParent(1200, 900, 10), c));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutGrid)->Name("LayoutGrid/kesto")->RangeMultiplier(4)->Range(16, 1024)->Complexity();

} // namespace
