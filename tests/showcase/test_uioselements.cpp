// The phone-style screen: three sample drawings stacked in an off-screen picture, rebuilt on resize.
#include <gtest/gtest.h>

#include "pack/kestosamples_painters.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "showcase/uioselements.h"

using namespace kesto;

namespace {

struct PhoneScreen : ::testing::Test {
  PhoneScreen() {
    Application.CreateForm(frmiOSElements);
    W().Show();
    Application.ProcessMessages();
  }
  TfrmiOSElements& W() { return *frmiOSElements; }
  THeadlessSession session;
};

TEST_F(PhoneScreen, DesignedWindow) {
  EXPECT_EQ(W().Caption(), "iOS Elements");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 320, 480));
  EXPECT_EQ(W().Constraints().MinWidth(), 320);
  EXPECT_EQ(W().Constraints().MinHeight(), 480);
  EXPECT_EQ(W().Position(), poDesktopCenter);
  EXPECT_EQ(W().ControlCount(), 0);
}

// Counts the pixels of `band` (rows of the shown window) that differ from `expected`, whose row 0 lies
// on the band's first row; only pixels the expected layer covers fully are compared.
int Mismatches(const TKestoBitmap& shot, const TKestoBitmap& expected, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const TKestoPixel e = expected.GetPixel(x, y - top);
      if (e.alpha == 255 && shot.GetPixel(x, y) != e) ++n;
    }
  return n;
}

TEST_F(PhoneScreen, KeepsItsThreeLayersWhenResized) {
  const struct { int width, height; } sizes[] = {{320, 480}, {500, 700}, {321, 481}, {800, 600}, {320, 480}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    session.Backend().ResizeWindow(W(), s.width, s.height);
    Application.ProcessMessages();
    const TKestoBitmap& shot = session.Backend().FormPixels(W());
    ASSERT_EQ(shot.Width(), s.width);
    ASSERT_EQ(shot.Height(), s.height);
    EXPECT_EQ(W().OffScreen().Width(), s.width);
    EXPECT_EQ(W().OffScreen().Height(), s.height);

    const TKestoBitmap bar = CreateiOSElement(s.width, 22, 0);
    const TKestoBitmap toolbar = CreateiOSElement(s.width, 49, 1);
    const TKestoBitmap background = CreateiOSElement(s.width, s.height, 2);
    EXPECT_EQ(Mismatches(shot, bar, 0, 22), 0);
    EXPECT_EQ(Mismatches(shot, toolbar, 22, 71), 0);
    EXPECT_EQ(Mismatches(shot, background.GetPart(Rect(0, 71, s.width, s.height), false), 71, s.height), 0);
    // The bar replaces what lies beneath it, and the toolbar is not the background showing through.
    EXPECT_NE(shot.GetPixel(s.width / 2, 10), background.GetPixel(s.width / 2, 10));
    EXPECT_NE(shot.GetPixel(s.width / 2, 40), background.GetPixel(s.width / 2, 40));
  }
}

} // namespace
