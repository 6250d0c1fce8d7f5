#pragma once
// TStringList: an ordered list of strings that tells its owner when it changed (the list box
// re-measures and repaints). Window files store it as `Items.Strings = ( ... )`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace kesto {

class TStringList : public TPersistent {
public:
  KESTO_CLASS(TStringList)
  int Count() const { return int(m_items.size()); }
  // Out-of-range indexes throw EKestoError naming the index.
  const std::string& Strings(int i) const;
  const std::string& operator[](int i) const { return Strings(i); }
  void SetStrings(int i, const std::string& s);
  int Add(const std::string& s);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  // Index of the first entry equal to `s` (case-insensitive), or -1.
  int IndexOf(std::string_view s) const;
  // One entry per line ("\n" separated, a final line break ends the last entry).
  std::string Text() const;
  void SetText(std::string_view text);
  const std::vector<std::string>& ToVector() const { return m_items; }
  void Assign(const std::vector<std::string>& items);
  void Assign(const TPersistent& Source) override;
  // Fold many edits into one notification.
  void BeginUpdate() { ++m_updateCount; }
  void EndUpdate();

  std::function<void(TObject*)> OnChange;

private:
  void Changed();
  void CheckIndex(int i, bool allowEnd) const;
  std::vector<std::string> m_items;
  int m_updateCount{0};
  bool m_pending{false};
};

} // namespace kesto
