// A style change as the launcher makes it: one ApplySampleStyle over a window of thirteen 708 x 25
// gradient buttons, then the repaint that rebuilds every button's shown look.
#include <benchmark/benchmark.h>

#include <string>

#include "pack/kestosamples.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

namespace {

using namespace kesto;

void BM_SampleStyleChange(benchmark::State& state) {
  THeadlessSession session;
  TForm* form{nullptr};
  Application.CreateForm(form);
  form->SetBounds(0, 0, 724, 13 * 29 + 8);
  for (int i = 0; i < 13; ++i) {
    auto* b = new TKestoButton(form);
    b->SetParent(form);
    b->SetBounds(8, 4 + i * 29, 708, 25);
    b->SetCaption("Showcase window " + std::to_string(i + 1));
  }
  form->Show();
  Application.ProcessMessages();
  // Alternating between two styles, as a user clicking through the list does.
  constexpr TKestoSampleStyle kStyles[] = {ssBlue, ssWin7};
  int k = 0;
  for (auto _ : state) {
    ApplySampleStyle(form, kStyles[k ^= 1]);
    form->PaintPending();
  }
}
BENCHMARK(BM_SampleStyleChange)->Name("SampleStyleChange13x708x25/kesto")->Unit(benchmark::kMillisecond);

} // namespace
