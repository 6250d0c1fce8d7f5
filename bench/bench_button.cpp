// The gradient button's two costs: rebuilding one 123 x 33 state bitmap (gradient body, border, caption
// with its blurred shadow) and a hover repaint of a button whose looks are cached (blend only).
#include <benchmark/benchmark.h>

#include "pack/KestoButton.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

namespace {

using namespace kesto;

struct TBenchButton {
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoButton* button{nullptr};
  TBenchButton() {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 200, 60);
    button = new TKestoButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 123, 33);
    button->SetCaption("Button");
    form->Show();
    Application.ProcessMessages();
  }
};

void BM_ButtonRebuild(benchmark::State& state) {
  TBenchButton b;
  const int before = b.button->RebuildCount();
  for (auto _ : state) {
    b.button->BeginUpdate();
    b.button->EndUpdate(); // marks every look stale
    b.button->Invalidate();
    b.form->PaintPending();
  }
  if (b.button->RebuildCount() - before != int(state.iterations())) state.SkipWithError("not one rebuild per paint");
}
BENCHMARK(BM_ButtonRebuild)->Name("ButtonRebuild123x33/kesto");

void BM_ButtonHoverRepaint(benchmark::State& state) {
  TBenchButton b;
  b.session->MouseMove(*b.form, 40, 20);
  b.form->PaintPending();
  const int before = b.button->RebuildCount();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % 100;
    b.session->MouseMove(*b.form, 15 + x, 20); // every move repaints the button
    b.form->PaintPending();
  }
  if (b.button->RebuildCount() != before) state.SkipWithError("a hover move rebuilt a bitmap");
}
BENCHMARK(BM_ButtonHoverRepaint)->Name("ButtonHoverRepaint/kesto");

} // namespace
