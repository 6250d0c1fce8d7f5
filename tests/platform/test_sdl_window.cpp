#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backends/sdl_window.h"

namespace kesto::sdl {
namespace {

// Runs on SDL's display-less dummy driver (software rendering, no GL) unless a driver was chosen explicitly.
class SdlWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(SdlWindowTest, PresentUploadsOnlyTheDirtyPartAndShowsTheBuffer) {
  SdlWindow w({.Title = "t", .X = 0, .Y = 0, .Width = 40, .Height = 30});
  std::vector<TKestoPixel> buf(40 * 30, TKestoPixel{10, 20, 30, 255});
  w.Present(buf.data(), 40, 30, Rect(5, 5, 6, 6)); // first present: the whole new texture
  EXPECT_EQ(w.UploadedPixels(), 40u * 30u);

  for (int y = 2; y < 4; ++y)
    for (int x = 30; x < 35; ++x) buf[size_t(y * 40 + x)] = TKestoPixel{200, 100, 50, 255};
  buf[0] = TKestoPixel{1, 2, 3, 255}; // changed but outside the dirty rectangle: must not show
  w.Present(buf.data(), 40, 30, Rect(30, 2, 35, 4));
  EXPECT_EQ(w.UploadedPixels(), 40u * 30u + 10u);

  std::vector<TKestoPixel> shown(40 * 30);
  ASSERT_TRUE(w.ReadPixels(shown.data(), 40, 30));
  auto at = [&](int x, int y) { return shown[size_t(y * 40 + x)]; };
  EXPECT_EQ(at(0, 0), (TKestoPixel{10, 20, 30, 255}));
  EXPECT_EQ(at(30, 2), (TKestoPixel{200, 100, 50, 255}));
  EXPECT_EQ(at(34, 3), (TKestoPixel{200, 100, 50, 255}));
  EXPECT_EQ(at(35, 3), (TKestoPixel{10, 20, 30, 255}));
  EXPECT_EQ(at(30, 4), (TKestoPixel{10, 20, 30, 255}));
}

TEST_F(SdlWindowTest, DirtyRectanglesOutsideOrEmptyUploadNothing) {
  SdlWindow w({.Title = "t", .Width = 8, .Height = 8});
  std::vector<TKestoPixel> buf(64, TKestoPixel{0, 0, 0, 255});
  w.Present(buf.data(), 8, 8, Rect(0, 0, 8, 8));
  const TRect cases[] = {Rect(8, 0, 12, 4), Rect(-5, -5, 0, 0), Rect(3, 3, 3, 7), Rect(4, 4, 2, 2)};
  for (const TRect& r : cases) w.Present(buf.data(), 8, 8, r);
  EXPECT_EQ(w.UploadedPixels(), 64u);
  w.Present(buf.data(), 8, 8, Rect(-4, 6, 100, 100)); // clipped to the buffer: 8 x 2
  EXPECT_EQ(w.UploadedPixels(), 64u + 16u);
  w.Present(nullptr, 8, 8, Rect(0, 0, 8, 8));
  w.Present(buf.data(), 0, 8, Rect(0, 0, 8, 8));
  EXPECT_EQ(w.UploadedPixels(), 80u);
}

TEST_F(SdlWindowTest, ABufferOfANewSizeGoesUpWhole) {
  SdlWindow w({.Title = "t", .Width = 8, .Height = 8});
  std::vector<TKestoPixel> small(64, TKestoPixel{0, 0, 255, 255}), big(16 * 12, TKestoPixel{0, 255, 0, 255});
  w.Present(small.data(), 8, 8, Rect(0, 0, 1, 1));
  w.Present(big.data(), 16, 12, Rect(0, 0, 1, 1));
  EXPECT_EQ(w.UploadedPixels(), 64u + 192u);
}

TEST_F(SdlWindowTest, ANewSurfaceAfterAResizeWaitsForAPaintAtTheNewSizeAndThenGoesUpWhole) {
  SdlWindow w({.Title = "t", .Width = 8, .Height = 8});
  std::vector<TKestoPixel> red(64, TKestoPixel{0, 0, 255, 255}), green(16 * 12, TKestoPixel{0, 255, 0, 255});
  w.Present(red.data(), 8, 8, Rect(0, 0, 8, 8));
  const uint64_t sent = w.UploadedPixels();
  w.SetBounds(0, 0, 16, 12); // SDL drops the old surface
  w.Redraw();                // an expose: nothing of the old size goes into the new surface
  EXPECT_EQ(w.UploadedPixels(), sent);
  int cw = 0, ch = 0;
  w.ClientSize(cw, ch);
  ASSERT_EQ(cw, 16);
  ASSERT_EQ(ch, 12);
  std::vector<TKestoPixel> shown(16 * 12);
  ASSERT_TRUE(w.ReadPixels(shown.data(), 16, 12));
  EXPECT_NE(shown[0], (TKestoPixel{0, 0, 255, 255})); // not the old picture squeezed into a corner

  w.Present(green.data(), 16, 12, Rect(0, 0, 1, 1)); // the form's paint at the new size
  ASSERT_TRUE(w.ReadPixels(shown.data(), 16, 12));
  for (const auto& p : shown) ASSERT_EQ(p, (TKestoPixel{0, 255, 0, 255}));
}

TEST_F(SdlWindowTest, AnExposeRefillsTheSurfaceFromThePresentedBufferUntilItIsLetGo) {
  SdlWindow w({.Title = "t", .Width = 8, .Height = 8});
  auto buf = std::make_unique<std::vector<TKestoPixel>>(64, TKestoPixel{0, 0, 255, 255});
  w.Present(buf->data(), 8, 8, Rect(0, 0, 8, 8));
  SDL_Surface* s = SDL_GetWindowSurface(w.Handle());
  ASSERT_NE(s, nullptr);
  std::vector<TKestoPixel> shown(64);
  SDL_FillRect(s, nullptr, 0); // what an expose may leave behind
  w.Redraw();
  ASSERT_TRUE(w.ReadPixels(shown.data(), 8, 8));
  for (const auto& p : shown) ASSERT_EQ(p, (TKestoPixel{0, 0, 255, 255}));
  // Let go (the form reallocates its buffer): an expose then reads nothing of it.
  w.Forget();
  buf.reset();
  SDL_FillRect(s, nullptr, 0);
  w.Redraw();
  ASSERT_TRUE(w.ReadPixels(shown.data(), 8, 8));
  EXPECT_EQ(shown[0], (TKestoPixel{0, 0, 0, 255}));
}

} // namespace
} // namespace kesto::sdl
