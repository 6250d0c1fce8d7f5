#pragma once
// The class registry: designed-window files create components by class name and set their published
// properties by name. A class registers a factory and only its own properties, in storage order; its
// parent's come first (a property registered again by a descendant moves to the descendant's place,
// as a published redeclaration does). Registering is one fluent statement:
//
//   RegisterClass<TCustomPanel>("TCustomPanel", "TCustomControl")
//     .Defaults("Width", 170)
//     .Enum("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, bvRaised, bvRaised, kBevelIdents)
//     .Int("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1, 1)
//     .Font("Font", [](TCustomPanel& p) -> TFont& { return p.Font(); })
//     .Event("OnPaint", &TCustomPanel::OnPaint);
//
// Each value property takes (name, getter, setter, construction value, stored-value default); pass
// AlwaysStored as the default for a property that is always written. Getters and setters are member
// function pointers or callables taking T&. The identifier tables many classes publish (alignment,
// anchors, bevels, text layout) are shared in control_idents.h. Classes without a public constructor taking an owner (option
// objects, abstract bases) register with RegisterPersistent and are never created by name.
//
// Library code registers explicitly rather than from static initialisers, which a static library would
// drop: this layer's modules are listed in core_classes.cpp and run on the first Global() call; a higher
// layer offers one Register… function that the program calls once at start-up (guard it with
// Contains(...) when tests call it repeatedly).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/stream/property_info.h"

namespace kesto {

struct TClassInfo {
  std::string name;
  const TClassInfo* parent{nullptr};
  std::function<TComponent*(TComponent* owner)> create; // empty: not creatable by name
  // A persistent class: a new object that belongs to nothing (an option object of no control); the
  // caller frees it. Empty for components and abstract classes.
  std::function<TPersistent*()> createDetached;
  std::vector<TPropertyInfo> own;
  // Makes `child` a child of `container` in the window tree (controls set their parent here).
  std::function<void(TComponent& child, TComponent& container)> attach;
  // The component `c` is nested under when written (its parent control), or null for the root.
  std::function<TComponent*(TComponent& c)> containerOf;

  // Own and inherited properties in storage order (computed once, again only when a class of the
  // chain gained properties since).
  const std::vector<const TPropertyInfo*>& Properties() const;
  const TPropertyInfo* FindProperty(std::string_view propName) const; // case-insensitive
  bool InheritsFrom(std::string_view className) const;
  // The nearest attach / containerOf along the parent chain.
  const std::function<void(TComponent&, TComponent&)>* Attach() const;
  const std::function<TComponent*(TComponent&)>* ContainerOf() const;

private:
  size_t ChainPropertyCount() const;
  mutable std::vector<const TPropertyInfo*> m_ordered;
  mutable size_t m_orderedKey{size_t(-1)};
};

class TClassRegistry {
public:
  static TClassRegistry& Global(); // holds the core classes from the first call on

  // Throws EKestoError for a duplicate name or an unknown parent.
  TClassInfo& Add(std::string_view name, std::string_view parentName);
  const TClassInfo* Find(std::string_view name) const; // case-insensitive; null when unknown
  // Every registered class, in registration order.
  std::vector<const TClassInfo*> Classes() const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Properties whose getter on a newly created object differs from the registered construction value,
  // as "Class.Prop" strings; an empty result means the registration matches the constructor.
  std::vector<std::string> CheckConstructionValues(std::string_view className) const;

private:
  std::vector<std::unique_ptr<TClassInfo>> m_classes;
};

namespace detail {
// A single-precision value as the double of its shortest decimal spelling, so a float 0.02 is written
// 0.02 rather than 0.019999999552965164 and still reads back to the same float.
double SingleToDouble(float v);
template <class V>
TPropValue ToPropValue(const V& v) {
  if constexpr (std::is_same_v<V, bool>) return v;
  else if constexpr (std::is_enum_v<V>) return int64_t(v);
  else if constexpr (std::is_integral_v<V>) return int64_t(v);
  else if constexpr (std::is_same_v<V, float>) return SingleToDouble(v);
  else if constexpr (std::is_floating_point_v<V>) return double(v);
  else if constexpr (std::is_convertible_v<V, std::string_view>) return std::string(std::string_view(v));
  else if constexpr (std::is_pointer_v<V>) return static_cast<TComponent*>(v);
  else return V(v); // std::vector<std::string>, std::vector<uint8_t>
}
// Converts back to the setter's type; integers out of that type's range throw EKestoError.
// `wide32`: a 32-bit target also takes the unsigned spelling of its bits (colours written $80000005).
template <class V>
V FromPropValue(const TPropValue& pv, bool wide32);
[[noreturn]] void ThrowOutOfRange(int64_t v);
const TPropertyInfo& InheritedProperty(const TClassInfo& info, std::string_view name);
// `x` as the same TPropValue alternative as `like`.
template <class X>
TPropValue LikeValue(const TPropValue& like, const X& x) {
  if constexpr (std::is_arithmetic_v<X> || std::is_enum_v<X>) {
    if (std::holds_alternative<bool>(like)) return bool(x);
    if (std::holds_alternative<double>(like)) return double(x);
    return int64_t(x);
  } else {
    return std::string(x);
  }
}
[[noreturn]] void ThrowWrongComponent(TComponent* c, std::string_view expected);
} // namespace detail

template <class T>
class TClassBuilder {
public:
  explicit TClassBuilder(TClassInfo& info) : m_info(&info) {}
  TClassInfo& Info() { return *m_info; }

