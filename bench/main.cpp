// Runs every benchmark, then prints each topic's ratio to its reference:
// "<Topic>/kesto" against "<Topic>/cairo" (and "<Topic>/memcpy" or "<Topic>/memset" where a raw copy or
// fill is the yardstick). With repetitions each ratio is printed as "median (min)": the ratio of the
// medians, then that of the fastest runs.
// Any other "<Topic>/<name>" in the run is a yardstick too: its ratio follows as "kesto/<name> x"
// (a smaller count of the same work, a cached repaint beside a rebuild).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      // With repetitions the median stands for the benchmark; a single run stands for itself.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = r.run_name.str();
      const auto slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      Entry& e = m_times[name.substr(0, slash)][name.substr(slash + 1)];
      const double t = r.GetAdjustedRealTime();
      if (median) {
        e.time = t;
        e.median = true;
        continue;
      }
      e.min = e.runs ? std::min(e.min, t) : t;
      if (!e.median) e.time = t;
      ++e.runs;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %16s %16s %16s\n", "topic", "kesto/cairo", "kesto/memcpy", "kesto/memset");
    for (const auto& entry : m_times) {
      const std::string& topic = entry.first;
      const auto& impls = entry.second; // not a structured binding: clang 14 lambdas cannot capture those
      auto kesto = impls.find("kesto");
      if (kesto == impls.end()) continue;
      auto ratio = [&](const char* ref) -> std::string {
        auto it = impls.find(ref);
        if (it == impls.end() || it->second.time <= 0 || it->second.min <= 0) return "-";
        const Entry &k = kesto->second, &y = it->second;
        char buf[48];
        if (k.runs > 1) std::snprintf(buf, sizeof buf, "%.3f (%.3f)", k.time / y.time, k.min / y.min);
        else std::snprintf(buf, sizeof buf, "%.3f", k.time / y.time);
        return buf;
      };
      std::printf("%-40s %16s %16s %16s", topic.c_str(), ratio("cairo").c_str(), ratio("memcpy").c_str(),
                  ratio("memset").c_str());
      for (const auto& other : impls)
        if (other.first != "kesto" && other.first != "cairo" && other.first != "memcpy" && other.first != "memset")
          std::printf("   kesto/%s %s", other.first.c_str(), ratio(other.first.c_str()).c_str());
      std::printf("\n");
    }
  }

private:
  struct Entry {
    double time{0}; // the median, or the last run without repetitions
    double min{0};
    int runs{0};
    bool median{false};
  };
  std::map<std::string, std::map<std::string, Entry>> m_times;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
