// Nine-slice scaling of picture strips: the split, the border clamp, the cut and the frame rebuild, on
// their own and through the image button's state images.
#include <vector>

#include "image_button_fixture.h"
#include "kestobitmap/resample.h"
#include "pack/kestobitmapthemeutils.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Takes a corner and a size and returns edges with right and bottom exclusive, so Box(95, 0, 5, 5)
// spans columns 95 to 99.
TRect Box(int x, int y, int w, int h) { return Rect(x, y, x + w, y + h); }

// The borders keep their 5 pixels in the result, so the centre grows from 90 x 10 to (200 - 10) x
// (50 - 10) = 190 x 40. Corners are copied pixel for pixel, edges and centre are resampled.
TEST(KestoBitmapThemeUtil, NineSlicesOfEveryFrameLandWhereTheyBelong) {
  // Four 100 x 20 frames, borders 5, on a 200 x 50 button.
  TImageButtonFixture fx;
  const TKestoBitmap strip = CodedStrip(100, 80);
  auto* b = fx.AddImage(0, 0, 200, 50, strip);
  b->BitmapOptions().SetBorderWidth(5);
  b->BitmapOptions().SetBorderHeight(5);
  struct Case {
    const char* piece;
    TRect source, dest;
    bool exact;
  };
  const Case cases[] = {
      {"top-left", Box(0, 0, 5, 5), Box(0, 0, 5, 5), true},
      {"top-right", Box(95, 0, 5, 5), Box(195, 0, 5, 5), true},
      {"bottom-left", Box(0, 15, 5, 5), Box(0, 45, 5, 5), true},
      {"bottom-right", Box(95, 15, 5, 5), Box(195, 45, 5, 5), true},
      {"centre", Box(5, 5, 90, 10), Box(5, 5, 190, 40), false},
      {"top", Box(5, 0, 90, 5), Box(5, 0, 190, 5), false},
      {"left", Box(0, 5, 5, 10), Box(0, 5, 5, 40), false},
      {"right", Box(95, 5, 5, 10), Box(195, 5, 5, 40), false},
      {"bottom", Box(5, 15, 90, 5), Box(5, 45, 190, 5), false},
  };
  for (int k = 0; k < 4; ++k) {
    const TKestoBitmap* image = b->StateImage(TKestoImageButtonImage(k));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->Width(), 200);
    ASSERT_EQ(image->Height(), 50);
    for (const Case& c : cases) {
      TRect src = c.source;
      // Frames are stacked downwards, 80 / 4 = 20 rows each. Only the source rectangle moves with
      // the frame number; the place in the result is the same for each state.
      src.Top += 20 * k;
      src.Bottom += 20 * k;
      // The piece is cut out before it is resampled. Scaling the whole frame and cutting
      // afterwards would let the filter blend pixels across the slice borders and give other
      // colours.
      const TKestoBitmap piece = strip.GetPart(src, false);
      const TKestoBitmap want =
          c.exact ? piece : Resample(piece, c.dest.Width(), c.dest.Height(), rmFineResample, rfBestQuality);
      EXPECT_TRUE(SamePixels(image->GetPart(c.dest, false), want)) << "frame " << k << ", " << c.piece;
    }
  }
}

// A border is replaced by half the frame, rounded down, when it is negative or when two of them do
// not fit. Each axis is judged separately: in the first row 2 * 30 > 50 turns the width into 25,
// while the height of 2 is kept. The centre is what remains, so 7 x 9 with borders 3 and 4 leaves
// 1 x 1.
TEST(KestoBitmapThemeUtil, BordersAreClampedToHalfTheFrame) {
  struct Case {
    int frameW, frameH, bw, bh, wantBW, wantBH, centreW, centreH;
  };
  const Case cases[] = {
      {50, 10, 30, 2, 25, 2, 0, 6},  // wider than half: half
      {51, 10, 25, 2, 25, 2, 1, 6},  // exactly fits: kept
      {50, 10, 25, 5, 25, 5, 0, 0},  // twice the border equals the frame: not clamped
      {50, 11, -3, -1, 25, 5, 0, 1}, // negative: half, truncated
      {7, 9, 100, 100, 3, 4, 1, 1},  // larger than the frame
  };
  for (const Case& c : cases) {
    const TKestoBitmapThemeUtil u(CodedStrip(c.frameW, 4 * c.frameH), 4, c.bw, c.bh);
    EXPECT_EQ(u.BorderWidth(), c.wantBW) << c.frameW << " x " << c.frameH << ", " << c.bw;
    EXPECT_EQ(u.BorderHeight(), c.wantBH) << c.frameW << " x " << c.frameH << ", " << c.bh;
    for (int k = 0; k < 4; ++k) {
      const TKestoBitmap& centre = u.Piece(k, tpCenter);
      // One dimension of zero is enough to make the centre empty, even if the other one is
      // positive, as with 0 x 6.
      if (c.centreW > 0 && c.centreH > 0) {
        EXPECT_EQ(centre.Width(), c.centreW);
        EXPECT_EQ(centre.Height(), c.centreH);
      } else {
        EXPECT_TRUE(centre.Empty());
      }
      // The pieces are cut with the clamped border, not with the requested one.
      EXPECT_EQ(u.Piece(k, tpBottomRight).Width(), c.wantBW);
    }
  }
}

