/*
 * Turns window-file text into tokens on demand. Next and Peek share one slot of lookahead in front
 * of Scan, which skips blanks, picks a scanner from the first character and leaves m_pos just past
 * the token. m_line moves along wherever a line break is consumed, so a token or fault can name
 * its line. Errors leave through Fail as an EFormFileError carrying the current context, so a
 * caller sets the context before the value's tokens are scanned.
 */
#include "platform/stream/form_file_lexer.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_tree.h"

namespace kesto {

namespace {
// The cast is required: isalpha and isalnum have undefined behaviour for negative values, which
// bytes above 127 become where char is signed.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
} // namespace

bool AppendUtf8(std::string& out, uint32_t cp) {
  // The surrogate range D800..DFFF is refused even for two halves in a row, as a code is encoded
  // on its own. Nothing is appended on failure.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    // The lead byte takes the bits above the low six, which go into a second byte marked 80: $E9
    // becomes C3 A9. The longer forms repeat this six bits at a time.
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
  return true;
}

void TFormLexer::Fail(int line, const std::string& reason) const {
  throw EFormFileError(m_file, line, m_context, reason);
}

// The reference points into the lookahead slot. It is stale once Next moves the token out or a
// later Peek scans another, so copy what must outlive that.
const TFormToken& TFormLexer::Peek() {
  if (!m_peeked) {
    m_peek = Scan();
    m_peeked = true;
  }
  return m_peek;
}

TFormToken TFormLexer::Next() {
  if (m_peeked) {
    m_peeked = false;
    return std::move(m_peek);
  }
  return Scan();
}

// A line ends in LF, CR LF or a lone CR; `pos` is the character just read.
bool TFormLexer::EndsLine(size_t pos) const {
  return m_text[pos] == '\n' || (m_text[pos] == '\r' && At(pos + 1) != '\n');
}

void TFormLexer::SkipSpace() {
  while (!AtEnd()) {
    char c = m_text[m_pos];
    // Tested before the step, while the following character is still ahead: in CR LF the CR is
    // passed over and the LF counts, which gives one line.
    if (EndsLine(m_pos)) ++m_line;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f') return;
    ++m_pos;
  }
}

TFormToken TFormLexer::Scan() {
  SkipSpace();
  TFormToken t;
  t.line = m_line;
  // At the end the default kind tkEOF is returned, and again on further calls, since m_pos no
  // longer moves.
  if (AtEnd()) return t;
  char c = m_text[m_pos];
  if (IsIdentStart(c)) {
    size_t start = m_pos;
    while (!AtEnd() && IsIdentChar(m_text[m_pos])) ++m_pos;
    t.kind = TFormToken::tkIdent;
    t.text = std::string(m_text.substr(start, m_pos - start));
  } else if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(At(m_pos + 1)) || At(m_pos + 1) == '$'))) {
    ScanNumber(t);
  } else if (c == '\'' || c == '#') {
    ScanString(t);
  } else if (c == '{') {
    ScanBinary(t);
  } else if (std::string_view("=:[](),.+<>").find(c) != std::string_view::npos) {
    t.kind = TFormToken::tkSymbol;
    t.text = std::string(1, c);
    ++m_pos;
  } else {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%u", unsigned(static_cast<unsigned char>(c)));
    Fail(m_line, std::string("unexpected character ") +
                     (std::isprint(static_cast<unsigned char>(c)) ? std::string{'\'', c, '\''} : buf));
  }
  return t;
}

