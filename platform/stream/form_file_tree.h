#pragma once
// The parsed form of a designed-window file: a tree of objects, each with its property lines in file
// order and its child objects. The parser builds it from text, the writer turns it back into text, and
// the loader applies it to live components. Values keep their written kind (an identifier stays an
// identifier) so the loader can say exactly what it did not expect.
#include <cstdint>
#include <string>
#include <vector>

namespace kesto {

// Limits that keep a hostile or broken file from exhausting memory or the stack.
inline constexpr int FormFileMaxDepth = 64;                // objects, lists and collection items
inline constexpr size_t FormFileMaxValueBytes = 64u << 20; // one string or binary value; also the file

struct TFormProperty;

struct TFormCollectionItem {
  int line{0};
  std::vector<TFormProperty> properties;
  bool operator==(const TFormCollectionItem&) const;
};

struct TFormValue {
  enum Kind : uint8_t { vkIdent, vkInteger, vkFloat, vkString, vkSet, vkList, vkBinary, vkCollection };
  Kind kind{vkIdent};
  int line{0};
  std::string text;                            // vkIdent, vkString
  int64_t integer{0};                          // vkInteger
  bool hex{false};                             // vkInteger: written as $XXXXXXXX (layout only)
  double real{0};                              // vkFloat
  std::vector<std::string> names;              // vkSet: the identifiers between the brackets
  std::vector<TFormValue> items;               // vkList
  std::vector<uint8_t> bytes;                  // vkBinary
  std::vector<TFormCollectionItem> collection; // vkCollection

  static TFormValue Ident(std::string s);
  static TFormValue Integer(int64_t i);
  static TFormValue Float(double d);
  static TFormValue String(std::string s);
  static TFormValue Set(std::vector<std::string> n);
  static TFormValue Binary(std::vector<uint8_t> b);

  // Compares kind and content, not line numbers.
  bool operator==(const TFormValue&) const;
};

struct TFormProperty {
  std::string name; // dotted path as written: "BodyNormal.Gradient1.StartColor"
  TFormValue value;
  int line{0};
  bool operator==(const TFormProperty& o) const { return name == o.name && value == o.value; }
};

struct TFormObject {
  std::string name; // may be empty ("object TClass")
  std::string className;
  int line{0};
  std::vector<TFormProperty> properties;
  std::vector<TFormObject> children;
  bool operator==(const TFormObject&) const; // names, classes, properties, children; not lines
};

// Defined here, where every type of the tree is complete.
inline TFormValue TFormValue::Ident(std::string s) {
  TFormValue v;
  v.kind = vkIdent;
  v.text = std::move(s);
  return v;
}
inline TFormValue TFormValue::Integer(int64_t i) {
  TFormValue v;
  v.kind = vkInteger;
  v.integer = i;
  return v;
}
inline TFormValue TFormValue::Float(double d) {
  TFormValue v;
  v.kind = vkFloat;
  v.real = d;
  return v;
}
inline TFormValue TFormValue::String(std::string s) {
  TFormValue v;
  v.kind = vkString;
  v.text = std::move(s);
  return v;
}
inline TFormValue TFormValue::Set(std::vector<std::string> n) {
  TFormValue v;
  v.kind = vkSet;
  v.names = std::move(n);
  return v;
}
inline TFormValue TFormValue::Binary(std::vector<uint8_t> b) {
  TFormValue v;
  v.kind = vkBinary;
  v.bytes = std::move(b);
  return v;
}

} // namespace kesto
