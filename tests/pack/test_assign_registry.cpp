// Every registered class with an Assign copies every stored value property, nested objects included,
// except those it deliberately leaves out (listed below). The classes come from the class registry, so
// an option class added later, or a field added to one, is checked without touching this file.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pack/KestoPackClasses.h"
#include "platform/backends/headless_backend.h"
#include "platform/stream/class_registry.h"

using namespace kesto;

namespace {

// What a class's Assign leaves out: every property that `inheritedFrom` (and its ancestors) publishes
// except those it names as copied, and the named skipped ones (a nested object by its name covers
// everything inside it).
struct TAssignSkips {
  std::string_view className; // applies to this class and its descendants
  std::string_view inheritedFrom;
  std::set<std::string, std::less<>> skipped;
  std::set<std::string, std::less<>> copiedInherited{};
};

const TAssignSkips kSkips[] = {
    // The button takes the look of another: not the caption, Down, Enabled, placement or what any
    // control publishes; its drop-down corners take the source's main-part corners.
    {"TKestoButton",
     "TGraphicControl",
     {"Align", "Anchors", "AutoSize", "BorderSpacing", "BorderStyleDropDown", "Caption", "Color", "Down", "Enabled",
      "ParentColor", "Visible"}},
    // The label takes the look of another: its own values, font and background.
    {"TKestoLabel", "TGraphicControl", {}, {"Font"}},
    // The image button likewise: its pictures, sounds, behaviour values, options and font.
    {"TKestoImageButton", "TGraphicControl", {}, {"Font"}},
    // Enable reads True whatever it is given: nothing to copy.
    {"TCustomResizeBitmap", "", {"Enable"}},
};

const TAssignSkips* SkipsOf(const TClassInfo& c) {
  for (const TAssignSkips& s : kSkips)
    if (c.InheritsFrom(s.className)) return &s;
  return nullptr;
}

bool IsValueKind(TPropKind k) {
  switch (k) {
    case TPropKind::Int:
    case TPropKind::Bool:
    case TPropKind::Float:
    case TPropKind::String:
    case TPropKind::Enum:
    case TPropKind::Set:
    case TPropKind::Color:
    case TPropKind::Strings: return true;
    default: return false;
  }
}

// A value property reached through a chain of nested objects ("BodyNormal.Gradient1.StartColor").
struct TLeaf {
  std::string path;
  std::vector<const TPropertyInfo*> objects;
  const TPropertyInfo* value;

