#pragma once
// One native SDL2 window with its renderer and a streaming texture that mirrors the form's back buffer.
// The texture keeps the last uploaded pixels, so an expose only re-presents it, and a paint uploads just
// the dirty rectangle. ARGB8888 is B, G, R, A in memory on little-endian machines, the layout of
// TKestoPixel, so rows go up without conversion; the texture ignores alpha (the back buffer is opaque).
#include <cstdint>
#include <string>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/pixel.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace kesto::sdl {

enum SdlWindowKind : uint8_t { wkNormal, wkTooltip, wkPopup };

struct SdlWindowOptions {
  std::string Title;
  int X{0}, Y{0}, Width{1}, Height{1};  // client area in screen pixels
  bool Resizable{true};
  bool Borderless{false};
  SdlWindowKind Kind{wkNormal};
  uint32_t ParentId{0};                 // for tooltips and popups: the window they belong to
};

class SdlWindow {
public:
  // Creates the window hidden; throws EKestoError when SDL cannot create it or any renderer.
  explicit SdlWindow(const SdlWindowOptions& o);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  uint32_t Id() const { return m_id; }
  SDL_Window* Handle() const { return m_window; }
  bool SoftwareRenderer() const { return m_software; }

  void SetTitle(const std::string& title);
  void SetResizable(bool on);
  void SetMinimumSize(int w, int h);  // 0 = no limit
  void SetMaximumSize(int w, int h);  // 0 = no limit
  void SetBounds(int x, int y, int w, int h);
  void Show();
  void Hide();
  void Raise();
  bool Visible() const;
  void ClientSize(int& w, int& h) const;

  // Uploads `dirty` (clipped to the buffer) of a width x height buffer and presents the window.
  // A changed buffer size recreates the texture and uploads everything.
  void Present(const TKestoPixel* pixels, int width, int height, const TRect& dirty);
  // Presents the last uploaded pixels again (after an expose).
  void Redraw();

  // Reads what the renderer shows (the window's client area, w x h); false when the renderer cannot.
  bool ReadPixels(TKestoPixel* out, int w, int h) const;

  // Number of pixels uploaded so far; lets tests see that only dirty parts travel.
  uint64_t UploadedPixels() const { return m_uploaded; }

private:
  void DrawTexture() const;

  SDL_Window* m_window{nullptr};
  SDL_Renderer* m_renderer{nullptr};
  SDL_Texture* m_texture{nullptr};
  uint32_t m_id{0};
  int m_texW{0}, m_texH{0};
  bool m_software{false};
  uint64_t m_uploaded{0};
};

} // namespace kesto::sdl
