/*
 * Links menu items into a tree of plain pointers that own nothing, keeping each child's m_parent
 * and its parent's m_items in step.
 */
#include "platform/stock/menu_item.h"

#include <algorithm>

namespace kesto {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  if (m_parent) m_parent->Remove(this);
  // The children may outlive this item and must not point back to it.
  for (TMenuItem* i : m_items) i->m_parent = nullptr;
}

void TMenuItem::Add(TMenuItem* item) {
  if (!item || item == this) return;
  if (item->m_parent) item->m_parent->Remove(item);
  item->m_parent = this;
  m_items.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  if (it == m_items.end()) return;
  m_items.erase(it);
  item->m_parent = nullptr;
}

void TMenuItem::Click() { Fire(OnClick, this); }

} // namespace kesto
