// The sprite animation and the shape in window files: every property written, read back the same,
// except a position above 1 (it is read before the frame count, so it loads as 1).
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoPackClasses.h"
#include "pack/KestoShape.h"
#include "pack/KestoSpriteAnimation.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

namespace kesto {
namespace {

// The classes are registered before each test body, since the loader has to find them by the names
// written in the file.
struct SpriteShapeStream : ::testing::Test {
  THeadlessSession session;
  SpriteShapeStream() { RegisterPackClasses(); }
};

TEST_F(SpriteShapeStream, WindowFileRoundTripsAndLoadsAStoredPositionAsOne) {
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetName("frmAnimation");
  auto* s = new TKestoSpriteAnimation(f);
  s->SetName("test");
  s->SetParent(f);
  s->SetBounds(8, 40, 155, 172);
  TBitmap strip(320, 43);
  strip.AsKestoBitmap().Fill(KestoRGBA(255, 0, 255));
  // The rectangle covers columns 45 to 74, inside the second 40-pixel frame. The pixel (50, 10)
  // read after loading lies in it, so a shifted or blank picture would show.
  strip.AsKestoBitmap().FillRect(45, 5, 75, 38, KestoRGBA(20, 90, 200));
  // Strip, then count, then position: each value is checked against the one before it, and in
  // another order 8 or 5 would be stored as 1.
  s->SetSprite(&strip);
  s->SetSpriteCount(8);
  s->SetAnimPosition(5);
  s->SetAnimSpeed(100);
  s->SetAnimRepeat(10);
  s->SetAnimStatic(true);
  s->SetSpriteKeyColor(clFuchsia);
  s->SetSpriteResampleFilter(rfBestQuality);
  s->SetSpriteFlipMode(flBoth);
  s->SetSpriteRotation(rtCounterClockWise);
  auto* sh = new TKestoShape(f);
  sh->SetName("KestoShape1");
  sh->SetParent(f);
  sh->SetBounds(216, 104, 248, 242);
  sh->SetShapeType(stEllipse);
  sh->SetAngle(22.5f);
  sh->SetBorderStyle(psDashDot);
  sh->SetBorderWidth(10);
  sh->SetUseBorderGradient(true);
  sh->BorderGradient().SetStartColor(0x00FAFAFA);
  sh->FillGradient().SetPoint2YPercent(50);
  sh->SetRatioXY(1.5f);
  const std::string saved = SaveFormFile(*f);
  for (const char* present :
       {"AnimPosition = 5", "SpriteCount = 8", "SpriteResampleFilter = rfBestQuality", "SpriteFlipMode = flBoth",
        "Sprite.Data = {", "BorderStyle = psDashDot", "ShapeType = stEllipse", "Angle = 22.5", "RatioXY = 1.5"})
    EXPECT_NE(saved.find(present), std::string::npos) << present << "\n" << saved;
  // This order in the text is what makes the position load as 1: the 5 arrives while the count is
  // still 1 and is out of range.
  EXPECT_LT(saved.find("AnimPosition"), saved.find("SpriteCount"));

  TForm* again = nullptr;
  Application.CreateForm(again);
  // Loading goes into a second form, so whatever is found in it came from the text and not from
  // the first controls.
  LoadFormFile(*again, saved, "uanim.lfm");
  auto* s2 = dynamic_cast<TKestoSpriteAnimation*>(again->FindComponent("test"));
  auto* sh2 = dynamic_cast<TKestoShape*>(again->FindComponent("KestoShape1"));
  ASSERT_TRUE(s2 && sh2);
  EXPECT_EQ(s2->AnimPosition(), 1u) << "read while the strip still had one frame";
  EXPECT_EQ(s2->SpriteCount(), 8u);
  EXPECT_EQ(s2->Sprite().Width(), 320);
  EXPECT_EQ(s2->Sprite().AsKestoBitmap().GetPixel(50, 10), KestoRGBA(20, 90, 200));
  EXPECT_FALSE(s2->Timer().Enabled());
  EXPECT_EQ(sh2->BorderGradient().StartColor(), TColor(0x00FAFAFA));
  EXPECT_EQ(sh2->FillGradient().Point2YPercent(), 50.0f);
  std::string expected = saved;
  // The 16 characters are the length of "AnimPosition = 5". With that one line changed, the saved
  // texts must match completely, which also covers the properties not compared one by one above.
  expected.replace(expected.find("AnimPosition = 5"), 16, "AnimPosition = 1");
  EXPECT_EQ(SaveFormFile(*again), expected);
}

} // namespace
} // namespace kesto