  TPersistent* Holder(TPersistent& root) const {
    TPersistent* o = &root;
    for (const TPropertyInfo* p : objects) o = o ? p->object(*o) : nullptr;
    return o;
  }
  TPropValue Get(TPersistent& root) const { return value->get(*Holder(root)); }
};

void CollectLeaves(TPersistent& obj, const std::string& prefix, std::vector<const TPropertyInfo*> chain,
                   const TAssignSkips* skips, const std::set<std::string>& inherited, std::vector<TLeaf>& out) {
  const TClassInfo* c = TClassRegistry::Global().Find(obj.ClassName());
  if (!c) return;
  const TAssignSkips* own = prefix.empty() ? nullptr : SkipsOf(*c); // a nested object's own list
  for (const TPropertyInfo* p : c->Properties()) {
    const std::string path = prefix + p->name;
    if (skips && (skips->skipped.contains(p->name) || inherited.contains(p->name))) continue;
    if (own && own->skipped.contains(p->name)) continue;
    if (p->kind == TPropKind::Object) {
      TPersistent* nested = p->object ? p->object(obj) : nullptr;
      if (!nested) continue;
      std::vector<const TPropertyInfo*> next = chain;
      next.push_back(p);
      CollectLeaves(*nested, path + ".", next, nullptr, {}, out);
    } else if (IsValueKind(p->kind) && p->get && p->set) {
      out.push_back({path, chain, p});
    }
  }
}

// Values to try, each unlike `now`; `k` makes neighbouring properties get different values.
std::vector<TPropValue> Candidates(const TPropertyInfo& p, const TPropValue& now, int k) {
  std::vector<TPropValue> v;
  const auto add = [&v]<class X>(X x) { v.emplace_back(std::in_place_type<X>, std::move(x)); };
  switch (p.kind) {
    case TPropKind::Int:
      for (int64_t d : {int64_t(11 + k), int64_t(1), int64_t(-1), int64_t(2)}) add(std::get<int64_t>(now) + d);
      break;
    case TPropKind::Float:
      add(std::get<double>(now) + 1.5 + k);
      add(std::get<double>(now) - 1);
      break;
    case TPropKind::Bool: add(!std::get<bool>(now)); break;
    case TPropKind::String:
      add("Value" + std::to_string(k));
      add(std::string("Other"));
      break;
    case TPropKind::Strings: add(std::vector<std::string>{"one", "two" + std::to_string(k)}); break;
    case TPropKind::Color:
      add(int64_t((0x102030 + 0x030507 * k) & 0xFFFFFF));
      add(int64_t((std::get<int64_t>(now) ^ 0x00FFFFFF) & 0x00FFFFFF));
      break;
    case TPropKind::Enum:
      for (size_t i = 0; i < p.idents.size(); ++i) {
        const TIdent& id = p.idents[(i + size_t(k)) % p.idents.size()];
        if (id.value != std::get<int64_t>(now)) add(id.value);
      }
      break;
    case TPropKind::Set:
      for (const TIdent& id : p.idents) add(std::get<int64_t>(now) ^ id.value);
      break;
    default: break;
  }
  return v;
}

struct TFreeing {
  void operator()(TPersistent* p) const { Free(p); }
};
using TInstance = std::unique_ptr<TPersistent, TFreeing>;

// A component of no owner, or a persistent object of no control.
TInstance Make(const TClassInfo& c) {
  if (c.create) return TInstance(c.create(nullptr));
  if (c.createDetached) return TInstance(c.createDetached());
  return nullptr;
}

bool HasAssign(const TClassInfo& c) {
  TInstance a = Make(c), b = Make(c);
  if (!a.get() || !b.get()) return false;
  try {
    b.get()->Assign(*a.get());
    return true;
  } catch (const EKestoError&) {
    return false; // the default Assign: the class copies nothing
  }
}

std::set<std::string> InheritedNames(const TAssignSkips* skips) {
  std::set<std::string> names;
  if (!skips || skips->inheritedFrom.empty()) return names;
  if (const TClassInfo* base = TClassRegistry::Global().Find(skips->inheritedFrom))
    for (const TPropertyInfo* p : base->Properties())
      if (!skips->copiedInherited.contains(p->name)) names.insert(p->name);
  return names;
}

TEST(AssignRegistry, EveryStoredValuePropertyIsCopied) {
  THeadlessSession session;
  RegisterPackClasses();
  std::set<std::string> checked;
  for (const TClassInfo* c : TClassRegistry::Global().Classes()) {
    if (!HasAssign(*c)) continue;
    const TAssignSkips* skips = SkipsOf(*c);
    const std::set<std::string> inherited = InheritedNames(skips);
    TInstance probe = Make(*c);
    std::vector<TLeaf> leaves;
    CollectLeaves(*probe.get(), "", {}, skips, inherited, leaves);
    checked.insert(c->name);
    for (size_t k = 0; k < leaves.size(); ++k) {
      const TLeaf& leaf = leaves[k];
      TInstance src = Make(*c), dst = Make(*c);
      const TPropValue before = leaf.Get(*dst.get());
      bool differs = false;
      for (const TPropValue& v : Candidates(*leaf.value, before, int(k))) {
        try {
          leaf.value->set(*leaf.Holder(*src.get()), v);
        } catch (const EKestoError&) {
          continue; // a value the setter refuses
        }
        if (leaf.Get(*src.get()) != before) {
          differs = true;
          break;
        }
      }
      EXPECT_TRUE(differs) << c->name << "." << leaf.path << " takes none of the test values";
      dst.get()->Assign(*src.get());
      // Every other property too: a field copied into the wrong place shows here.
      for (const TLeaf& other : leaves)
        EXPECT_EQ(other.Get(*dst.get()), other.Get(*src.get()))
            << c->name << ": after setting " << leaf.path << ", Assign left " << other.path << " different";
    }
  }
  // The machinery found the classes it is meant to guard.
  for (const char* name : {"TFont", "TKestoGradient", "TBody", "TKestoBorderStyleOptions", "TKestoButton"})
    EXPECT_TRUE(checked.contains(name)) << name;
}

} // namespace
