#pragma once
// A form on the headless backend with gradient buttons on it, and helpers to look at their pixels.
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoButton.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless_backend.h"

namespace kesto::testing {

struct TButtonFixture {
  THeadlessSession s;
  TForm* f{nullptr};
  explicit TButtonFixture(int w = 300, int h = 120, TColor color = clWhite) {
    Application.CreateForm(f);
    f->SetBounds(0, 0, w, h);
    f->SetColor(color);
  }
  TKestoButton* Add(int x, int y, const std::string& caption = "", int w = 123, int h = 33) {
    auto* b = new TKestoButton(f);
    b->SetParent(f);
    b->SetBounds(x, y, w, h);
    b->SetCaption(caption);
    return b;
  }
  const TKestoBitmap& Pixels() { return s->FormPixels(*f); }
  void Show() {
    f->Show();
    Application.ProcessMessages();
  }
  // The form's pixels inside a control, as a bitmap of its own.
  TKestoBitmap Snapshot(const TControl& c) { return Pixels().GetPart(c.BoundsRect(), false); }
};

// Counts the control-changed messages a button receives.
class TCountingButton : public TKestoButton {
public:
  explicit TCountingButton(TComponent* owner) : TKestoButton(owner) {}
  int Changes{0};
  int Invalidations{0};
  void Invalidate() override {
    ++Invalidations;
    TKestoButton::Invalidate();
  }

protected:
  void CMChanged(TMessage& m) override {
    ++Changes;
    TKestoButton::CMChanged(m);
  }
};

} // namespace kesto::testing