void TFormLexer::ScanNumber(TFormToken& t) {
  bool negative = false;
  if (m_text[m_pos] == '-' || m_text[m_pos] == '+') negative = m_text[m_pos++] == '-';
  if (At(m_pos) == '$') {
    ++m_pos;
    size_t start = m_pos;
    uint64_t v = 0;
    while (HexValue(At(m_pos)) >= 0) v = (v << 4) | uint64_t(HexValue(m_text[m_pos++]));
    size_t digits = m_pos - start;
    if (digits == 0) Fail(m_line, "hexadecimal number without digits");
    // Sixteen digits may still exceed a signed 64-bit value; it is refused rather than wrapped.
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    // The digit count catches what v cannot show, as bits shifted out past the sixteenth digit are
    // lost. A minus sign allows one more value: -$8000000000000000 is accepted, the same digits
    // without it are not.
    if (digits > 16 || v > limit) Fail(m_line, "integer out of range");
    if (IsIdentChar(At(m_pos))) Fail(m_line, "malformed number");
    t.kind = TFormToken::tkInteger;
    // Negated in unsigned arithmetic, because the lowest int64_t has no positive counterpart.
    t.integer = negative ? int64_t(0 - v) : int64_t(v);
    return;
  }
  size_t start = m_pos;
  while (IsDigit(At(m_pos))) ++m_pos;
  bool isFloat = false;
  // A dot is a decimal point just when a digit follows; in `1.x` the number ends at 1 and the dot
  // becomes a symbol.
  if (At(m_pos) == '.' && IsDigit(At(m_pos + 1))) {
    isFloat = true;
    ++m_pos;
    while (IsDigit(At(m_pos))) ++m_pos;
  }
  if ((At(m_pos) == 'e' || At(m_pos) == 'E') &&
      (IsDigit(At(m_pos + 1)) || ((At(m_pos + 1) == '-' || At(m_pos + 1) == '+') && IsDigit(At(m_pos + 2))))) {
    isFloat = true;
    m_pos += 2;
    while (IsDigit(At(m_pos))) ++m_pos;
  }
  if (IsIdentChar(At(m_pos))) Fail(m_line, "malformed number");
  std::string_view digits = m_text.substr(start, m_pos - start);
  if (isFloat) {
    double d = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (r.ec != std::errc()) Fail(m_line, "floating-point number out of range");
    t.kind = TFormToken::tkFloat;
    t.real = negative ? -d : d;
    return;
  }
  uint64_t v = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  uint64_t limit =
      negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : uint64_t(std::numeric_limits<int64_t>::max());
  if (r.ec != std::errc() || v > limit) Fail(m_line, "integer out of range");
  t.kind = TFormToken::tkInteger;
  t.integer = negative ? int64_t(0 - v) : int64_t(v);
}

void TFormLexer::ScanString(TFormToken& t) {
  t.kind = TFormToken::tkString;
  int startLine = m_line;
  for (;;) {
    char c = At(m_pos);
    if (c == '\'') {
      ++m_pos;
      for (;;) {
        if (AtEnd() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r') Fail(startLine, "unterminated string");
        char d = m_text[m_pos++];
        if (d == '\'') {
          if (At(m_pos) != '\'') break;
          ++m_pos;
        }
        t.text += d;
      }
    } else if (c == '#') {
      ++m_pos;
      uint64_t cp = 0;
      size_t start = m_pos;
      if (At(m_pos) == '$') {
        start = ++m_pos;
        while (HexValue(At(m_pos)) >= 0 && m_pos - start < 9) cp = (cp << 4) | uint64_t(HexValue(m_text[m_pos++]));
      } else {
        while (IsDigit(At(m_pos)) && m_pos - start < 10) cp = cp * 10 + uint64_t(m_text[m_pos++] - '0');
      }
      if (m_pos == start) Fail(m_line, "character code without digits");
      // The digit limits above keep cp from overflowing 64 bits, and the range is tested before
      // the narrowing cast: $100000041 would otherwise shrink to $41 and read as the letter A.
      if (cp > 0x10FFFF || !AppendUtf8(t.text, uint32_t(cp))) Fail(m_line, "character code out of range");
    } else {
      // Anything else ends the token, a line break included, so text continued on a further line
      // needs a '+', which the parser joins.
      break;
    }
    if (t.text.size() > FormFileMaxValueBytes) Fail(startLine, "string too long");
  }
}

void TFormLexer::ScanBinary(TFormToken& t) {
  t.kind = TFormToken::tkBinary;
  int startLine = m_line;
  ++m_pos;
  int high = -1;
  for (;;) {
    if (AtEnd()) Fail(startLine, "unterminated binary data");
    if (EndsLine(m_pos)) ++m_line;
    char c = m_text[m_pos++];
    if (c == '}') break;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    int h = HexValue(c);
    // Past the first line, a character that is no hex digit means the '}' was never written: the
    // fault is where the data began.
    if (h < 0 && m_line > startLine)
      Fail(startLine,
           "binary data not closed by '}' (found '" + std::string(1, c) + "' on line " + std::to_string(m_line) + ")");
    if (h < 0) Fail(m_line, "invalid character in binary data");
    if (high < 0) {
      high = h;
    } else {
      // Digits pair up high half first, and `high` survives blanks and line breaks, so an A and an
      // F on the next line still give AF.
      t.bytes.push_back(uint8_t(high << 4 | h));
      high = -1;
      if (t.bytes.size() > FormFileMaxValueBytes) Fail(startLine, "binary data too long");
    }
  }
  if (high >= 0) Fail(m_line, "odd number of hex digits in binary data");
}

} // namespace kesto
