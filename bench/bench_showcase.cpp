// The showcase's start-up and the launcher's idle cost on the headless backend.
//   ShowcaseStartup/kesto     every window created and scaled as the entry point does, the launcher
//                             shown (Green style applied) and its first frame painted
//   LauncherStyleSwitch/kesto choosing another style: thirteen buttons restyled, background repainted,
//                             the next frame painted
//   LauncherIdle/kesto        one second of virtual time with nothing to do (no timer, no paint)
//   LauncherStyleSwitchWxH/kesto  the style switch with the launcher resized to W x H
//   LauncherRepaintWxH/kesto      a full repaint with every face and the background cached
//   LauncherRepaint3840x2160/memcpy  copying the 4K window buffer once
//   LauncherRebuildAllWxH/kesto   every button face and the background rebuilt, then the full repaint;
//                                 its ratio to LauncherRebuildAllWxH/cached (the cached full repaint)
//                                 says how much the caches save
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "launcher/startup.h"
#include "launcher/umain.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"

namespace kesto {
namespace {

void ShowcaseStartup(benchmark::State& state) {
  std::optional<THeadlessSession> session;
  for (auto _ : state) {
    // Freeing the last run's windows and installing a fresh backend are not part of the start-up.
    state.PauseTiming();
    session.reset();
    session.emplace();
    state.ResumeTiming();
    StartShowcase();
    frmMain->Show();
    benchmark::DoNotOptimize(session->Backend().FormPixels(*frmMain).ScanLine(0));
  }
}
BENCHMARK(ShowcaseStartup)->Name("ShowcaseStartup/kesto")->Unit(benchmark::kMillisecond);


// The launcher shown at a window size, every face built once.
struct TSizedLauncher {
  THeadlessSession session;
  TSizedLauncher(int w, int h) {
    StartShowcase();
    frmMain->Show();
    frmMain->SetClientSize(w, h);
    session->FormPixels(*frmMain);
  }
  void RebuildAll() {
    for (int i = 0; i < frmMain->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TKestoButton*>(frmMain->Controls(i))) {
        b->BeginUpdate();
        b->EndUpdate(); // marks every look stale
      }
    frmMain->FormResize(nullptr); // the background
  }
  // Faces built so far by the launcher's buttons.
  int Rebuilds() const {
    int n = 0;
    for (int i = 0; i < frmMain->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TKestoButton*>(frmMain->Controls(i))) n += b->RebuildCount();
    return n;
  }
  void Repaint() {
    frmMain->Invalidate();
    benchmark::DoNotOptimize(session->FormPixels(*frmMain).ScanLine(0));
  }
};

void LauncherStyleSwitchAt(benchmark::State& state, int w, int h) {
  TSizedLauncher l(w, h);
  int style = 0;
  const int before = l.Rebuilds();
  for (auto _ : state) {
    frmMain->ListBox1->SetItemIndex(style);
    benchmark::DoNotOptimize(l.session->FormPixels(*frmMain).ScanLine(0));
    style = (style + 1) % 16;
  }
  state.counters["faces"] = double(l.Rebuilds() - before) / double(state.iterations());
}
BENCHMARK_CAPTURE(LauncherStyleSwitchAt, designed, 720, 480)
    ->Name("LauncherStyleSwitch/kesto")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LauncherStyleSwitchAt, 720p, 1280, 720)
    ->Name("LauncherStyleSwitch1280x720/kesto")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LauncherStyleSwitchAt, 1080p, 1920, 1080)
    ->Name("LauncherStyleSwitch1920x1080/kesto")
    ->Unit(benchmark::kMillisecond);

void LauncherRepaintAt(benchmark::State& state, int w, int h) {
  TSizedLauncher l(w, h);
  for (auto _ : state) l.Repaint();
  state.SetItemsProcessed(state.iterations() * w * h);
}

void LauncherRebuildAllAt(benchmark::State& state, int w, int h) {
  TSizedLauncher l(w, h);
  for (auto _ : state) {
    l.RebuildAll();
    l.Repaint();
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

// The cached repaint, the rebuild-all and its cached yardstick at each window size.
[[maybe_unused]] const bool g_launcherSizes = [] {
  const int sizes[][2] = {{720, 480}, {1280, 720}, {1920, 1080}, {3840, 2160}};
  for (const auto& s : sizes) {
    const std::string at = std::to_string(s[0]) + "x" + std::to_string(s[1]);
    benchmark::RegisterBenchmark(("LauncherRepaint" + at + "/kesto").c_str(), LauncherRepaintAt, s[0], s[1])
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("LauncherRebuildAll" + at + "/cached").c_str(), LauncherRepaintAt, s[0], s[1])
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("LauncherRebuildAll" + at + "/kesto").c_str(), LauncherRebuildAllAt, s[0], s[1])
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void LauncherBufferMemcpy(benchmark::State& state) {
  std::vector<TKestoPixel> a(size_t(3840) * 2160), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(TKestoPixel));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3840 * 2160);
}
BENCHMARK(LauncherBufferMemcpy)->Name("LauncherRepaint3840x2160/memcpy")->Unit(benchmark::kMicrosecond);

void LauncherIdle(benchmark::State& state) {
  THeadlessSession session;
  StartShowcase();
  frmMain->Show();
  session->FormPixels(*frmMain);
  const int paints = frmMain->PaintCount();
  for (auto _ : state) session->AdvanceTime(1000);
  state.counters["paints"] = double(frmMain->PaintCount() - paints);
}
BENCHMARK(LauncherIdle)->Name("LauncherIdle/kesto")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kesto
