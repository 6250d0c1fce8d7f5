/*
 * Paints a control through a canvas it keeps for its lifetime, which is aimed at the caller's
 * buffer only while Paint runs.
 */
#include "platform/custom_control.h"

namespace kesto {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), m_canvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() { Fire(OnPaint, this); }

void TCustomControl::PaintWindow(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  m_canvas->SetTarget(&buffer, origin, clip);
  m_canvas->Font().Assign(Font());
  TColor c = Color();
  m_canvas->Brush().SetColor(c == clDefault ? DefaultColor() : c);
  // A paint handler may free this control, and the canvas with it, so the target is cleared only
  // if the token still lives.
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
