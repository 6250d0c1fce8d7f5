// SDL backend and popup menus: while a popup runs modally its owner is disabled, and a press there
// reaches the popup as a press outside it (in the popup's coordinates), so the menu can close.
#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/backends/backend.h"
#include "platform/core/object.h"

namespace kesto {
namespace {

TEST(StockSdlPopup, PressOnADisabledWindowGoesToTheShowingPopup) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::unique_ptr<TBackend> b;
  try {
    b = CreateSdlBackend();
  } catch (const EKestoError& e) { GTEST_SKIP() << e.what(); }
  const TNativeWindow owner =
      b->CreateNativeWindow({.Title = "owner", .X = 100, .Y = 100, .Width = 200, .Height = 200});
  const TNativeWindow popup = b->CreateNativeWindow(
      {.Title = "", .X = 150, .Y = 170, .Width = 80, .Height = 60, .Kind = nwkPopup, .Owner = owner});
  b->ShowWindow(owner, true);
  b->ShowWindow(popup, true);
  b->SetWindowEnabled(owner, false);
  TBackendEvent e;
  while (b->WaitEvent(e, 0)) {}
  auto push = [](uint32_t type, uint32_t window) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.windowID = window;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.clicks = 1;
    ev.button.x = 10;
    ev.button.y = 20;
    SDL_PushEvent(&ev);
  };
  push(SDL_MOUSEBUTTONDOWN, owner);
  push(SDL_MOUSEBUTTONUP, owner); // the rest of the click stays with the disabled window
  std::vector<TBackendEvent> got;
  while (b->WaitEvent(e, 0))
    if (e.Kind == bevMouseDown || e.Kind == bevMouseUp) got.push_back(e);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Kind, bevMouseDown);
  EXPECT_EQ(got[0].Window, popup);
  EXPECT_EQ(got[0].X, 100 + 10 - 150);
  EXPECT_EQ(got[0].Y, 100 + 20 - 170);
}

} // namespace
} // namespace kesto
