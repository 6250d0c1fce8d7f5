#pragma once
// TGraphicControl: a windowless control. It paints on its parent's surface through its own canvas
// (a view of the form's back buffer, clipped to the control and its parents), alpha-blended, so the
// parent shows through every pixel it leaves transparent. It takes the keyboard focus only as a tab
// stop (TabStop, off by default).
#include "platform/paint/canvas.h"
#include "platform/controls/control.h"

namespace kesto {

class TGraphicControl : public TControl {
public:
  KESTO_CLASS(TGraphicControl)
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  // Draws into the form's back buffer while Paint runs; outside Paint it has no target.
  TCanvas& Canvas() { return *m_canvas; }

  bool CanFocus() const override { return TabStop() && TControl::CanFocus(); }

  TNotifyEvent OnPaint;

protected:
  // Raises OnPaint.
  virtual void Paint();
  void PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip) override;

private:
  std::unique_ptr<TCanvas> m_canvas;
};

} // namespace kesto
