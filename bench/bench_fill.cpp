// Solid fills of a whole 720 x 480 and 1920 x 1080 buffer against memset of the same bytes: the bitmap's
// FillRect (dmSet), Fill and Clear, and a window's background erase, which every cached repaint starts with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "platform/controls/win_control.h"
#include "platform/forms/form.h"
#include "platform/core/messages.h"
#include "platform/forms/application.h"

namespace kesto {
namespace {

// Measures whole-buffer fills in bytes per second, for three bitmap operations and for a form's
// background erase. kTopics lists them under their names, and the initialiser of kRegistered
// crosses that list with kSizes during static initialisation, putting a memset run of the same
// size beside each one.
constexpr TKestoPixel kColor = KestoRGBA(40, 110, 200);

void FillRectSet(TKestoBitmap& b) { b.FillRect(b.BoundsRect(), kColor, dmSet); }
void Fill(TKestoBitmap& b) { b.Fill(kColor); }
void Clear(TKestoBitmap& b) { b.Clear(); }

// Taking the operation as a template argument gives each instantiation the plain signature that
// TFillTopic::run needs, and keeps an indirect call out of the timed loop.
template <void (*Op)(TKestoBitmap&)>
void BitmapFill(benchmark::State& state, int w, int h) {
  TKestoBitmap b(w, h);
  for (auto _ : state) {
    Op(b);
    benchmark::DoNotOptimize(b.Data());
    // Makes the compiler treat the written memory as observed, so that repeated identical fills
    // cannot be merged or dropped.
    benchmark::ClobberMemory();
  }
  // The product needs 64 bits: a 1920 x 1080 pass is 8,294,400 bytes, which exceeds a signed
  // 32-bit count at the 259th pass.
  state.SetBytesProcessed(int64_t(state.iterations()) * b.PixelCount() * 4);
}

void EraseBackground(benchmark::State& state, int w, int h) {
  THeadlessSession session;
  TForm* form = nullptr;
  Application.CreateForm(form);
  form->SetBounds(0, 0, w, h);
  // TColor holds blue, green, red from the high byte down, so this is red 0x28 = 40, green 0x6E =
  // 110, blue 0xC8 = 200, the same colour as kColor.
  form->SetColor(TColor(0x00C86E28));
  TKestoBitmap buffer(w, h);
  TEraseBackgroundArgs args{&buffer, {0, 0}, buffer.BoundsRect()};
  for (auto _ : state) {
    // The message carries only the address of args, so args and the buffer it points to must
    // outlive the call.
    form->Perform(WM_ERASEBKGND, 0, reinterpret_cast<intptr_t>(&args));
    benchmark::DoNotOptimize(buffer.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * buffer.PixelCount() * 4);
}

void Memset(benchmark::State& state, int w, int h) {
  std::vector<TKestoPixel> b(size_t(w) * size_t(h));
  for (auto _ : state) {
    std::memset(static_cast<void*>(b.data()), 0x5A, b.size() * sizeof(TKestoPixel));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.size()) * 4);
}

struct TFillTopic {
  const char* name;
  void (*run)(benchmark::State&, int, int);
};
constexpr TFillTopic kTopics[] = {{"SolidFillRect", BitmapFill<FillRectSet>},
                                  {"SolidFill", BitmapFill<Fill>},
                                  {"SolidClear", BitmapFill<Clear>},
                                  {"SolidEraseBackground", EraseBackground}};
constexpr int kSizes[][2] = {{720, 480}, {1920, 1080}};

// "SolidFill720x480/kesto" beside "SolidFill720x480/memset", so the ratio is printed per topic and size.
const bool kRegistered = [] {
  for (const TFillTopic& t : kTopics)
    for (const auto& s : kSizes) {
      const std::string topic = std::string(t.name) + std::to_string(s[0]) + "x" + std::to_string(s[1]);
      benchmark::RegisterBenchmark((topic + "/kesto").c_str(), t.run, s[0], s[1])->Unit(benchmark::kMicrosecond);
      // The same memset is registered again under every topic, so each ratio has its yardstick in
      // an adjacent run.
      benchmark::RegisterBenchmark((topic + "/memset").c_str(), Memset, s[0], s[1])->Unit(benchmark::kMicrosecond);
    }
  // The value only gives the constant something to hold; the registrations are the side effect
  // that matters.
  return true;
}();

} // namespace
} // namespace kesto
