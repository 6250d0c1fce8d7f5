/*
 * Converts single property values between their written form and the typed variant, choosing by
 * the property's kind in both directions. Reading reports a bad value through an error text and an
 * empty result, so the caller can add its own context. Writing has no error result and relies on
 * the variant already matching the kind.
 */
#include "platform/stream/property_value.h"

#include "platform/paint/color.h"

namespace kesto {

std::string DescribeFormValue(const TFormValue& v) {
  switch (v.kind) {
    case TFormValue::vkIdent: return "identifier '" + v.text + "'";
    case TFormValue::vkInteger: return "integer " + std::to_string(v.integer);
    case TFormValue::vkFloat: return "a float";
    case TFormValue::vkString: return "a string";
    case TFormValue::vkSet: return "a set";
    case TFormValue::vkList: return "a list";
    case TFormValue::vkBinary: return "binary data";
    case TFormValue::vkCollection: return "a collection";
  }
  // Reached only if the kind holds a value outside the enumeration.
  return "a value";
}

namespace {
// Built in place: a moved temporary variant trips GCC 12's maybe-uninitialized analysis.
template <class X>
std::optional<TPropValue> Found(X&& x) {
  return std::optional<TPropValue>(std::in_place, std::forward<X>(x));
}
// Sets the message and yields the empty result in one expression, so a reader branch can fail with
// a single return.
std::optional<TPropValue> Mismatch(const TPropertyInfo& p, const TFormValue& v, std::string& error) {
  error = "expected " + std::string(PropKindName(p.kind)) + ", found " + DescribeFormValue(v);
  return std::nullopt;
}
std::optional<TPropValue> Unknown(std::string_view ident, std::string& error) {
  error = "unknown identifier '" + std::string(ident) + "'";
  return std::nullopt;
}
} // namespace

// A branch that accepts the written kind returns at once; breaking out of the switch means the
// kind did not fit and ends in the common mismatch message. The error text is touched only on
// failure.
std::optional<TPropValue> ReadPropValue(const TPropertyInfo& p, const TFormValue& v, std::string& error) {
  using K = TPropKind;
  switch (p.kind) {
    case K::Int:
      // The number is passed on as written; the property's range is not applied here.
      if (v.kind == TFormValue::vkInteger) return Found(v.integer);
      break;
    case K::Bool:
      if (v.kind == TFormValue::vkIdent) {
        if (SameText(v.text, "True")) return Found(true);
        if (SameText(v.text, "False")) return Found(false);
        return Unknown(v.text, error);
      }
      break;
    case K::Float:
      if (v.kind == TFormValue::vkFloat) return Found(v.real);
      // A whole number is accepted for a float, so 5 reads as 5.0.
      if (v.kind == TFormValue::vkInteger) return Found(double(v.integer));
      break;
    case K::String:
      if (v.kind == TFormValue::vkString) return Found(v.text);
      break;
    case K::Enum:
      if (v.kind == TFormValue::vkIdent) {
        if (auto e = IdentToValue(p.idents, v.text)) return Found(*e);
        return Unknown(v.text, error);
      }
      break;
    case K::Set:
      if (v.kind == TFormValue::vkSet) {
        // Masks are combined with OR, so order and repeats do not matter: names with masks 1 and 4
        // give 5, and an empty set gives 0. One unknown name rejects the whole set.
        int64_t bits = 0;
        for (const std::string& n : v.names) {
          auto b = IdentToValue(p.idents, n);
          if (!b) return Unknown(n, error);
          bits |= *b;
        }
        return Found(bits);
      }
      break;
    case K::Color:
      if (v.kind == TFormValue::vkIdent) {
        if (auto c = IdentToColor(v.text)) return Found(int64_t(*c));
        return Unknown(v.text, error);
      }
      if (v.kind == TFormValue::vkInteger) return Found(v.integer);
      break;
    case K::Strings:
      if (v.kind == TFormValue::vkList) {
        // An empty list gives an empty vector; the first entry that is not a string rejects the
        // whole list.
        std::vector<std::string> lines;
        for (const TFormValue& item : v.items) {
          if (item.kind != TFormValue::vkString) {
            error = "expected strings in the list, found " + DescribeFormValue(item);
            return std::nullopt;
          }
          lines.push_back(item.text);
        }
        return Found(std::move(lines));
      }
      break;
    case K::Binary:
      if (v.kind == TFormValue::vkBinary) return Found(v.bytes);
      break;
    case K::Component:
    case K::Object:
    case K::Event: break;
  }
  return Mismatch(p, v, error);
}

// The variant must hold the alternative that belongs to the kind, otherwise std::get throws
// std::bad_variant_access.
TFormValue WritePropValue(const TPropertyInfo& p, const TPropValue& value) {
  using K = TPropKind;
  switch (p.kind) {
    case K::Int: return TFormValue::Integer(std::get<int64_t>(value));
    case K::Bool: return TFormValue::Ident(std::get<bool>(value) ? "True" : "False");
    case K::Float: return TFormValue::Float(std::get<double>(value));
    case K::String: return TFormValue::String(std::get<std::string>(value));
    case K::Enum: {
      int64_t e = std::get<int64_t>(value);
      if (auto name = ValueToIdent(p.idents, e)) return TFormValue::Ident(std::string(*name));
      return TFormValue::Integer(e);
    }
    case K::Set: {
      int64_t bits = std::get<int64_t>(value);
      // A name is written when all bits of its mask are set: 5 yields the names for 1 and 4, but
      // not one for 6. Names with value 0 are skipped because they would match any set.
      std::vector<std::string> names;
      for (const TIdent& i : p.idents)
        if (i.value != 0 && (bits & i.value) == i.value) names.emplace_back(i.name);
      return TFormValue::Set(std::move(names));
    }
    case K::Color: {
      TColor c = TColor(uint32_t(std::get<int64_t>(value)));
      if (auto name = ColorToIdent(c)) return TFormValue::Ident(std::string(*name));
      // Going through uint32_t keeps the number from turning negative: -2, if it has no name, is
      // written as 4294967294 in hex.
      TFormValue v = TFormValue::Integer(int64_t(uint32_t(c)));
      v.hex = true;
      return v;
    }
    case K::Strings: {
      TFormValue v;
      v.kind = TFormValue::vkList;
      for (const std::string& s : std::get<std::vector<std::string>>(value)) v.items.push_back(TFormValue::String(s));
      return v;
    }
    case K::Binary: return TFormValue::Binary(std::get<std::vector<uint8_t>>(value));
    case K::Component: {
      TComponent* c = std::get<TComponent*>(value);
      // A null reference is still written, as the identifier nil.
      return TFormValue::Ident(c ? c->Name() : "nil");
    }
    case K::Object:
    case K::Event: break;
  }
  return TFormValue::Ident("nil");
}

} // namespace kesto
