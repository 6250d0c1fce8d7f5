#pragma once
// The object model every control rests on: run-time class names, Assign between persistent objects,
// and components that own (and free) other components.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kesto {

// Every error the class layer raises; the message is the user-facing text.
class EKestoError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
class EConvertError : public EKestoError {
public:
  using EKestoError::EKestoError;
};

// Declares a class's run-time name; place it in the public section of every class.
#define KESTO_CLASS(Name)                                               \
  static constexpr std::string_view StaticClassName() { return #Name; } \
  std::string_view ClassName() const override { return #Name; }

class TObject {
public:
  virtual ~TObject() = default;
  static constexpr std::string_view StaticClassName() { return "TObject"; }
  virtual std::string_view ClassName() const { return "TObject"; }
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
  // Run once the whole constructor chain is done (Create<T>, AddComponent, CreateForm) and right
  // before the destructor chain starts (Free, an owner freeing what it owns), while the object is
  // still complete: the places for creation and destruction handlers.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
};

// new + AfterConstruction.
template <class T, class... A>
T* Create(A&&... args) {
  T* p = new T(std::forward<A>(args)...);
  p->AfterConstruction();
  return p;
}
// BeforeDestruction + delete; null is fine.
inline void Free(TObject* o) {
  if (!o) return;
  o->BeforeDestruction();
  delete o;
}

class TPersistent : public TObject {
public:
  KESTO_CLASS(TPersistent)
  // Copies Source into this object; the default asks Source to do it and fails when neither knows how.
  virtual void Assign(const TPersistent& Source);

protected:
  virtual void AssignTo(TPersistent& Dest) const;
};

enum TComponentStateFlag : uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4, csUpdating = 8 };
using TComponentState = uint8_t;

enum TOperation : uint8_t { opInsert, opRemove };

class TComponent : public TPersistent {
public:
  KESTO_CLASS(TComponent)
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return m_owner; }
  const std::string& Name() const { return m_name; }
  virtual void SetName(const std::string& v);

  int ComponentCount() const { return int(m_components.size()); }
  TComponent* Components(int i) const { return m_components.at(size_t(i)); }
  // Case-insensitive, among the directly owned components; a lookup in a name index, so loading a
  // window of many components stays linear.
  TComponent* FindComponent(std::string_view AName) const;

  // Adds a component to this one's owned list (it is freed with this one).
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  TComponentState ComponentState() const { return m_state; }
  bool HasState(TComponentStateFlag f) const { return (m_state & f) != 0; }
  void SetComponentState(TComponentStateFlag f, bool on) { m_state = on ? (m_state | f) : (m_state & ~f); }

  // Start and end of loading from a designed-window file; Loaded runs once everything is set.
  virtual void Loading() { SetComponentState(csLoading, true); }
  virtual void Loaded() { SetComponentState(csLoading, false); }

  // Asks to be told (through Notification with opRemove) when `c` is freed; the link runs both ways, and
  // RemoveFreeNotification undoes both, so neither side keeps a pointer to the other.
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

  // A token that expires when this component is destroyed; event helpers use it to stop
  // touching a sender that a handler freed.
  std::weak_ptr<void> AliveToken() const { return m_alive; }

  // Fires an event handler when set; returns false when the handler freed this component.
  template <class F, class... A>
  bool Fire(const F& handler, A&&... args) {
    if (!handler) return true;
    std::weak_ptr<void> alive = m_alive;
    F copy = handler; // the handler may replace itself
    copy(std::forward<A>(args)...);
    return !alive.expired();
  }

protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Frees the owned components, last created first (the destructor does it too); derived classes
  // call it early when their owned parts must go while the derived object is still whole.
  void DestroyComponents();

private:
  void IndexName(TComponent* c);
  void UnindexName(TComponent* c);

  TComponent* m_owner{nullptr};
  std::string m_name;
  std::vector<TComponent*> m_components;
  // Lower-cased name -> the owned components of that name, in the order they got it.
  std::unordered_map<std::string, std::vector<TComponent*>> m_names;
  std::vector<TComponent*> m_freeNotifies;
  TComponentState m_state{0};
  std::shared_ptr<void> m_alive{std::make_shared<int>(0)};
};

// Creates a component owned by `owner` and returns it; the owner frees it.
template <class T, class... A>
T& AddComponent(TComponent& owner, A&&... args) {
  return *Create<T>(&owner, std::forward<A>(args)...);
}

bool SameText(std::string_view a, std::string_view b);

} // namespace kesto
