/*
 * Wraps one native SDL window and copies the form's pixels into its window surface. Present notes
 * the buffer and its size and hands the changed rectangle to Push, which converts the pixels to
 * the surface's format and has SDL update that part of the window. Redraw takes the same path with
 * the whole buffer, so the buffer must stay readable after Present until Forget is called.
 * m_surface remembers which surface was filled last; when SDL hands out a different one, Push
 * fills all of it. ReadPixels goes the other way, from the surface to the caller.
 */
#include "platform/backends/sdl_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "kestobitmap/pixel_span.h"
#include "platform/core/object.h"

namespace kesto::sdl {
namespace {

[[noreturn]] void Fail(const char* what) { throw EKestoError(std::string(what) + ": " + SDL_GetError()); }

uint32_t WindowFlags(const SdlWindowOptions& o) {
  // Hidden at first, so the caller can set title, limits and bounds before Show. Resizable and
  // Borderless count for normal windows only.
  uint32_t f = SDL_WINDOW_HIDDEN;
  switch (o.Kind) {
    case wkTooltip:
      f |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
      break;
    case wkPopup:
      f |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
      break;
    case wkNormal:
      if (o.Resizable) f |= SDL_WINDOW_RESIZABLE;
      if (o.Borderless) f |= SDL_WINDOW_BORDERLESS;
      break;
  }
  return f;
}

} // namespace

SdlWindow::SdlWindow(const SdlWindowOptions& o) {
  // SDL needs a positive size, so an empty form still gets a 1 x 1 window.
  int w = o.Width < 1 ? 1 : o.Width, h = o.Height < 1 ? 1 : o.Height;
  m_window = SDL_CreateWindow(o.Title.c_str(), o.X, o.Y, w, h, WindowFlags(o));
  if (!m_window) Fail("cannot create a window");
  m_id = SDL_GetWindowID(m_window);
}

SdlWindow::~SdlWindow() {
  if (m_window) SDL_DestroyWindow(m_window);
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(m_window, title.c_str()); }
void SdlWindow::SetResizable(bool on) { SDL_SetWindowResizable(m_window, on ? SDL_TRUE : SDL_FALSE); }
void SdlWindow::SetMinimumSize(int w, int h) { SDL_SetWindowMinimumSize(m_window, w < 1 ? 1 : w, h < 1 ? 1 : h); }

void SdlWindow::SetMaximumSize(int w, int h) {
  // SDL cannot take a limit back, so "none" becomes a size no screen reaches.
  constexpr int kNoLimit = 16384;
  // A limit of 0 or less becomes 16384, and each direction is handled separately: (800, 0) limits
  // the width only.
  SDL_SetWindowMaximumSize(m_window, w < 1 ? kNoLimit : w, h < 1 ? kNoLimit : h);
}

void SdlWindow::SetBounds(int x, int y, int w, int h) {
  SDL_SetWindowPosition(m_window, x, y);
  SDL_SetWindowSize(m_window, w < 1 ? 1 : w, h < 1 ? 1 : h);
}

void SdlWindow::Show() { SDL_ShowWindow(m_window); }
void SdlWindow::Hide() { SDL_HideWindow(m_window); }
void SdlWindow::Raise() { SDL_RaiseWindow(m_window); }
bool SdlWindow::Visible() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_SHOWN) != 0; }
void SdlWindow::ClientSize(int& w, int& h) const { SDL_GetWindowSize(m_window, &w, &h); }

void SdlWindow::Present(const TKestoPixel* pixels, int width, int height, const TRect& dirty) {
  if (!pixels || width <= 0 || height <= 0) return;
  TRect r = IntersectRect(dirty, Rect(0, 0, width, height));
  if (m_shownW != width || m_shownH != height) {
    // The old picture does not fit the new size, so the caller's rectangle is replaced by the
    // whole buffer.
    m_shownW = width;
    m_shownH = height;
    r = Rect(0, 0, width, height);
  }
  // Stored even when nothing is dirty, because a later Redraw must read this buffer and not the
  // previous one.
  m_pixels = pixels;
  if (r.IsEmpty()) return;
  m_uploaded += uint64_t(r.Width()) * uint64_t(r.Height());
  Push(r);
}

void SdlWindow::Redraw() {
  m_surface = nullptr; // whatever the surface holds now, fill it again
  if (m_pixels) Push(Rect(0, 0, m_shownW, m_shownH));
}

void SdlWindow::Push(const TRect& dirty) {
  SDL_Surface* s = SDL_GetWindowSurface(m_window);
  if (!s) return; // the window cannot show pixels (it is gone or SDL has no framebuffer for it)
  TRect r = dirty;
  if (s != m_surface) {
    // A new surface (first use, resize, expose) gets everything, and only pixels the form painted at
    // its size: until the form has painted at a new size the window keeps showing what it showed.
    if (s->w != m_shownW || s->h != m_shownH) return;
    m_surface = s;
    r = Rect(0, 0, s->w, s->h);
  }
  // Clipped to both buffer and surface, so the copy below neither reads nor writes outside them.
  const TRect v = IntersectRect(IntersectRect(r, Rect(0, 0, m_shownW, m_shownH)), Rect(0, 0, s->w, s->h));
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  if (!v.IsEmpty()) {
    const int bpp = s->format->BytesPerPixel;
    // Both pointers start at the rectangle's top left pixel. With a buffer 100 wide, Left 3 and
    // Top 2, reading starts at pixel 2 * 100 + 3 = 203; with a pitch of 400 and 4 bytes per pixel,
    // writing starts at byte 2 * 400 + 12 = 812.
    SDL_ConvertPixels(
        v.Width(), v.Height(), SDL_PIXELFORMAT_ARGB8888, m_pixels + size_t(v.Top) * size_t(m_shownW) + size_t(v.Left),
        m_shownW * int(sizeof(TKestoPixel)), s->format->format,
        static_cast<uint8_t*>(s->pixels) + size_t(v.Top) * size_t(s->pitch) + size_t(v.Left * bpp), s->pitch);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  const TRect send = IntersectRect(r, Rect(0, 0, s->w, s->h));
  if (send.IsEmpty()) return;
  const SDL_Rect sr{send.Left, send.Top, send.Width(), send.Height()};
  SDL_UpdateWindowSurfaceRects(m_window, &sr, 1);
}

bool SdlWindow::ReadPixels(TKestoPixel* out, int w, int h) const {
  if (!out || w <= 0 || h <= 0) return false;
  SDL_Surface* s = SDL_GetWindowSurface(m_window);
  if (!s) return false;
  // Opaque black first, so the part of `out` beyond the surface has a defined value: asking for
  // 200 columns of a 150 wide surface leaves the last 50 black.
  FillPixels(out, size_t(w) * size_t(h), TKestoPixel{0, 0, 0, 255});
  const int cw = std::min(w, s->w), ch = std::min(h, s->h);
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  // The output stride is the full w, not cw, so rows stay in place when the surface is narrower.
  const bool ok = SDL_ConvertPixels(cw, ch, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, out,
                                    w * int(sizeof(TKestoPixel))) == 0;
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  // The window surface has no alpha: what shows is opaque.
  for (size_t i = 0; i < size_t(w) * size_t(h); ++i) out[i].alpha = 255;
  return ok;
}

} // namespace kesto::sdl
