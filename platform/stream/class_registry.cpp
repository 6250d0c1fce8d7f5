/*
 * Stores class descriptions and answers lookups by name, using linear searches that ignore case.
 * Each description points to its parent, and inherited properties and hooks are found by walking
 * that chain. Global fills the registry with the core classes on first use; Add then accepts a
 * class only once its parent is present, so chains cannot form a loop.
 */
#include "platform/stream/class_registry.h"

#include <algorithm>
#include <charconv>

namespace kesto {

void RegisterCoreClasses(); // core_classes.cpp

std::string_view PropKindName(TPropKind k) {
  // Indexed by the enumerator's value, so the order must follow TPropKind.
  static constexpr std::string_view names[] = {"integer", "boolean",     "float",  "string",    "enumeration", "set",
                                               "colour",  "string list", "binary", "component", "object",      "event"};
  return names[size_t(k)];
}

// An empty result marks an unknown name, which leaves 0 free to be a real value.
std::optional<int64_t> IdentToValue(TIdentTable table, std::string_view name) {
  for (const TIdent& i : table)
    if (SameText(i.name, name)) return i.value;
  return std::nullopt;
}

// When two names share a value, the earlier table entry is returned.
std::optional<std::string_view> ValueToIdent(TIdentTable table, int64_t value) {
  for (const TIdent& i : table)
    if (i.value == value) return i.name;
  return std::nullopt;
}

size_t TClassInfo::ChainPropertyCount() const {
  size_t n = 0;
  for (const TClassInfo* c = this; c; c = c->parent) n += c->own.size();
  return n;
}

const std::vector<const TPropertyInfo*>& TClassInfo::Properties() const {
  // The cached list points into the own vectors, whose elements may move when a property is added.
  // The chain's property count serves as the key because such an addition changes it and forces a
  // rebuild.
  if (m_orderedKey == ChainPropertyCount()) return m_ordered;
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c; c = c->parent) chain.push_back(c);
  std::vector<const TPropertyInfo*> out;
  // Goes from the root class down, so inherited properties come first. If the parent has Left,
  // Width and Color, a child's Defaults on Width keeps that order, while registering Width anew
  // gives Left, Color, Width.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropertyInfo& p : (*it)->own) {
      auto same =
          std::find_if(out.begin(), out.end(), [&](const TPropertyInfo* q) { return SameText(q->name, p.name); });
      if (same != out.end() && p.keepsPosition) {
        *same = &p;
        continue;
      }
      if (same != out.end()) out.erase(same);
      out.push_back(&p);
    }
  }
  m_ordered = std::move(out);
  m_orderedKey = ChainPropertyCount();
  return m_ordered;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view propName) const {
  // Starts at the class itself, so a descendant's version of a property hides the inherited one.
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const TPropertyInfo& p : c->own)
      if (SameText(p.name, propName)) return &p;
  return nullptr;
}

bool TClassInfo::InheritsFrom(std::string_view className) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    if (SameText(c->name, className)) return true;
  return false;
}

const std::function<void(TComponent&, TComponent&)>* TClassInfo::Attach() const {
  // The nearest hook wins outright; an ancestor's is not run in addition.
  for (const TClassInfo* c = this; c; c = c->parent)
    if (c->attach) return &c->attach;
  return nullptr;
}

const std::function<TComponent*(TComponent&)>* TClassInfo::ContainerOf() const {
  for (const TClassInfo* c = this; c; c = c->parent)
    if (c->containerOf) return &c->containerOf;
  return nullptr;
}

TClassRegistry& TClassRegistry::Global() {
  static TClassRegistry registry;
  // Registration itself calls Global(); the flag lets those nested calls through.
  static bool started = false;
  if (!started) {
    started = true;
    RegisterCoreClasses();
  }
  return registry;
}

TClassInfo& TClassRegistry::Add(std::string_view name, std::string_view parentName) {
  if (name.empty()) throw EKestoError("A registered class needs a name.");
  if (Find(name)) throw EKestoError("Class " + std::string(name) + " is already registered.");
  const TClassInfo* parent = nullptr;
  if (!parentName.empty()) {
    parent = Find(parentName);
    if (!parent)
      throw EKestoError("Cannot register " + std::string(name) + ": parent class " + std::string(parentName) +
                        " is not registered.");
  }
  // Allocated separately so its address survives growth of m_classes; child classes and builders
  // keep pointers to it.
  auto info = std::make_unique<TClassInfo>();
  info->name = std::string(name);
  info->parent = parent;
  m_classes.push_back(std::move(info));
  return *m_classes.back();
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
  for (const auto& c : m_classes)
    if (SameText(c->name, name)) return c.get();
  return nullptr;
}

std::vector<const TClassInfo*> TClassRegistry::Classes() const {
  std::vector<const TClassInfo*> all;
  all.reserve(m_classes.size());
  for (const auto& c : m_classes) all.push_back(c.get());
  return all;
}

std::vector<std::string> TClassRegistry::CheckConstructionValues(std::string_view className) const {
  std::vector<std::string> bad;
  const TClassInfo* info = Find(className);
  if (!info || !info->create) return {std::string(className) + " (not creatable)"};
  // The trial object has no owner, so the unique_ptr frees it.
  std::unique_ptr<TComponent> obj(info->create(nullptr));
  for (const TPropertyInfo* p : info->Properties())
    if (p->get && p->construction && p->get(*obj) != *p->construction) bad.push_back(info->name + "." + p->name);
  return bad;
}

namespace detail {
double SingleToDouble(float v) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, v);
  // Starts from the plain widened value, which from_chars leaves in place if it cannot parse the
  // text.
  double d = v;
  std::from_chars(text, written.ptr, d);
  return d;
}
const TPropertyInfo& InheritedProperty(const TClassInfo& info, std::string_view name) {
  // The search begins at the parent, so the nearest ancestor's version is the one Defaults copies,
  // including any defaults changed there.
  const TPropertyInfo* p = info.parent ? info.parent->FindProperty(name) : nullptr;
  if (!p)
    throw EKestoError("Cannot change the defaults of " + info.name + "." + std::string(name) +
                      ": no such inherited property.");
  return *p;
}
void ThrowOutOfRange(int64_t v) { throw EKestoError("value " + std::to_string(v) + " out of range"); }
// Needs a non-null component; FromPropValue returns early for null.
void ThrowWrongComponent(TComponent* c, std::string_view expected) {
  throw EKestoError("component '" + c->Name() + "' is a " + std::string(c->ClassName()) + ", not a " +
                    std::string(expected));
}
} // namespace detail

} // namespace kesto
