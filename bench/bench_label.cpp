// A repaint of the math game's 95 x 39 label: it keeps no cache, so every paint draws the gradient
// background, lays out the caption, blurs its shadow and blends the result.
#include <benchmark/benchmark.h>

#include "pack/KestoLabel.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

namespace {

using namespace kesto;

// gameLook: the game's white caption with a soft shadow of radius 1; otherwise the label's own
// shadow, radius 5 at (5, 5).
void LabelRepaint(benchmark::State& state, bool gameLook) {
  THeadlessSession session;
  TForm* form = nullptr;
  Application.CreateForm(form);
  form->SetBounds(0, 0, 200, 80);
  auto* label = new TKestoLabel(form);
  label->SetParent(form);
  label->SetBounds(10, 10, 95, 39);
  label->SetCaption("Hits");
  label->Background().SetStyle(bbsGradient);
  if (gameLook) {
    label->Font().SetColor(clWhite);
    label->Font().SetHeight(25);
    label->SetTextShadowColor(0x00555555);
    label->SetTextShadowOffsetX(1);
    label->SetTextShadowOffsetY(1);
    label->SetTextShadowRadius(1);
  }
  form->Show();
  Application.ProcessMessages();
  for (auto _ : state) {
    label->Invalidate();
    form->PaintPending();
  }
}
BENCHMARK_CAPTURE(LabelRepaint, game, true)->Name("LabelRepaint95x39/kesto");
BENCHMARK_CAPTURE(LabelRepaint, radius5, false)->Name("LabelRepaint95x39Radius5/kesto");

} // namespace
