#pragma once
// What the class registry knows about one published property: its kind, how to read and write it on a
// live object, its construction value and its stored-value default. Values travel as TPropValue, one
// alternative per kind family (integers, enums, sets and colours as int64_t). Setters may throw
// EKestoError; the loader turns that into an error naming the file line and the property.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/object.h"

namespace kesto {

enum class TPropKind : uint8_t {
  Int,
  Bool,
  Float,
  String,
  Enum,
  Set,
  Color,
  Strings,
  Binary,
  Component,
  Object,
  Event
};
std::string_view PropKindName(TPropKind k);

// One identifier of an enumeration (its value) or of a set (its bit mask).
struct TIdent {
  std::string_view name;
  int64_t value;
};
using TIdentTable = std::span<const TIdent>;

using TPropValue =
    std::variant<int64_t, bool, double, std::string, std::vector<std::string>, std::vector<uint8_t>, TComponent*>;

// "none (always stored)" for a stored-value default.
inline constexpr std::nullopt_t AlwaysStored = std::nullopt;

struct TPropertyInfo {
  std::string name;
  TPropKind kind{TPropKind::Int};
  std::function<TPropValue(TPersistent&)> get;                  // value kinds
  std::function<void(TPersistent&, const TPropValue&)> set;     // value kinds
  std::function<TPersistent*(TPersistent&)> object;             // Object: the nested object, filled in place
  std::function<bool(TPersistent&, const std::any&)> bindEvent; // Event: false when the handler type differs
  std::function<bool(TPersistent&)> eventAssigned;              // Event
  std::function<bool(TPersistent&)> isStored;                   // optional: false keeps the property out of the file
  std::optional<TPropValue> construction;                       // what a new object starts with
  std::optional<TPropValue> storedDefault;                      // written only when the value differs
  TIdentTable idents;                                           // Enum and Set
  std::optional<std::pair<int64_t, int64_t>> range;             // Int: the values a file may hold
  bool keepsPosition{false}; // an inherited property with new defaults, left at its inherited place
};

// Enum and set identifiers (case-insensitive lookup; first table entry wins on write).
std::optional<int64_t> IdentToValue(TIdentTable table, std::string_view name);
std::optional<std::string_view> ValueToIdent(TIdentTable table, int64_t value);

} // namespace kesto
