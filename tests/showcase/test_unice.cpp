// The Nice window on its own: its image-button tiles, styled from their own colours, and their text
// after a resize.
#include "showcase/unice.h"
#include "pack/kestosamples_imagelooks.h"
#include "pack/kestosamples_tiles.h"
#include "tests/showcase/tile_windows_fixture.h"

using namespace kesto;
using namespace kesto::tiletest;

namespace {

// Checks that the Nice window's image buttons take their look from their own colours and keep
// their text at a third of the tile height. The fixture shows a plain main form and frmNice and
// settles them before a test reads anything. The expected look is not written down as numbers: it
// comes from running ApplyNiceStyle on a separate button and comparing pictures.
struct NiceWindow : ::testing::Test {
  NiceWindow() {
    Application.CreateForm(main);
    Application.CreateForm(frmNice);
    main->Show();
    frmNice->Show();
    Application.ProcessMessages();
  }
  THeadlessSession session;
  TForm* main{nullptr};
};

TEST_F(NiceWindow, DesignedTilesWithTheirShadow) {
  ExpectTileWindow<TKestoImageButton>(*frmNice, "Nice Buttons");
  EXPECT_EQ(frmNice->Position(), poDesktopCenter);
  for (TKestoImageButton* t : TilesOf<TKestoImageButton>(*frmNice)) {
    EXPECT_TRUE(t->Shadow().Visible()) << t->Caption();
    EXPECT_EQ(t->Shadow().Color(), clBlack);
    EXPECT_EQ(t->Shadow().OffsetX(), 1);
    EXPECT_EQ(t->Shadow().OffsetY(), 1);
    EXPECT_EQ(t->Shadow().Radius(), 1);
    EXPECT_EQ(t->Shadow().Alpha(), 255);
  }
}

// Each tile carries the flat look of its own colour: what ApplyNiceStyle gives a lone button of that colour.
TEST_F(NiceWindow, TilesAreStyledFromTheirOwnColour) {
  for (TKestoImageButton* t : TilesOf<TKestoImageButton>(*frmNice)) {
    // An ownerless reference button, rebuilt for each tile so no earlier colour lingers.
    TKestoImageButton lone{nullptr};
    ApplyNiceStyle(lone, t->Color());
    // Stops here on an empty picture, which would have no pixels to compare.
    ASSERT_FALSE(t->Bitmap().Empty()) << t->Caption();
    EXPECT_EQ(t->Bitmap().Width(), lone.Bitmap().Width()) << t->Caption();
    EXPECT_EQ(t->Bitmap().Height(), lone.Bitmap().Height()) << t->Caption();
    const TKestoBitmap &a = t->Bitmap().AsKestoBitmap(), &e = lone.Bitmap().AsKestoBitmap();
    // Samples up to eight rows down the middle column. The 1 keeps the step above zero for
    // pictures under 8 high; a height of 40 gives step 6 and rows 0 to 36.
    for (int y = 0; y < e.Height(); y += 1 + e.Height() / 8)
      EXPECT_EQ(a.GetPixel(e.Width() / 2, y), e.GetPixel(e.Width() / 2, y)) << t->Caption() << " row " << y;
    EXPECT_EQ(t->Font().Name(), lone.Font().Name()) << t->Caption();
  }
}

TEST_F(NiceWindow, TileTextIsAThirdOfTheTileFromTheFirstShow) {
  for (TKestoImageButton* t : TilesOf<TKestoImageButton>(*frmNice))
    EXPECT_EQ(t->Font().Height(), 84 / 3) << t->Caption();
}

TEST_F(NiceWindow, TileTextIsAThirdOfTheTileAfterAResize) {
  for (int height : {90, 84, 60})
    for (TKestoImageButton* t : ResizeForTileHeight<TKestoImageButton>(session.Backend(), *frmNice, height)) {
      // The text check means nothing unless the resize really produced this tile height.
      ASSERT_EQ(t->Height(), height) << t->Caption();
      EXPECT_EQ(t->Font().Height(), height / 3) << t->Caption();
    }
}

} // namespace
