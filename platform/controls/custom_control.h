#pragma once
// TCustomControl: a windowed control with its own canvas and a Paint to override. The canvas is a
// view of the form's back buffer, clipped to the control and its parents, while Paint runs.
#include "platform/paint/canvas.h"
#include "platform/controls/win_control.h"

namespace kesto {

class TCustomControl : public TWinControl {
public:
  KESTO_CLASS(TCustomControl)
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  TCanvas& Canvas() { return *m_canvas; }

  TNotifyEvent OnPaint;

protected:
  // Raises OnPaint; runs after the background was erased and before the children paint.
  virtual void Paint();
  void PaintWindow(TKestoBitmap& buffer, TPoint origin, const TRect& clip) override;

private:
  std::unique_ptr<TCanvas> m_canvas;
};

} // namespace kesto
