/*
 * Style lookup lower-cases the wanted name and each display name and compares the resulting bytes.
 * Lower-casing decodes UTF-8 into code points, maps them through the C library's tables, or
 * through a small built-in table where no Unicode locale can be opened, and encodes them again.
 * The locale is opened at the first need and then shared by later calls.
 */
#include "pack/kestosamples_names.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <vector>

namespace kesto {

// The position is the link to TKestoSampleStyle: the lookup casts the index to the enum, so index
// 6, "Mac OSX Lion", is ssMacOSXLion. Both lists must change together.
const std::array<std::string_view, SampleStyleCount> SampleStyleNames = {
    "Default",
    "Flash Player",
    "Windows 7 ToolBar",
    "Windows 7 ToolBar Smooth",
    "Windows 7",
    "Office 2010",
    "Mac OSX Lion",
    "Windows 7 Cristal",
    "iOS Bar",
    "iOS ToolBar",
    "iOS Background",
    "Black",
    "Silver Squared",
    "Silver",
    "Green",
    "Blue",
};

namespace {

// Above 0x10FFFF, the last Unicode code point, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point from s at i (advancing i); kInvalid for a malformed, overlong or surrogate sequence,
// in which case i moves by one byte only.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = uint8_t(s[i]);
  // The high bits of the lead byte give the length. A stray continuation byte gives 0, and the
  // size check below keeps a cut-off sequence from reading past the end.
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + size_t(len) > s.size()) {
    ++i;
    return kInvalid;
  }
  if (len == 1) return s[i++];
  static constexpr uint8_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  // Smallest code point allowed for each length. The bytes 0xC3 0x89 give 3 * 64 + 9 = 0xC9 and
  // pass; 0xC0 0x80 gives 0, below 0x80, and is refused as overlong.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t c = b0 & kLeadMask[len];
  for (int k = 1; k < len; ++k) {
    const auto b = uint8_t(s[i + size_t(k)]);
    // Giving up just the lead byte lets a valid character that starts at the offending byte still
    // be decoded.
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kInvalid;
  }
  i += size_t(len);
  return c;
}

void EncodeUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The C library's Unicode case tables, independent of the program's current locale.
locale_t UnicodeLocale() {
  static const locale_t loc = [] {
    // newlocale returns null for a locale that is not installed, so the next name is tried. A
    // final null is remembered as well and sends callers to the fallback.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
      if (locale_t l = newlocale(LC_CTYPE_MASK, name, locale_t(nullptr))) return l;
    return locale_t(nullptr);
  }();
  return loc;
}

// Used only where no Unicode locale exists: Latin-1, Latin Extended-A, Greek and Cyrillic.
char32_t FallbackLower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178) {
    // In these two ranges the capitals are odd, so 0x139 becomes 0x13A; in the rest of the block
    // they are even, so 0x100 becomes 0x101.
    const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddLower) return (c & 1) ? c + 1 : c;
    return (c & 1) ? c : c + 1;
  }
  if (c == 0x178) return 0xFF;
  if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2)) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t SimpleLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (locale_t l = UnicodeLocale()) return char32_t(towlower_l(wint_t(c), l));
  return FallbackLower(c);
}

bool IsCased(char32_t c) {
  // Setting bit 0x20 folds ASCII capitals onto small letters, 0x41 to 0x61, so one range test
  // covers both.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  if (locale_t l = UnicodeLocale())
    return towlower_l(wint_t(c), l) != wint_t(c) || towupper_l(wint_t(c), l) != wint_t(c);
  return FallbackLower(c) != c;
}

} // namespace

std::string Utf8LowerCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Decoded first: the final form of sigma depends on the letter after it.
  struct TUnit {
    char32_t c;
    size_t at, len;
  };
  std::vector<TUnit> units;
  // DecodeUtf8 advances i by at least one byte even on malformed input, so the loop always ends.
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    const char32_t c = DecodeUtf8(s, i);
    units.push_back({c, at, i - at});
  }
  for (size_t k = 0; k < units.size(); ++k) {
    const char32_t c = units[k].c;
    if (c == kInvalid) {
      out.append(s.substr(units[k].at, units[k].len));
    } else if (c == 0x130) {
      // Capital I with dot: small i followed by the combining dot above.
      EncodeUtf8(U'i', out);
      EncodeUtf8(0x307, out);
    } else if (c == 0x3A3) {
      // Just the direct neighbours count. The final form 0x3C2 needs a letter before and none
      // after; a sigma standing alone becomes 0x3C3.
      const bool afterLetter = k > 0 && units[k - 1].c != kInvalid && IsCased(units[k - 1].c);
      const bool beforeLetter = k + 1 < units.size() && units[k + 1].c != kInvalid && IsCased(units[k + 1].c);
      EncodeUtf8(afterLetter && !beforeLetter ? char32_t(0x3C2) : char32_t(0x3C3), out);
    } else {
      EncodeUtf8(SimpleLower(c), out);
    }
  }
  return out;
}

TKestoSampleStyle SampleStyleFromName(std::string_view Name) {
  const std::string wanted = Utf8LowerCase(Name);
  for (int i = 0; i < SampleStyleCount; ++i)
    if (Utf8LowerCase(SampleStyleNames[size_t(i)]) == wanted) return TKestoSampleStyle(i);
  return ssDefault;
}

} // namespace kesto
