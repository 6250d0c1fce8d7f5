#pragma once
// The desktop's logical resolution: the scale the desktop asks programs to draw at, as desktop toolkits
// read it, not the monitor's physical size. Sources, first found wins: the KESTO_DPI override ("144" or
// "144x120", horizontal by vertical), then on X11 the resource database's Xft.dpi (one value for both
// directions), then the X screen's own resolution (its size in pixels over its size in millimetres, what
// Xvfb -dpi and the X server's configuration set); else 96.
// The parsers are pure so that tests need no display.
#include <optional>
#include <string_view>

#include "platform/backends/backend.h"

namespace kesto {

// Values outside this range are not a resolution anyone means; such a source is passed over.
constexpr int kMinDpi = 48;
constexpr int kMaxDpi = 480;

// "144" or "144x120" (spaces around the numbers allowed); nothing for anything else.
std::optional<TScreenDpi> ParseDpiOverride(std::string_view text);
// Xft.dpi from the text of an X resource database (what xrdb loads); nothing when it is not set.
std::optional<TScreenDpi> DpiFromXResources(const char* resources);
// The resolution of a screen of that many pixels and millimetres, each direction on its own.
std::optional<TScreenDpi> DpiFromScreenSize(int widthPx, int heightPx, int widthMm, int heightMm);

// The override when it is set and valid (a malformed one is reported once on stderr and passed over),
// else `desktop`, else 96 in both directions.
TScreenDpi ChooseDpi(const char* override, std::optional<TScreenDpi> desktop);

// Xft.dpi, else the screen's resolution, of the X display named by DISPLAY; nothing without one.
std::optional<TScreenDpi> X11DesktopDpi();

} // namespace kesto
