/*
 * Turns a live window into a form tree, and optionally into text, by reading registered properties
 * instead of any stored source. The root's own node is built first; its owned components are then
 * grouped by container and emitted recursively, so nesting follows the containers while siblings
 * keep component order. One property walk serves the root, components and nested objects alike.
 * Faults are thrown, so a caller gets a complete tree or none.
 */
#include "platform/stream/form_saver.h"

#include <algorithm>
#include <map>

#include "platform/stream/class_registry.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/property_value.h"

namespace kesto {

namespace {

class TSaver {
public:
  TSaver(TComponent& root, const TFormBindings* bindings)
      : m_root(root), m_bindings(bindings), m_registry(TClassRegistry::Global()) {}

  TFormObject Run() {
    const TClassInfo* info = m_registry.Find(m_root.ClassName());
    // A window class need not be registered itself: the base class from the bindings then supplies
    // the property list, while the node still carries the window's own class name.
    if (!info && m_bindings && !m_bindings->BaseClassName().empty())
      info = m_registry.Find(m_bindings->BaseClassName());
    if (!info) throw EKestoError("Cannot write " + std::string(m_root.ClassName()) + ": class not registered.");
    TFormObject out = Node(m_root, *info);
    // Each owned component goes under its container when that container is written too, else under the root.
    std::map<TComponent*, std::vector<TComponent*>> under;
    for (int i = 0; i < m_root.ComponentCount(); ++i) {
      TComponent* c = m_root.Components(i);
      const TClassInfo* ci = Info(*c);
      TComponent* container = nullptr;
      if (auto* f = ci->ContainerOf()) container = (*f)(*c);
      if (!container || container == c || container->Owner() != &m_root) container = &m_root;
      under[container].push_back(c);
    }
    Emit(out, &m_root, under, 0);
    return out;
  }

private:
  const TClassInfo* Info(TComponent& c) const {
    const TClassInfo* ci = m_registry.Find(c.ClassName());
    if (!ci)
      throw EKestoError("Cannot write component " + c.Name() + ": class " + std::string(c.ClassName()) +
                        " is not registered.");
    return ci;
  }

  void Emit(TFormObject& node, TComponent* parent, std::map<TComponent*, std::vector<TComponent*>>& under, int depth) {
    auto it = under.find(parent);
    if (it == under.end()) return;
    if (depth >= FormFileMaxDepth)
      throw EKestoError("Cannot write " + parent->Name() + ": controls nested too deeply.");
    std::vector<TComponent*> kids = std::move(it->second);
    under.erase(it); // also stops a container cycle
    for (TComponent* c : kids) {
      node.children.push_back(Node(*c, *Info(*c)));
      // The reference to the new child stays valid during the recursion, which appends only to
      // that child's own list.
      Emit(node.children.back(), c, under, depth + 1);
    }
  }

  TFormObject Node(TComponent& c, const TClassInfo& info) {
    TFormObject o;
    o.name = c.Name();
    o.className = std::string(c.ClassName());
    Properties(c, info, "", o.properties, 0);
    return o;
  }

  void Properties(TPersistent& obj, const TClassInfo& info, const std::string& prefix, std::vector<TFormProperty>& out,
                  int depth) {
    if (depth >= FormFileMaxDepth) throw EKestoError("Cannot write " + prefix + ": objects nested too deeply.");
    for (const TPropertyInfo* p : info.Properties()) {
      // Asked before the kind is looked at, so a refusal also drops a whole nested object or an
      // event.
      if (p->isStored && !p->isStored(obj)) continue;
      std::string name = prefix + p->name;
      if (p->kind == TPropKind::Object) {
        TPersistent* sub = p->object(obj);
        if (!sub) continue;
        const TClassInfo* si = m_registry.Find(sub->ClassName());
        if (!si)
          throw EKestoError("Cannot write " + name + ": class " + std::string(sub->ClassName()) +
                            " is not registered.");
        // The prefix grows by one step per level: Size inside Font comes out as Font.Size.
        Properties(*sub, *si, name + ".", out, depth + 1);
        continue;
      }
      if (p->kind == TPropKind::Event) {
        // Handlers are looked up by the object that holds the event and the unprefixed name. A
        // recorded name is written only while the event is still assigned.
        const std::string* h = m_bindings ? m_bindings->BoundHandler(&obj, p->name) : nullptr;
        if (h && p->eventAssigned(obj)) out.push_back({name, TFormValue::Ident(*h), 0});
        continue;
      }
      TPropValue v = p->get(obj);
      // Compared with the stored default, not the construction value; without a stored default the
      // property is written whatever it holds.
      if (p->storedDefault && v == *p->storedDefault) continue;
      if (p->kind == TPropKind::Strings) name += ".Strings";
      // This gives a bare component name, which stays for the root, its own components and
      // components without an owner.
      TFormValue fv = WritePropValue(*p, v);
      // A component of another module is written as Module.Component, as it was read.
      if (p->kind == TPropKind::Component)
        if (TComponent* c = std::get<TComponent*>(v); c && c != &m_root && c->Owner() && c->Owner() != &m_root)
          fv = TFormValue::Ident(c->Owner()->Name() + "." + c->Name());
      out.push_back({name, std::move(fv), 0});
    }
  }

  TComponent& m_root;
  // May be null; then no events are written and an unregistered root class has no fallback.
  const TFormBindings* m_bindings;
  const TClassRegistry& m_registry;
};

} // namespace

TFormObject SaveFormObject(TComponent& root, const TFormBindings* bindings) { return TSaver(root, bindings).Run(); }

std::string SaveFormFile(TComponent& root, const TFormBindings* bindings) {
  return WriteFormFile(SaveFormObject(root, bindings));
}

} // namespace kesto
