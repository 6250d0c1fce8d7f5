// Cost of the class layer's paint pass and input routing on the headless backend: a launcher-sized
// form (720 x 480) with a column of fourteen alpha-blended windowless controls.
//   FormRepaint/kesto   a full repaint: form colour, then every control blended over it
//   FormRepaint/memcpy  copying the 720 x 480 buffer once (the floor any repaint sits on)
//   HoverDispatch/kesto one pointer move across two controls: routing, leave, enter, a dirty union
//                       (painting held off, so this is the dispatch alone)
//   HoverRepaint/kesto  the same move with the repaint of the two controls it dirties
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/forms/application.h"
#include "platform/controls/graphic_control.h"
#include "platform/backends/headless_backend.h"

namespace kesto {
namespace {

class TBenchFace : public TGraphicControl {
public:
  KESTO_CLASS(TBenchFace)
  explicit TBenchFace(TComponent* o) : TGraphicControl(o) {}
  TKestoBitmap Face;

protected:
  void Paint() override {
    if (Face.Width() != Width() || Face.Height() != Height())
      Face = TKestoBitmap(Width(), Height(), TKestoPixel{200, 120, 40, 180});
    Canvas().DrawKesto(0, 0, Face, false);
  }
  void MouseEnter() override { Invalidate(); }
  void MouseLeave() override { Invalidate(); }
};

struct TLauncherLike {
  THeadlessSession session;
  TForm* form{nullptr};
  TLauncherLike() {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 720, 480);
    auto& cs = form->ChildSizing();
    cs.SetLayout(cclLeftToRightThenTopToBottom);
    cs.SetControlsPerLine(1);
    cs.SetLeftRightSpacing(6);
    cs.SetTopBottomSpacing(6);
    cs.SetVerticalSpacing(6);
    cs.SetEnlargeHorizontal(crsHomogenousChildResize);
    cs.SetEnlargeVertical(crsHomogenousChildResize);
    for (int i = 0; i < 14; ++i) {
      auto* c = new TBenchFace(form);
      c->SetBounds(6, 6 + 31 * i, 708, 25);
      c->SetParent(form);
    }
    form->Show();
    Application.ProcessMessages();
  }
};

void FormRepaintKesto(benchmark::State& state) {
  TLauncherLike l;
  for (auto _ : state) {
    l.form->Invalidate();
    l.form->PaintPending();
    benchmark::DoNotOptimize(l.form->BackBuffer().Data());
  }
  state.SetItemsProcessed(state.iterations() * 720 * 480);
}
BENCHMARK(FormRepaintKesto)->Name("FormRepaint/kesto");

void FormRepaintMemcpy(benchmark::State& state) {
  std::vector<TKestoPixel> a(720 * 480), b(720 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(TKestoPixel));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 720 * 480);
}
BENCHMARK(FormRepaintMemcpy)->Name("FormRepaint/memcpy");

void HoverMoves(benchmark::State& state, bool paint) {
  TLauncherLike l;
  if (!paint) l.form->BeginFormUpdate();
  int y = 10;
  for (auto _ : state) {
    y = y == 10 ? 45 : 10; // alternates between the first two controls
    l.session->MouseMove(*l.form, 100, y);
  }
  if (!paint) l.form->EndFormUpdate();
}
BENCHMARK_CAPTURE(HoverMoves, dispatch, false)->Name("HoverDispatch/kesto");
BENCHMARK_CAPTURE(HoverMoves, repaint, true)->Name("HoverRepaint/kesto");

} // namespace
} // namespace kesto
