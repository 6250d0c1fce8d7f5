// Captions in scripts the default face lacks: a gradient button and labels show every glyph (ideographs
// from a fallback face, Arabic joined right to left) and a long ideographic caption wraps in its label.
#include <string>

#include "label_fixture.h"
#include "pack/KestoButton.h"
#include "pack/KestoLabel.h"

using namespace kesto;
using namespace kesto::labeltest;

namespace {

constexpr const char* kMixed = "Grüße, 日本語, مرحبا";

// Columns of `b` holding any pixel unlike the top-left one, left to right.
int InkColumns(const TKestoBitmap& b) {
  const TKestoPixel back = b.GetPixel(0, 0);
  int n = 0;
  for (int x = 0; x < b.Width(); ++x)
    for (int y = 0; y < b.Height(); ++y)
      if (b.GetPixel(x, y) != back) {
        ++n;
        break;
      }
  return n;
}

TEST(CaptionScripts, EveryScriptOfACaptionIsDrawn) {
  TLabelForm form(420, 230, clWhite);
  auto* button = form.Add<TKestoButton>(10, 10, 300, 40, kMixed);
  auto* label = form.Add<TKestoLabel>(10, 60, 300, 30, kMixed);
  auto* latin = form.Add<TKestoLabel>(10, 100, 300, 30, "Grüße, , ");
  auto* wrapped = form.Add<TKestoLabel>(10, 140, 150, 80, "日本語の長いキャプションは矩形の中で折り返されます");
  wrapped->SetWordWrap(true);
  form.Show();
  form.Pixels().SaveToFile(std::string(KESTO_TEST_OUT) + "/caption_scripts.png");
  // The ideographs and the Arabic word add ink beyond the Latin part on their own.
  EXPECT_GT(InkColumns(form.Snapshot(*label)), InkColumns(form.Snapshot(*latin)) + 40);
  EXPECT_GT(InkColumns(form.Snapshot(*button)), 100);
  // The wrapped caption keeps to its label and takes more than two lines of it.
  const TKestoBitmap w = form.Snapshot(*wrapped);
  int lowest = 0;
  for (int y = 0; y < w.Height(); ++y)
    for (int x = 0; x < w.Width(); ++x)
      if (w.GetPixel(x, y) != w.GetPixel(0, 0)) lowest = y;
  EXPECT_GT(lowest, 2 * wrapped->Font().PixelHeight());
}

} // namespace
