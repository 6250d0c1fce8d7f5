/*
 * Renders a tree as text by appending to strings on the way down. WriteObject emits the header,
 * the properties, then the children and 'end'; FormValueToText renders a value by its kind, and
 * collections loop back into WriteProperties. The level passed along these calls places
 * continuation lines one step deeper than the property they belong to.
 */
#include "platform/stream/form_file_writer.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kesto {

namespace {

std::string Indent(int level) { return std::string(size_t(level) * 2, ' '); }

std::string FloatText(double d) {
  if (!std::isfinite(d)) return "0.0"; // the syntax has no infinities; keep the file readable
  char buf[64];
  // Without a format argument to_chars gives the shortest digits that read back as the same
  // double: 3.0 comes out as 3 and gets .0 added below, while 1e+20 stays.
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  std::string s(buf, r.ptr);
  // Keep it a float literal so it reads back as one.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// Declared ahead because collections and properties call each other.
void WriteProperties(std::string& out, const std::vector<TFormProperty>& props, int level);

std::string CollectionText(const TFormValue& v, int indent) {
  std::string s = "<";
  for (const TFormCollectionItem& item : v.collection) {
    s += '\n';
    s += Indent(indent + 1);
    s += "item\n";
    WriteProperties(s, item.properties, indent + 2);
    s += Indent(indent + 1) + "end";
  }
  return s + ">";
}

void WriteProperties(std::string& out, const std::vector<TFormProperty>& props, int level) {
  for (const TFormProperty& p : props) out += Indent(level) + p.name + " = " + FormValueToText(p.value, level) + "\n";
}

void WriteObject(std::string& out, const TFormObject& o, int level) {
  // Objects read as `inherited` or `inline` also come out as `object`, as the tree does not record
  // the difference.
  out += Indent(level) + "object ";
  if (!o.name.empty()) out += o.name + ": ";
  out += o.className + "\n";
  WriteProperties(out, o.properties, level + 1);
  for (const TFormObject& c : o.children) WriteObject(out, c, level + 1);
  out += Indent(level) + "end\n";
}

} // namespace

std::string QuoteFormString(std::string_view s) {
  if (s.empty()) return "''";
  std::string out;
  bool quoted = false;
  // Unsigned, so that UTF-8 bytes from 128 up stay inside the quotes instead of comparing as below
  // 32. The flag tracks whether a quoted piece is open: a, LF, b becomes 'a'#10'b'.
  for (unsigned char c : s) {
    if (c < 32 || c == 127) {
      if (quoted) out += '\'';
      quoted = false;
      out += '#';
      out += std::to_string(c);
    } else {
      if (!quoted) out += '\'';
      quoted = true;
      if (c == '\'') out += '\'';
      out += char(c);
    }
  }
  if (quoted) out += '\'';
  return out;
}

std::string FormValueToText(const TFormValue& v, int indent) {
  switch (v.kind) {
    case TFormValue::vkIdent: return v.text;
    case TFormValue::vkInteger:
      // Eight digits hold 32 bits: 255 gives $000000FF. Negative or larger values fall back to
      // decimal, which loses the layout but not the value.
      if (v.hex && v.integer >= 0 && v.integer <= int64_t(UINT32_MAX)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "$%08X", unsigned(v.integer));
        return buf;
      }
      return std::to_string(v.integer);
    case TFormValue::vkFloat: return FloatText(v.real);
    case TFormValue::vkString: {
      // Counted in bytes, before quoting. A two-byte character that starts at offset 63 stretches
      // its piece to 65.
      constexpr size_t chunk = 64;
      if (v.text.size() <= chunk) return QuoteFormString(v.text);
      std::string s;
      size_t i = 0;
      while (i < v.text.size()) {
        size_t n = std::min(chunk, v.text.size() - i);
        // Never split inside a UTF-8 sequence.
        while (i + n < v.text.size() && (static_cast<unsigned char>(v.text[i + n]) & 0xC0) == 0x80) ++n;
        if (i) s += " +\n" + Indent(indent + 1);
        s += QuoteFormString(std::string_view(v.text).substr(i, n));
        i += n;
      }
      return s;
    }
    case TFormValue::vkSet: {
      std::string s = "[";
      for (size_t i = 0; i < v.names.size(); ++i) s += (i ? ", " : "") + v.names[i];
      return s + "]";
    }
    case TFormValue::vkList: {
      std::string s = "(";
      for (const TFormValue& item : v.items) {
        s += '\n';
        s += Indent(indent + 1);
        s += FormValueToText(item, indent + 1);
      }
      return s + ")";
    }
    case TFormValue::vkBinary: {
      static const char hex[] = "0123456789ABCDEF";
      std::string s = "{";
      for (size_t i = 0; i < v.bytes.size(); ++i) {
        // True for the first byte as well, so data starts on its own line and empty data stays {}.
        if (i % 32 == 0) {
          s += '\n';
          s += Indent(indent + 1);
        }
        s += hex[v.bytes[i] >> 4];
        s += hex[v.bytes[i] & 15];
      }
      return s + "}";
    }
    case TFormValue::vkCollection: return CollectionText(v, indent);
  }
  return "";
}

std::string WriteFormFile(const TFormObject& root) {
  std::string out;
  WriteObject(out, root, 0);
  return out;
}

} // namespace kesto
