/*
 * Holds a settings file in memory line by line, so that a save keeps comments, blank lines and
 * lines it could not parse. Parse sorts the lines into sections, storing the raw text beside any
 * key and value. Reads use the parsed parts, writes update both, and Text joins the raw lines
 * again. The first section has an empty header and takes what precedes the first real header, so
 * there is a last section to append to. Changes reach the disk only through UpdateFile.
 */
#include "platform/io/inifile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace kesto {

namespace {

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  throw EKestoError(what + " \"" + path + "\": " + std::strerror(err));
}

// Takes an optional sign, then decimal digits or hex after $ or 0x, and the whole text must be
// used up: "-$1F" gives -31, while "12px" and a bare "0x" give nothing.
std::optional<long long> ParseInteger(std::string_view s) {
  s = Trim(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  unsigned long long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The bound keeps the value far inside long long, so the negation below cannot overflow;
  // ReadInteger narrows it to the int range.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v > (1ull << 40)) return std::nullopt;
  return negative ? -(long long)v : (long long)v;
}

} // namespace

TMemIniFile::TMemIniFile(std::string fileName) : m_fileName(std::move(fileName)) {
  m_sections.push_back({}); // the lines before the first section header
  struct stat st {};
  // Asking stat first tells a missing file, which is a normal start, from one that exists but
  // cannot be read, which throws.
  if (::stat(m_fileName.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return; // no file yet: an empty ini
    Fail("Cannot read settings file", m_fileName, errno);
  }
  if (S_ISDIR(st.st_mode)) Fail("Cannot read settings file", m_fileName, EISDIR);
  std::ifstream in(m_fileName, std::ios::binary);
  if (!in) Fail("Cannot read settings file", m_fileName, errno ? errno : EACCES);
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) Fail("Cannot read settings file", m_fileName, errno ? errno : EIO);
  Parse(ss.str());
}

void TMemIniFile::Parse(std::string_view text) {
  // Byte order marks (an editor may have doubled one) are not content and are not written back.
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t pos = 0;
  while (pos < text.size()) {
    // Lines end in LF, CR LF or a lone CR (old editors write those).
    size_t nl = text.find_first_of("\r\n", pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (nl == std::string_view::npos) pos = text.size();
    else pos = nl + (text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n' ? 2 : 1);
    std::string_view t = Trim(line);
    if (line.find('\0') != std::string_view::npos) ++m_malformed;
    // "[ Main ]" gives the name "Main", while the header keeps the raw line for writing back. "[]"
    // is a section too, with an empty name but a header that is not empty.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      m_sections.push_back({std::string(Trim(t.substr(1, t.size() - 2))), std::string(line), {}});
      continue;
    }
    TLine l{std::string(line), "", ""};
    size_t eq = t.find('=');
    // The first equals sign splits the line, so "a = b = c" has the key "a" and the value "b = c".
    // A line starting with the sign has no key and counts as malformed, but is still stored.
    if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string_view::npos && eq > 0) {
      l.key = std::string(Trim(t.substr(0, eq)));
      l.value = std::string(Trim(t.substr(eq + 1)));
    } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
      ++m_malformed;
    }
    m_sections.back().lines.push_back(std::move(l));
  }
}

const TMemIniFile::TSection* TMemIniFile::Find(std::string_view section) const {
  // The header test keeps an empty section name from matching the lines before the first header.
  // Of sections with the same name, the first is found.
  for (const TSection& s : m_sections)
    if (!s.header.empty() && SameText(s.name, section)) return &s;
  return nullptr;
}

TMemIniFile::TSection* TMemIniFile::Find(std::string_view section) {
  return const_cast<TSection*>(static_cast<const TMemIniFile*>(this)->Find(section));
}

