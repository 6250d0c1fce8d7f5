#pragma once
// TKestoBitmap: a width x height block of non-premultiplied BGRA pixels, plus the font settings that
// text drawing on it uses. Drawing outside the bitmap is clipped.
// The plain pixel operations are members, each group defined in its own file (named below); anti-aliased
// geometry, gradients, filters and text live in their own headers as free functions.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/pixel.h"
#include "kestobitmap/resample_types.h"

namespace kesto {

class TKestoCustomScanner;

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t; // a set of TFontStyle bits

// Values in this order; code 2 is the fine anti-aliased renderer.
enum TKestoFontQuality : uint8_t {
  fqSystem,
  fqSystemClearType,
  fqFineAntialiasing,
  fqFineClearTypeRGB,
  fqFineClearTypeBGR
};

// What text drawing on a bitmap uses. Height is the full line height (ascent + descent) in pixels;
// Antialiasing off renders glyphs as hard-edged pixels whatever the quality.
struct TKestoFontSettings {
  std::string Name{"default"}; // "default" or empty: the default sans font
  int Height{16};              // full line height in pixels
  TFontStyles Style{0};
  TKestoFontQuality Quality{fqFineAntialiasing};
  bool Antialiasing{true};
  friend bool operator==(const TKestoFontSettings&, const TKestoFontSettings&) = default;
};

class TKestoBitmap {
public:
  TKestoBitmap() = default;
  TKestoBitmap(int width, int height); // fully transparent
  TKestoBitmap(int width, int height, TKestoPixel fill);
  // A copy of a raw 32-bit BGRA buffer (non-premultiplied), `strideBytes` bytes per row (0: packed).
  TKestoBitmap(int width, int height, const void* bgra, int strideBytes = 0);
  TKestoBitmap(const TKestoBitmap&) = default;
  TKestoBitmap& operator=(const TKestoBitmap&) = default;
  TKestoBitmap(TKestoBitmap&&) noexcept;
  TKestoBitmap& operator=(TKestoBitmap&&) noexcept;
  virtual ~TKestoBitmap() = default;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }
  int PixelCount() const { return m_width * m_height; }
  TRect BoundsRect() const { return {0, 0, m_width, m_height}; }

  // Resizes and clears to fully transparent (content is not kept). Negative sizes count as 0.
  void SetSize(int width, int height);
  // A bitmap whose pixels are left unset, for producers that write every pixel before any is read.
  static TKestoBitmap Uninitialized(int width, int height);

  TKestoPixel* Data() { return m_pixels.data(); }
  const TKestoPixel* Data() const { return m_pixels.data(); }
  TKestoPixel* ScanLine(int y) { return m_pixels.data() + size_t(y) * size_t(m_width); }
  const TKestoPixel* ScanLine(int y) const { return m_pixels.data() + size_t(y) * size_t(m_width); }

