// The sprite-animation test window on the virtual clock: it runs from creation, hidden or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "showcase/uanim.h"

using namespace kesto;

namespace {

// Creates the animation window anew for every test and leaves it hidden, so a test that needs it
// on screen calls Show and pumps the messages itself. The session is a member and therefore exists
// before the constructor body creates the form. Time passes through B().AdvanceTime, which makes
// the number of animation ticks exact, and the results are read back from the sprites, their
// labels or the painted window.
struct Animation : ::testing::Test {
  Animation() { Application.CreateForm(frmAnimation); }
  TfrmAnimation& W() { return *frmAnimation; }
  THeadlessBackend& B() { return session.Backend(); }
  THeadlessSession session;
};

TEST_F(Animation, DesignedWindow) {
  EXPECT_EQ(W().Caption(), "Test KestoSpriteAnimation");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 378, 225));
  EXPECT_EQ(W().test->BoundsRect(), Rect(8, 40, 163, 212));
  EXPECT_EQ(W().test1->BoundsRect(), Rect(211, 40, 343, 212));
  EXPECT_EQ(W().test->Anchors(), TAnchors(akLeft | akTop | akRight | akBottom));
  EXPECT_EQ(W().test1->Anchors(), TAnchors(akTop | akRight));
  // The two sprites differ in what the later tests rely on: test has 8 frames, 100 ms ticks and a
  // limit of 10 laps, test1 a single frame, 20 ms ticks and a repeat of 0, with which it goes on
  // for over 150 laps in the fade test.
  const struct {
    TKestoSpriteAnimation* sprite;
    int width, height, count, speed, repeat;
    TColor key;
  } sprites[] = {{W().test, 320, 43, 8, 100, 10, clFuchsia}, {W().test1, 16, 16, 1, 20, 0, clNone}};
  for (const auto& s : sprites) {
    SCOPED_TRACE(s.sprite->Name());
    EXPECT_EQ(s.sprite->Sprite().Width(), s.width);
    EXPECT_EQ(s.sprite->Sprite().Height(), s.height);
    EXPECT_EQ(s.sprite->SpriteCount(), s.count);
    EXPECT_EQ(s.sprite->AnimSpeed(), s.speed);
    EXPECT_EQ(s.sprite->AnimRepeat(), s.repeat);
    EXPECT_EQ(s.sprite->SpriteKeyColor(), s.key);
    EXPECT_EQ(s.sprite->SpriteResampleFilter(), rfBestQuality);
    EXPECT_TRUE(s.sprite->Stretch() && s.sprite->Proportional() && s.sprite->Center());
  }
}

// 7 ticks to the first arrival at the last frame, then 8 ticks a lap: the 10th lap ends at tick 79.
TEST_F(Animation, StopsAtItsTenthLapHiddenAndRunsForEverOnceShown) {
  ASSERT_FALSE(W().Visible());
  // 78 ticks: lap 9 ended at tick 7 + 8 * 8 = 71 and lap 10 is one tick away, so the next 100 ms
  // must complete it.
  B().AdvanceTime(7800);
  EXPECT_EQ(W().test->AnimRepeatLap(), 9);
  B().AdvanceTime(100);
  EXPECT_EQ(W().test->AnimRepeatLap(), 10);
  EXPECT_EQ(W().Label1->Caption(), "Lap 10");
  const std::string stoppedAt = W().Label2->Caption();
  const int position = W().test->AnimPosition();
  // 20 ticks would move a running sprite of 8 frames on by 4, so an equal position cannot be a
  // whole number of laps.
  B().AdvanceTime(2000);
  EXPECT_EQ(W().test->AnimPosition(), position);
  EXPECT_EQ(W().Label2->Caption(), stoppedAt);

  W().Show();
  Application.ProcessMessages();
  B().AdvanceTime(5000);
  EXPECT_GT(W().test->AnimRepeatLap(), 10);
  const int lap = W().test->AnimRepeatLap();
  B().AdvanceTime(5000);
  EXPECT_GT(W().test->AnimRepeatLap(), lap);
  EXPECT_EQ(W().Label1->Caption(), "Lap " + std::to_string(W().test->AnimRepeatLap()));
  EXPECT_EQ(W().Label2->Caption(), "Pos " + std::to_string(W().test->AnimPosition()));
}

TEST_F(Animation, ClosingStopsBothShowingStartsThem) {
  W().Show();
  Application.ProcessMessages();
  W().Close();
  Application.ProcessMessages();
  EXPECT_TRUE(W().test->AnimStatic());
  EXPECT_TRUE(W().test1->AnimStatic());
  const int position = W().test->AnimPosition();
  // 10 ticks, again no multiple of 8: a sprite still running would stand 2 frames further on.
  B().AdvanceTime(1000);
  EXPECT_EQ(W().test->AnimPosition(), position);
  W().Show();
  Application.ProcessMessages();
  EXPECT_FALSE(W().test->AnimStatic());
  EXPECT_FALSE(W().test1->AnimStatic());
}

// One frame, so every 20 ms tick is a lap and one opacity step: 255 to 0 in 51 steps and back.
TEST_F(Animation, StarFadesOutAndInEndlessly) {
  // Steps one tick at a time up to the first change, with the guard ending the wait after 9 ticks
  // if the opacity never moves.
  int guard = 0;
  while (W().test1->SpriteFillOpacity() == 255 && ++guard < 10) B().AdvanceTime(20);
  ASSERT_EQ(W().test1->SpriteFillOpacity(), 250);
  // Seeding the two values already seen makes the index k the step number. With the 152 added
  // below the list ends at k = 153, the second time the star is fully faded (153 % 102 = 51).
  std::vector<int> seen{255, 250};
  for (int i = 0; i < 2 * 51 + 50; ++i) {
    B().AdvanceTime(20);
    seen.push_back(W().test1->SpriteFillOpacity());
  }
  for (size_t k = 0; k < seen.size(); ++k) {
    const int phase = int(k % 102); // 0..51 down, 52..101 up
    // Phase 51 gives 0, phase 52 gives 5 and phase 101 gives 250; the next step is phase 0 again,
    // at 255.
    const int expected = phase <= 51 ? 255 - 5 * phase : 5 * (phase - 51);
    ASSERT_EQ(seen[k], expected) << "step " << k;
  }
}

TEST_F(Animation, NumbersAreWrittenOnTheFrame) {
  W().Show();
  Application.ProcessMessages();
  B().AdvanceTime(300);
  const TKestoBitmap& shot = B().FormPixels(W());
  shot.SaveToFile(KESTO_TEST_OUT "/animation.png");
  // Dark text pixels in the sprite's top-left corner, over the light window background.
  const TRect r = W().test->BoundsRect();
  int dark = 0;
  for (int y = r.Top; y < r.Top + 40; ++y)
    for (int x = r.Left; x < r.Left + 30; ++x)
      if (shot.GetPixel(x, y).red < 80) ++dark;
  EXPECT_GT(dark, 20);
}

} // namespace
