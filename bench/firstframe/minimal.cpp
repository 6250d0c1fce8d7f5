// kesto-firstframe-minimal: the yardstick of kesto-firstframe, a program on SDL alone that opens one
// window, presents it once through its window surface (as our SDL backend does) and exits.
#include <SDL.h>

#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 480, 0);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
  if (!s) return 1;
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 230, 226, 223));
  if (SDL_UpdateWindowSurface(w) != 0) return 1;
  std::_Exit(0); // the frame is out; tearing down is not part of it
}
