// Copying the labels' option objects and the label itself, driven by the class registry: every stored
// property of a source gets a value of its own, and after Assign the target reads the same, so a
// property added later cannot be left out of the copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pack/KestoLabel.h"
#include "pack/KestoPackClasses.h"
#include "pack/KestoTextFXTypes.h"
#include "platform/backends/headless_backend.h"
#include "platform/stream/class_registry.h"

using namespace kesto;

namespace {

using TFilter = std::function<bool(const TPropertyInfo&)>;

const TClassInfo& InfoOf(const TPersistent& o) {
  const TClassInfo* info = TClassRegistry::Global().Find(o.ClassName());
  if (!info) throw std::runtime_error("not registered: " + std::string(o.ClassName()));
  return *info;
}

// Gives every value property (nested objects included) a value that differs from its current one.
void MakeDistinct(TPersistent& o, int& seed, const TFilter& take) {
  for (const TPropertyInfo* p : InfoOf(o).Properties()) {
    if (!take(*p)) continue;
    ++seed;
    switch (p->kind) {
      case TPropKind::Int: p->set(o, int64_t(3 + seed % 200)); break;
      case TPropKind::Bool: p->set(o, !std::get<bool>(p->get(o))); break;
      case TPropKind::Float: p->set(o, double(10 + seed)); break;
      case TPropKind::Color: p->set(o, int64_t(0x00102030 + seed)); break;
      case TPropKind::String: p->set(o, std::string("s") + std::to_string(seed)); break;
      case TPropKind::Enum: {
        const int64_t now = std::get<int64_t>(p->get(o));
        for (const TIdent& i : p->idents)
          if (i.value != now) {
            p->set(o, i.value);
            break;
          }
        break;
      }
      case TPropKind::Object: MakeDistinct(*p->object(o), seed, [](const TPropertyInfo&) { return true; }); break;
      default: break;
    }
  }
}

void ExpectSame(TPersistent& a, TPersistent& b, const std::string& path, const TFilter& take) {
  for (const TPropertyInfo* p : InfoOf(a).Properties()) {
    if (!take(*p)) continue;
    if (p->kind == TPropKind::Object) {
      ExpectSame(*p->object(a), *p->object(b), path + p->name + ".", [](const TPropertyInfo&) { return true; });
    } else if (p->get) {
      EXPECT_EQ(p->get(a), p->get(b)) << path << p->name;
    }
  }
}

const TFilter kEverything = [](const TPropertyInfo&) { return true; };

struct LabelAssign : ::testing::Test {
  THeadlessSession session;
  LabelAssign() { RegisterPackClasses(); }
};

TEST_F(LabelAssign, OptionObjectsCopyEveryStoredProperty) {
  TKestoLabel owner(nullptr);
  TKestoBackground bs(&owner), bt(&owner);
  TKestoTextEffectShadow ss(&owner), st(&owner);
  TKestoTextEffectOutline os(&owner), ot(&owner);
  const std::pair<TPersistent*, TPersistent*> pairs[] = {{&bs, &bt}, {&ss, &st}, {&os, &ot}};
  int seed = 0;
  for (auto [source, target] : pairs) {
    MakeDistinct(*source, seed, kEverything);
    target->Assign(*source);
    ExpectSame(*source, *target, std::string(source->ClassName()) + ".", kEverything);
  }
}

TEST_F(LabelAssign, LabelCopiesItsOwnPropertiesAndFontButNotPlacement) {
  TKestoLabel source(nullptr), target(nullptr);
  // The label's own published properties and its font; bounds, caption, events and the class layer's
  // sizing and colour flags stay the target's.
  const TFilter own = [](const TPropertyInfo& p) {
    static const TClassInfo& label = *TClassRegistry::Global().Find("TKestoLabel");
    if (p.name == "Font") return true;
    for (const TPropertyInfo& o : label.own)
      if (o.name == p.name) return !o.keepsPosition;
    return false;
  };
  int seed = 0;
  MakeDistinct(source, seed, own);
  source.SetCaption("source");
  target.Assign(source);
  ExpectSame(source, target, "TKestoLabel.", own);
  EXPECT_EQ(target.Caption(), "");
}

} // namespace
