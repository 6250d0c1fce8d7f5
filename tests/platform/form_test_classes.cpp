/*
 * Implements the logging setters of the test classes and registers their properties with the class
 * registry. Each registration ties a property name to a getter and setter, or to an accessor or
 * public field, so a loader can reach it by name. Setters run that way write to the shared log
 * through Note, which lets a test read back the order in which values were applied. Registration
 * must have run before a form that names these classes is loaded.
 */
#include "form_test_classes.h"

namespace kesto::formtest {

void TTestOptions::SetStartColor(TColor v) {
  // An option object has no name of its own, so it logs through its owning widget, as in
  // "Name.Options.Percent=40". With an owner of another type the value is stored without a log
  // entry.
  if (auto* w = dynamic_cast<TTestWidget*>(m_owner)) w->Note("Options.StartColor", std::to_string(v));
  m_start = v;
}
void TTestOptions::SetPercent(int v) {
  if (auto* w = dynamic_cast<TTestWidget*>(m_owner)) w->Note("Options.Percent", std::to_string(v));
  m_percent = v;
}

TTestWidget::~TTestWidget() { Log().push_back("free " + Name()); }

void TTestWidget::SetCount(int v) {
  // Throwing before the assignment keeps the old count. This setter writes no log entry, even when
  // it succeeds.
  if (v < 0) throw EKestoError("Count must not be negative");
  m_count = v;
}

void TTestWidget::Loaded() {
  // The loading flag is read before the base call, so the star shows the state on entry.
  Log().push_back("Loaded " + Name() + (HasState(csLoading) ? "*" : ""));
  TComponent::Loaded();
}

namespace {
constexpr TIdent kAlignIdents[] = {
    {"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom}, {"alClient", alClient}};
constexpr TIdent kAnchorBits[] = {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
} // namespace

void RegisterTestClasses() {
  // Later calls return here, so each test may call this without registering a class twice.
  static bool done = false;
  if (done) return;
  done = true;
  using O = TTestOptions;
  // The first of the two trailing values equals the member's initial value, the second is another
  // one: Percent starts at 35 but is registered with 50.
  RegisterPersistent<O>("TTestOptions", "TPersistent")
      .Color("StartColor", &O::StartColor, &O::SetStartColor, 0x00EFE6D2, clBlack)
      .Int("Percent", &O::Percent, &O::SetPercent, 35, 50);
  using W = TTestWidget;
  // Where the container is not a TTestWidget, the cast in Attach gives null, so the widget gets no
  // parent and logs "Parent=nil".
  RegisterClass<W>("TTestWidget", "TComponent")
      .Int("Width", &W::Width, &W::SetWidth, 75, 75)
      .Int("Opacity", &W::Opacity, &W::SetOpacity, 255, 255)
      .Bool("Enabled", &W::Enabled, &W::SetEnabled, true, true)
      .Float("Ratio", &W::Ratio, &W::SetRatio, 1.0, 1.0)
      .String("Caption", &W::Caption, &W::SetCaption, "", "")
      .Enum("Align", &W::Align, &W::SetAlign, alNone, alNone, kAlignIdents)
      .Set("Anchors", &W::Anchors, &W::SetAnchors, uint8_t(akLeft | akTop), uint8_t(akLeft | akTop), kAnchorBits)
      .Color("Color", &W::Color, &W::SetColor, clBtnFace, clDefault)
      .Strings("Items", &W::Items, &W::SetItems)
      .Font("Font", &W::Font)
      .Object("Options", &W::Options)
      .Picture("Picture", &W::Picture)
      .Component("Buddy", &W::Buddy, &W::SetBuddy)
      .Int("Count", &W::Count, &W::SetCount, 0, 0)
      .Event("OnClick", &W::OnClick)
      .Event("OnChange", &W::OnChange)
      .Attach([](W& w, TComponent& container) { w.SetParent(dynamic_cast<W*>(&container)); })
      .ContainerOf([](W& w) -> TComponent* { return w.Parent(); });
  using F = TTestFancy;
  RegisterClass<F>("TTestFancy", "TTestWidget")
      .Int("Glow", &F::Glow, &F::SetGlow, 3, 3)
      .String("Caption", &W::Caption, &W::SetCaption, "", "");
  RegisterClass<TTestWindow>("TTestWindow", "TTestWidget");
}

} // namespace kesto::formtest
