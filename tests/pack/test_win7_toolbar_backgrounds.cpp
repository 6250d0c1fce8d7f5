// Every style's toolbar background on every side of the parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pack/KestoWin7ToolBar.h"
#include "pack/kestosamples_painters.h"

namespace kesto {
namespace {

using TPaint = std::function<void(TKestoBitmap&, TAlign)>;

// Compares the style switch with a table of the painters it should call, pixel by pixel, for each
// style on four sides and as alClient.
TEST(Win7ToolBarBackgrounds, EveryStyleOnEverySide) {
  // Of the painters used here, the two Win7 variants alone depend on the side. The other entries
  // ignore it, so their pictures must be the same everywhere.
  const TPaint win7 = [](TKestoBitmap& b, TAlign a) { PaintWin7ToolBarBackground(b, a, false); };
  const TPaint smooth = [](TKestoBitmap& b, TAlign a) { PaintWin7ToolBarBackground(b, a, true); };
  const TPaint silver = [](TKestoBitmap& b, TAlign) { PaintSilverBackground(b); };
  // Indexed by the style's numeric value, so the entries must stay in enum order. A style added
  // without an entry leaves an empty function here, and calling that throws.
  const TPaint want[SampleStyleCount] = {
      win7,                                                                 // ssDefault
      [](TKestoBitmap& b, TAlign) { PaintFlashPlayerButtonPanel(b); },      // ssFlashPlayer
      win7,                                                                 // ssWin7ToolBar
      smooth,                                                               // ssWin7ToolBarSmooth
      win7,                                                                 // ssWin7
      win7,                                                                 // ssOffice2010
      win7,                                                                 // ssMacOSXLion
      win7,                                                                 // ssWin7Cristal
      [](TKestoBitmap& b, TAlign) { PaintiOSBarBackground(b); },            // ssiOSBar
      [](TKestoBitmap& b, TAlign) { PaintiOSToolBarBackground(b, false); }, // ssiOSToolBar
      [](TKestoBitmap& b, TAlign) { PaintiOSStripes(b); },                  // ssiOSBackground
      [](TKestoBitmap& b, TAlign) { b.Fill(KestoRGBA(23, 23, 23)); },       // ssBlack
      [](TKestoBitmap& b, TAlign) { b.Fill(KestoRGBA(223, 226, 230)); },    // ssSilverSquared
      silver,                                                               // ssSilver
      silver,                                                               // ssGreen
      silver,                                                               // ssBlue
  };
  // Sixteen styles times five alignments gives 80 comparisons.
  for (int s = 0; s < SampleStyleCount; ++s)
    for (TAlign a : {alTop, alRight, alBottom, alLeft, alClient}) {
      // New bitmaps for each pass keep earlier pixels out. Width and height differ, so mixing them
      // up would show.
      TKestoBitmap got(36, 28), expected(36, 28);
      PaintWin7ToolBarStyle(got, TKestoSampleStyle(s), a);
      want[s](expected, a);
      // Both bitmaps have the same size, so one pixel count serves for both. A mismatch doesn't
      // stop the loop, so one run names every failing pair.
      EXPECT_TRUE(std::equal(got.Data(), got.Data() + got.PixelCount(), expected.Data()))
          << SampleStyleNames[size_t(s)] << " align " << int(a);
    }
}

} // namespace
} // namespace kesto
