#pragma once
// A shown headless form for the drawing-surface tests, and pixel helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kestobitmap/bitmap.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

namespace kesto::surfacetest {

struct SurfaceFixture : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};

  void SetUp() override {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 320, 200);
    form->SetColor(clWhite);
    form->Show();
  }
  // Paints whatever is dirty and returns the form's pixels.
  const TKestoBitmap& Paint() {
    Application.ProcessMessages();
    return form->BackBuffer();
  }
  static std::string Out(const std::string& name) { return std::string(KESTO_TEST_OUT) + "/" + name; }
};

inline TKestoPixel Over(TKestoPixel under, TKestoPixel top) {
  BlendPixel(under, top);
  return under;
}

// Box of the pixels of `b` inside `area` that differ from `background` (empty when none).
inline TRect InkBox(const TKestoBitmap& b, const TRect& area, TKestoPixel background) {
  TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (b.GetPixel(x, y) != background) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.IsEmpty() ? TRect{} : box;
}

inline int CountPixels(const TKestoBitmap& b, const TRect& area, TKestoPixel c) {
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) n += b.GetPixel(x, y) == c;
  return n;
}

} // namespace kesto::surfacetest

namespace kesto::surfacetest {
inline bool SamePixels(const TKestoBitmap& a, const TKestoBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int i = 0; i < a.PixelCount(); ++i)
    if (a.Data()[i] != b.Data()[i]) return false;
  return true;
}
} // namespace kesto::surfacetest
