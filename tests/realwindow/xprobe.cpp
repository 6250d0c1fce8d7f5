// kesto-xprobe: small X11 helpers for the real-window checks, where a shell tool is too slow or missing.
//   kesto-xprobe watch WINDOW MS X,Y [X,Y...]
//     samples the window's pixels at the points (window coordinates) as fast as the server answers, for
//     MS milliseconds, and prints "samples N black B": B counts samples that were black (every channel
//     below 16). Points outside the window's current size are skipped. A screenshot tool takes far longer
//     than the frames it is meant to catch.
//   kesto-xprobe cursor
//     prints the pointer's current shape as "cursor W H XHOT YHOT SUM" (SUM: a checksum of its pixels), so
//     that two shapes can be told apart without knowing what the cursor theme draws.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int Usage() {
  std::fprintf(stderr, "usage: kesto-xprobe watch WINDOW MS X,Y [X,Y...] | cursor\n");
  return 2;
}

int Watch(Display* d, Window w, long ms, const std::vector<std::pair<int, int>>& points) {
  long samples = 0, black = 0;
  const long long end = NowMs() + ms;
  while (NowMs() < end) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) break;
    for (auto [x, y] : points) {
      if (x >= a.width || y >= a.height) continue;
      XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
      if (!img) continue;
      const unsigned long p = XGetPixel(img, 0, 0);
      XDestroyImage(img);
      const unsigned r = unsigned((p >> 16) & 0xFF), g = unsigned((p >> 8) & 0xFF), b = unsigned(p & 0xFF);
      ++samples;
      if (r < 16 && g < 16 && b < 16) ++black;
    }
  }
  std::printf("samples %ld black %ld\n", samples, black);
  return 0;
}

int PrintCursor(Display* d) {
  XFixesCursorImage* c = XFixesGetCursorImage(d);
  if (!c) {
    std::fprintf(stderr, "kesto-xprobe: no cursor image\n");
    return 1;
  }
  unsigned long long sum = 0;
  for (size_t i = 0; i < size_t(c->width) * size_t(c->height); ++i) sum = sum * 31 + (c->pixels[i] & 0xFFFFFFFFul);
  std::printf("cursor %d %d %d %d %llu\n", c->width, c->height, c->xhot, c->yhot, sum);
  XFree(c);
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string cmd = argv[1];
  if (argc < 3 && cmd != "cursor") return Usage();
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "kesto-xprobe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window w = argc >= 3 ? Window(std::strtoul(argv[2], nullptr, 0)) : 0;
  int rc = 0;
  if (cmd == "watch" && argc >= 5) {
    std::vector<std::pair<int, int>> points;
    for (int i = 4; i < argc; ++i) {
      int x = 0, y = 0;
      if (std::sscanf(argv[i], "%d,%d", &x, &y) == 2 && x >= 0 && y >= 0) points.emplace_back(x, y);
    }
    rc = points.empty() ? Usage() : Watch(d, w, std::atol(argv[3]), points);
  } else if (cmd == "cursor") {
    rc = PrintCursor(d);
  } else {
    rc = Usage();
  }
  XCloseDisplay(d);
  return rc;
}
