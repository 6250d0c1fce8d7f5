// Cost of the pack's cached drawing surfaces on the headless backend, at a showcase window's size
// (720 x 480):
//   SurfaceRepaint/kesto  a repaint of a virtual screen whose face is cached: one opaque copy
//   SurfaceRepaint/memcpy copying the 720 x 480 buffer once (the floor of any repaint)
//   SurfaceRebuild/kesto  a discard and repaint: fill, two bevels, caption, then the copy
//   PanelRebuild/kesto    a panel's eager rebuild: gradient fill, bevel, caption with a blurred shadow
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "pack/KestoPanel.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"

namespace kesto {
namespace {

constexpr int kW = 720, kH = 480;

struct TWindowWith {
  THeadlessSession session;
  TForm* form{nullptr};
  TWindowWith() {
    Application.CreateForm(form);
    form->SetBounds(0, 0, kW, kH);
    form->Show();
  }
};

TKestoVirtualScreen* AddScreen(TForm* form) {
  auto* vs = new TKestoVirtualScreen(form);
  vs->SetParent(form);
  vs->SetAlign(alClient);
  vs->SetBevelOuter(bvRaised);
  vs->SetBevelInner(bvLowered);
  vs->SetBevelWidth(2);
  vs->SetBorderWidth(3);
  vs->Font().SetHeight(20);
  vs->SetCaption("Virtual screen");
  Application.ProcessMessages();
  return vs;
}

void SurfaceRepaintKesto(benchmark::State& state) {
  TWindowWith w;
  TKestoVirtualScreen* vs = AddScreen(w.form);
  for (auto _ : state) {
    vs->Invalidate();
    w.form->PaintPending();
    benchmark::DoNotOptimize(w.form->BackBuffer().Data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(SurfaceRepaintKesto)->Name("SurfaceRepaint/kesto");

void SurfaceRepaintMemcpy(benchmark::State& state) {
  std::vector<TKestoPixel> a(kW * kH), b(kW * kH);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(TKestoPixel));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(SurfaceRepaintMemcpy)->Name("SurfaceRepaint/memcpy");

void SurfaceRebuildKesto(benchmark::State& state) {
  TWindowWith w;
  TKestoVirtualScreen* vs = AddScreen(w.form);
  for (auto _ : state) {
    vs->ResetBitmap();
    w.form->PaintPending();
    benchmark::DoNotOptimize(w.form->BackBuffer().Data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(SurfaceRebuildKesto)->Name("SurfaceRebuild/kesto");

void PanelRebuildKesto(benchmark::State& state) {
  TWindowWith w;
  auto* p = new TKestoPanel(w.form);
  p->SetParent(w.form);
  p->SetBounds(0, 0, kW, 120);
  p->Font().SetHeight(28);
  p->SetCaption("Panel with a shadowed caption");
  p->SetCaptionShadow(true);
  int x = 1;
  for (auto _ : state) {
    x = 3 - x; // alternate 1 and 2: every change rebuilds
    p->SetCaptionShadowX(x);
    benchmark::DoNotOptimize(p->Bitmap().Data());
  }
  state.SetItemsProcessed(state.iterations() * kW * 120);
}
BENCHMARK(PanelRebuildKesto)->Name("PanelRebuild/kesto");

} // namespace
} // namespace kesto
