/*
 * Finds the resolution to draw at from text or from screen measurements. Each source ends in
 * InRange and Both, so it yields two usable values or nothing, and the caller can move on to the
 * next. X11DesktopDpi gathers the desktop's answer, and ChooseDpi weighs it against the override.
 */
#include "platform/backends/desktop_dpi.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace kesto {
namespace {

// Rounds before testing the range, so 47.5 becomes 48 and passes while 480.5 becomes 481 and
// fails. strtod also accepts "nan" and "inf", which have no rounded value.
std::optional<int> InRange(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const long r = std::lround(v);
  if (r < kMinDpi || r > kMaxDpi) return std::nullopt;
  return int(r);
}

// One bad direction discards both: "144x20" gives nothing, not 144 with a default.
std::optional<TScreenDpi> Both(std::optional<int> x, std::optional<int> y) {
  if (!x || !y) return std::nullopt;
  return TScreenDpi{*x, *y};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A whole number and nothing else.
std::optional<int> Number(std::string_view s) {
  s = Trim(s);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "144dpi" fails.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return InRange(v);
}

} // namespace

std::optional<TScreenDpi> ParseDpiOverride(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return Both(Number(text), Number(text));
  // Splits at the first x, so in "96x96x96" the second part is "96x96", which Number refuses.
  return Both(Number(text.substr(0, x)), Number(text.substr(x + 1)));
}

std::optional<TScreenDpi> DpiFromXResources(const char* resources) {
  if (!resources || !*resources) return std::nullopt;
  XrmInitialize();
  XrmDatabase db = XrmGetStringDatabase(resources);
  if (!db) return std::nullopt;
  char* type = nullptr;
  XrmValue value{};
  std::optional<int> dpi;
  // value.size counts the terminating zero, hence the -1 below. value.addr points into the
  // database, so the text is copied before the database is destroyed.
  if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
    // Desktops write a plain number, sometimes with a fraction (120.5).
    const std::string text(value.addr, value.size > 0 ? value.size - 1 : 0);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // "120.5" gives 121; "96 dpi" is refused for the text after the number.
    if (end != text.c_str() && Trim(std::string_view(end)).empty()) dpi = InRange(v);
  }
  XrmDestroyDatabase(db);
  return Both(dpi, dpi);
}

std::optional<TScreenDpi> DpiFromScreenSize(int widthPx, int heightPx, int widthMm, int heightMm) {
  if (widthPx <= 0 || heightPx <= 0 || widthMm <= 0 || heightMm <= 0) return std::nullopt;
  // 1920 pixels over 508 mm is 1920 * 25.4 / 508 = 96.
  return Both(InRange(widthPx * 25.4 / widthMm), InRange(heightPx * 25.4 / heightMm));
}

TScreenDpi ChooseDpi(const char* override, std::optional<TScreenDpi> desktop) {
  if (override && *override) {
    if (auto v = ParseDpiOverride(override)) return *v;
    static bool told = false;
    if (!told)
      std::fprintf(stderr, "KESTO_DPI=\"%s\" ignored: expected N or NxM, each %d to %d\n", override, kMinDpi, kMaxDpi);
    told = true;
  }
  return desktop.value_or(TScreenDpi{});
}

std::optional<TScreenDpi> X11DesktopDpi() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return std::nullopt;
  // The resource string belongs to the display connection, so it is parsed before XCloseDisplay.
  std::optional<TScreenDpi> dpi = DpiFromXResources(XResourceManagerString(d));
  if (!dpi) {
    const int s = DefaultScreen(d);
    dpi = DpiFromScreenSize(DisplayWidth(d, s), DisplayHeight(d, s), DisplayWidthMM(d, s), DisplayHeightMM(d, s));
  }
  XCloseDisplay(d);
  return dpi;
}

} // namespace kesto
