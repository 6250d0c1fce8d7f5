/*
 * Cuts a picture of vertically stacked frames into nine pieces each, then builds frames of other
 * sizes from them. Corners keep their size, edges and centre are tiled or resampled to fill the
 * gap, and a frame too small for its corners is built larger and shrunk. The constructor does the
 * cutting once, so GetFrame and DrawFrame work from the stored pieces and no longer need the
 * picture.
 */
#include "pack/kestobitmapthemeutils.h"

#include <algorithm>

#include "kestobitmap/png_io.h"
#include "platform/paint/picture.h"

namespace kesto {

namespace {
TRect Box(int x, int y, int w, int h) { return Rect(x, y, x + w, y + h); }
} // namespace

TKestoBitmapThemeUtil::TKestoBitmapThemeUtil(const TKestoBitmap& picture, int frameCount, int borderWidth,
                                             int borderHeight) {
  // A count of zero or less becomes one, so m_frames[0] exists below. The height is divided
  // rounding down: 100 rows in 3 frames give 33 each, and the last row is unused.
  const int n = std::max(frameCount, 1);
  const int SW = picture.Width(), SH = picture.Height() / n;
  int BW = borderWidth, BH = borderHeight;
  // A negative or too wide border becomes half the frame: with SW = 20, a border of 12 would need
  // 24 columns, so BW becomes 10 and the centre has no width. Doubling in 64 bits keeps a huge
  // border from overflowing.
  if (BW < 0 || 2 * int64_t(BW) > SW) BW = SW / 2;
  if (BH < 0 || 2 * int64_t(BH) > SH) BH = SH / 2;
  const int CW = SW - 2 * BW, CH = SH - 2 * BH;
  // The piece rectangles in storage order, relative to the frame's top-left corner.
  const TRect cut[9] = {
      Box(0, 0, BW, BH),       Box(SW - BW, 0, BW, BH), Box(0, SH - BH, BW, BH), Box(SW - BW, SH - BH, BW, BH),
      Box(BW, BH, CW, CH),     Box(BW, 0, CW, BH),      Box(0, BH, BW, CH),      Box(SW - BW, BH, BW, CH),
      Box(BW, SH - BH, CW, BH)};
  // The order of the cut array has to match the tp indices that GetFrame uses, or pieces land in
  // the wrong places.
  m_frames.resize(size_t(n));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 9; ++k) {
      TRect r = cut[k];
      // Moves the rectangle down to frame i; with SH = 33, frame 2 starts at row 66.
      r.Top += i * SH;
      r.Bottom += i * SH;
      m_frames[size_t(i)][size_t(k)] = r.IsEmpty() ? TKestoBitmap() : picture.GetPart(r, false);
    }
  // Taken from the corner actually cut, not from BW and BH. If either is 0 the corner is empty and
  // both borders become 0, which sends GetFrame down its centre-only path.
  m_borderWidth = m_frames[0][tpTopLeft].Width();
  m_borderHeight = m_frames[0][tpTopLeft].Height();
}

std::unique_ptr<TKestoBitmapThemeUtil> TKestoBitmapThemeUtil::CreateFromBitmap(const TBitmap& picture, int frameCount,
                                                                               int borderWidth, int borderHeight) {
  return std::make_unique<TKestoBitmapThemeUtil>(picture.AsKestoBitmap(), frameCount, borderWidth, borderHeight);
}

std::unique_ptr<TKestoBitmapThemeUtil> TKestoBitmapThemeUtil::CreateFromFile(const std::string& fileName,
                                                                             int frameCount, int borderWidth,
                                                                             int borderHeight) {
  // The loaded bitmap is a temporary that lives until the constructor has finished cutting it.
  return std::make_unique<TKestoBitmapThemeUtil>(LoadKestoBitmapFromFile(fileName), frameCount, borderWidth,
                                                 borderHeight);
}

