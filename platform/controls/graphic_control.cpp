#include "platform/controls/graphic_control.h"

namespace kesto {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), m_canvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint() { Fire(OnPaint, this); }

void TGraphicControl::PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  // The canvas starts every paint with the control's font and colour, like a fresh device context.
  TCanvasPaintScope scope(*m_canvas, AliveToken(), buffer, origin, clip);
  m_canvas->Font().Assign(Font());
  m_canvas->Brush().SetColor(Color() == clDefault ? clBtnFace : Color());
  Paint();
}

} // namespace kesto