  template <class G, class S, class C, class D = std::nullopt_t>
  TClassBuilder& Int(std::string name, G get, S set, C construction, D storedDefault = AlwaysStored) {
    return Value(TPropKind::Int, std::move(name), get, set, construction, storedDefault);
  }
  template <class G, class S, class D = std::nullopt_t>
  TClassBuilder& Bool(std::string name, G get, S set, bool construction, D storedDefault = AlwaysStored) {
    return Value(TPropKind::Bool, std::move(name), get, set, construction, storedDefault);
  }
  template <class G, class S, class C, class D = std::nullopt_t>
  TClassBuilder& Float(std::string name, G get, S set, C construction, D storedDefault = AlwaysStored) {
    return Value(TPropKind::Float, std::move(name), get, set, double(construction), storedDefault);
  }
  template <class G, class S, class D = std::nullopt_t>
  TClassBuilder& String(std::string name, G get, S set, std::string construction, D storedDefault = AlwaysStored) {
    return Value(TPropKind::String, std::move(name), get, set, construction, storedDefault);
  }
  template <class G, class S, class C, class D>
  TClassBuilder& Enum(std::string name, G get, S set, C construction, D storedDefault, TIdentTable idents) {
    Value(TPropKind::Enum, std::move(name), get, set, construction, storedDefault);
    m_info->own.back().idents = idents;
    return *this;
  }
  template <class G, class S, class C, class D>
  TClassBuilder& Set(std::string name, G get, S set, C construction, D storedDefault, TIdentTable bits) {
    Value(TPropKind::Set, std::move(name), get, set, construction, storedDefault);
    m_info->own.back().idents = bits;
    return *this;
  }
  template <class G, class S, class C, class D = std::nullopt_t>
  TClassBuilder& Color(std::string name, G get, S set, C construction, D storedDefault = AlwaysStored) {
    return Value(TPropKind::Color, std::move(name), get, set, construction, storedDefault);
  }
  // A TStrings-like list, written as `Name.Strings = ( 'a' 'b' )`; an empty list is not stored.
  template <class G, class S>
  TClassBuilder& Strings(std::string name, G get, S set) {
    return Value(TPropKind::Strings, std::move(name), get, set, std::vector<std::string>{}, std::vector<std::string>{});
  }
  // Raw bytes written as {hex}; empty data is not stored.
  template <class G, class S>
  TClassBuilder& Binary(std::string name, G get, S set) {
    return Value(TPropKind::Binary, std::move(name), get, set, std::vector<uint8_t>{}, std::vector<uint8_t>{});
  }
  // A reference to another component of the window by name (resolved once every component exists).
  template <class G, class S>
  TClassBuilder& Component(std::string name, G get, S set) {
    return Value(TPropKind::Component, std::move(name), get, set, nullptr, nullptr);
  }
  // A nested persistent object (option object, font, picture) that the file fills in place through
  // dotted paths; `access` returns a reference or pointer to it. Its class must be registered.
  template <class A>
  TClassBuilder& Object(std::string name, A access) {
    TPropertyInfo p;
    p.name = std::move(name);
    p.kind = TPropKind::Object;
    p.object = [access](TPersistent& o) -> TPersistent* {
      auto&& r = std::invoke(access, static_cast<T&>(o));
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(r)>>) return r;
      else return &r;
    };
    m_info->own.push_back(std::move(p));
    return *this;
  }
  template <class A>
  TClassBuilder& Font(std::string name, A access) {
    return Object(std::move(name), access);
  }
  template <class A>
  TClassBuilder& Picture(std::string name, A access) {
    return Object(std::move(name), access);
  }
  // A std::function data member bound by handler name to the window's handler table.
  template <class F>
  TClassBuilder& Event(std::string name, F T::*member) {
    TPropertyInfo p;
    p.name = std::move(name);
    p.kind = TPropKind::Event;
    p.bindEvent = [member](TPersistent& o, const std::any& h) {
      const F* f = std::any_cast<F>(&h);
      if (!f) return false;
      static_cast<T&>(o).*member = *f;
      return true;
    };
    p.eventAssigned = [member](TPersistent& o) { return bool(static_cast<T&>(o).*member); };
    m_info->own.push_back(std::move(p));
    return *this;
  }
  // The last property added accepts only lo..hi from a file (code may still set anything).
  TClassBuilder& InRange(int64_t lo, int64_t hi) {
    m_info->own.back().range = std::make_pair(lo, hi);
    return *this;
  }
  // New construction value and stored-value default for an inherited property, which keeps its place
  // in the storage order (a class whose constructor changes a value: the panel's Width is 170).
  template <class C, class D = std::nullopt_t>
  TClassBuilder& Defaults(std::string_view name, C construction, D storedDefault = AlwaysStored) {
    TPropertyInfo p = detail::InheritedProperty(*m_info, name);
    p.construction = detail::LikeValue(*p.construction, construction);
    if constexpr (std::is_same_v<D, std::nullopt_t>) p.storedDefault.reset();
    else p.storedDefault = detail::LikeValue(*p.construction, storedDefault);
    p.keepsPosition = true;
    m_info->own.push_back(std::move(p));
    return *this;
  }
  // Written only while `pred(object)` holds (on top of the stored-value default); applies to the last property.
  template <class P>
  TClassBuilder& StoredWhen(P pred) {
    m_info->own.back().isStored = [pred](TPersistent& o) { return bool(std::invoke(pred, static_cast<T&>(o))); };
    return *this;
  }
  TClassBuilder& Attach(std::function<void(T&, TComponent&)> f) {
    m_info->attach = [f](TComponent& c, TComponent& container) { f(static_cast<T&>(c), container); };
    return *this;
  }
  TClassBuilder& ContainerOf(std::function<TComponent*(T&)> f) {
    m_info->containerOf = [f](TComponent& c) { return f(static_cast<T&>(c)); };
    return *this;
  }

private:
  template <class G, class S, class C, class D>
  TClassBuilder& Value(TPropKind kind, std::string name, G get, S set, C construction, D storedDefault) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, T&>>;
    TPropertyInfo p;
    p.name = std::move(name);
    p.kind = kind;
    p.get = [get](TPersistent& o) { return detail::ToPropValue<V>(std::invoke(get, static_cast<T&>(o))); };
    bool wide32 = kind == TPropKind::Color || kind == TPropKind::Set;
    p.set = [set, wide32](TPersistent& o, const TPropValue& v) {
      std::invoke(set, static_cast<T&>(o), detail::FromPropValue<V>(v, wide32));
    };
    p.construction = detail::ToPropValue<V>(V(construction));
    if constexpr (!std::is_same_v<D, std::nullopt_t>) p.storedDefault = detail::ToPropValue<V>(V(storedDefault));
    m_info->own.push_back(std::move(p));
    return *this;
  }
  TClassInfo* m_info;
};