void TKestoBitmapThemeUtil::DrawPiece(TKestoBitmap& target, const TKestoBitmap& piece, const TRect& r, bool tile,
                                      const TKestoFrameOptions& o) const {
  if (piece.Empty() || r.IsEmpty()) return;
  if (piece.Width() == r.Width() && piece.Height() == r.Height()) {
    target.PutImage(r.Left, r.Top, piece, o.DrawMode, 255); // a corner, or an edge at its own size
    return;
  }
  TKestoBitmap b;
  if (tile) {
    b.SetSize(r.Width(), r.Height());
    // Tiles are set into a scratch bitmap first, so o.DrawMode is applied once, when the finished
    // piece goes onto the target.
    b.FillRect(b.BoundsRect(), piece, dmSet, 0, 0);
  } else {
    b = Resample(piece, r.Width(), r.Height(), o.ResampleMode, o.ResampleFilter);
  }
  target.PutImage(r.Left, r.Top, b, o.DrawMode, 255);
}

TKestoBitmap TKestoBitmapThemeUtil::GetFrame(int width, int height, int frame, const TKestoFrameOptions& o) const {
  if (width < 1 || height < 1) return {};
  // An unknown frame number yields a bitmap of the requested size with nothing drawn on it.
  if (frame < 0 || frame >= FrameCount()) return TKestoBitmap(width, height);
  const TPieces& p = m_frames[size_t(frame)];
  const int BW = m_borderWidth, BH = m_borderHeight;
  if (BW < 1 || BH < 1) {
    // No border: only the centre, stretched over everything.
    TKestoBitmap out(width, height);
    DrawPiece(out, p[tpCenter], Box(0, 0, width, height), false, o);
    return out;
  }
  // Each axis is raised to at least two borders so that opposite corners cannot overlap. With BW =
  // 10, a width of 15 is built at 20 and shrunk at the end, while a width of 50 stays as it is and
  // leaves 30 between the corners.
  const int W2 = std::max(width, 2 * BW), H2 = std::max(height, 2 * BH);
  TKestoBitmap t(W2, H2);
  if (2 * BW < W2 && 2 * BH < H2) DrawPiece(t, p[tpCenter], Box(BW, BH, W2 - 2 * BW, H2 - 2 * BH), o.FillCenter, o);
  // At the minimum size an edge has no length, and DrawPiece skips its empty rectangle.
  DrawPiece(t, p[tpTop], Box(BW, 0, W2 - 2 * BW, BH), o.FillTop, o);
  DrawPiece(t, p[tpLeft], Box(0, BH, BW, H2 - 2 * BH), o.FillLeft, o);
  DrawPiece(t, p[tpRight], Box(W2 - BW, BH, BW, H2 - 2 * BH), o.FillRight, o);
  DrawPiece(t, p[tpBottom], Box(BW, H2 - BH, W2 - 2 * BW, BH), o.FillBottom, o);
  DrawPiece(t, p[tpTopLeft], Box(0, 0, BW, BH), false, o);
  DrawPiece(t, p[tpTopRight], Box(W2 - BW, 0, BW, BH), false, o);
  DrawPiece(t, p[tpBottomLeft], Box(0, H2 - BH, BW, BH), false, o);
  DrawPiece(t, p[tpBottomRight], Box(W2 - BW, H2 - BH, BW, BH), false, o);
  if (W2 == width && H2 == height) return t;
  // Smaller than twice a border: the frame at its minimum size, shrunk.
  return Resample(t, width, height, o.ResampleMode, o.ResampleFilter);
}

TKestoBitmap TKestoBitmapThemeUtil::GetFrame(int width, int height, int frame, bool fillLeft, bool fillTop,
                                             bool fillRight, bool fillBottom, bool fillCenter, TDrawMode drawMode,
                                             TResampleMode resampleMode, TResampleFilter resampleFilter) const {
  return GetFrame(
      width, height, frame,
      TKestoFrameOptions{fillLeft, fillTop, fillRight, fillBottom, fillCenter, drawMode, resampleMode, resampleFilter});
}

void TKestoBitmapThemeUtil::DrawFrame(TKestoBitmap& dest, int x, int y, int width, int height, int frame, bool fillLeft,
                                      bool fillTop, bool fillRight, bool fillBottom, bool fillCenter,
                                      TDrawMode drawMode, TResampleMode resampleMode,
                                      TResampleFilter resampleFilter) const {
  const TKestoBitmap f = GetFrame(width, height, frame, fillLeft, fillTop, fillRight, fillBottom, fillCenter, drawMode,
                                  resampleMode, resampleFilter);
  // drawMode acts twice: on the pieces while the frame is assembled, and here on the whole frame.
  dest.PutImage(x, y, f, drawMode, 255);
}

} // namespace kesto
