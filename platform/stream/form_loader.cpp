/*
 * Applies a parsed tree to a live root component in fixed phases: the root's class is checked,
 * properties are set and children created depth first, postponed references are bound, the
 * window's own fields are filled, and Loaded runs last. TLoader holds the state of one load:
 * m_order drives the Loaded calls, m_fixups keeps the references, and m_created and m_boundEvents
 * tell Abandon what to take back. Once creation has begun, a fault triggers Abandon before it
 * leaves as an EFormFileError.
 */
#include "platform/stream/form_loader.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/embedded_files.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/property_value.h"

namespace kesto {

namespace {

std::string Label(const TFormObject& o) { return o.name.empty() ? o.className : o.name; }

class TLoader {
public:
  TLoader(TComponent& root, const std::string& file, TFormBindings& bindings)
      : m_root(root), m_file(file), m_bindings(bindings), m_registry(TClassRegistry::Global()) {}

  void Run(const TFormObject& tree) {
    // Runs before the root is touched, so a wrong class needs no clean-up.
    const TClassInfo& rootInfo = RootInfo(tree);
    m_root.Loading();
    m_order.push_back({&m_root, tree.line});
    try {
      if (!tree.name.empty()) m_root.SetName(tree.name);
      ApplyAll(m_root, rootInfo, tree);
      for (const TFormObject& child : tree.children) Create(child, m_root);
      // Both steps come before Loaded, so that Loaded already finds references set and the
      // window's fields filled.
      ResolveReferences();
      BindComponents(tree);
      for (const auto& [c, line] : m_order) {
        try {
          c->Loaded();
        } catch (const std::exception& e) { Fail(line, c->Name(), std::string("Loaded failed: ") + e.what()); }
      }
      // A second pass, so this loader takes csLoading off a component after the last Loaded has
      // returned, not between the calls.
      for (const auto& entry : m_order) entry.first->SetComponentState(csLoading, false);
    } catch (const EFormFileError&) {
      Abandon();
      throw;
    } catch (const std::exception& e) {
      Abandon();
      throw EFormFileError(m_file, 0, "", e.what());
    }
  }

private:
  // A component reference to bind later. `target` may be a nested object rather than a component,
  // so the full `path` is stored for messages.
  struct TFixup {
    TPersistent* target;
    const TPropertyInfo* prop;
    std::string component;
    int line;
    std::string path;
  };

  [[noreturn]] void Fail(int line, const std::string& prop, const std::string& reason) const {
    throw EFormFileError(m_file, line, prop, reason);
  }

  const TClassInfo& RootInfo(const TFormObject& tree) {
    if (!SameText(tree.className, m_root.ClassName()))
      Fail(tree.line, "", "the file describes a " + tree.className + ", not a " + std::string(m_root.ClassName()));
    if (const TClassInfo* info = m_registry.Find(m_root.ClassName())) return *info;
    // A window class need not be registered itself: its properties are then those of the
    // registered base class named in the bindings.
    if (!m_bindings.BaseClassName().empty())
      if (const TClassInfo* info = m_registry.Find(m_bindings.BaseClassName())) return *info;
    Fail(tree.line, "", "class " + tree.className + " is not registered and no registered base class was given");
  }

  void Create(const TFormObject& node, TComponent& container) {
    const TClassInfo* info = m_registry.Find(node.className);
    if (!info) Fail(node.line, Label(node), "unknown class '" + node.className + "'");
    if (!info->create) Fail(node.line, Label(node), "class " + node.className + " cannot be created by name");
    // Names must be unique across the whole window, not just within a container, since lookups go
    // through the root. Nameless components skip the test.
    if (!node.name.empty() && (m_root.FindComponent(node.name) || SameText(m_root.Name(), node.name)))
      Fail(node.line, Label(node), "a component named '" + node.name + "' already exists");
    TComponent* c = nullptr;
    try {
      // The root is passed here whatever the container is; nesting comes from the attach step
      // below.
      c = info->create(&m_root);
    } catch (const std::exception& e) {
      Fail(node.line, Label(node), std::string("cannot create ") + node.className + ": " + e.what());
    }
    // Recorded ahead of naming and attaching, so Abandon also deletes a component for which one of
    // these fails.
    m_created.push_back(c);
    m_order.push_back({c, node.line});
    c->Loading();
    try {
      c->SetName(node.name);
      if (auto* attach = info->Attach()) (*attach)(*c, container);
    } catch (const std::exception& e) { Fail(node.line, Label(node), e.what()); }
    // Children come after the component's own properties, so they meet a container that is already
    // set up, apart from its postponed references.
    ApplyAll(*c, *info, node);
    for (const TFormObject& child : node.children) Create(child, *c);
  }

