/*
 * Wraps an SDL window, its renderer and one texture. Present copies the changed pixels into the
 * texture and then calls Redraw, which draws the texture and shows the result; ReadPixels draws it
 * the same way but reads it back instead of presenting. The texture is created by the first
 * Present and again whenever the buffer size changes. Until then the window draws as plain black.
 */
#include "platform/sdl_window.h"

#include <SDL2/SDL.h>

#include "platform/object.h"

namespace kesto::sdl {
namespace {

[[noreturn]] void Fail(const char* what) { throw EKestoError(std::string(what) + ": " + SDL_GetError()); }

// Windows start hidden, so nothing appears before Show. Resizable and Borderless count only for
// wkNormal; tooltips and popups have a fixed set of flags.
uint32_t WindowFlags(const SdlWindowOptions& o) {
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
  int w = o.Width < 1 ? 1 : o.Width, h = o.Height < 1 ? 1 : o.Height;
  m_window = SDL_CreateWindow(o.Title.c_str(), o.X, o.Y, w, h, WindowFlags(o));
  if (!m_window) Fail("cannot create a window");
  m_id = SDL_GetWindowID(m_window);
  // Presents must never wait for a vertical blank: the loop sleeps only in its event wait.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // The vsync hint is read when a renderer is created, so it has to be set before this call.
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_renderer) {
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    m_software = true;
  }
  if (!m_renderer) {
    // The destructor does not run when a constructor throws, so the window must be destroyed here
    // by hand.
    SDL_DestroyWindow(m_window);
    Fail("cannot create a renderer");
  }
  SDL_RendererInfo info{};
  // The renderer's own report overrides the guess made above; the guess remains only if the query
  // fails.
  if (SDL_GetRendererInfo(m_renderer, &info) == 0) m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlWindow::~SdlWindow() {
  // Destroyed in reverse order of creation, since the texture belongs to the renderer and the
  // renderer to the window.
  if (m_texture) SDL_DestroyTexture(m_texture);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(m_window, title.c_str()); }
void SdlWindow::SetResizable(bool on) { SDL_SetWindowResizable(m_window, on ? SDL_TRUE : SDL_FALSE); }
// SDL rejects sizes below 1, so "no limit" is passed as 1, the smallest size a window can have.
void SdlWindow::SetMinimumSize(int w, int h) { SDL_SetWindowMinimumSize(m_window, w < 1 ? 1 : w, h < 1 ? 1 : h); }

void SdlWindow::SetMaximumSize(int w, int h) {
  // SDL cannot take a limit back, so "none" becomes a size no screen reaches.
  constexpr int kNoLimit = 16384;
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
  // Clipping keeps the upload inside both the buffer and the texture. An empty result skips the
  // upload, but the window is still presented.
  TRect r = IntersectRect(dirty, Rect(0, 0, width, height));
  if (!m_texture || m_texW != width || m_texH != height) {
    if (m_texture) SDL_DestroyTexture(m_texture);
    // If creation fails, m_texture is left null, so the next Present tries again whatever size was
    // stored.
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!m_texture) Fail("cannot create the window texture");
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    m_texW = width;
    m_texH = height;
    // A new texture has no defined content, so the whole buffer is uploaded whatever the dirty
    // rectangle says.
    r = Rect(0, 0, width, height);
  }
  if (!r.IsEmpty()) {
    SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
    // Points at the first dirty pixel, while the pitch below stays that of a full buffer row. In a
    // buffer 100 wide, Left 10 and Top 2 start at pixel 210, and each further row lies 100 pixels
    // on.
    const TKestoPixel* first = pixels + size_t(r.Top) * size_t(width) + size_t(r.Left);
    SDL_UpdateTexture(m_texture, &sr, first, width * int(sizeof(TKestoPixel)));
    m_uploaded += uint64_t(r.Width()) * uint64_t(r.Height());
  }
  Redraw();
}

bool SdlWindow::ReadPixels(TKestoPixel* out, int w, int h) const {
  if (!out || w <= 0 || h <= 0) return false;
  // The back buffer is undefined after a present, so draw the texture again before reading it.
  DrawTexture();
  SDL_Rect r{0, 0, w, h};
  return SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, out, w * int(sizeof(TKestoPixel))) == 0;
}

void SdlWindow::Redraw() {
  DrawTexture();
  SDL_RenderPresent(m_renderer);
}

void SdlWindow::DrawTexture() const {
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  if (m_texture) {
    // The texture is drawn unscaled at the top left. If the window has grown beyond the last
    // buffer, the rest shows the black of the clear until the next Present.
    SDL_Rect dst{0, 0, m_texW, m_texH};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &dst);
  }
}

} // namespace kesto::sdl
