#pragma once
// TCustomResizeBitmap: the image button's nine-slice options (BitmapOptions): the border sizes of the
// source frame, which parts repeat instead of stretching, and how pixels are put and resampled. Every
// effective change sends the control-changed message to the button, which rebuilds its state images,
// and repaints it. No setter clamps; the cut handles negative and oversized borders.
//
// Enable is accepted and stays True: stored windows, settings files and button copies all assign it,
// and none of them may switch the notifications off.
#include <cstdint>

#include "pack/KestoOptions.h"
#include "pack/kestobitmapthemeutils.h"

namespace kesto {

struct TCustomResizeBitmapValues {
  int32_t BorderWidth{0};
  int32_t BorderHeight{0};
  TKestoFrameOptions Frame;
  friend bool operator==(const TCustomResizeBitmapValues&, const TCustomResizeBitmapValues&) = default;
};

class TCustomResizeBitmap : public TKestoOptions<TCustomResizeBitmapValues> {
public:
  KESTO_CLASS(TCustomResizeBitmap)
  explicit TCustomResizeBitmap(TControl* AOwner) : TKestoOptions(AOwner, CM_CONTROLCHANGED) {}

  int BorderWidth() const { return m_v.BorderWidth; }
  void SetBorderWidth(int v) { Set(m_v.BorderWidth, v); }
  int BorderHeight() const { return m_v.BorderHeight; }
  void SetBorderHeight(int v) { Set(m_v.BorderHeight, v); }
  TDrawMode DrawMode() const { return m_v.Frame.DrawMode; }
  void SetDrawMode(TDrawMode v) { Set(m_v.Frame.DrawMode, v); }
  TResampleMode ResampleMode() const { return m_v.Frame.ResampleMode; }
  void SetResampleMode(TResampleMode v) { Set(m_v.Frame.ResampleMode, v); }
  TResampleFilter ResampleFilter() const { return m_v.Frame.ResampleFilter; }
  void SetResampleFilter(TResampleFilter v) { Set(m_v.Frame.ResampleFilter, v); }
  bool Enable() const { return true; }
  void SetEnable(bool) {}
  bool FillLeft() const { return m_v.Frame.FillLeft; }
  void SetFillLeft(bool v) { Set(m_v.Frame.FillLeft, v); }
  bool FillTop() const { return m_v.Frame.FillTop; }
  void SetFillTop(bool v) { Set(m_v.Frame.FillTop, v); }
  bool FillRight() const { return m_v.Frame.FillRight; }
  void SetFillRight(bool v) { Set(m_v.Frame.FillRight, v); }
  bool FillBottom() const { return m_v.Frame.FillBottom; }
  void SetFillBottom(bool v) { Set(m_v.Frame.FillBottom, v); }
  bool FillCenter() const { return m_v.Frame.FillCenter; }
  void SetFillCenter(bool v) { Set(m_v.Frame.FillCenter, v); }
};

} // namespace kesto
