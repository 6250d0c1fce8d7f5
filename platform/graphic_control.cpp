#include "platform/graphic_control.h"

namespace kesto {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), m_canvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint() { Fire(OnPaint, this); }

void TGraphicControl::PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  // The canvas starts every paint with the control's font and colour, like a fresh device context.
  m_canvas->SetTarget(&buffer, origin, clip);
  m_canvas->Font().Assign(Font());
  m_canvas->Brush().SetColor(Color() == clDefault ? clBtnFace : Color());
  std::weak_ptr<void> alive = AliveToken();
  try {
    Paint();
  } catch (...) {
    if (!alive.expired()) m_canvas->SetTarget(nullptr);
    throw;
  }
  if (!alive.expired()) m_canvas->SetTarget(nullptr);
}

} // namespace kesto
