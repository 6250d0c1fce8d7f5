/*
 * Lets tests place controls on a headless form, read back what they draw and count the notices
 * they receive. TLabelForm creates its form inside a running session; controls are added to it,
 * shown, and compared as bitmaps.
 */
#pragma once
// A shown form on the headless backend for the two labels, and a control that counts the messages an
// option object sends it.
#include <gtest/gtest.h>

#include "kestobitmap/bitmap.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/controls/graphic_control.h"
#include "platform/backends/headless_backend.h"

namespace kesto::labeltest {

struct TLabelForm {
  // Declared before the form pointer, so the session is already running when the constructor body
  // creates the form.
  THeadlessSession s;
  TForm* f{nullptr};
  explicit TLabelForm(int w = 320, int h = 160, TColor color = clWhite) {
    Application.CreateForm(f);
    f->SetBounds(0, 0, w, h);
    f->SetColor(color);
  }
  template <class T>
  T* Add(int x, int y, int w, int h, const std::string& caption) {
    auto* c = new T(f);
    c->SetParent(f);
    c->SetBounds(x, y, w, h);
    c->SetCaption(caption);
    return c;
  }
  void Show() {
    f->Show();
    Application.ProcessMessages();
  }
  const TKestoBitmap& Pixels() { return s->FormPixels(*f); }
  TKestoBitmap Snapshot(const TControl& c) { return Pixels().GetPart(c.BoundsRect(), false); }
};

class TFontCountingControl : public TGraphicControl {
public:
  explicit TFontCountingControl(TComponent* owner) : TGraphicControl(owner) {}
  int FontChanges{0}, Changes{0}, Invalidations{0};
  void Invalidate() override {
    ++Invalidations;
    TGraphicControl::Invalidate();
  }

protected:
  // Unlike Invalidate, these two do not call the base class, so a notice is counted without
  // setting off its usual reaction.
  void FontChanged() override { ++FontChanges; }
  void CMChanged(TMessage&) override { ++Changes; }
};

inline bool SameBitmap(const TKestoBitmap& a, const TKestoBitmap& b) {
  // Sizes first, so the loop over a's pixels cannot run past the end of b.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int i = 0; i < a.PixelCount(); ++i)
    if (a.Data()[i] != b.Data()[i]) return false;
  return true;
}

inline int CountAlpha(const TKestoBitmap& b) {
  int n = 0;
  // Counts every pixel that is not fully transparent; alpha 1 adds as much as 255.
  for (int i = 0; i < b.PixelCount(); ++i) n += b.Data()[i].alpha != 0;
  return n;
}

} // namespace kesto::labeltest
