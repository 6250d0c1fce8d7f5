// The knob's two costs: building its Phong-lit body (height map, mask, shading) at the glass menu's
// 72 x 72 and at a large 300 x 300, and a repaint after a value change, which copies the cached body
// and draws the marker only.
#include <benchmark/benchmark.h>

#include "pack/KestoKnob.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace {

using namespace kesto;

struct TBenchKnob {
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoKnob* knob{nullptr};
  explicit TBenchKnob(int size) {
    Application.CreateForm(form);
    form->SetBounds(0, 0, size + 20, size + 20);
    knob = new TKestoKnob(form);
    knob->SetParent(form);
    knob->SetBounds(10, 10, size, size);
    knob->SetPositionType(kptLineRoundCap);
    form->Show();
    Application.ProcessMessages();
  }
};

void KnobBodyBuild(benchmark::State& state, int size) {
  TBenchKnob b(size);
  const int before = b.knob->BodyBuilds();
  int n = 0;
  for (auto _ : state) {
    b.knob->SetLightIntensity(300 + (++n & 1)); // a body property: the next paint rebuilds the body
    b.form->PaintPending();
  }
  if (b.knob->BodyBuilds() - before != int(state.iterations())) state.SkipWithError("not one build per paint");
}
BENCHMARK_CAPTURE(KnobBodyBuild, 72, 72)->Name("KnobBodyBuild72x72/kesto");
BENCHMARK_CAPTURE(KnobBodyBuild, 300, 300)->Name("KnobBodyBuild300x300/kesto");

void BM_KnobMarkerRepaint(benchmark::State& state) {
  TBenchKnob b(72);
  const int before = b.knob->BodyBuilds();
  int v = 0;
  for (auto _ : state) {
    v = (v + 7) % 300;
    b.knob->SetValue(30 + float(v));
    b.form->PaintPending();
  }
  if (b.knob->BodyBuilds() != before) state.SkipWithError("a value change rebuilt the body");
}
BENCHMARK(BM_KnobMarkerRepaint)->Name("KnobMarkerRepaint72x72/kesto");

} // namespace
