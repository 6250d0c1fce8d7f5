// kesto-firstframe: the showcase's time to its first frame beside that of a minimal SDL program, each
// started as a process of its own on the display in $DISPLAY (bench/first_frame.sh gives it a private
// Xvfb). Not a test: the figures depend on the machine, so they are printed, never checked.
//   kesto-firstframe [RUNS]      runs both RUNS times (default 3), in turn; prints min and median of each
//                                and the ratio showcase / minimal
//   kesto-firstframe --showcase  starts as kesto-showcase does and exits once the launcher's first frame
//                                has been presented
// The minimal program is kesto-firstframe-minimal beside it (minimal.cpp: SDL alone, none of our libraries).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/startup.h"
#include "launcher/umain.h"
#include "platform/forms/application.h"

extern char** environ;

namespace {

int Showcase() {
  using namespace kesto;
  StartShowcase();
  Application.Initialize();
  Application.MainForm()->Show();
  Application.RunLoopUntil([] { return frmMain->PaintCount() > 0; }); // a paint of a shown form presents
  std::_Exit(0);
}

// Wall time of one run of `program` (with `mode`, if any), in milliseconds (negative when it failed).
double TimeRun(const std::string& program, const char* mode) {
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--showcase") == 0) return Showcase();
  const int runs = argc == 2 ? std::atoi(argv[1]) : 3;
  if (argc > 2 || runs < 1 || runs > 1000) {
    std::fprintf(stderr, "usage: kesto-firstframe [RUNS] | --showcase\n");
    return 2;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "kesto-firstframe: no DISPLAY (run it through bench/first_frame.sh)\n");
    return 2;
  }
  std::vector<char> path(4096);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return 1;
  path[size_t(n)] = 0;
  const std::string self = path.data(), minimalProgram = self + "-minimal";
  std::vector<double> minimal, showcase;
  for (int i = 0; i < runs; ++i) {
    const double m = TimeRun(minimalProgram, nullptr), s = TimeRun(self, "--showcase");
    if (m < 0 || s < 0) {
      std::fprintf(stderr, "kesto-firstframe: a run failed\n");
      return 1;
    }
    minimal.push_back(m);
    showcase.push_back(s);
  }
  const double minM = *std::min_element(minimal.begin(), minimal.end());
  const double minS = *std::min_element(showcase.begin(), showcase.end());
  std::printf("%-22s %10s %10s\n", "first frame (ms)", "min", "median");
  std::printf("%-22s %10.2f %10.2f\n", "minimal SDL window", minM, Median(minimal));
  std::printf("%-22s %10.2f %10.2f\n", "kesto-showcase", minS, Median(showcase));
  std::printf("%-22s %10.3f %10.3f\n", "showcase / minimal", minS / minM, Median(showcase) / Median(minimal));
  return 0;
}
