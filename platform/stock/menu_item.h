#pragma once
// TMenuItem: one entry of a menu. A caption of "-" makes it a separator. Items are owned by their
// owner component (the window, when loaded from a file) and listed by the menu or item they belong to;
// freeing an item takes it out of that list.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace kesto {

class TMenuItem : public TComponent {
public:
  KESTO_CLASS(TMenuItem)
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& v) { m_caption = v; }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool v) { m_enabled = v; }
  bool Visible() const { return m_visible; }
  void SetVisible(bool v) { m_visible = v; }
  bool Checked() const { return m_checked; }
  void SetChecked(bool v) { m_checked = v; }
  bool IsLine() const { return m_caption == "-"; }

  int Count() const { return int(m_items.size()); }
  TMenuItem* Items(int i) const { return m_items.at(size_t(i)); }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return m_parent; }
  // Raises OnClick (the menu calls it once its window is gone).
  virtual void Click();

  TNotifyEvent OnClick;

private:
  std::string m_caption;
  bool m_enabled{true};
  bool m_visible{true};
  bool m_checked{false};
  TMenuItem* m_parent{nullptr};
  std::vector<TMenuItem*> m_items;
};

} // namespace kesto
