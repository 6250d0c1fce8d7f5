#pragma once
// TKestoBitmapThemeUtil: nine-slice scaling of a picture strip. A strip of N equal frames stacked top to
// bottom is split into frames, every frame is cut into nine pieces (four corners that keep their pixels,
// four edges and a centre that stretch or repeat), and GetFrame rebuilds a frame at any size from them.
// A size smaller than twice a border is built at that minimum and then shrunk, so corners never overlap.
// Pieces are stored in this order, which the image button relies on:
//   0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 centre, 5 top, 6 left, 7 right, 8 bottom.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/resample.h"
#include "platform/core/object.h"

namespace kesto {

class TBitmap;

enum TKestoThemePiece : uint8_t {
  tpTopLeft,
  tpTopRight,
  tpBottomLeft,
  tpBottomRight,
  tpCenter,
  tpTop,
  tpLeft,
  tpRight,
  tpBottom
};

// How a frame is assembled: which parts repeat instead of stretching, and how pixels are put and resampled.
struct TKestoFrameOptions {
  bool FillLeft{false}, FillTop{false}, FillRight{false}, FillBottom{false}, FillCenter{false};
  TDrawMode DrawMode{dmDrawWithTransparency};
  TResampleMode ResampleMode{rmFineResample};
  TResampleFilter ResampleFilter{rfBestQuality};
  friend bool operator==(const TKestoFrameOptions&, const TKestoFrameOptions&) = default;
};

class TKestoBitmapThemeUtil : public TObject {
public:
  KESTO_CLASS(TKestoBitmapThemeUtil)
  using TPieces = std::array<TKestoBitmap, 9>;

  // Splits `picture` into `frameCount` frames (rows beyond frameCount * (height div frameCount) belong to
  // none) and cuts them with the borders clamped on frame 0: a border wider than half the frame, or
  // negative, becomes half the frame (truncated). A frame count below 1 counts as 1.
  TKestoBitmapThemeUtil(const TKestoBitmap& picture, int frameCount, int borderWidth, int borderHeight);
  static std::unique_ptr<TKestoBitmapThemeUtil> CreateFromBitmap(const TBitmap& picture, int frameCount,
                                                                 int borderWidth, int borderHeight);
  // Throws EKestoBitmapLoadError when the file cannot be read as a picture.
  static std::unique_ptr<TKestoBitmapThemeUtil> CreateFromFile(const std::string& fileName, int frameCount,
                                                               int borderWidth, int borderHeight);

  // The clamped borders: the size of frame 0's top-left piece.
  int BorderWidth() const { return m_borderWidth; }
  int BorderHeight() const { return m_borderHeight; }
  int FrameCount() const { return int(m_frames.size()); }
  const TKestoBitmap& Piece(int frame, TKestoThemePiece piece) const { return m_frames.at(size_t(frame))[piece]; }

  // A new width x height picture of frame `frame` (fully transparent for a frame that does not exist;
  // empty for a size below 1).
  TKestoBitmap GetFrame(int width, int height, int frame, bool fillLeft, bool fillTop, bool fillRight, bool fillBottom,
                        bool fillCenter, TDrawMode drawMode, TResampleMode resampleMode,
                        TResampleFilter resampleFilter) const;
  TKestoBitmap GetFrame(int width, int height, int frame, const TKestoFrameOptions& o) const;
  // The frame as GetFrame builds it, drawn onto `dest` at (x, y) with the draw mode at full opacity.
  void DrawFrame(TKestoBitmap& dest, int x, int y, int width, int height, int frame, bool fillLeft, bool fillTop,
                 bool fillRight, bool fillBottom, bool fillCenter, TDrawMode drawMode, TResampleMode resampleMode,
                 TResampleFilter resampleFilter) const;

private:
  void DrawPiece(TKestoBitmap& target, const TKestoBitmap& piece, const TRect& r, bool tile,
                 const TKestoFrameOptions& o) const;

  int m_borderWidth{0}, m_borderHeight{0};
  std::vector<TPieces> m_frames;
};

} // namespace kesto
