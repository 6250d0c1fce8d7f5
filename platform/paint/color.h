#pragma once
// TColor: the class layer's colour value, 0x00BBGGRR (red in the low byte), as stored in designed-window
// files. Values with the top bit set are system colours: an index into ONE theme table (a neutral light
// theme) that ColorToRGB resolves; nothing reads the operating system's theme, so every machine draws
// the same pixels. clNone ("no colour") and clDefault ("the context's default") are markers, not colours:
// ColorToRGB passes their low 24 bits through unchanged (white and black) and ColorToKestoPixel turns
// clNone into a fully transparent pixel; code that knows its context resolves clDefault first with
// ResolveDefaultColor.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestobitmap/pixel.h"

namespace kesto {

using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clLtGray = clSilver;
inline constexpr TColor clDkGray = clGray;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor SYS_COLOR_BASE = TColor(0x80000000u);
constexpr TColor SysColor(int index) { return TColor(0x80000000u | uint32_t(index & 0xFF)); }
constexpr bool IsSystemColor(TColor c) { return (uint32_t(c) & 0x80000000u) != 0; }

// System colours, in the classic Windows index order.
inline constexpr TColor clScrollBar = SysColor(0);
inline constexpr TColor clBackground = SysColor(1);
inline constexpr TColor clActiveCaption = SysColor(2);
inline constexpr TColor clInactiveCaption = SysColor(3);
inline constexpr TColor clMenu = SysColor(4);
inline constexpr TColor clWindow = SysColor(5);
inline constexpr TColor clWindowFrame = SysColor(6);
inline constexpr TColor clMenuText = SysColor(7);
inline constexpr TColor clWindowText = SysColor(8);
inline constexpr TColor clCaptionText = SysColor(9);
inline constexpr TColor clActiveBorder = SysColor(10);
inline constexpr TColor clInactiveBorder = SysColor(11);
inline constexpr TColor clAppWorkspace = SysColor(12);
inline constexpr TColor clHighlight = SysColor(13);
inline constexpr TColor clHighlightText = SysColor(14);
inline constexpr TColor clBtnFace = SysColor(15);
inline constexpr TColor clBtnShadow = SysColor(16);
inline constexpr TColor clGrayText = SysColor(17);
inline constexpr TColor clBtnText = SysColor(18);
inline constexpr TColor clInactiveCaptionText = SysColor(19);
inline constexpr TColor clBtnHighlight = SysColor(20);
inline constexpr TColor cl3DDkShadow = SysColor(21);
inline constexpr TColor cl3DLight = SysColor(22);
inline constexpr TColor clInfoText = SysColor(23);
inline constexpr TColor clInfoBk = SysColor(24);
inline constexpr TColor clHotLight = SysColor(26);
inline constexpr TColor clGradientActiveCaption = SysColor(27);
inline constexpr TColor clGradientInactiveCaption = SysColor(28);
inline constexpr TColor clMenuHighlight = SysColor(29);
inline constexpr TColor clMenuBar = SysColor(30);
inline constexpr TColor clForm = SysColor(31);
inline constexpr int SystemColorCount = 32;
// Other names for the same system colours.
inline constexpr TColor clDesktop = clBackground;
inline constexpr TColor cl3DFace = clBtnFace;
inline constexpr TColor cl3DShadow = clBtnShadow;
inline constexpr TColor cl3DHiLight = clBtnHighlight;
inline constexpr TColor clBtnHiLight = clBtnHighlight;

constexpr TColor RGBToColor(uint8_t r, uint8_t g, uint8_t b) { return TColor(r | (g << 8) | (b << 16)); }
// Raw bytes of the value (no resolution of system colours).
constexpr uint8_t Red(TColor c) { return uint8_t(c & 0xFF); }
constexpr uint8_t Green(TColor c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t Blue(TColor c) { return uint8_t((c >> 16) & 0xFF); }

// The theme's RGB for a system colour index; indexes outside the table give black.
TColor GetSysColor(int index);

// Plain RGB 0x00BBGGRR: system colours looked up in the theme; any other value keeps its low 24 bits.
TColor ColorToRGB(TColor c);
// clDefault replaced by `defaultColor`, then resolved to RGB.
TColor ResolveDefaultColor(TColor c, TColor defaultColor);

// Resolved colour as a drawing-library pixel with the given alpha; clNone gives a fully transparent pixel.
TKestoPixel ColorToKestoPixel(TColor c, uint8_t alpha = 255);
// The pixel's RGB as a colour (alpha dropped).
constexpr TColor KestoPixelToColor(TKestoPixel p) { return RGBToColor(p.red, p.green, p.blue); }

// Named colours and identifiers in window files ("clBtnFace"); lookups are case-insensitive.
std::optional<std::string_view> ColorToIdent(TColor c);
std::optional<TColor> IdentToColor(std::string_view ident);
// The identifier when there is one, else "$00BBGGRR" (eight hex digits).
std::string ColorToString(TColor c);
// Identifier, decimal (optionally negative) or $hex / 0x hex; throws EConvertError for anything else.
TColor StringToColor(std::string_view s);

} // namespace kesto
