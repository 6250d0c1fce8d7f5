// Every operation that returns a new bitmap made from a source hands on the source's settings (font
// settings and resample filter), whichever path it takes inside (copies, fast and general blurs, sizes).
#include <gtest/gtest.h>

#include <functional>

#include "kestobitmap/blur.h"
#include "kestobitmap/resample.h"

using namespace kesto;

namespace {

// One way to derive a bitmap; the name is there for the failure message.
struct TDerivedCase {
  const char* name;
  std::function<TKestoBitmap(const TKestoBitmap&)> make;
};

// An operation appears more than once where its size, mode or radius may lead through different
// inner code. A result without pixels must carry the settings too, hence the rows with a zero size
// or an empty rectangle.
const TDerivedCase kDerived[] = {
    {"Resample, fine", [](const TKestoBitmap& b) { return b.Resample(31, 9); }},
    {"Resample, same size", [](const TKestoBitmap& b) { return b.Resample(b.Width(), b.Height()); }},
    {"Resample, stretch", [](const TKestoBitmap& b) { return Resample(b, 5, 40, rmSimpleStretch); }},
    {"Resample, empty size", [](const TKestoBitmap& b) { return Resample(b, 0, 3); }},
    {"GetPart, wrapping", [](const TKestoBitmap& b) { return b.GetPart(Rect(-3, 2, 30, 9)); }},
    {"GetPart, clipped", [](const TKestoBitmap& b) { return b.GetPart(Rect(-3, 2, 30, 9), false); }},
    {"GetPart, empty", [](const TKestoBitmap& b) { return b.GetPart(Rect(4, 4, 4, 9)); }},
    {"RotateCW", [](const TKestoBitmap& b) { return b.RotateCW(); }},
    {"RotateCCW", [](const TKestoBitmap& b) { return b.RotateCCW(); }},
    {"FastRadialBlur 0", [](const TKestoBitmap& b) { return FastRadialBlur(b, 0); }},
    {"FastRadialBlur 5", [](const TKestoBitmap& b) { return FastRadialBlur(b, 5); }},
    {"FastRadialBlur 90", [](const TKestoBitmap& b) { return FastRadialBlur(b, 90); }}, // the 32-bit sums
    {"RadialBlur box", [](const TKestoBitmap& b) { return RadialBlur(b, 3, rbBox); }},
    {"BoxBlur 2", [](const TKestoBitmap& b) { return BoxBlur(b, 2); }},
    {"BoxBlur 20", [](const TKestoBitmap& b) { return BoxBlur(b, 20); }},
    {"Smooth3x3", [](const TKestoBitmap& b) { return Smooth3x3(b); }},
};

// Runs the whole table on a filled source and on an empty one. An early return for an empty source
// is just the place where settings are easily dropped.
TEST(BitmapSettings, EveryDerivedBitmapCarriesTheSourceSettings) {
  TKestoBitmap src(70, 17, KestoRGBA(10, 200, 30, 180)); // wide enough for the general blur at 90
  src.Font().Name = "DejaVu Serif";
  src.Font().Height = 31;
  src.Font().Style = fsBold | fsItalic;
  src.Font().Quality = fqSystem;
  src.Font().Antialiasing = false;
  src.SetResampleFilter(rfMitchell);
  // The empty source gets the same font and filter as src, so the expectations below can compare
  // with one set of values for both.
  TKestoBitmap empty;
  empty.Font() = src.Font();
  empty.SetResampleFilter(rfMitchell);
  for (const TKestoBitmap* source : {&src, &empty})
    for (const TDerivedCase& c : kDerived) {
      // The source is passed as const, so a case cannot alter the settings that the following
      // cases are compared with.
      const TKestoBitmap out = c.make(*source);
      // The size in the message tells which of the two sources failed.
      EXPECT_EQ(out.Font(), src.Font()) << c.name << " of " << source->Width() << "x" << source->Height();
      EXPECT_EQ(out.ResampleFilter(), rfMitchell) << c.name << " of " << source->Width() << "x" << source->Height();
    }
}

} // namespace