// Registers class T under `name` below `parentName` (empty for a root class); T is created by name
// through `new T(owner)`.
template <class T>
TClassBuilder<T> RegisterClass(std::string_view name, std::string_view parentName) {
  TClassInfo& info = TClassRegistry::Global().Add(name, parentName);
  if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
    info.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
  return TClassBuilder<T>(info);
}
// A persistent (option object, font, picture) or abstract class: properties only, never created by name.
template <class T>
TClassBuilder<T> RegisterPersistent(std::string_view name, std::string_view parentName = "") {
  TClassInfo& info = TClassRegistry::Global().Add(name, parentName);
  if constexpr (!std::is_abstract_v<T> && !std::is_base_of_v<TComponent, T>) {
    if constexpr (std::is_constructible_v<T, std::nullptr_t>)
      info.createDetached = []() -> TPersistent* { return new T(nullptr); };
    else if constexpr (std::is_default_constructible_v<T>)
      info.createDetached = []() -> TPersistent* { return new T(); };
  }
  return TClassBuilder<T>(info);
}

namespace detail {
template <class V>
V FromPropValue(const TPropValue& pv, bool wide32) {
  if constexpr (std::is_same_v<V, bool>) {
    return std::get<bool>(pv);
  } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
    using U = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
    int64_t i = std::get<int64_t>(pv);
    if constexpr (sizeof(U) == 4) {
      if (wide32 && i >= int64_t(INT32_MIN) && i <= int64_t(UINT32_MAX)) return V(U(uint32_t(i)));
    }
    if (!std::in_range<U>(i)) ThrowOutOfRange(i);
    return V(U(i));
  } else if constexpr (std::is_floating_point_v<V>) {
    return V(std::get<double>(pv));
  } else if constexpr (std::is_pointer_v<V>) {
    TComponent* c = std::get<TComponent*>(pv);
    if (!c) return nullptr;
    auto* t = dynamic_cast<V>(c);
    if (!t) ThrowWrongComponent(c, std::remove_pointer_t<V>::StaticClassName());
    return t;
  } else {
    return std::get<V>(pv);
  }
}
} // namespace detail

} // namespace kesto
