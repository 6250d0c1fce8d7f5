#pragma once
// The whole showcase started on a headless screen, as the entry point starts it.
#include <gtest/gtest.h>

#include <string>

#include "launcher/startup.h"
#include "launcher/umain.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/win_control.h"

namespace kesto::testing {

inline THeadlessConfig AtDpi(int ppi) {
  THeadlessConfig c;
  c.PixelsPerInch = ppi;
  return c;
}

struct ShowcaseFixture : ::testing::Test {
  explicit ShowcaseFixture(int ppi = 96) : session(AtDpi(ppi)) { StartShowcase(); }
  THeadlessBackend& B() { return session.Backend(); }
  TfrmMain& Main() { return *frmMain; }
  void ShowMain() {
    frmMain->Show();
    Application.ProcessMessages();
  }
  // A component of `form` by name; fails the test when there is none.
  template <class T>
  T& Find(TComponent& form, const std::string& name) {
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* t = dynamic_cast<T*>(form.Components(i)); t && t->Name() == name) return *t;
    ADD_FAILURE() << "no " << name;
    throw std::runtime_error("no " + name);
  }
  void ClickOn(TCustomForm& form, TControl& c) {
    const TPoint p = c.ClientToParent(Point(c.Width() / 2, c.Height() / 2), &form);
    B().Click(form, p.X, p.Y);
  }

  THeadlessSession session;
};

} // namespace kesto::testing