  void ApplyAll(TPersistent& obj, const TClassInfo& info, const TFormObject& node) {
    for (const TFormProperty& fp : node.properties) Apply(obj, info, fp.name, fp, Label(node) + "." + fp.name);
  }

  void Apply(TPersistent& target, const TClassInfo& info, std::string_view path, const TFormProperty& fp,
             const std::string& full) {
    // `Font.Style` splits into head `Font` and rest `Style`; the recursion continues with the rest
    // on the nested object, while `full` keeps the whole path for messages.
    size_t dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    const TPropertyInfo* p = info.FindProperty(head);
    if (!p) Fail(fp.line, full, "unknown property '" + std::string(head) + "' of " + info.name);
    if (!rest.empty()) {
      if (p->kind == TPropKind::Object) {
        TPersistent* sub = p->object(target);
        if (!sub) Fail(fp.line, full, "'" + p->name + "' holds no object");
        const TClassInfo* subInfo = m_registry.Find(sub->ClassName());
        if (!subInfo) Fail(fp.line, full, "class " + std::string(sub->ClassName()) + " is not registered");
        Apply(*sub, *subInfo, rest, fp, full);
        return;
      }
      // `Lines.Strings` may fall through: the suffix names the list that is the property's own
      // value, so the value is read below as if `Lines` stood alone.
      if (p->kind != TPropKind::Strings || !SameText(rest, "Strings"))
        Fail(fp.line, full, "'" + p->name + "' has no property '" + std::string(rest) + "'");
    }
    const TFormValue& v = fp.value;
    switch (p->kind) {
      case TPropKind::Object:
        Fail(fp.line, full, "'" + p->name + "' is an object; set its properties (" + p->name + ".Name = ...)");
      case TPropKind::Event: {
        if (v.kind != TFormValue::vkIdent)
          Fail(fp.line, full, "expected a handler name, found " + DescribeFormValue(v));
        const std::any* h = m_bindings.FindHandler(v.text);
        if (!h) Fail(fp.line, full, "the window has no handler named '" + v.text + "'");
        // Handlers come from the bindings and exist already, so an event is bound at once;
        // m_boundEvents then notes the target for Abandon.
        if (!p->bindEvent(target, *h))
          Fail(fp.line, full, "handler '" + v.text + "' does not fit the event " + p->name);
        m_bindings.RecordEvent(&target, p->name, v.text);
        m_boundEvents.push_back(&target);
        return;
      }
      case TPropKind::Component:
        if (v.kind != TFormValue::vkIdent)
          Fail(fp.line, full, "expected a component name, found " + DescribeFormValue(v));
        // `nil` names nothing and is set now. Another name may belong to a component further down
        // in the file, so it is queued.
        if (SameText(v.text, "nil")) Set(target, *p, TPropValue((TComponent*)nullptr), fp.line, full);
        else m_fixups.push_back({&target, p, v.text, fp.line, full});
        return;
      default: break;
    }
    std::string error;
    std::optional<TPropValue> pv = ReadPropValue(*p, v, error);
    if (!pv) Fail(fp.line, full, error);
    if (p->range) {
      // A property with a range must yield an int64_t, as std::get throws on another type. Both
      // bounds are inclusive: with 0..100, 100 passes and 101 fails.
      const int64_t n = std::get<int64_t>(*pv);
      if (n < p->range->first || n > p->range->second)
        Fail(fp.line, full,
             "value " + std::to_string(n) + " is outside " + std::to_string(p->range->first) + ".." +
                 std::to_string(p->range->second));
    }
    Set(target, *p, *pv, fp.line, full);
  }

  void Set(TPersistent& target, const TPropertyInfo& p, const TPropValue& v, int line, const std::string& full) {
    try {
      p.set(target, v);
    } catch (const std::exception& e) { Fail(line, full, e.what()); }
  }

