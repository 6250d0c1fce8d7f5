/*
 * Declares a small family of components whose setters record each change in one shared log, so
 * loader tests can check which values were set, in what order and whether loading was still going
 * on. TTestWidget carries the properties and holds a TTestOptions object that reports through it.
 * TTestFancy and TTestWindow build on the widget. Links between widgets are plain pointers that
 * own nothing. RegisterTestClasses has to run before the classes can be found by name.
 */
#pragma once
// Small registered classes that exercise every property kind of the designed-window loader.
#include <string>
#include <vector>

#include "platform/paint/color.h"
#include "platform/paint/font.h"
#include "platform/paint/picture.h"
#include "platform/stream/class_registry.h"

namespace kesto::formtest {

// Every setter call, as "Owner.Prop=value" with "*" appended while the component is loading.
inline std::vector<std::string>& Log() {
  // A static inside an inline function is one object for the whole program, so the tests and the
  // setters in the source file share it. Entries pile up until a caller clears them.
  static std::vector<std::string> log;
  return log;
}

enum TTestAlign : uint8_t { alNone, alTop, alBottom, alClient };
// Each anchor is its own bit, so a set is the sum of its members: akLeft | akTop is 3, which
// SetAnchors logs as "3".
enum TTestAnchor : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TTestWidget;

// An option object: construction values differ from the stored-value defaults on purpose.
class TTestOptions : public TPersistent {
public:
  KESTO_CLASS(TTestOptions)
  explicit TTestOptions(TComponent* owner) : m_owner(owner) {}
  TColor StartColor() const { return m_start; }
  void SetStartColor(TColor v);
  int Percent() const { return m_percent; }
  void SetPercent(int v);

private:
  // Must point to the widget that contains this object, or the setters log nothing.
  TComponent* m_owner;
  TColor m_start{0x00EFE6D2};
  int m_percent{35};
};

class TTestWidget : public TComponent {
public:
  KESTO_CLASS(TTestWidget)
  explicit TTestWidget(TComponent* owner) : TComponent(owner) {}
  ~TTestWidget() override;

  int Width() const { return m_width; }
  void SetWidth(int v) {
    Note("Width", std::to_string(v));
    m_width = v;
  }
  uint8_t Opacity() const { return m_opacity; }
  void SetOpacity(uint8_t v) {
    Note("Opacity", std::to_string(v));
    m_opacity = v;
  }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool v) {
    Note("Enabled", v ? "True" : "False");
    m_enabled = v;
  }
  double Ratio() const { return m_ratio; }
  void SetRatio(double v) {
    // std::to_string prints six decimals, so 1.5 is logged as "1.500000".
    Note("Ratio", std::to_string(v));
    m_ratio = v;
  }
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& v) {
    Note("Caption", v);
    m_caption = v;
  }
  TTestAlign Align() const { return m_align; }
  void SetAlign(TTestAlign v) {
    Note("Align", std::to_string(int(v)));
    m_align = v;
  }
  uint8_t Anchors() const { return m_anchors; }
  void SetAnchors(uint8_t v) {
    Note("Anchors", std::to_string(int(v)));
    m_anchors = v;
  }
  TColor Color() const { return m_color; }
  void SetColor(TColor v) {
    Note("Color", std::to_string(v));
    m_color = v;
  }
  const std::vector<std::string>& Items() const { return m_items; }
  void SetItems(const std::vector<std::string>& v) {
    // Only the number of lines is logged; a test that cares about the text has to read Items().
    Note("Items", std::to_string(v.size()));
    m_items = v;
  }
  TFont& Font() { return m_font; }
  TTestOptions& Options() { return m_options; }
  TPicture& Picture() { return m_picture; }
  TTestWidget* Buddy() const { return m_buddy; }
  void SetBuddy(TTestWidget* v) {
    Note("Buddy", v ? v->Name() : "nil");
    m_buddy = v;
  }
  TTestWidget* Parent() const { return m_parent; }
  void SetParent(TTestWidget* p) {
    Note("Parent", p ? p->Name() : "nil");
    m_parent = p;
  }
  // Throws for negative values, like a setter that validates.
  int Count() const { return m_count; }
  void SetCount(int v);

  // The handlers are public fields because registration takes their member pointers directly, with
  // no setter, so assigning one leaves no log entry.
  std::function<void(TObject*)> OnClick;
  std::function<void(TObject*, int)> OnChange;

  void Loaded() override;
  void Note(const std::string& prop, const std::string& value) {
    // A widget whose name is not yet set logs as "?", so a width of 80 set during loading, ahead
    // of the name, reads "?.Width=80*".
    Log().push_back((Name().empty() ? std::string("?") : Name()) + "." + prop + "=" + value +
                    (HasState(csLoading) ? "*" : ""));
  }

private:
  int m_width{75};
  uint8_t m_opacity{255};
  bool m_enabled{true};
  double m_ratio{1.0};
  std::string m_caption;
  TTestAlign m_align{alNone};
  uint8_t m_anchors{akLeft | akTop};
  TColor m_color{clBtnFace};
  std::vector<std::string> m_items;
  TFont m_font;
  // The widget is still being built here, so the options object may only store this pointer, as
  // its constructor does, and not call through it.
  TTestOptions m_options{this};
  TPicture m_picture;
  // Not owned and not reset here when the other widget is destroyed.
  TTestWidget* m_buddy{nullptr};
  TTestWidget* m_parent{nullptr};
  int m_count{0};
};

// A widget class that adds one property and moves an inherited one to its own place.
class TTestFancy : public TTestWidget {
public:
  KESTO_CLASS(TTestFancy)
  using TTestWidget::TTestWidget;
  int Glow() const { return m_glow; }
  void SetGlow(int v) {
    Note("Glow", std::to_string(v));
    m_glow = v;
  }

private:
  int m_glow{3};
};

// The root of a loaded form: it has no owner, so a test can create it as a local variable and its
// scope ends its life.
class TTestWindow : public TTestWidget {
public:
  KESTO_CLASS(TTestWindow)
  TTestWindow() : TTestWidget(nullptr) {}
};

// Registers the classes above once.
void RegisterTestClasses();

} // namespace kesto::formtest
