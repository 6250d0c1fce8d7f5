// Frosted panels behind the gradient buttons of a virtual screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "pack/KestoButton.h"
#include "pack/KestoVirtualScreen.h"
#include "pack/kestosamples_painters.h"
#include "platform/controls/panel.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

// Paints frosted glass on a virtual screen and compares its surface pixel by pixel. A fixture
// method builds a screen with one gradient button and one plain panel, and its redraw handler
// copies the surface just before and just after the glass goes on. The tests call that method
// first, with a blur radius and a choice of showing the background, then compare the two copies
// inside, near and far from the button.
constexpr TKestoPixel kBackground = KestoRGBA(200, 40, 60);
constexpr TRect kButton = Rect(20, 10, 60, 40), kPanel = Rect(100, 10, 140, 40);

struct Glass : surfacetest::SurfaceFixture {
  TKestoVirtualScreen* screen{nullptr};
  TKestoBitmap before, after;
  TKestoBitmap background{4, 3, kBackground};

  void Run(int radius, bool showBackground) {
    screen = new TKestoVirtualScreen(form);
    screen->SetParent(form);
    screen->SetBounds(0, 0, 160, 60);
    auto* button = new TKestoButton(form);
    button->SetParent(screen);
    button->SetBoundsRect(kButton);
    auto* panel = new TPanel(form); // not a gradient button: gets no panel
    panel->SetParent(screen);
    panel->SetBoundsRect(kPanel);
    screen->OnRedraw = [=, this](TObject*, TKestoBitmap& bmp) {
      before = bmp;
      PaintGlassBackground(*screen, background, radius, showBackground);
      after = bmp;
    };
    Paint();
    // Fails when the handler did not run, since after then keeps its default size.
    ASSERT_EQ(after.Width(), 160);
  }
  static bool Near(TKestoPixel a, TKestoPixel b, int tol) {
    return std::abs(a.red - b.red) <= tol && std::abs(a.green - b.green) <= tol && std::abs(a.blue - b.blue) <= tol;
  }
};

TEST_F(Glass, UnblurredPanelCoversExactlyTheButton) {
  Run(0, false);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 160; ++x) {
      if (kButton.Contains(x, y)) EXPECT_TRUE(Near(after.GetPixel(x, y), kBackground, 1)) << x << "," << y;
      else EXPECT_EQ(after.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
    }
}

TEST_F(Glass, ShownBackgroundIsStretchedUnderThePanels) {
  Run(0, true);
  // Two opposite corners, the plain panel's middle and the button's middle must match, so the 4 x
  // 3 background has to be stretched over the full 160 x 60.
  for (TPoint p : {TPoint{0, 0}, TPoint{159, 59}, TPoint{120, 25}, TPoint{40, 25}})
    EXPECT_TRUE(Near(after.GetPixel(p.X, p.Y), kBackground, 1)) << p.X << "," << p.Y;
}

TEST_F(Glass, BlurSpreadsThePanelByItsRadius) {
  Run(6, false);
  EXPECT_TRUE(Near(after.GetPixel(40, 25), kBackground, 8)) << "the middle keeps the background";
  // The button starts at x = 20 and the radius is 6, so the blur reaches x = 17 but not x = 8.
  EXPECT_NE(after.GetPixel(kButton.Left - 3, 25), before.GetPixel(kButton.Left - 3, 25)) << "spread outside";
  EXPECT_EQ(after.GetPixel(kButton.Left - 12, 25), before.GetPixel(kButton.Left - 12, 25)) << "beyond the radius";
  EXPECT_EQ(after.GetPixel(120, 25), before.GetPixel(120, 25)) << "other controls get nothing";
  const TKestoPixel edge = after.GetPixel(kButton.Left, 25);
  EXPECT_FALSE(Near(edge, kBackground, 8)) << "the edge is soft";
}

} // namespace
} // namespace kesto
