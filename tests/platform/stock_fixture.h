#pragma once
// A shown headless form for the stock-control tests, and a way to keep a picture of it.
#include <gtest/gtest.h>

#include <string>

#include "kestobitmap/png_io.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"

namespace kesto {

struct StockFixture : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};

  void SetUp() override {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 320, 240);
    form->Show();
  }
  THeadlessBackend& B() { return session.Backend(); }
  template <class T>
  T* Add(int l, int t, int w, int h) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(l, t, w, h);
    return c;
  }
  const TKestoBitmap& Paint() {
    Application.ProcessMessages();
    return form->BackBuffer();
  }
  void Shot(const std::string& name) {
    SaveKestoBitmapToFile(Paint(), std::string(KESTO_TEST_OUT) + "/" + name + ".png");
  }
};

// Pixels in `r` of `b` that differ from `bg`.
inline int InkCount(const TKestoBitmap& b, const TRect& r, TKestoPixel bg) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += b.GetPixel(x, y) != bg;
  return n;
}

} // namespace kesto