// The smallest size that the slices can fill is two borders each way, 50 x 10 here. A 40 x 30
// request is below it only in width, so the frame is built 50 x 30 and then resampled as a whole
// to 40 x 30.
TEST(KestoBitmapThemeUtil, AControlNarrowerThanTwoBordersShrinksTheFrameBuiltAtItsMinimum) {
  const TKestoBitmapThemeUtil u(CodedStrip(50, 80), 4, 25, 5);
  ASSERT_EQ(u.BorderWidth(), 25);
  const TKestoFrameOptions o;
  const TKestoBitmap full = u.GetFrame(50, 30, 1, o);
  const TKestoBitmap narrow = u.GetFrame(40, 30, 1, o);
  ASSERT_EQ(narrow.Width(), 40);
  EXPECT_TRUE(SamePixels(narrow, Resample(full, 40, 30, rmFineResample, rfBestQuality)));
  // Both dimensions below the minimum: built 50 x 10, shrunk.
  EXPECT_TRUE(
      SamePixels(u.GetFrame(20, 6, 2, o), Resample(u.GetFrame(50, 10, 2, o), 20, 6, rmFineResample, rfBestQuality)));
}

// A zero border on one axis is enough for this path, although the other border is 8. The top and
// bottom slices are then left out, and the 100 x 4 centre covers the full 150 x 40.
TEST(KestoBitmapThemeUtil, WithoutABorderOnlyTheCentreIsStretchedOverEverything) {
  const TKestoBitmap strip = CodedStrip(100, 80);
  const TKestoBitmapThemeUtil u(strip, 4, 0, 8);
  const TKestoBitmap centre = strip.GetPart(Box(0, 20 + 8, 100, 4), false); // frame 1 minus 8 rows each side
  EXPECT_TRUE(SamePixels(u.Piece(1, tpCenter), centre));
  // Both modes are tried because the centre has to follow the resample mode in the options.
  for (TResampleMode m : {rmSimpleStretch, rmFineResample}) {
    TKestoFrameOptions o;
    o.ResampleMode = m;
    o.FillCenter = true; // never tiled on this path
    EXPECT_TRUE(SamePixels(u.GetFrame(150, 40, 1, o), Resample(centre, 150, 40, m, rfBestQuality))) << int(m);
  }
}

TEST(KestoBitmapThemeUtil, ATiledCentreRepeatsFromItsRectanglesCorner) {
  // 5 x 5 frames with borders 1: a 3 x 3 centre, over a 10 x 10 centre rectangle of a 12 x 12 frame.
  const TKestoBitmap strip = CodedStrip(5, 20);
  const TKestoBitmapThemeUtil u(strip, 4, 1, 1);
  TKestoFrameOptions o;
  o.FillCenter = true;
  const TKestoBitmap f = u.GetFrame(12, 12, 3, o);
  const TKestoBitmap& c = u.Piece(3, tpCenter);
  ASSERT_EQ(c.Width(), 3);
  // Ten pixels hold three whole tiles of 3 and one pixel of a fourth, so the last tile is cut off
  // and not squeezed. The modulo starts at the centre's own corner (1, 1), not at the frame's.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(f.GetPixel(1 + x, 1 + y), c.GetPixel(x % 3, y % 3)) << x << ", " << y;
  EXPECT_EQ(f.GetPixel(0, 0), strip.GetPixel(0, 15)); // the corner stays
}

