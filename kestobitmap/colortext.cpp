/*
 * Turns colour text into a pixel. StrToKestoPixel trims the input and folds it to lower case once,
 * then picks one route from how the text begins: hex digits, the transparent keyword, a bracketed
 * number list, or a lookup in the name table. The helpers rely on that folding and compare against
 * lower-case letters only. Each parser reports failure through its bool result, which
 * StrToKestoPixel turns into the caller's fall-back. The only shared data is the constant name
 * table, whose order is checked at compile time.
 */
#include "kestobitmap/colortext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace kesto {
namespace {

// One table row. It carries no alpha; KestoColorByName adds 255 when it builds the pixel.
struct TNamedColor {
  const char* name;
  uint32_t rgb; // 0xRRGGBB
};

// The CSS named colours, sorted by name for a binary search.
constexpr TNamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// The comparison is >=, so a duplicate name fails as well as a misplaced one. It orders
// string_views byte by byte, the same order the binary search uses, so a new row put in the wrong
// place stops the build instead of making some names unfindable.
constexpr bool SortedByName() {
  for (size_t i = 1; i < std::size(kNamedColors); ++i)
    if (std::string_view(kNamedColors[i - 1].name) >= std::string_view(kNamedColors[i].name)) return false;
  return true;
}
static_assert(SortedByName(), "the colour table must stay sorted");

// Returns a narrower view of the same characters, so the result lives only as long as the caller's
// text. Text that is all white space comes back empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Capital letters give -1 here, so the text has to be in lower case already.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#" already removed; 3, 4, 6 or 8 hex digits.
bool ParseHex(std::string_view s, TKestoPixel& out) {
  // This also keeps the index below inside the eight slots of v.
  if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
  std::array<int, 8> v{};
  for (size_t i = 0; i < s.size(); ++i)
    if ((v[i] = HexDigit(s[i])) < 0) return false;
  const bool shortForm = s.size() <= 4;
  // In the short form one digit stands for two equal ones, and multiplying by 17 (0x11) repeats
  // it: "a" is 10 * 17 = 170 = 0xAA. In the long form "80" gives 8 * 16 + 0 = 128.
  auto channel = [&](size_t i) { return uint8_t(shortForm ? v[i] * 17 : v[2 * i] * 16 + v[2 * i + 1]); };
  const bool hasAlpha = s.size() == 4 || s.size() == 8;
  out = KestoRGBA(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 255);
  return true;
}

// One decimal number, optionally a percentage of `full`; the whole part must be the number.
bool ParseNumber(std::string_view s, double full, double& out) {
  s = Trim(s);
  bool percent = false;
  if (!s.empty() && s.back() == '%') {
    percent = true;
    // Trimmed a second time so that "50 %" is read like "50%".
    s = Trim(s.substr(0, s.size() - 1));
  }
  // A lone "%" has become empty by now and is refused here.
  if (s.empty() || s.size() > 32) return false;
  // Plain decimal only: strtod alone would also take hex, "inf" and "nan".
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e') return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string text(s);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The character filter still lets through text such as "1-2" or "1e"; strtod stops early on
  // these, so end falls short of the end of the text. The finite test catches overflow, as in
  // "1e999".
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  out = percent ? v * full / 100.0 : v;
  return true;
}

// Clamping comes before the cast because converting an out-of-range double to uint8_t is
// undefined. With the default rounding mode ties go to the even number, so 127.5 becomes 128.
uint8_t ClampByte(double v) { return uint8_t(std::nearbyint(std::clamp(v, 0.0, 255.0))); }

// "rgb(...)" or "rgba(...)" with the name already matched; `args` is what lies between the brackets.
bool ParseFunction(std::string_view args, bool withAlpha, TKestoPixel& out) {
  // The alpha slot starts at 1, so the three-value form comes out opaque.
  double v[4] = {0, 0, 0, 1};
  const int wanted = withAlpha ? 4 : 3;
  for (int i = 0; i < wanted; ++i) {
    const size_t comma = args.find(',');
    const bool last = i == wanted - 1;
    // The last value must have no comma after it and the earlier ones must have one. "1,2"
    // therefore fails at the second value, and "1,2,3,4" without alpha fails at the third.
    if (last != (comma == std::string_view::npos)) return false;
    if (!ParseNumber(args.substr(0, comma), i < 3 ? 255.0 : 1.0, v[i])) return false;
    args = last ? std::string_view() : args.substr(comma + 1);
  }
  // Alpha is scaled from 0..1 to a byte here: "50%" was read as 0.5, giving 127.5 and then 128.
  out = KestoRGBA(ClampByte(v[0]), ClampByte(v[1]), ClampByte(v[2]), ClampByte(v[3] * 255.0));
  return true;
}

} // namespace

bool KestoColorByName(std::string_view name, TKestoPixel& out) {
  const auto* end = std::end(kNamedColors);
  const auto* it = std::lower_bound(std::begin(kNamedColors), end, name,
                                    [](const TNamedColor& c, std::string_view n) { return c.name < n; });
  // lower_bound gives the first name not less than the one sought, so "blu" lands on "blue"; the
  // equality test turns that into a miss. On a miss, out is left untouched.
  if (it == end || it->name != name) return false;
  out = KestoRGBA(uint8_t(it->rgb >> 16), uint8_t(it->rgb >> 8), uint8_t(it->rgb), 255);
  return true;
}

TKestoPixel StrToKestoPixel(std::string_view text, TKestoPixel fallback) {
  std::string s(Trim(text));
  if (s.size() > 256) return fallback;
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  // v looks into s, so s must not change from here on.
  std::string_view v(s);
  TKestoPixel out;
  if (v.starts_with('#')) return ParseHex(Trim(v.substr(1)), out) ? out : fallback;
  if (v == "transparent") return KestoTransparent;
  // "rgba" is tried first because such text also starts with "rgb"; the other way round, the rest
  // would begin with "a" and fail the bracket test.
  for (const bool withAlpha : {true, false}) {
    const std::string_view name = withAlpha ? "rgba" : "rgb";
    if (!v.starts_with(name)) continue;
    std::string_view rest = Trim(v.substr(name.size()));
    // The size test comes first because front() and back() are undefined on an empty view.
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return fallback;
    if (!ParseFunction(rest.substr(1, rest.size() - 2), withAlpha, out)) return fallback;
    // Any colour whose alpha rounds to 0 becomes the one transparent value, so "rgba(255, 0, 0,
    // 0)" does not keep its red.
    return out.alpha == 0 ? KestoTransparent : out;
  }
  return KestoColorByName(v, out) ? out : fallback;
}

} // namespace kesto