const TMemIniFile::TLine* TMemIniFile::FindKey(std::string_view section, std::string_view key) const {
  const TSection* s = Find(section);
  if (!s) return nullptr;
  for (const TLine& l : s->lines)
    if (!l.key.empty() && SameText(l.key, key)) return &l;
  return nullptr;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const TLine* l = FindKey(section, key);
  return l ? l->value : std::string(defaultValue);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const TLine* l = FindKey(section, key);
  if (!l) return defaultValue;
  auto v = ParseInteger(l->value);
  // A number outside the int range gives the default instead of a truncated value, as 3000000000
  // would.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return defaultValue;
  return int(*v);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  const TLine* l = FindKey(section, key);
  if (!l) return defaultValue;
  if (SameText(l->value, "true")) return true;
  if (SameText(l->value, "false")) return false;
  auto v = ParseInteger(l->value);
  // Any nonzero number is true; text that is neither a number nor true or false, such as "yes",
  // gives the default.
  return v ? *v != 0 : defaultValue;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string k(Trim(key));
  // A line break in a name would write lines of its own: a key or a whole section nobody asked for.
  if (k.empty() || k.find_first_of("=\r\n") != std::string::npos)
    throw EKestoError("Invalid settings key \"" + std::string(key) + "\".");
  if (section.find_first_of("]\r\n") != std::string_view::npos)
    throw EKestoError("Invalid settings section \"" + std::string(section) + "\".");
  // Line breaks would split the value into lines of their own.
  std::string v(value);
  std::replace(v.begin(), v.end(), '\n', ' ');
  std::replace(v.begin(), v.end(), '\r', ' ');
  m_modified = true;
  TSection* s = Find(section);
  if (!s) {
    // A new section is set off from what comes before by a blank line, as people write them.
    TSection& last = m_sections.back();
    bool hasContent = !last.header.empty() || !last.lines.empty();
    if (hasContent && (last.lines.empty() || !Trim(last.lines.back().text).empty())) last.lines.push_back({"", "", ""});
    std::string name(Trim(section));
    m_sections.push_back({name, "[" + name + "]", {}});
    // The pointer is taken after push_back, which may move the sections in memory.
    s = &m_sections.back();
  }
  for (TLine& l : s->lines) {
    if (!l.key.empty() && SameText(l.key, k)) {
      l.value = v;
      // The line is rebuilt with the key's existing spelling but without its spacing: writing 20
      // to "width" turns "Width = 10" into "Width=20".
      l.text = l.key + "=" + v;
      return;
    }
  }
  // New keys go after the section's last key, before any trailing blank lines or comments.
  auto at = s->lines.end();
  while (at != s->lines.begin() && std::prev(at)->key.empty()) --at;
  // In a section of "a=1", a blank line and a comment, the new key lands right after "a=1". In a
  // section without keys it goes directly below the header.
  s->lines.insert(at, TLine{k + "=" + v, k, v});
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TMemIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}

std::vector<std::string> TMemIniFile::ReadSections() const {
  std::vector<std::string> out;
  for (const TSection& s : m_sections)
    if (!s.header.empty()) out.push_back(s.name);
  return out;
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> out;
  if (const TSection* s = Find(section))
    for (const TLine& l : s->lines)
      if (!l.key.empty()) out.push_back(l.key);
  return out;
}

// Removes every line with this key, not just the first, since a remaining duplicate would
// otherwise become the value that reads find.
void TMemIniFile::DeleteKey(std::string_view section, std::string_view key) {
  if (TSection* s = Find(section))
    if (std::erase_if(s->lines, [&](const TLine& l) { return !l.key.empty() && SameText(l.key, key); }))
      m_modified = true;
}

// Removes all sections of this name; the section without a header is never matched, so Parse and
// WriteString can still rely on a last section.
void TMemIniFile::EraseSection(std::string_view section) {
  if (std::erase_if(m_sections, [&](const TSection& s) { return !s.header.empty() && SameText(s.name, section); }) > 0)
    m_modified = true;
}

void TMemIniFile::SetText(std::string_view text) {
  // Leaves the single section without a header that Parse needs before it can store a line.
  m_sections.assign(1, {});
  m_malformed = 0;
  Parse(text);
  m_modified = true;
}

// Each line ends in LF here, whatever ending it was read with.
std::string TMemIniFile::Text() const {
  std::string out;
  for (const TSection& s : m_sections) {
    if (!s.header.empty()) out += s.header + "\n";
    for (const TLine& l : s.lines) out += l.text + "\n";
  }
  return out;
}

void TMemIniFile::UpdateFile() {
  const std::string text = Text();
  // A fresh temporary beside the file, created exclusively (never a planted link), then renamed over
  // it: a crash mid-save leaves the old file whole.
  std::string tmp = m_fileName + ".XXXXXX";
  // mkstemp fills in the name in place, so tmp is the real path afterwards. It creates the file
  // for the owner alone, hence the mode worked out below: that of the existing file, or that of an
  // ordinary new one.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) Fail("Cannot write settings file", m_fileName, errno);
  struct stat st {};
  mode_t mode = 0;
  if (::stat(m_fileName.c_str(), &st) == 0) mode = st.st_mode & 07777;
  else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  int err = 0;
  if (::fchmod(fd, mode) != 0) err = errno;
  for (size_t done = 0; !err && done < text.size();) {
    // write may take only part of the data, so the loop continues from what was done. An
    // interrupted call is repeated, and a zero result counts as an I/O error so that the loop
    // ends.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) err = n < 0 ? errno : EIO;
    else done += size_t(n);
  }
  // The data is synced before the rename, so the name does not switch to contents still unwritten.
  // EINVAL is let through because it means the file does not support syncing.
  if (!err && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
  // The descriptor is closed on failure too, and the first error is the one reported.
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && std::rename(tmp.c_str(), m_fileName.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    Fail("Cannot write settings file", m_fileName, err);
  }
  // Reached only after a successful rename, since Fail throws; after a failed save the changes
  // still count as unsaved.
  m_modified = false;
}

} // namespace kesto
