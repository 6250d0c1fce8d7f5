// Cost of one sprite animation tick at the animation window's size (155 x 172, a 320 x 43 strip of
// eight frames on a key colour, filter rfBestQuality), on the headless backend: the timer's step, the
// frame taken out of the strip, keyed, fitted to 155 x 166 and blended onto the window.
//   SpriteTick/simple  SpriteResampleMode rmSimpleStretch (the window's setting): nearest-pixel stretch
//   SpriteTick/fine    rmFineResample: the frame resampled to the control's size first
#include <benchmark/benchmark.h>

#include "kestobitmap/shapes.h"
#include "pack/KestoSpriteAnimation.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"

namespace kesto {
namespace {

TKestoBitmap Strip() {
  TKestoBitmap b(320, 43, KestoRGBA(255, 0, 255));
  for (int k = 0; k < 8; ++k)
    FillEllipseAntialias(b, 40.0f * float(k) + 19.5f, 21.0f, 8.0f + float(k), 12.0f,
                         TKestoPaint::Solid(KestoRGBA(40, 120, 220)));
  return b;
}

void SpriteTick(benchmark::State& state, TResampleMode mode) {
  THeadlessSession session;
  TForm* form = nullptr;
  Application.CreateForm(form);
  form->SetBounds(0, 0, 378, 225);
  form->Show();
  auto* s = new TKestoSpriteAnimation(form);
  s->SetParent(form);
  s->SetBounds(8, 40, 155, 172);
  TBitmap strip;
  strip.FromKestoBitmap(Strip());
  s->SetSprite(&strip);
  s->SetSpriteCount(8);
  s->SetSpriteKeyColor(clFuchsia);
  s->SetSpriteResampleFilter(rfBestQuality);
  s->SetSpriteResampleMode(mode);
  s->SetAnimStatic(true); // ticks come from the loop below, not the clock
  form->PaintPending();
  for (auto _ : state) {
    s->Tick();
    form->PaintPending();
    benchmark::DoNotOptimize(form->BackBuffer().Data());
  }
  state.SetItemsProcessed(state.iterations() * 155 * 172);
}
BENCHMARK_CAPTURE(SpriteTick, simple, rmSimpleStretch)->Name("SpriteTick/simple");
BENCHMARK_CAPTURE(SpriteTick, fine, rmFineResample)->Name("SpriteTick/fine");

} // namespace
} // namespace kesto
