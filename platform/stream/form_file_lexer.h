#pragma once
// Tokens of the designed-window syntax. A run of adjacent quoted pieces and #char codes
// ('it''s'#13#10'ok') is one string token, already decoded to UTF-8; `{hex}` is one binary token.
// Every token carries its line so errors can point at it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

struct TFormToken {
  enum Kind : uint8_t { tkEOF, tkIdent, tkInteger, tkFloat, tkString, tkBinary, tkSymbol };
  Kind kind{tkEOF};
  int line{1};
  std::string text; // identifier, decoded string, or the symbol character
  int64_t integer{0};
  double real{0};
  std::vector<uint8_t> bytes; // tkBinary
  bool Is(char symbol) const { return kind == tkSymbol && text.size() == 1 && text[0] == symbol; }
};

class TFormLexer {
public:
  TFormLexer(std::string_view text, std::string fileName) : m_text(text), m_file(std::move(fileName)) {
    if (m_text.starts_with("\xEF\xBB\xBF")) m_pos = 3; // a UTF-8 byte order mark some editors add
  }

  const TFormToken& Peek();
  TFormToken Next();
  int Line() const { return m_line; }
  // Names the property being read, for the messages of errors found inside its value.
  void SetContext(std::string property) { m_context = std::move(property); }
  [[noreturn]] void Fail(int line, const std::string& reason) const;

private:
  TFormToken Scan();
  bool EndsLine(size_t pos) const;
  void SkipSpace();
  void ScanNumber(TFormToken& t);
  void ScanString(TFormToken& t);
  void ScanBinary(TFormToken& t);
  bool AtEnd() const { return m_pos >= m_text.size(); }
  char At(size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }

  std::string_view m_text;
  std::string m_file;
  std::string m_context;
  size_t m_pos{0};
  int m_line{1};
  bool m_peeked{false};
  TFormToken m_peek;
};

// Appends code point `cp` as UTF-8; false for values outside Unicode.
bool AppendUtf8(std::string& out, uint32_t cp);

} // namespace kesto
