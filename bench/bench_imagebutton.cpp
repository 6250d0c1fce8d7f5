// The image button's two costs on a 412 x 50 button: rebuilding its four state images from a strip of
// four 60 x 24 frames (nine pieces each, fine resampling with the best-quality filter) and one repaint of
// the hover pulse, which only composes cached images. Their ratio is what the pulse saves by caching.
#include <benchmark/benchmark.h>

#include "pack/KestoImageButton.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace {

using namespace kesto;

TKestoBitmap BenchStrip() {
  TKestoBitmap b(60, 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 60; ++x) b.SetPixel(x, y, KestoRGBA(uint8_t(x * 4), uint8_t(y * 2), uint8_t(x ^ y), 255));
  return b;
}

struct TBenchImageButton {
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoImageButton* button{nullptr};
  TBenchImageButton() {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 440, 80);
    button = new TKestoImageButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 412, 50);
    button->SetCaption("Image button");
    button->BitmapOptions().SetBorderWidth(8);
    button->BitmapOptions().SetBorderHeight(8);
    button->BitmapOptions().SetResampleMode(rmFineResample);
    button->BitmapOptions().SetResampleFilter(rfBestQuality);
    button->SetAnimation(true);
    TBitmap strip;
    strip.FromKestoBitmap(BenchStrip());
    button->SetBitmap(strip);
    form->Show();
    Application.ProcessMessages();
  }
};

void BM_ImageButtonRebuild(benchmark::State& state) {
  TBenchImageButton b;
  const int before = b.button->RebuildCount();
  for (auto _ : state) b.button->RebuildStateImages(nullptr);
  if (b.button->RebuildCount() - before != int(state.iterations())) state.SkipWithError("not one rebuild per call");
}
BENCHMARK(BM_ImageButtonRebuild)->Name("ImageButtonRebuild412x50/kesto");

void BM_ImageButtonFadeRepaint(benchmark::State& state) {
  TBenchImageButton b;
  b.session->MouseMove(*b.form, 200, 30);
  b.form->PaintPending();
  const int rebuilds = b.button->RebuildCount(), captions = b.button->CaptionRenderCount();
  for (auto _ : state) b.session->AdvanceTime(TCustomKestoImageButton::FadeInterval); // one pulse step, painted
  if (!b.button->FadeRunning()) state.SkipWithError("the pulse stopped");
  if (b.button->RebuildCount() != rebuilds || b.button->CaptionRenderCount() != captions)
    state.SkipWithError("a pulse step rebuilt a cached image");
}
BENCHMARK(BM_ImageButtonFadeRepaint)->Name("ImageButtonFadeRepaint412x50/kesto");

} // namespace
