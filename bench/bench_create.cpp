// Creating many gradient buttons on a hidden form and showing it once (no paint): the cost per button
// should not grow with the number of siblings.
//   CreateButtons1300/kesto      1300 buttons, each given a parent, bounds and a caption, then Show
//   CreateButtons1300/create130  the same for 130 buttons; the ratio is 10 when creation is linear
#include <benchmark/benchmark.h>

#include "pack/KestoButton.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace kesto {
namespace {

void CreateButtons(benchmark::State& state, int count) {
  THeadlessSession session;
  int paints = 0;
  for (auto _ : state) {
    // The empty form (its window and back buffer) is the same for any count: not part of the figure.
    state.PauseTiming();
    TForm* form = nullptr;
    Application.CreateForm(form);
    form->SetBounds(0, 0, 1200, 900);
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      auto* b = new TKestoButton(form);
      b->SetParent(form);
      b->SetBounds(6 + 120 * (i % 10), 6 + 30 * (i / 10 % 30), 114, 25);
      b->SetCaption("Button");
    }
    form->Show();
    benchmark::DoNotOptimize(form->Controls(count - 1)->Left());
    paints += form->PaintCount();
    state.PauseTiming();
    Free(form);
    state.ResumeTiming();
  }
  if (paints != 0) state.SkipWithError("showing the form painted it"); // the figure is creation alone
}
BENCHMARK_CAPTURE(CreateButtons, 1300, 1300)->Name("CreateButtons1300/kesto")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateButtons, 130, 130)->Name("CreateButtons1300/create130")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kesto
