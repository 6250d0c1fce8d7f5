#pragma once
// A form on the headless backend with gradient buttons on it, and helpers to look at their pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pack/KestoButton.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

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

// A plain control that counts what its option objects tell it.
class TCountingControl : public TGraphicControl {
public:
  explicit TCountingControl(TComponent* owner) : TGraphicControl(owner) {}
  int Changes{0};
  int Invalidations{0};
  void Invalidate() override {
    ++Invalidations;
    TGraphicControl::Invalidate();
  }

protected:
  void CMChanged(TMessage& m) override {
    ++Changes;
    TGraphicControl::CMChanged(m);
  }
};

// Records where it was asked to open.
class TRecordingPopup : public TPopupMenuBase {
public:
  explicit TRecordingPopup(TComponent* owner) : TPopupMenuBase(owner) {}
  std::vector<TPoint> Opened;
  void PopUp(int x, int y) override { Opened.push_back(Point(x, y)); }
};

inline std::string Hex(TKestoPixel p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", p.red, p.green, p.blue, p.alpha);
  return buf;
}

} // namespace kesto::testing
