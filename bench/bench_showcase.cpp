// The showcase's start-up and the launcher's idle cost on the headless backend.
//   ShowcaseStartup/kesto     every window created and scaled as the entry point does, the launcher
//                             shown (Green style applied) and its first frame painted
//   LauncherStyleSwitch/kesto choosing another style: thirteen buttons restyled, background repainted,
//                             the next frame painted
//   LauncherIdle/kesto        one second of virtual time with nothing to do (no timer, no paint)
#include <benchmark/benchmark.h>

#include <optional>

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

void LauncherStyleSwitch(benchmark::State& state) {
  THeadlessSession session;
  StartShowcase();
  frmMain->Show();
  session->FormPixels(*frmMain);
  int style = 0;
  for (auto _ : state) {
    frmMain->ListBox1->SetItemIndex(style);
    benchmark::DoNotOptimize(session->FormPixels(*frmMain).ScanLine(0));
    style = (style + 1) % 16;
  }
}
BENCHMARK(LauncherStyleSwitch)->Name("LauncherStyleSwitch/kesto")->Unit(benchmark::kMillisecond);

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
