#pragma once
// TMemIniFile: an INI text file held in memory. Sections in brackets, key=value lines; section and key
// names compare case-insensitively. The file's own lines (comments starting with ';' or '#', blank
// lines, keys nobody asks for) are kept in place, so UpdateFile changes only what was written.
// A missing file is an empty ini; a file that exists but cannot be read (or a folder) raises
// EKestoError naming the path and the reason. UpdateFile writes a temporary file beside the target and
// renames it over the target, so a crash never leaves half a file.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace kesto {

class TMemIniFile : public TObject {
public:
  KESTO_CLASS(TMemIniFile)
  explicit TMemIniFile(std::string fileName);

  const std::string& FileName() const { return m_fileName; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Decimal or $hex / 0x hex; anything else (or out of int range) gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // "1"/"0", any other integer (non-zero is true), or true/false; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Replaces the value in place, or appends the key to its section (created at the end when new).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value); // "1" / "0"

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(std::string_view section) const; // key names in file order
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

  // The whole file as it would be written; SetText replaces everything with the lines of `text`, as if
  // read from the file (the file itself is not touched).
  std::string Text() const;
  void SetText(std::string_view text);
  // Writes the file (even when unchanged); throws EKestoError with the path and reason on failure.
  void UpdateFile();
  bool Modified() const { return m_modified; }
  // Lines of the file read that are neither blank, a comment, a section header nor key=value, or that
  // hold a NUL byte: a reader that needs a sound file refuses one with any.
  int MalformedLines() const { return m_malformed; }

private:
  struct TLine {
    std::string text; // the original line (kept for comments, blank lines and untouched keys)
    std::string key;  // empty for non-key lines
    std::string value;
  };
  struct TSection {
    std::string name; // empty for the lines before the first section header
    std::string header;
    std::vector<TLine> lines;
  };
  void Parse(std::string_view text);
  const TSection* Find(std::string_view section) const;
  TSection* Find(std::string_view section);
  const TLine* FindKey(std::string_view section, std::string_view key) const;

  std::string m_fileName;
  std::vector<TSection> m_sections;
  bool m_modified{false};
  int m_malformed{0};
};

} // namespace kesto