// Frames are 6 x 6 with borders of 2, so the edge pieces are 2 long and repeat five times over the
// 10 pixels between the corners of a 14 x 14 result.
TEST(KestoBitmapThemeUtil, TiledEdgesRepeatAndStretchedOnesDoNot) {
  const TKestoBitmap strip = CodedStrip(6, 24);
  const TKestoBitmapThemeUtil u(strip, 4, 2, 2);
  TKestoFrameOptions o;
  o.FillTop = o.FillLeft = o.FillRight = o.FillBottom = true;
  o.ResampleMode = rmSimpleStretch;
  const TKestoBitmap f = u.GetFrame(14, 14, 0, o);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(f.GetPixel(2 + i, 0), u.Piece(0, tpTop).GetPixel(i % 2, 0));
    EXPECT_EQ(f.GetPixel(0, 2 + i), u.Piece(0, tpLeft).GetPixel(0, i % 2));
    // Column 12 is the first of the two right-hand border columns, so it is compared with column 0
    // of the piece.
    EXPECT_EQ(f.GetPixel(12, 2 + i), u.Piece(0, tpRight).GetPixel(0, i % 2));
    // Row 13 is the second of the two bottom rows, hence row 1 of the piece.
    EXPECT_EQ(f.GetPixel(2 + i, 13), u.Piece(0, tpBottom).GetPixel(i % 2, 1));
  }
  // The centre (not tiled) is a nearest-pixel stretch.
  EXPECT_TRUE(SamePixels(f.GetPart(Box(2, 2, 10, 10), false), Resample(u.Piece(0, tpCenter), 10, 10, rmSimpleStretch)));
}

TEST(KestoBitmapThemeUtil, RowsBeyondTheLastWholeFrameAreNeverShown) {
  // 402 / 4 gives frames of 100 rows and leaves two rows over, which are painted in a colour of
  // their own to be noticed if they slip into a frame.
  TKestoBitmap strip = CodedStrip(4, 402);
  strip.FillRect(Rect(0, 400, 4, 402), KestoRGBA(255, 0, 255));
  const TKestoBitmapThemeUtil u(strip, 4, 1, 1);
  // The last frame covers rows 300 to 399, so its one-pixel bottom border is row 399 and not 401.
  EXPECT_EQ(u.Piece(3, tpBottomLeft).GetPixel(0, 0), strip.GetPixel(0, 399));
  for (int k = 0; k < 4; ++k) {
    // At the frame's own size nothing is scaled, and the nine pieces must join up to the original
    // rows again.
    const TKestoBitmap f = u.GetFrame(4, 100, k, TKestoFrameOptions{});
    EXPECT_TRUE(SamePixels(f, strip.GetPart(Box(0, 100 * k, 4, 100), false))) << k;
  }
}

TEST(KestoBitmapThemeUtil, DrawFrameDrawsTheFrameOntoATarget) {
  const TKestoBitmapThemeUtil u(SolidStrip(4, 4), 4, 1, 1);
  TKestoBitmap target(20, 20, KestoRGBA(0, 0, 0));
  // A 10 x 6 frame placed at (3, 5) covers columns 3 to 12 and rows 5 to 10. The checks take both
  // extreme corners inside it and the first pixel beyond each far edge.
  u.DrawFrame(target, 3, 5, 10, 6, 2, false, false, false, false, false, dmSet, rmSimpleStretch, rfBestQuality);
  EXPECT_EQ(target.GetPixel(3, 5), kPressed);
  EXPECT_EQ(target.GetPixel(12, 10), kPressed);
  EXPECT_EQ(target.GetPixel(13, 10), KestoRGBA(0, 0, 0));
  EXPECT_EQ(target.GetPixel(3, 11), KestoRGBA(0, 0, 0));
  // A size without area gives an empty bitmap, while a frame number that does not exist gives a
  // picture with nothing visible in it; neither throws.
  EXPECT_TRUE(u.GetFrame(0, 5, 0, TKestoFrameOptions{}).Empty());
  EXPECT_EQ(u.GetFrame(5, 5, 9, TKestoFrameOptions{}).GetImageBounds(), Rect(0, 0, 0, 0)); // no such frame
}

// The picture is written first, so the test needs no file prepared beforehand. Of its 16 rows each
// frame takes 4, so frame 1 starts at row 4 of the strip.
TEST(KestoBitmapThemeUtil, CreateFromFileReadsThePictureAndReportsAFileThatIsNone) {
  const std::string good = std::string(KESTO_TEST_OUT) + "/theme-strip.png";
  CodedStrip(8, 16).SaveToFile(good);
  const auto u = TKestoBitmapThemeUtil::CreateFromFile(good, 4, 2, 2);
  EXPECT_EQ(u->FrameCount(), 4);
  EXPECT_EQ(u->Piece(1, tpTopLeft).GetPixel(0, 0), CodedStrip(8, 16).GetPixel(0, 4));
  EXPECT_THROW(TKestoBitmapThemeUtil::CreateFromFile(std::string(KESTO_TEST_OUT) + "/no-such.png", 4, 0, 0),
               std::runtime_error);
}

