#pragma once
// One native SDL2 window showing a form's back buffer through SDL's window surface: a paint copies the
// dirty rectangle into the surface and asks SDL to send just that rectangle to the display (on X11 a
// shared-memory put of those pixels, no GL). The window keeps a copy of what it showed, so an expose or
// a surface that SDL made anew is filled again without asking the form. A surface of another size than
// those pixels (the window was resized, the form has not painted yet) is left alone: the screen keeps
// the old picture rather than showing a blank one.
// ARGB8888 is B, G, R, A in memory on little-endian machines, the layout of TKestoPixel; alpha is
// ignored (the back buffer is opaque).
#include <cstdint>
#include <string>
#include <vector>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/pixel.h"

struct SDL_Window;

namespace kesto::sdl {

enum SdlWindowKind : uint8_t { wkNormal, wkTooltip, wkPopup };

struct SdlWindowOptions {
  std::string Title;
  int X{0}, Y{0}, Width{1}, Height{1}; // client area in screen pixels
  bool Resizable{true};
  bool Borderless{false};
  SdlWindowKind Kind{wkNormal};
  uint32_t ParentId{0}; // for tooltips and popups: the window they belong to
};

class SdlWindow {
public:
  // Creates the window hidden; throws EKestoError when SDL cannot create it.
  explicit SdlWindow(const SdlWindowOptions& o);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  uint32_t Id() const { return m_id; }
  SDL_Window* Handle() const { return m_window; }

  void SetTitle(const std::string& title);
  void SetResizable(bool on);
  void SetMinimumSize(int w, int h); // 0 = no limit
  void SetMaximumSize(int w, int h); // 0 = no limit
  void SetBounds(int x, int y, int w, int h);
  void Show();
  void Hide();
  void Raise();
  bool Visible() const;
  void ClientSize(int& w, int& h) const;

  // Shows `dirty` (clipped to the buffer) of a width x height buffer. A buffer of a new size goes up whole.
  void Present(const TKestoPixel* pixels, int width, int height, const TRect& dirty);
  // Shows the last presented pixels again (after an expose).
  void Redraw();

  // Reads what the window shows (its client area, w x h; black where nothing was presented); false
  // when SDL has no surface for the window.
  bool ReadPixels(TKestoPixel* out, int w, int h) const;

  // Number of pixels uploaded so far; lets tests see that only dirty parts travel.
  uint64_t UploadedPixels() const { return m_uploaded; }

private:
  // Copies `r` of the shown pixels into the window surface and sends it to the display.
  void Push(const TRect& r);

  SDL_Window* m_window{nullptr};
  uint32_t m_id{0};
  int m_shownW{0}, m_shownH{0};
  std::vector<TKestoPixel> m_shown;
  void* m_surface{nullptr}; // the surface the last push wrote into; a new one is filled whole
  uint64_t m_uploaded{0};
};

} // namespace kesto::sdl
