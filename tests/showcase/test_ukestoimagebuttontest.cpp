// The image-button bench on its own: the designed buttons, the pictures read from the working
// directory, and the small toggle that switches the others off and on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "tests/showcase/working_directory.h"
#include "showcase/ukestoimagebuttontest.h"

using namespace kesto;
using namespace kesto::showcasetest;
namespace fs = std::filesystem;

namespace {

// Opens the image-button window from a directory the test chooses, then checks its designed look,
// its toggle and the pictures it loads. A Bench lives for one test or one block: it takes the
// directory, starts a headless session, then creates, shows and settles the form held in the
// global frmibtest. Tests reach the form through W() and act on it through the session's backend.
// Nothing may use W() once the Bench that made the form is gone.
struct Bench {
  explicit Bench(const fs::path& dir) : cwd(dir) {
    Application.CreateForm(frmibtest);
    W().Show();
    Application.ProcessMessages();
  }
  Tfrmibtest& W() { return *frmibtest; }
  // Declared before session, so it is built first and destroyed last; the constructor body, which
  // creates the form, runs after both exist.
  InDirectory cwd;
  THeadlessSession session;
};

TEST(ImageButtonBench, DesignedWindow) {
  Bench bench(kDesignData);
  Tfrmibtest& w = bench.W();
  EXPECT_EQ(w.Caption(), "TKestoImageButton Test");
  EXPECT_EQ(w.ClientRect(), Rect(0, 0, 425, 825));
  EXPECT_EQ(w.Color(), clBlack);
  EXPECT_TRUE(w.ShowHint());
  EXPECT_TRUE(w.DoubleBuffered());
  // Ten buttons of the table below plus the toggle sample_2.
  EXPECT_EQ(w.ControlCount(), 11);
  EXPECT_EQ(w.sample_2->Hint(), "AutoSize and Sound set to true.\r\nTextVisible set to false.\r\nToggle set to true.");
  EXPECT_TRUE(w.sample_2->Toggle());
  EXPECT_TRUE(w.sample_2->Sound());
  EXPECT_FALSE(w.sample_2->TextVisible());
  EXPECT_EQ(w.sample_2->Anchors(), TAnchors(akTop | akRight));

  // Bounds are left, top, right, bottom. The six samples are 50 high with gaps of 6 (88 to 138,
  // then 144); the four Android buttons are 89 high with gaps of 7 (424 to 513, then 520).
  const struct {
    TKestoImageButton* button;
    TRect bounds;
    int borderWidth, borderHeight;
    TResampleMode resample;
    const char* caption;
  } buttons[] = {
      {w.sample_1, Rect(8, 88, 420, 138), 12, 11, rmSimpleStretch, "sample"},
      {w.sample_4, Rect(8, 144, 420, 194), 5, 5, rmSimpleStretch, "sample"},
      {w.sample_3, Rect(8, 200, 420, 250), 2, 2, rmSimpleStretch, "sample"},
      {w.sample_5, Rect(8, 256, 420, 306), 4, 4, rmFineResample, "sample"},
      {w.sample_6, Rect(8, 312, 420, 362), 2, 2, rmSimpleStretch, "sample"},
      {w.sample_7, Rect(8, 368, 420, 418), 6, 6, rmSimpleStretch, "sample"},
      {w.android_normal, Rect(8, 424, 420, 513), 20, 20, rmFineResample, "Android"},
      {w.android_dark, Rect(8, 520, 420, 609), 20, 20, rmFineResample, "Android"},
      {w.android_14_normal, Rect(8, 616, 420, 705), 6, 9, rmFineResample, "Android"},
      {w.android_14_dark, Rect(8, 712, 420, 801), 6, 9, rmFineResample, "Android"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button->Name());
    EXPECT_EQ(b.button->BoundsRect(), b.bounds);
    EXPECT_EQ(b.button->Anchors(), TAnchors(akLeft | akTop | akRight));
    EXPECT_EQ(b.button->BitmapOptions().BorderWidth(), b.borderWidth);
    EXPECT_EQ(b.button->BitmapOptions().BorderHeight(), b.borderHeight);
    EXPECT_EQ(b.button->BitmapOptions().ResampleMode(), b.resample);
    EXPECT_EQ(b.button->BitmapOptions().ResampleFilter(), rfBestQuality);
    EXPECT_TRUE(b.button->Animation());
    EXPECT_EQ(b.button->Caption(), b.caption);
    EXPECT_EQ(b.button->Font().Height(), 25);
    EXPECT_TRUE(b.button->Shadow().Visible());
    EXPECT_EQ(b.button->Shadow().Alpha(), 255);
  }
  EXPECT_TRUE(w.sample_3->BitmapOptions().FillCenter());
  EXPECT_EQ(w.sample_6->Color(), TColor(0x004BA567));
}

TEST(ImageButtonBench, ToggleClickedTwiceRestoresEveryButton) {
  Bench bench(kDesignData);
  Tfrmibtest& w = bench.W();
  // Counts afresh on each call and leaves sample_2 out, because the toggle stays enabled in both
  // states.
  auto enabledOthers = [&] {
    int n = 0;
    for (int i = 0; i < w.ControlCount(); ++i)
      if (w.Controls(i) != w.sample_2 && w.Controls(i)->Enabled()) ++n;
    return n;
  };
  // Eleven controls less the toggle. Without this starting count the zero after the first click
  // would prove nothing.
  ASSERT_EQ(enabledOthers(), 10);
  bench.session.Backend().ClickControl(*w.sample_2);
  EXPECT_EQ(enabledOthers(), 0);
  // The toggle must not disable itself, or the second click could not bring the others back.
  EXPECT_TRUE(w.sample_2->Enabled());
  bench.session.Backend().ClickControl(*w.sample_2);
  EXPECT_EQ(enabledOthers(), 10);
  EXPECT_TRUE(w.sample_2->Enabled());
}

// The pictures of the working directory are taken where they exist; sample_6 always draws its own.
TEST(ImageButtonBench, PicturesFromTheWorkingDirectory) {
  // Lives outside the block below so the picture outlasts the first bench.
  TKestoBitmap facebookWithFiles;
  {
    // The block ends this bench, with its session and directory, before the second one starts.
    Bench bench(kDesignData);
    for (TKestoImageButton* b : {bench.W().sample_1, bench.W().android_14_dark}) {
      const TKestoBitmap file = TKestoBitmap::FromFile((kDesignData / (b->Name() + ".png")).string());
      EXPECT_EQ(b->Bitmap().AsKestoBitmap().Width(), file.Width()) << b->Name();
      EXPECT_EQ(b->Bitmap().AsKestoBitmap().Height(), file.Height()) << b->Name();
    }
    facebookWithFiles = bench.W().sample_6->Bitmap().AsKestoBitmap();
  }
  Bench bench(EmptyDirectory("ibtest-empty"));
  // sample_1 has no drawing to fall back on, so without its file the picture stays empty.
  EXPECT_TRUE(bench.W().sample_1->Bitmap().AsKestoBitmap().Empty());
  const TKestoBitmap facebook = bench.W().sample_6->Bitmap().AsKestoBitmap();
  ASSERT_FALSE(facebook.Empty());
  EXPECT_EQ(facebook.Width(), facebookWithFiles.Width());
  EXPECT_EQ(facebook.Height(), facebookWithFiles.Height());
  // One flag gives a single failure instead of one per pixel; the outer loop stops after the first
  // row that differs.
  bool same = true;
  for (int y = 0; y < facebook.Height() && same; ++y)
    for (int x = 0; x < facebook.Width(); ++x)
      if (facebook.GetPixel(x, y) != facebookWithFiles.GetPixel(x, y)) same = false;
  EXPECT_TRUE(same);
  // The face is in the button's green, not a picture from a file.
  const TKestoPixel mid = facebook.GetPixel(facebook.Width() / 2, facebook.Height() / 8);
  // Agrees with the button's colour 0x004BA567, whose middle byte, green, is 0xA5 (165) against
  // 0x4B (75) and 0x67 (103).
  EXPECT_GT(mid.green, mid.red);
  EXPECT_GT(mid.green, mid.blue);
}

} // namespace
