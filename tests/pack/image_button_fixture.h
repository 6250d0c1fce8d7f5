#pragma once
// Image buttons on a headless form, and picture strips drawn in code for them.
#include <gtest/gtest.h>

#include <string>

#include "button_fixture.h"
#include "pack/KestoImageButton.h"
#include "platform/paint/picture.h"

namespace kesto::testing {

// Every pixel opaque and different from its neighbours: red from x, green from y, blue from both.
inline TKestoBitmap CodedStrip(int w, int h) {
  TKestoBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y, KestoRGBA(uint8_t(x * 2 + 1), uint8_t(y * 3 + 1), uint8_t(x * 7 + y * 13), 255));
  return b;
}

// Four solid frames of w x h, top to bottom: normal, hover, pressed, disabled.
inline const TKestoPixel kNormal = KestoRGBA(200, 40, 40), kHover = KestoRGBA(40, 200, 40),
                         kPressed = KestoRGBA(40, 40, 200), kDisabled = KestoRGBA(128, 128, 128);
inline TKestoBitmap SolidStrip(int w = 1, int h = 1) {
  TKestoBitmap b(w, 4 * h);
  const TKestoPixel c[4] = {kNormal, kHover, kPressed, kDisabled};
  for (int i = 0; i < 4; ++i) b.FillRect(Rect(0, i * h, w, (i + 1) * h), c[i]);
  return b;
}

inline void GiveStrip(TCustomKestoImageButton& b, const TKestoBitmap& strip) {
  TBitmap p;
  p.FromKestoBitmap(strip);
  b.SetBitmap(p);
}

inline bool SamePixels(const TKestoBitmap& a, const TKestoBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) return false;
  return true;
}

// Counts the repaints asked for.
class TCountingImageButton : public TKestoImageButton {
public:
  using TKestoImageButton::TKestoImageButton;
  int Invalidations{0};
  void Invalidate() override {
    ++Invalidations;
    TKestoImageButton::Invalidate();
  }
};

struct TImageButtonFixture : TButtonFixture {
  explicit TImageButtonFixture(int w = 300, int h = 120) : TButtonFixture(w, h) {}
  template <class T = TKestoImageButton>
  T* AddImage(int x, int y, int w, int h, const TKestoBitmap& strip) {
    auto* b = new T(f);
    b->SetParent(f);
    b->SetBounds(x, y, w, h);
    b->SetCaption("");
    GiveStrip(*b, strip);
    return b;
  }
  // The form's pixel at a control's client point.
  TKestoPixel At(const TControl& c, int x, int y) { return Pixels().GetPixel(c.Left() + x, c.Top() + y); }
};

} // namespace kesto::testing