  // "Module.Component": the module is this window or another loaded form (a data module, say); a
  // reference that cannot be bound is reported by its full name.
  TComponent* FindInModule(const TFixup& f) const {
    const std::string_view ref = f.component;
    const size_t dot = ref.find('.');
    // `dmData.ilButtons` gives module `dmData` and name `ilButtons`. The root is tried first, then
    // the loaded forms in order, and the first match wins.
    const std::string_view module = ref.substr(0, dot), name = ref.substr(dot + 1);
    const TComponent* owner = nullptr;
    if (SameText(m_root.Name(), module)) owner = &m_root;
    for (int i = 0; !owner && i < Screen.FormCount(); ++i)
      if (const TComponent* form = Screen.Forms(i); form != &m_root && SameText(form->Name(), module)) owner = form;
    if (!owner)
      Fail(f.line, f.path,
           "unresolved reference '" + f.component + "': no module named '" + std::string(module) + "' is loaded");
    // A second dot is not followed: in `a.b.c` the name `b.c` counts as missing.
    TComponent* c = name.find('.') == std::string_view::npos ? owner->FindComponent(name) : nullptr;
    if (!c)
      Fail(f.line, f.path,
           "unresolved reference '" + f.component + "': " + std::string(module) + " has no component '" +
               std::string(name) + "'");
    return c;
  }

  TComponent* FindByName(std::string_view name) const {
    if (SameText(m_root.Name(), name)) return &m_root;
    return m_root.FindComponent(name);
  }

  void ResolveReferences() {
    for (const TFixup& f : m_fixups) {
      const size_t dot = f.component.find('.');
      TComponent* c = dot == std::string::npos ? FindByName(f.component) : FindInModule(f);
      if (!c) Fail(f.line, f.path, "unknown component '" + f.component + "'");
      Set(*f.target, *f.prop, TPropValue(c), f.line, f.path);
    }
  }

  int LineOf(const TComponent* c, int fallback) const {
    for (const auto& [comp, line] : m_order)
      if (comp == c) return line;
    return fallback;
  }

  void BindComponents(const TFormObject& tree) {
    for (const auto& ref : m_bindings.ComponentRefs()) {
      TComponent* c = m_root.FindComponent(ref.name);
      if (!c) Fail(tree.line, "", "the window expects a component named '" + ref.name + "', the file has none");
      // A refused assignment means the class does not fit; the message then points at the
      // component's own line, whereas a missing component can just be reported at the root's.
      if (!ref.assign(c))
        Fail(LineOf(c, tree.line), ref.name,
             "component '" + ref.name + "' is a " + std::string(c->ClassName()) + ", the window expects a " +
                 std::string(ref.className));
    }
  }

  void Abandon() {
    // The order matters: window fields are cleared and event records dropped while the objects
    // still exist, then components go in reverse order of creation, children before their
    // containers. The root belongs to the caller and stays, with the property values it was given
    // so far.
    for (const auto& ref : m_bindings.ComponentRefs()) ref.assign(nullptr);
    for (const TPersistent* o : m_boundEvents) m_bindings.ForgetObject(o);
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) delete *it;
    m_root.SetComponentState(csLoading, false);
  }

  TComponent& m_root;
  const std::string& m_file;
  TFormBindings& m_bindings;
  const TClassRegistry& m_registry;
  std::vector<TComponent*> m_created;
  std::vector<std::pair<TComponent*, int>> m_order; // creation order with file lines, root first
  std::vector<TFixup> m_fixups;
  std::vector<const TPersistent*> m_boundEvents;
};

} // namespace

void LoadFormObject(TComponent& root, const TFormObject& tree, const std::string& fileName, TFormBindings& bindings) {
  TLoader(root, fileName, bindings).Run(tree);
}

void LoadFormFile(TComponent& root, std::string_view text, const std::string& fileName, TFormBindings& bindings) {
  // The whole text is parsed before the loader touches the root, so a syntax error leaves the root
  // unchanged.
  LoadFormObject(root, ParseFormFile(text, fileName), fileName, bindings);
}

void LoadEmbeddedFormFile(TComponent& root, std::string_view name, TFormBindings& bindings) {
  LoadFormFile(root, EmbeddedFile(name), std::string(name), bindings);
}

void LoadFormFile(TComponent& root, std::string_view text, const std::string& fileName) {
  // Fresh bindings that live for this call, for a root with no fields or handlers to connect.
  TFormBindings none;
  LoadFormFile(root, text, fileName, none);
}

} // namespace kesto
