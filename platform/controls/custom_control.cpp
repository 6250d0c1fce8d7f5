/*
 * Binds the control's canvas to the paint buffer only while PaintWindow runs, and resets its font
 * and brush colour from the control first, so changes made by one Paint do not carry into the
 * next.
 */
#include "platform/controls/custom_control.h"

namespace kesto {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), m_canvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() { Fire(OnPaint, this); }

void TCustomControl::PaintWindow(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  TCanvasPaintScope scope(*m_canvas, AliveToken(), buffer, origin, clip);
  m_canvas->SetCovered(Covered());
  m_canvas->Font().Assign(Font());
  TColor c = Color();
  m_canvas->Brush().SetColor(c == clDefault ? DefaultColor() : c);
  Paint();
}

} // namespace kesto
