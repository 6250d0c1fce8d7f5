#pragma once
// One native SDL2 window showing a form's back buffer through SDL's window surface: a paint copies the
// dirty rectangle of the buffer straight into the surface and asks SDL to send just that rectangle to
// the display (on X11 a shared-memory put of those pixels, no GL). The window reads the presented
// buffer itself, which holds what it showed until the form changes it without presenting (Forget), so
// an expose or a surface that SDL made anew is filled again from it without asking the form. A surface
// of another size than those pixels (the window was resized, the form has not painted yet) is left
// alone: the screen keeps the old picture rather than showing a blank one.
// ARGB8888 is B, G, R, A in memory on little-endian machines, the layout of TKestoPixel; alpha is
// ignored (the back buffer is opaque).
#include <cstdint>
#include <string>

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

  // Shows `dirty` (clipped to the buffer) of a width x height buffer, which stays readable until Forget.
  // A buffer of a new size goes up whole.
  void Present(const TKestoPixel* pixels, int width, int height, const TRect& dirty);
  // The presented buffer is about to change or go without being presented: stop reading it.
  void Forget() { m_pixels = nullptr; }
  // Shows the last presented pixels again (after an expose); without them the form's next present
  // fills the surface whole.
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
  const TKestoPixel* m_pixels{nullptr}; // the presented buffer, m_shownW x m_shownH
  int m_shownW{0}, m_shownH{0};
  void* m_surface{nullptr}; // the surface the last push wrote into; a new one is filled whole
  uint64_t m_uploaded{0};
};

} // namespace kesto::sdl
