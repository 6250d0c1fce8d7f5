// Breaking text into the lines that TextRect draws: prefix ampersands, line breaks, greedy wrap at the
// Unicode line-break opportunities (libunibreak: between words, after hyphens, between ideographs;
// inside a word only when the word alone is too wide) and the end ellipsis.
#include <linebreak.h>

#include <string>
#include <utility>
#include <vector>

#include "kestobitmap/font.h"
#include "kestobitmap/text.h"
#include "kestobitmap/text_run.h"

namespace kesto {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

struct TSource {
  std::string Text; // control characters gone, '\n' marks a line break
  int Prefix{-1};   // byte offset of the character "&" marked
};

TSource Clean(std::string_view in, const TTextStyle& style) {
  TSource s;
  s.Text.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (c == '&' && style.ShowPrefix) {
      if (i + 1 < in.size() && in[i + 1] == '&') {
        s.Text += '&';
        ++i;
        continue;
      }
      if (s.Prefix < 0 && i + 1 < in.size()) s.Prefix = int(s.Text.size());
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n') ++i;
      s.Text += style.SingleLine ? ' ' : '\n';
      continue;
    }
    if (c == '\t') {
      s.Text += ' ';
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
    s.Text += c;
  }
  return s;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
size_t NextCodePoint(std::string_view t, size_t i) {
  ++i;
  while (i < t.size() && IsContinuation(t[i])) ++i;
  return i;
}
size_t PrevCodePoint(std::string_view t, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && IsContinuation(t[i])) --i;
  return i;
}

class TBreaker {
public:
  TBreaker(TKestoFont& font, bool hinted, const TSource& src, int width)
      : m_font(font), m_hinted(hinted), m_src(src), m_width(width) {}

  int Measure(std::string_view t) { return m_font.Shape(t).Width(m_hinted); }

  void Add(size_t start, size_t end, bool ellipsis = false) {
    TTextLine line;
    line.Text = m_src.Text.substr(start, end - start);
    if (m_src.Prefix >= int(start) && m_src.Prefix < int(end)) line.PrefixAt = m_src.Prefix - int(start);
    if (ellipsis) line.Text += kEllipsis;
    line.Width = Measure(line.Text);
    Lines.push_back(std::move(line));
  }

  // Greedy wrap of [start, end): as much as fits up to a break opportunity, a too-wide word cut where
  // it stops fitting.
  void Wrap(size_t start, size_t end) {
    const std::string_view all = m_src.Text;
    const std::vector<char> breaks = BreakOpportunities(all.substr(start, end - start));
    const size_t first = start;
    while (true) {
      while (start < end && all[start] == ' ' && start > 0 && all[start - 1] != '\n') ++start; // spaces at a break
      if (Measure(all.substr(start, end - start)) <= m_width) {
        Add(start, end);
        return;
      }
      size_t fit = start; // the furthest break opportunity whose line fits
      for (size_t i = start; i + 1 < end; ++i) {
        if (breaks[i - first] != LINEBREAK_ALLOWBREAK) continue;
        const size_t trimmed = TrimEnd(start, i + 1);
        if (trimmed == start) continue;
        if (Measure(all.substr(start, trimmed - start)) > m_width) break;
        fit = i + 1;
      }
      if (fit == start) { // the first word alone is too wide: cut it between code points
        size_t cut = NextCodePoint(all, start);
        for (size_t n = NextCodePoint(all, cut); cut < end && n <= end; n = NextCodePoint(all, n)) {
          if (Measure(all.substr(start, n - start)) > m_width) break;
          cut = n;
        }
        fit = cut;
      }
      Add(start, TrimEnd(start, fit));
      start = fit;
      while (start < end && all[start] == ' ') ++start;
      if (start >= end) return;
    }
  }

  void Ellipsis(size_t start, size_t end) {
    const std::string_view all = m_src.Text;
    if (Measure(all.substr(start, end - start)) <= m_width) {
      Add(start, end);
      return;
    }
    size_t stop = end;
    while (stop > start) {
      stop = PrevCodePoint(all, stop);
      std::string t(all.substr(start, stop - start));
      t += kEllipsis;
      if (Measure(t) <= m_width) break;
    }
    Add(start, stop, true);
  }

  std::vector<TTextLine> Lines;

private:
  // [start, end) without the spaces it ends in.
  size_t TrimEnd(size_t start, size_t end) const {
    while (end > start && m_src.Text[end - 1] == ' ') --end;
    return end;
  }
  // One entry per byte: LINEBREAK_ALLOWBREAK where a line may end after it.
  static std::vector<char> BreakOpportunities(std::string_view text) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    std::vector<char> breaks(text.size(), LINEBREAK_NOBREAK);
    if (text.empty()) return breaks;
    // The breaker asserts on ill-formed UTF-8: every byte of a bad sequence becomes '?', so offsets stay.
    const std::string clean = WellFormed(text);
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(clean.data()), clean.size(), nullptr, breaks.data());
    return breaks;
  }
  static std::string WellFormed(std::string_view text) {
    std::string out(text);
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
      const unsigned c = b[i];
      size_t len = c < 0x80                   ? 1
                   : (c >= 0xC2 && c <= 0xDF) ? 2
                   : (c >= 0xE0 && c <= 0xEF) ? 3
                   : (c >= 0xF0 && c <= 0xF4) ? 4
                                              : 0;
      bool ok = len != 0 && i + len <= n;
      if (ok && len > 1) {
        // The second byte's range depends on the first (no overlong forms, surrogates or values past U+10FFFF).
        const unsigned lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        ok = b[i + 1] >= lo && b[i + 1] <= hi;
        for (size_t k = 2; ok && k < len; ++k) ok = (b[i + k] & 0xC0) == 0x80;
      }
      if (!ok) {
        out[i] = '?';
        ++i;
        continue;
      }
      i += len;
    }
    return out;
  }

  TKestoFont& m_font;
  bool m_hinted;
  const TSource& m_src;
  int m_width;
};

} // namespace

TMnemonicText ParseMnemonic(std::string_view caption) {
  TTextStyle style;
  style.ShowPrefix = true;
  style.SingleLine = true;
  TSource s = Clean(caption, style);
  return {std::move(s.Text), s.Prefix};
}

char TMnemonicText::Key() const {
  if (PrefixAt < 0 || size_t(PrefixAt) >= Text.size()) return 0;
  const char c = Text[size_t(PrefixAt)];
  if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  return 0;
}

std::vector<TTextLine> TextLines(const TKestoFontSettings& settings, std::string_view text, const TTextStyle& style,
                                 int width) {
  if (text.empty()) return {};
  TKestoFont& font = KestoFont(settings);
  const TSource src = Clean(text, style);
  TBreaker breaker(font, IsHintedMode(GlyphModeOf(settings)), src, width);
  size_t start = 0;
  while (start <= src.Text.size()) {
    size_t end = src.Text.find('\n', start);
    if (end == std::string::npos) end = src.Text.size();
    if (width > 0 && style.WordBreak && end > start) breaker.Wrap(start, end);
    else if (width > 0 && style.EndEllipsis) breaker.Ellipsis(start, end);
    else breaker.Add(start, end);
    start = end + 1;
  }
  return std::move(breaker.Lines);
}

TSize TextBlockSize(const TKestoFontSettings& font, std::string_view text, const TTextStyle& style, int width) {
  const auto lines = TextLines(font, text, style, width);
  TSize s;
  for (const TTextLine& l : lines) s.cx = std::max(s.cx, l.Width);
  s.cy = int(lines.size()) * KestoFont(font).Metrics().LineHeight;
  return s;
}

} // namespace kesto