  bool InBounds(int x, int y) const { return unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height); }
  TKestoPixel GetPixel(int x, int y) const { return InBounds(x, y) ? ScanLine(y)[x] : KestoTransparent; }
  void SetPixel(int x, int y, TKestoPixel c) {
    if (InBounds(x, y)) ScanLine(y)[x] = c;
  }
  void DrawPixel(int x, int y, TKestoPixel c, TDrawMode mode = dmDrawWithTransparency) {
    if (InBounds(x, y)) CombinePixel(ScanLine(y)[x], c, mode);
  }

  void Fill(TKestoPixel c);
  void FillTransparent() { Fill(KestoTransparent); }
  void Clear() { Fill(KestoTransparent); } // every pixel fully transparent; the size is kept

  // --- Picture files (png_io.cpp). Both throw EKestoBitmapLoadError / EKestoBitmapSaveError.
  static TKestoBitmap FromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // --- Lines and rectangles (draw.cpp). Line ends are inclusive and may come in either order.
  // "Set" replaces pixels, alpha included; "Draw" combines with a draw mode.
  void SetHorizLine(int x1, int y, int x2, TKestoPixel c);
  void DrawHorizLine(int x1, int y, int x2, TKestoPixel c, TDrawMode mode = dmDrawWithTransparency);
  void SetVertLine(int x, int y1, int y2, TKestoPixel c);
  void DrawVertLine(int x, int y1, int y2, TKestoPixel c, TDrawMode mode = dmDrawWithTransparency);
  // Aliased line (Bresenham); without the last pixel, polylines do not touch their joints twice.
  void DrawLine(int x1, int y1, int x2, int y2, TKestoPixel c, bool drawLastPixel,
                TDrawMode mode = dmDrawWithTransparency);
  // Rectangles take corners (x1, y1) inclusive and (x2, y2) exclusive, in either order.
  // The one-pixel border lies on the outer ring; the fill covers the inside of the border.
  void Rectangle(int x1, int y1, int x2, int y2, TKestoPixel border, TDrawMode mode = dmDrawWithTransparency);
  void Rectangle(int x1, int y1, int x2, int y2, TKestoPixel border, TKestoPixel fill,
                 TDrawMode mode = dmDrawWithTransparency);
  void Rectangle(const TRect& r, TKestoPixel border, TDrawMode mode = dmDrawWithTransparency) {
    Rectangle(r.Left, r.Top, r.Right, r.Bottom, border, mode);
  }
  void Rectangle(const TRect& r, TKestoPixel border, TKestoPixel fill, TDrawMode mode = dmDrawWithTransparency) {
    Rectangle(r.Left, r.Top, r.Right, r.Bottom, border, fill, mode);
  }
  void FillRect(int x1, int y1, int x2, int y2, TKestoPixel c, TDrawMode mode = dmSet);
  void FillRect(const TRect& r, TKestoPixel c, TDrawMode mode = dmSet) {
    FillRect(r.Left, r.Top, r.Right, r.Bottom, c, mode);
  }
  // Texture repeated in both directions, its top-left pixel at (originX, originY) of this bitmap.
  void FillRect(const TRect& r, const TKestoBitmap& texture, TDrawMode mode = dmSet, int originX = 0, int originY = 0);
  void FillRect(const TRect& r, TKestoCustomScanner& scanner, TDrawMode mode = dmSet);

  // --- Putting and resizing images (putimage.cpp). `opacity` scales the source alpha first.
  void PutImage(int x, int y, const TKestoBitmap& source, TDrawMode mode = dmDrawWithTransparency,
                uint8_t opacity = 255);
  // The source stretched into `dest` (right and bottom exclusive): nearest pixel (rmSimpleStretch) or
  // resampled with the filter first (rmFineResample); the part of `dest` outside this bitmap is clipped.
  void StretchPutImage(const TRect& dest, const TKestoBitmap& source, TDrawMode mode = dmDrawWithTransparency,
                       uint8_t opacity = 255, TResampleMode resample = rmSimpleStretch,
                       TResampleFilter filter = rfBestQuality);
  // The filter that this bitmap's own fine resampling uses (rfBestQuality by default).
  TResampleFilter ResampleFilter() const { return m_resampleFilter; }
  void SetResampleFilter(TResampleFilter filter) { m_resampleFilter = filter; }
  // A new width x height copy, resampled with the mode and, for rmFineResample, ResampleFilter().
  TKestoBitmap Resample(int width, int height, TResampleMode mode = rmFineResample) const;
  // A new bitmap of r's size; with wrapAround the coordinates repeat the bitmap in every direction
  // (tiling), otherwise pixels outside are fully transparent.
  TKestoBitmap GetPart(const TRect& r, bool wrapAround = true) const;

  // --- Whole-bitmap transforms (transforms.cpp).
  void ReplaceColor(TKestoPixel before, TKestoPixel after); // exact match of all four bytes
  void ApplyGlobalOpacity(uint8_t opacity);                 // alpha := (opacity + 1) * alpha div 256
  // Alpha scaled by a grey mask's red channel the same way; the mask's top-left lies on (x, y) and
  // pixels outside it are kept.
  void ApplyMask(const TKestoBitmap& mask, int x = 0, int y = 0);
  // Multiply blend of `source` over this bitmap at (x, y): m = d * s div 256 per colour channel,
  // channel := (m * a + s * (255 - a)) div 256 with a this pixel's alpha; the alpha becomes the source's.
  void BlendMultiply(const TKestoBitmap& source, int x = 0, int y = 0);
  TRect GetImageBounds() const; // of the pixels with alpha != 0; empty: 0,0,0,0
  void InplaceGrayscale();
  void InplaceGrayscale(const TRect& r);
  void FlipHorizontal();
  void FlipVertical();
  TKestoBitmap RotateCW() const; // quarter turn clockwise: width and height swap
  TKestoBitmap RotateCCW() const;

  TKestoFontSettings& Font() { return m_font; }
  const TKestoFontSettings& Font() const { return m_font; }

  // The settings that go with the pixels: font settings and resample filter. Every operation that
  // returns a new bitmap made from a source (Resample, GetPart, the rotations, the blurs) hands the
  // source's settings on through this.
  void TakeSettingsOf(const TKestoBitmap& source) {
    m_font = source.m_font;
    m_resampleFilter = source.m_resampleFilter;
  }

private:
  // Growing the vector without a value leaves the pixels unset (only Uninitialized does that);
  // every other path gives each pixel a value.
  template <class T>
  struct TNoInitAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };
  int m_width{0}, m_height{0};
  std::vector<TKestoPixel, TNoInitAllocator<TKestoPixel>> m_pixels;
  TKestoFontSettings m_font;
  TResampleFilter m_resampleFilter{rfBestQuality};
};

} // namespace kesto
