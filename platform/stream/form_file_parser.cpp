/*
 * Builds the object tree by recursive descent over the lexer's tokens, with one token of
 * lookahead. File reads a single root object; Object loops over nested objects and properties
 * until its 'end'; Property reads a dotted name and hands over to Value, which recurses through
 * lists and, by way of collection items, back into Property. A depth count travels down those
 * calls and is checked against FormFileMaxDepth. There is no recovery: the first fault throws, so
 * a returned tree is complete.
 */
#include "platform/stream/form_file_parser.h"

#include "platform/core/object.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_lexer.h"

namespace kesto {

namespace {

// The three words lead to the same TFormObject; which one was written is not kept.
bool IsObjectKeyword(const TFormToken& t) {
  return t.kind == TFormToken::tkIdent &&
         (SameText(t.text, "object") || SameText(t.text, "inherited") || SameText(t.text, "inline"));
}
bool IsKeyword(const TFormToken& t, std::string_view word) {
  return t.kind == TFormToken::tkIdent && SameText(t.text, word);
}

std::string Describe(const TFormToken& t) {
  switch (t.kind) {
    case TFormToken::tkEOF: return "end of file";
    case TFormToken::tkIdent: return "'" + t.text + "'";
    case TFormToken::tkSymbol: return "'" + t.text + "'";
    case TFormToken::tkString: return "a string";
    case TFormToken::tkBinary: return "binary data";
    default: return "a number";
  }
}

class TParser {
public:
  TParser(std::string_view text, const std::string& file) : m_lex(text, file) {}

  TFormObject File() {
    const TFormToken& first = m_lex.Peek();
    if (first.kind == TFormToken::tkEOF) m_lex.Fail(0, "empty file");
    if (!IsObjectKeyword(first)) m_lex.Fail(first.line, "expected 'object', found " + Describe(first));
    TFormObject root = Object(1);
    const TFormToken& rest = m_lex.Peek();
    if (rest.kind != TFormToken::tkEOF) m_lex.Fail(rest.line, "text after the final 'end'");
    return root;
  }

private:
  TFormObject Object(int depth) {
    // The root is level 1, so 64 levels pass and the 65th fails before its tokens are consumed.
    if (depth > FormFileMaxDepth) m_lex.Fail(m_lex.Peek().line, "objects nested too deeply");
    m_lex.SetContext("");
    TFormToken kw = m_lex.Next();
    TFormObject obj;
    obj.line = kw.line;
    // Whether this is a name or a class shows at the next token: in `btnOk: TButton` a colon
    // follows, in a nameless `TButton` it does not.
    TFormToken first = ExpectIdent("a component name or class");
    if (m_lex.Peek().Is(':')) {
      m_lex.Next();
      obj.name = first.text;
      obj.className = ExpectIdent("a class name").text;
    } else {
      obj.className = first.text;
    }
    if (m_lex.Peek().Is('[')) { // position index of an inherited child; carries nothing we use
      m_lex.Next();
      Expect(TFormToken::tkInteger, "an index");
      ExpectSymbol(']');
    }
    for (;;) {
      const TFormToken& t = m_lex.Peek();
      if (t.kind == TFormToken::tkEOF)
        m_lex.Fail(t.line, "unexpected end of file inside '" + ObjectLabel(obj) + "' (missing 'end')");
      if (IsKeyword(t, "end")) {
        m_lex.Next();
        return obj;
      }
      if (IsObjectKeyword(t)) {
        // Children and properties may be mixed in the text but land in separate lists, so their
        // order relative to each other is not kept.
        obj.children.push_back(Object(depth + 1));
        m_lex.SetContext("");
        continue;
      }
      obj.properties.push_back(Property(depth));
      m_lex.SetContext("");
    }
  }

  static std::string ObjectLabel(const TFormObject& o) { return o.name.empty() ? o.className : o.name; }

  TFormProperty Property(int depth) {
    TFormProperty p;
    TFormToken name = ExpectIdent("a property name");
    p.line = name.line;
    p.name = name.text;
    while (m_lex.Peek().Is('.')) {
      m_lex.Next();
      p.name += '.';
      p.name += ExpectIdent("a property name after '.'").text;
    }
    // Set before '=' is consumed, so the value's first token is already scanned under this name
    // and a lexical fault inside it names the property.
    m_lex.SetContext(p.name);
    m_context = p.name;
    ExpectSymbol('=');
    p.value = Value(depth);
    return p;
  }

