/*
 * Checks how the screen resolution is worked out from text and sizes, using literals and no
 * display. Three functions each turn one source into an optional pair of figures: the override
 * text, the X resource text, and the screen's pixels and millimetres. ChooseDpi then takes the
 * override text and the desktop's figure, and ends at 96 when neither gives a usable one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/backends/desktop_dpi.h"

namespace kesto {
namespace {

using Dpi = std::optional<TScreenDpi>;

TEST(DesktopDpi, TheOverrideIsOneFigureOrHorizontalByVertical) {
  // One number serves both directions, and blanks around the numbers or a capital X do no harm.
  // Both ends of the range are accepted, 48 and 480, while 47 and 481 are refused. Anything left
  // over after the figures spoils the whole text.
  const struct {
    const char* text;
    Dpi dpi;
  } cases[] = {
      {"144", TScreenDpi{144, 144}},
      {"144x120", TScreenDpi{144, 120}},
      {" 120 X 96 ", TScreenDpi{120, 96}},
      {"48", TScreenDpi{48, 48}},
      {"480x48", TScreenDpi{480, 48}},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"144x", std::nullopt},
      {"x120", std::nullopt},
      {"144x120x96", std::nullopt},
      {"144.5", std::nullopt},
      {"-144", std::nullopt},
      {"47", std::nullopt},  // below any real desktop
      {"481", std::nullopt}, // above
      {"99999999999999999999", std::nullopt},
      {"big", std::nullopt},
      {"144 dpi", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDpiOverride(c.text), c.dpi) << '"' << c.text << '"';
}

TEST(DesktopDpi, XftDpiIsReadFromTheResourceDatabase) {
  // Fractions round to the nearest whole figure, so 120.4 gives 120 and 143.5 gives 144. Text such
  // as nan and inf can pass as a floating-point number, so it has to be refused as well as words.
  const struct {
    const char* resources;
    Dpi dpi;
  } cases[] = {
      {"Xft.dpi: 144", TScreenDpi{144, 144}},
      {"Xft.dpi:\t120\n", TScreenDpi{120, 120}},
      {"Xcursor.size: 24\nXft.antialias: 1\nXft.dpi: 192\nXft.hinting: 1\n", TScreenDpi{192, 192}},
      {"Xft.dpi: 120.4\n", TScreenDpi{120, 120}}, // desktops may write a fraction
      {"Xft.dpi: 143.5\n", TScreenDpi{144, 144}},
      {"*dpi: 120\n", TScreenDpi{120, 120}},                 // a wildcard line covers Xft too
      {"Xft.dpi: 96\nXft.dpi: 168\n", TScreenDpi{168, 168}}, // the last line wins, as in xrdb
      {"", std::nullopt},
      {"Xft.antialias: 1\n", std::nullopt},
      {"Xft.dpi:\n", std::nullopt},
      {"Xft.dpi: lots\n", std::nullopt},
      {"Xft.dpi: 144 dots\n", std::nullopt},
      {"Xft.dpi: 0\n", std::nullopt},
      {"Xft.dpi: 100000\n", std::nullopt},
      {"Xft.dpi: nan\n", std::nullopt},
      {"Xft.dpi: inf\n", std::nullopt},
      {"Xft.dpi 144\n", std::nullopt}, // not a resource line
  };
  for (const auto& c : cases) EXPECT_EQ(DpiFromXResources(c.resources), c.dpi) << '"' << c.resources << '"';
  EXPECT_EQ(DpiFromXResources(nullptr), std::nullopt);
}

TEST(DesktopDpi, TheScreenSizeGivesEachDirectionItsOwnResolution) {
  // Xvfb -dpi 144 on 1280 x 800 reports 226 x 141 mm.
  EXPECT_EQ(DpiFromScreenSize(1280, 800, 226, 141), (TScreenDpi{144, 144}));
  // 508 mm is 20 inches, and 1920 / 20 = 96. 229 mm is about 9.016 inches, and 1080 / 9.016 =
  // 119.8, which rounds to 120.
  EXPECT_EQ(DpiFromScreenSize(1920, 1080, 508, 229), (TScreenDpi{96, 120}));
  EXPECT_EQ(DpiFromScreenSize(1280, 800, 0, 141), std::nullopt); // no size known
  EXPECT_EQ(DpiFromScreenSize(1280, 800, 226, -1), std::nullopt);
  EXPECT_EQ(DpiFromScreenSize(0, 800, 226, 141), std::nullopt);
  // 1280 pixels on 1 mm would be 32512 dots per inch.
  EXPECT_EQ(DpiFromScreenSize(1280, 800, 1, 1), std::nullopt); // a made-up size
}

TEST(DesktopDpi, AValidOverrideWinsAndEverythingElseFallsBack) {
  const TScreenDpi desktop{144, 144};
  EXPECT_EQ(ChooseDpi("120x96", desktop), (TScreenDpi{120, 96}));
  EXPECT_EQ(ChooseDpi("192", std::nullopt), (TScreenDpi{192, 192}));
  EXPECT_EQ(ChooseDpi(nullptr, desktop), desktop);
  EXPECT_EQ(ChooseDpi("", desktop), desktop);
  EXPECT_EQ(ChooseDpi("huge", desktop), desktop); // reported on stderr, then passed over
  EXPECT_EQ(ChooseDpi(nullptr, std::nullopt), (TScreenDpi{96, 96}));
  // Zero lies below the accepted range, so it counts as no override, and with no desktop figure 96
  // remains.
  EXPECT_EQ(ChooseDpi("0", std::nullopt), (TScreenDpi{96, 96}));
}

} // namespace
} // namespace kesto
