/*
 * Keeps strings in a vector and reports edits through OnChange. Mutators end in Changed, which
 * notifies at once or, inside BeginUpdate and EndUpdate, only sets a flag that the outermost
 * EndUpdate turns into one call. Methods taking an index check it first, so a bad one throws with
 * the list untouched.
 */
#include "platform/stock/string_list.h"

namespace kesto {

void TStringList::CheckIndex(int i, bool allowEnd) const {
  if (i < 0 || i > Count() || (i == Count() && !allowEnd))
    throw EKestoError("List index (" + std::to_string(i) + ") out of bounds");
}

const std::string& TStringList::Strings(int i) const {
  CheckIndex(i, false);
  return m_items[size_t(i)];
}

void TStringList::SetStrings(int i, const std::string& s) {
  CheckIndex(i, false);
  // This comparison is case-sensitive, unlike IndexOf, so changing only the case still notifies.
  if (m_items[size_t(i)] == s) return;
  m_items[size_t(i)] = s;
  Changed();
}

int TStringList::Add(const std::string& s) {
  m_items.push_back(s);
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int i, const std::string& s) {
  CheckIndex(i, true);
  m_items.insert(m_items.begin() + i, s);
  Changed();
}

void TStringList::Delete(int i) {
  CheckIndex(i, false);
  m_items.erase(m_items.begin() + i);
  Changed();
}

void TStringList::Clear() {
  if (m_items.empty()) return;
  m_items.clear();
  Changed();
}

int TStringList::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(m_items[size_t(i)], s)) return i;
  return -1;
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& s : m_items) out += s + "\n";
  return out;
}

void TStringList::SetText(std::string_view text) {
  std::vector<std::string> items;
  size_t start = 0;
  // "a\r\n\nb" yields "a", an empty entry and "b"; "a\n" yields just "a", because start has then
  // reached the end.
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    items.emplace_back(line);
    start = nl + 1;
  }
  Assign(items);
}

void TStringList::Assign(const std::vector<std::string>& items) {
  if (items == m_items) return;
  m_items = items;
  Changed();
}

void TStringList::Assign(const TPersistent& Source) {
  if (auto* s = dynamic_cast<const TStringList*>(&Source)) Assign(s->m_items);
  else TPersistent::Assign(Source);
}

void TStringList::EndUpdate() {
  // A surplus EndUpdate does nothing, as the count never drops below zero. The flag is cleared
  // before the call so that a handler opening its own update block starts afresh.
  if (m_updateCount > 0 && --m_updateCount == 0 && m_pending) {
    m_pending = false;
    if (OnChange) OnChange(this);
  }
}

void TStringList::Changed() {
  if (m_updateCount > 0) {
    m_pending = true;
    return;
  }
  if (OnChange) OnChange(this);
}

} // namespace kesto