  TFormValue Value(int depth) {
    // A property's value shares its object's level; list elements count one deeper. An object at
    // level 64 can hold numbers or an empty list, but not a filled one.
    if (depth > FormFileMaxDepth) m_lex.Fail(m_lex.Peek().line, "values nested too deeply");
    TFormToken t = m_lex.Next();
    TFormValue v;
    v.line = t.line;
    switch (t.kind) {
      case TFormToken::tkIdent:
        // Tested before the text is moved out, since the message after the switch still needs it.
        // When `Caption =` is followed by `end`, that word would otherwise be taken for the value
        // and the object would stay open.
        if (IsKeyword(t, "end")) break; // a missing value, not an identifier
        v.kind = TFormValue::vkIdent;
        v.text = std::move(t.text);
        // A dotted name refers to a component of another module (Images = dmData.ilButtons).
        while (m_lex.Peek().Is('.')) {
          m_lex.Next();
          TFormToken part = m_lex.Next();
          if (part.kind != TFormToken::tkIdent || IsKeyword(part, "end"))
            m_lex.Fail(part.line, "expected a name after '.', found " + Describe(part));
          v.text += "." + part.text;
        }
        return v;
      case TFormToken::tkInteger:
        v.kind = TFormValue::vkInteger;
        v.integer = t.integer;
        return v;
      case TFormToken::tkFloat:
        v.kind = TFormValue::vkFloat;
        v.real = t.real;
        return v;
      case TFormToken::tkBinary:
        v.kind = TFormValue::vkBinary;
        v.bytes = std::move(t.bytes);
        return v;
      case TFormToken::tkString:
        v.kind = TFormValue::vkString;
        v.text = std::move(t.text);
        while (m_lex.Peek().Is('+')) {
          m_lex.Next();
          TFormToken more = m_lex.Next();
          if (more.kind != TFormToken::tkString)
            m_lex.Fail(more.line, "expected a string after '+', found " + Describe(more));
          v.text += more.text;
          // The lexer limits a single token; the joined total has to be checked here.
          if (v.text.size() > FormFileMaxValueBytes) m_lex.Fail(v.line, "string too long");
        }
        return v;
      case TFormToken::tkSymbol:
        if (t.Is('[')) return SetValue(v);
        if (t.Is('(')) return ListValue(v, depth);
        if (t.Is('<')) return CollectionValue(v, depth);
        break;
      default: break;
    }
    m_lex.Fail(t.line, "expected a value, found " + Describe(t));
  }

  TFormValue SetValue(TFormValue v) {
    v.kind = TFormValue::vkSet;
    // `[]` is settled here, so after a comma an element is required and `[a, ]` fails.
    if (m_lex.Peek().Is(']')) {
      m_lex.Next();
      return v;
    }
    for (;;) {
      TFormToken name = ExpectIdent("a set element");
      // Without this test a missing ']' would swallow the object's 'end' as an element.
      if (IsKeyword(name, "end")) m_lex.Fail(name.line, "expected a set element, found 'end'");
      v.names.push_back(std::move(name.text));
      TFormToken sep = m_lex.Next();
      if (sep.Is(']')) return v;
      if (!sep.Is(',')) m_lex.Fail(sep.line, "expected ',' or ']' in a set, found " + Describe(sep));
    }
  }

  TFormValue ListValue(TFormValue v, int depth) {
    v.kind = TFormValue::vkList;
    for (;;) {
      const TFormToken& t = m_lex.Peek();
      if (t.Is(')')) {
        m_lex.Next();
        return v;
      }
      if (t.kind == TFormToken::tkEOF) m_lex.Fail(t.line, "unexpected end of file in a list (missing ')')");
      // Elements have no separator; a string followed by '+' runs on into the next piece and stays
      // one element.
      v.items.push_back(Value(depth + 1));
    }
  }

  TFormValue CollectionValue(TFormValue v, int depth) {
    v.kind = TFormValue::vkCollection;
    // A copy, because the properties read inside the items overwrite m_context; it puts the
    // collection's own name back into the lexer after each inner property.
    const std::string context = m_context;
    for (;;) {
      TFormToken t = m_lex.Next();
      if (t.Is('>')) return v;
      if (!IsKeyword(t, "item")) m_lex.Fail(t.line, "expected 'item' or '>' in a collection, found " + Describe(t));
      // Items do not pass through Value themselves, so one without properties would escape the
      // depth limit.
      if (depth + 1 > FormFileMaxDepth) m_lex.Fail(t.line, "values nested too deeply");
      TFormCollectionItem item;
      item.line = t.line;
      for (;;) {
        const TFormToken& p = m_lex.Peek();
        if (IsKeyword(p, "end")) {
          m_lex.Next();
          break;
        }
        if (p.kind == TFormToken::tkEOF)
          m_lex.Fail(p.line, "unexpected end of file in a collection item (missing 'end')");
        item.properties.push_back(Property(depth + 1));
        m_lex.SetContext(context);
      }
      v.collection.push_back(std::move(item));
    }
  }

  TFormToken ExpectIdent(const char* what) {
    TFormToken t = m_lex.Next();
    if (t.kind != TFormToken::tkIdent) m_lex.Fail(t.line, std::string("expected ") + what + ", found " + Describe(t));
    return t;
  }
  void Expect(TFormToken::Kind k, const char* what) {
    TFormToken t = m_lex.Next();
    if (t.kind != k) m_lex.Fail(t.line, std::string("expected ") + what + ", found " + Describe(t));
  }
  void ExpectSymbol(char c) {
    TFormToken t = m_lex.Next();
    if (!t.Is(c)) m_lex.Fail(t.line, std::string("expected '") + c + "', found " + Describe(t));
  }

  TFormLexer m_lex;
  std::string m_context; // the property whose value is being read
};

} // namespace

TFormObject ParseFormFile(std::string_view text, const std::string& fileName) {
  // Checked before the parser exists; exactly 64 MiB (67108864 bytes) passes. The parser keeps a
  // view into the text, whereas the returned tree owns copies.
  if (text.size() > FormFileMaxValueBytes) throw EFormFileError(fileName, 0, "", "file too large");
  return TParser(text, fileName).File();
}

} // namespace kesto