// Strips that fit no rule still give every state image a defined W x H picture.
TEST(KestoImageButtonImages, OddStripsGiveDefinedPictures) {
  struct Case {
    const char* what;
    int w, h, bw, bh;
    bool transparent;
  };
  // Frame height is the strip height divided by four, rounded down. Ten rows give frames of 2; one
  // or three rows give frames of 0, and only those are expected to be transparent. In the 8 x 8
  // strips the frames are 8 x 2, so unusable borders become 4 and 1.
  const Case cases[] = {
      {"height not a multiple of four", 10, 10, 1, 1, false},
      {"one pixel", 1, 1, 5, 5, true}, // frames of no rows
      {"three rows", 6, 3, 0, 0, true},
      {"borders larger than the frame", 8, 8, 50, 50, false},
      {"negative borders", 8, 8, -4, -7, false},
      {"one pixel wide", 1, 40, 3, 3, false},
  };
  for (const Case& c : cases) {
    TImageButtonFixture fx;
    auto* b = fx.AddImage(0, 0, 30, 20, CodedStrip(c.w, c.h));
    b->BitmapOptions().SetBorderWidth(c.bw);
    b->BitmapOptions().SetBorderHeight(c.bh);
    fx.Show();
    for (int k = 0; k < 4; ++k) {
      const TKestoBitmap* image = b->StateImage(TKestoImageButtonImage(k));
      ASSERT_NE(image, nullptr) << c.what;
      EXPECT_EQ(image->Width(), 30) << c.what;
      EXPECT_EQ(image->Height(), 20) << c.what;
      // A transparent state image still has the full 30 x 20 size; only the bounds of its visible
      // pixels are empty.
      EXPECT_EQ(image->GetImageBounds().IsEmpty(), c.transparent) << c.what << ", frame " << k;
    }
  }
}

TEST(KestoImageButtonImages, OnlyEffectiveOptionChangesRebuildAndRepaint) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage<TCountingImageButton>(0, 0, 40, 20, SolidStrip(4, 4));
  // The baselines are taken after the button has its picture, since setting the picture has
  // already caused rebuilds.
  const int rebuilds = b->RebuildCount(), paints = b->Invalidations;
  b->BitmapOptions().SetFillTop(false);
  EXPECT_EQ(b->RebuildCount(), rebuilds);
  EXPECT_EQ(b->Invalidations, paints);
  b->BitmapOptions().SetFillTop(true);
  EXPECT_EQ(b->RebuildCount(), rebuilds + 1); // eager: at the change, not at the next paint
  EXPECT_GT(b->Invalidations, paints);
  b->BitmapOptions().SetEnable(false); // accepted, and changes stay effective
  EXPECT_TRUE(b->BitmapOptions().Enable());
  // The total of two rebuilds since the baseline also shows that the SetEnable call above caused
  // none.
  b->BitmapOptions().SetBorderWidth(1);
  EXPECT_EQ(b->RebuildCount(), rebuilds + 2);
}

TEST(KestoImageButtonImages, EveryTriggerRebuildsAtTheControlsSize) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip(4, 4));
  int n = 0;
  // Checks that the count has grown since the last call and remembers the new value, so each call
  // answers only for the step just before it. The first call compares with 0 and covers the
  // picture set in AddImage.
  const auto rebuilt = [&](const char* what) {
    EXPECT_GT(b->RebuildCount(), n) << what;
    n = b->RebuildCount();
  };
  rebuilt("the picture");
  b->Bitmap().AsKestoBitmap().SetPixel(0, 0, kHover);
  // The pixel was written straight into the bitmap, so Changed is called to announce it.
  b->Bitmap().Changed();
  rebuilt("the picture's content");
  TCustomResizeBitmap other(nullptr);
  other.SetBorderWidth(2);
  b->SetBitmapOptions(other);
  EXPECT_EQ(b->BitmapOptions().BorderWidth(), 2);
  // SetBitmapOptions takes over the values and not the object, so the local options can go out of
  // scope without leaving the button with a dangling reference.
  EXPECT_NE(&b->BitmapOptions(), &other); // still its own object
  rebuilt("other options");
  b->SetBounds(0, 0, 60, 30);
  EXPECT_EQ(b->RebuildCount(), n); // a resize waits for the paint
  fx.Show();
  rebuilt("the paint after a resize");
  // The width proves that the rebuild used the new bounds and not those from when the picture was
  // set.
  EXPECT_EQ(b->StateImage(ibiHover)->Width(), 60);
  fx.Show();
  EXPECT_EQ(b->RebuildCount(), n); // paint only composes
}

} // namespace
