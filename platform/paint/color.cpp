/*
 * Resolves colour values to RGB or pixels through a fixed theme table, and converts them to and
 * from text through a name table. Drawing goes from ColorToKestoPixel through ColorToRGB to
 * GetSysColor. The text direction tries the names first and falls back to numbers, so a value
 * without a name still survives a round trip. Both tables are constant, so the results depend on
 * the arguments alone.
 */
#include "platform/paint/color.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/core/object.h"

namespace kesto {

namespace {

// The one theme: neutral light greys, black text, a calm blue selection.
constexpr std::array<TColor, SystemColorCount> kTheme = {
    RGBToColor(200, 200, 200), // clScrollBar
    RGBToColor(58, 110, 165),  // clBackground
    RGBToColor(153, 180, 209), // clActiveCaption
    RGBToColor(191, 205, 219), // clInactiveCaption
    RGBToColor(240, 240, 240), // clMenu
    RGBToColor(255, 255, 255), // clWindow
    RGBToColor(100, 100, 100), // clWindowFrame
    RGBToColor(0, 0, 0),       // clMenuText
    RGBToColor(0, 0, 0),       // clWindowText
    RGBToColor(0, 0, 0),       // clCaptionText
    RGBToColor(180, 180, 180), // clActiveBorder
    RGBToColor(244, 247, 252), // clInactiveBorder
    RGBToColor(171, 171, 171), // clAppWorkspace
    RGBToColor(0, 120, 215),   // clHighlight
    RGBToColor(255, 255, 255), // clHighlightText
    RGBToColor(240, 240, 240), // clBtnFace
    RGBToColor(160, 160, 160), // clBtnShadow
    RGBToColor(109, 109, 109), // clGrayText
    RGBToColor(0, 0, 0),       // clBtnText
    RGBToColor(67, 78, 84),    // clInactiveCaptionText
    RGBToColor(255, 255, 255), // clBtnHighlight
    RGBToColor(105, 105, 105), // cl3DDkShadow
    RGBToColor(227, 227, 227), // cl3DLight
    RGBToColor(0, 0, 0),       // clInfoText
    RGBToColor(255, 255, 225), // clInfoBk
    RGBToColor(0, 0, 0),       // (no colour at index 25)
    RGBToColor(0, 102, 204),   // clHotLight
    RGBToColor(185, 209, 234), // clGradientActiveCaption
    RGBToColor(215, 228, 242), // clGradientInactiveCaption
    RGBToColor(0, 120, 215),   // clMenuHighlight
    RGBToColor(240, 240, 240), // clMenuBar
    RGBToColor(240, 240, 240), // clForm
};

// Pairs a value with its identifier; both lookup directions scan the same list, so a new name
// needs one entry.
struct TColorIdent {
  TColor value;
  std::string_view name;
};

// Value -> name takes the first entry with that value, so aliases come after the main names.
constexpr TColorIdent kIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkspace, "clAppWorkspace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clForm, "clForm"},
    // aliases
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clDesktop, "clDesktop"},
    {cl3DFace, "cl3DFace"},
    {cl3DShadow, "cl3DShadow"},
    {cl3DHiLight, "cl3DHiLight"},
    {clBtnHiLight, "clBtnHiLight"},
};

// Succeeds only if the whole string is digits of the base: from_chars stops at the first other
// character, so "12ab" leaves r.ptr short of the end. It skips no blanks or plus sign, and reports
// overflow through r.ec. On false, `out` may still hold a partial value.
bool ParseUnsigned(std::string_view s, int base, uint64_t& out) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out, base);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Strips spaces and tabs only; the result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

} // namespace

// The range test comes first because a system colour can carry any index from 0 to 255, while the
// table ends at 31.
TColor GetSysColor(int index) { return (index >= 0 && index < SystemColorCount) ? kTheme[size_t(index)] : clBlack; }

TColor ColorToRGB(TColor c) {
  // The low byte is the index: clBtnFace is 0x8000000F, so entry 15 gives 0xF0F0F0.
  if (IsSystemColor(c)) return GetSysColor(int(uint32_t(c) & 0xFFu));
  return c & 0xFFFFFF;
}

// The default is substituted before resolving, so `defaultColor` may itself be a system colour.
TColor ResolveDefaultColor(TColor c, TColor defaultColor) { return ColorToRGB(c == clDefault ? defaultColor : c); }

TKestoPixel ColorToKestoPixel(TColor c, uint8_t alpha) {
  // clNone must be caught before ColorToRGB, which would keep its low 24 bits and yield opaque
  // white.
  if (c == clNone || alpha == 0) return KestoTransparent;
  const TColor rgb = ColorToRGB(c);
  return KestoRGBA(Red(rgb), Green(rgb), Blue(rgb), alpha);
}

std::optional<std::string_view> ColorToIdent(TColor c) {
  // For shared values the order decides: clLtGray equals clSilver and comes back as "clSilver".
  // The returned view refers to a string literal, so it stays valid.
  for (const auto& e : kIdents)
    if (e.value == c) return e.name;
  return std::nullopt;
}

std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const auto& e : kIdents)
    if (SameText(e.name, ident)) return e.value;
  return std::nullopt;
}

std::string ColorToString(TColor c) {
  if (auto id = ColorToIdent(c)) return std::string(*id);
  char buf[16];
  // Eight digits keep the top bit: SysColor(25) has no identifier and becomes "$80000019", which
  // StringToColor reads back unchanged.
  std::snprintf(buf, sizeof buf, "$%08X", unsigned(uint32_t(c)));
  return buf;
}

TColor StringToColor(std::string_view text) {
  const std::string_view s = Trim(text);
  // Names go first, in any letter case; what is left must be a number.
  if (auto c = IdentToColor(s)) return *c;
  // Parsed in 64 bits so that the limits below see a value such as $100000000 as too large, not
  // wrapped to zero.
  uint64_t v = 0;
  bool ok = false;
  bool negative = false;
  if (!s.empty() && s.front() == '$') {
    ok = ParseUnsigned(s.substr(1), 16, v) && v <= 0xFFFFFFFFu;
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    ok = ParseUnsigned(s.substr(2), 16, v) && v <= 0xFFFFFFFFu;
  } else if (!s.empty() && s.front() == '-') {
    negative = true;
    // The minus sign is cut off and the magnitude parsed; 0x80000000 is the magnitude of the
    // smallest 32-bit signed value.
    ok = ParseUnsigned(s.substr(1), 10, v) && v <= 0x80000000u;
  } else {
    ok = ParseUnsigned(s, 10, v) && v <= 0xFFFFFFFFu;
  }
  // Empty or blank text also ends here, since ParseUnsigned refuses an empty string. The message
  // quotes the text untrimmed.
  if (!ok) throw EConvertError("'" + std::string(text) + "' is not a valid colour value");
  // Unsigned subtraction gives the two's complement bits: "-2147483633" becomes 0x8000000F, which
  // is clBtnFace, the same as decimal 2147483663.
  const uint32_t bits = negative ? uint32_t(0u - uint32_t(v)) : uint32_t(v);
  return TColor(bits);
}

} // namespace kesto
