#pragma once
// What a window hands the loader besides the file: where to put the components it keeps references to
// (name → T*&), and its event handlers by name. The loader also records here which handler it bound to
// which event, so writing the window back can name them again.
//
//   TFormBindings b;
//   b.Bind("btnStyle", btnStyle)
//    .Handler("btnStyleClick", this, &TfrmMain::btnStyleClick);
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace kesto {

class TFormBindings {
public:
  // `ref` receives the component named `name` (the loader checks it is a T); every bound name must exist.
  template <class T>
  TFormBindings& Bind(std::string name, T*& ref) {
    T** where = &ref;
    m_components.push_back({std::move(name), T::StaticClassName(), [where](TComponent* c) {
                              if (!c) {
                                *where = nullptr;
                                return true;
                              }
                              T* t = dynamic_cast<T*>(c);
                              if (!t) return false;
                              *where = t;
                              return true;
                            }});
    return *this;
  }
  // A handler of the exact event type (e.g. std::function<void(TObject*)>).
  template <class F>
  TFormBindings& Handler(std::string name, F handler) {
    m_handlers.push_back({std::move(name), std::any(std::move(handler))});
    return *this;
  }
  // A member function of the window; the event type is std::function of its signature.
  template <class W, class M, class R, class... A>
  requires std::is_base_of_v<M, W> TFormBindings& Handler(std::string name, W* self, R (M::*method)(A...)) {
    M* target = self;
    return Handler(std::move(name),
                   std::function<R(A...)>([target, method](A... a) -> R { return (target->*method)(a...); }));
  }
  // The registered class whose properties the window itself has, when its own class is not registered.
  TFormBindings& BaseClass(std::string registeredName) {
    m_baseClass = std::move(registeredName);
    return *this;
  }

  // ---- used by the loader and the writer
  struct TComponentRef {
    std::string name;
    std::string_view className;
    std::function<bool(TComponent*)> assign; // false when the component is of another class
  };
  struct TBoundEvent {
    const TPersistent* object;
    std::string property;
    std::string handler;
  };
  const std::vector<TComponentRef>& ComponentRefs() const { return m_components; }
  const std::any* FindHandler(std::string_view name) const {
    for (const auto& h : m_handlers)
      if (SameText(h.first, name)) return &h.second;
    return nullptr;
  }
  const std::string& BaseClassName() const { return m_baseClass; }
  void RecordEvent(const TPersistent* o, std::string prop, std::string handler) {
    ForgetEvent(o, prop);
    m_bound.push_back({o, std::move(prop), std::move(handler)});
  }
  void ForgetEvent(const TPersistent* o, std::string_view prop) {
    std::erase_if(m_bound, [&](const TBoundEvent& e) { return e.object == o && SameText(e.property, prop); });
  }
  void ForgetObject(const TPersistent* o) {
    std::erase_if(m_bound, [&](const TBoundEvent& e) { return e.object == o; });
  }
  const std::string* BoundHandler(const TPersistent* o, std::string_view prop) const {
    for (const auto& e : m_bound)
      if (e.object == o && SameText(e.property, prop)) return &e.handler;
    return nullptr;
  }

private:
  std::vector<TComponentRef> m_components;
  std::vector<std::pair<std::string, std::any>> m_handlers;
  std::vector<TBoundEvent> m_bound;
  std::string m_baseClass;
};

} // namespace kesto
