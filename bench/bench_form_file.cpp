// Designed-window files: reading the text, building a window of panels from it, writing it back.
// The yardstick is a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

namespace kesto {
namespace {

// Times the stages of a form's text: ParseFormFile turns it into a TFormObject tree,
// LoadFormObject fills a new form from the tree, and SaveFormFile turns a loaded form back into
// text. This form adds nothing to TForm beyond the class name that the root object of the text
// refers to. The texts are generated in memory before the loops, and parsing is set against a
// memcpy of the same bytes. The benchmarks that create forms open a headless session first.
class TfrmBench : public TForm {
public:
  KESTO_CLASS(TfrmBench)
  using TForm::TForm;
};

// A launcher-sized window: 100 panels in a column, each with a caption, bevel and anchors.
const std::string& WindowText() {
  // Built on the first call and then shared by reference; callers fetch it before their loops, so
  // the string building is not timed.
  static const std::string text = [] {
    std::string s = "object frmBench: TfrmBench\n  Height = 800\n  Width = 600\n  Caption = 'Bench'\n";
    for (int i = 0; i < 100; ++i) {
      const std::string n = std::to_string(i);
      // A step of 28 under a height of 24 leaves gaps of 4 pixels: panel 0 is at 8 and panel 99 at
      // 2780, far below the window's 800.
      s += "  object pnl" + n + ": TPanel\n    Left = 8\n    Height = 24\n    Top = " + std::to_string(8 + i * 28) +
           "\n    Width = 200\n    Anchors = [akTop, akLeft, akRight]\n    BevelOuter = bvLowered\n"
           "    Caption = 'Panel number " +
           n + "'\n    Color = $00EFE6D2\n    Font.Style = [fsBold]\n  end\n";
    }
    return s + "end\n";
  }();
  return text;
}

void FormFileParse_kesto(benchmark::State& state) {
  const std::string& text = WindowText();
  for (auto _ : state) benchmark::DoNotOptimize(ParseFormFile(text, "bench.lfm"));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(FormFileParse_kesto)->Name("FormFileParse/kesto");

void FormFileParse_memcpy(benchmark::State& state) {
  const std::string& text = WindowText();
  // Sized in advance so that the loop copies without allocating.
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(FormFileParse_memcpy)->Name("FormFileParse/memcpy");

void FormFileLoad_kesto(benchmark::State& state) {
  THeadlessSession session;
  // Parsed once and reused by every pass, which keeps parsing out of the load figure.
  const TFormObject tree = ParseFormFile(WindowText(), "bench.lfm");
  for (auto _ : state) {
    // Constructing and deleting the form, and setting up its bindings, are inside the timed loop,
    // so the figure covers a form's whole life. Deleting it in the same pass keeps forms from
    // piling up.
    auto* frm = new TfrmBench(nullptr);
    TFormBindings b;
    b.BaseClass("TForm");
    LoadFormObject(*frm, tree, "bench.lfm", b);
    delete frm;
  }
}
BENCHMARK(FormFileLoad_kesto)->Name("FormFileLoad/kesto");

void FormFileSave_kesto(benchmark::State& state) {
  THeadlessSession session;
  auto* frm = new TfrmBench(nullptr);
  TFormBindings b;
  b.BaseClass("TForm");
  // Only saving is timed: the form is loaded once, and the bindings used for loading are passed on
  // to the writer.
  LoadFormFile(*frm, WindowText(), "bench.lfm", b);
  for (auto _ : state) benchmark::DoNotOptimize(SaveFormFile(*frm, &b));
  delete frm;
}
BENCHMARK(FormFileSave_kesto)->Name("FormFileSave/kesto");

// Loading grows with the number of objects, not with its square: time per object at 12.5k, 25k and 50k
// siblings should stay flat.
void FormFileLoadSiblings_kesto(benchmark::State& state) {
  THeadlessSession session;
  std::string text = "object frmBench: TfrmBench\n";
  // The timers are direct children of the root and switched off, so the object count is what
  // varies between runs.
  for (int64_t i = 0; i < state.range(0); ++i)
    text += "  object Timer" + std::to_string(i) + ": TTimer\n    Enabled = False\n  end\n";
  text += "end\n";
  const TFormObject tree = ParseFormFile(text, "siblings.lfm");
  for (auto _ : state) {
    auto* frm = new TfrmBench(nullptr);
    TFormBindings b;
    b.BaseClass("TForm");
    LoadFormObject(*frm, tree, "siblings.lfm", b);
    delete frm;
  }
  // Counts objects, so linear loading shows a steady rate. Quadratic loading would cut the rate to
  // about a quarter from 12,500 to 50,000 siblings.
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(FormFileLoadSiblings_kesto)
    ->Name("FormFileLoadSiblings")
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kesto
