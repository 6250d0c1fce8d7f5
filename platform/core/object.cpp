/*
 * Implements ownership, name lookup and removal notices for components. An owner keeps its
 * children in creation order plus a lower-cased name index, and the two lists must change
 * together. Destruction first expires the alive token, then tells linked components, frees the
 * owned ones and finally leaves the owner's list. Links made by FreeNotification are stored on
 * both sides, so whichever side goes first can clear the other.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cctype>

namespace kesto {

void TPersistent::Assign(const TPersistent& Source) { Source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& Dest) const {
  throw EConvertError("Cannot assign a " + std::string(ClassName()) + " to a " + std::string(Dest.ClassName()) + ".");
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  SetComponentState(csDestroying, true);
  m_alive.reset();
  // Tell everyone holding a reference, then free what we own, last created first.
  auto notifies = std::move(m_freeNotifies);
  // The list was moved out because RemoveFreeNotification erases from m_freeNotifies, which would
  // upset a loop running over it.
  for (TComponent* c : notifies) {
    c->RemoveFreeNotification(this);
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (m_owner) m_owner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  bool wasDestroying = HasState(csDestroying);
  SetComponentState(csDestroying, true);
  // Re-read the list each round: freeing one component may free others that we own.
  while (!m_components.empty()) {
    // The child is unlinked before its delete: with m_owner null, its destructor doesn't call back
    // into RemoveComponent, and this owner gets no opRemove for it.
    TComponent* c = m_components.back();
    m_components.pop_back();
    UnindexName(c);
    c->m_owner = nullptr;
    c->BeforeDestruction();
    delete c;
  }
  if (!wasDestroying) SetComponentState(csDestroying, false);
}

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}
} // namespace

void TComponent::IndexName(TComponent* c) {
  if (!c->m_name.empty()) m_names[Lower(c->m_name)].push_back(c);
}

void TComponent::UnindexName(TComponent* c) {
  if (c->m_name.empty()) return;
  auto it = m_names.find(Lower(c->m_name));
  if (it == m_names.end()) return;
  std::erase(it->second, c);
  if (it->second.empty()) m_names.erase(it);
}

// The index is keyed by the name, so the old entry must go while m_name still holds the old text.
void TComponent::SetName(const std::string& v) {
  if (m_owner) m_owner->UnindexName(this);
  m_name = v;
  if (m_owner) m_owner->IndexName(this);
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty()) return nullptr;
  auto it = m_names.find(Lower(AName));
  if (it == m_names.end()) return nullptr;
  if (it->second.size() == 1) return it->second.front();
  // Several of one name: the first in creation order, as a plain search would find.
  for (TComponent* c : m_components)
    if (SameText(c->Name(), AName)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
  if (!c || c->m_owner == this) return;
  // A previous owner lets go first and gets opRemove, so a component never sits in two owned lists
  // and is freed once.
  if (c->m_owner) c->m_owner->RemoveComponent(c);
  c->m_owner = this;
  m_components.push_back(c);
  IndexName(c);
  Notification(c, opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(m_components.begin(), m_components.end(), c);
  if (it == m_components.end()) return;
  m_components.erase(it);
  UnindexName(c);
  c->m_owner = nullptr;
  if (!HasState(csDestroying)) Notification(c, opRemove);
}

void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), c) == m_freeNotifies.end()) m_freeNotifies.push_back(c);
  if (std::find(c->m_freeNotifies.begin(), c->m_freeNotifies.end(), this) == c->m_freeNotifies.end())
    c->m_freeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  if (!c) return;
  std::erase(m_freeNotifies, c);
  std::erase(c->m_freeNotifies, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

} // namespace kesto
