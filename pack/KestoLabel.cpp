/*
 * Holds the state of a drawn caption label: its background gradients, its measured size and its
 * response to the pointer. Changes that affect the size go through RefreshSize, after which the
 * class layer asks CalculatePreferredSize, which measures the caption on the main bitmap with the
 * label's font and adds room for shadow and border. The pointer handlers mostly just request a
 * repaint.
 */
#include "pack/KestoLabel.h"

#include <cmath>

#include "kestobitmap/text.h"
#include "platform/controls/win_control.h"

namespace kesto {

// --- background -----------------------------------------------------------------------------

TKestoBackground::TKestoBackground(TControl* AControl)
    : TKestoOptions(AControl, NoMessage),
      m_gradient1(std::make_unique<TKestoGradient>(AControl)),
      m_gradient2(std::make_unique<TKestoGradient>(AControl)) {}

TKestoBackground::~TKestoBackground() = default;

// Copies into the gradient already owned instead of replacing it, so references handed out earlier
// stay valid. Assigning a gradient to itself changes nothing and raises no change.
void TKestoBackground::StoreGradient(TKestoGradient& owned, const TKestoGradient& v) {
  if (&owned == &v) return;
  owned.Assign(v);
  Changed();
}

void TKestoBackground::Assigned(const TKestoOptions& Source) {
  // The cast is unchecked: Source has to be a TKestoBackground.
  const auto& s = static_cast<const TKestoBackground&>(Source);
  m_gradient1->Assign(*s.m_gradient1);
  m_gradient2->Assign(*s.m_gradient2);
  // Options without a control have nothing to repaint or resize.
  if (TControl* c = Control()) {
    c->Invalidate();
    c->InvalidatePreferredSize();
    c->AdjustSize();
  }
}

// --- label ----------------------------------------------------------------------------------

TKestoLabel::TKestoLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 123, 33);
  SetControlStyle(ControlStyle() | csAcceptsControls);
  m_main.SetSize(123, 33);
  m_text.SetSize(123, 33);
  m_text.Font().Antialiasing = m_look.TextAntialiasing;
  m_shadow.SetSize(123, 33);
  m_shadow.Font().Antialiasing = m_look.TextShadowAntialiasing;
  SetParentColor(false);
  m_background = std::make_unique<TKestoBackground>(this);
  // Its own font: it does not follow the parent's.
  SetParentFont(false);
  Font().SetColor(DefaultFontColor);
  // Only the second gradient is given colours here; the first keeps those of its own constructor.
  m_background->Gradient2().SetStartColor(DefaultGradient2Start);
  m_background->Gradient2().SetEndColor(DefaultGradient2End);
}

TKestoLabel::~TKestoLabel() = default;

void TKestoLabel::Assign(const TPersistent& Source) {
  const auto* s = dynamic_cast<const TKestoLabel*>(&Source);
  if (!s) {
    TGraphicControl::Assign(Source); // fails with the class layer's "Cannot assign" error
    return;
  }
  // The look is copied as a whole, past the setters, so the repaint and the new measurement have
  // to be requested below. Caption and bounds are not copied.
  m_look = s->m_look;
  Font().Assign(s->Font());
  m_background->Assign(*s->m_background);
  Invalidate();
  RefreshSize();
}

void TKestoLabel::SetBackground(const TKestoBackground& v) {
  if (&v != m_background.get()) m_background->Assign(v);
}

void TKestoLabel::RefreshSize() {
  // Dropped first, or AdjustSize could settle on the size measured before the change.
  InvalidatePreferredSize();
  AdjustSize();
}

void TKestoLabel::ApplyCaptionFont(TKestoBitmap& bmp, TFontStyles style, const std::string& name) {
  // TextHeight measures with the canvas font, so the label's font has to be in place before the
  // height is taken. The bitmap font then gets the measured height of the caption, not the font's
  // nominal size.
  Canvas().Font().Assign(Font());
  TKestoFontSettings& f = bmp.Font();
  f.Height = Canvas().TextHeight(Caption());
  f.Style = style;
  f.Name = name;
}

TSize TKestoLabel::MeasureCaption() {
  // An empty caption still measures one pixel each way, so the label does not shrink to nothing.
  if (Caption().empty()) return {1, 1};
  // Measuring borrows the main bitmap and leaves its font settings changed.
  ApplyCaptionFont(m_main, Font().Style(), Font().Name().empty() ? std::string("default") : Font().Name());
  TSize s = TextSize(m_main, Caption());
  if (m_look.TextShadow) {
    // The blur's reach, a little more than the radius; offsets count with their signs.
    const int reach = int(std::nearbyint(m_look.TextShadowRadius * 1.2));
    // With a radius of 4 the reach is 4.8 rounded to 5. An offset of 3 then adds 8 pixels, an
    // offset of -3 adds 2.
    s.cx += reach + m_look.TextShadowOffsetX;
    s.cy += reach + m_look.TextShadowOffsetY;
  }
  return s;
}

void TKestoLabel::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool) {
  // Without a parent window there is nothing to measure against, so the sizes passed in stay as
  // they are.
  if (!Parent() || !Parent()->HandleAllocated()) return;
  const TSize s = MeasureCaption();
  PreferredWidth = s.cx + m_look.BorderWidth;
  PreferredHeight = s.cy + m_look.BorderWidth;
}

void TKestoLabel::Resize() {
  TGraphicControl::Resize();
  m_main.SetSize(Width(), Height());
}

// --- pointer --------------------------------------------------------------------------------

void TKestoLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The inherited handler can run user code that destroys the label, so the token is tested before
  // the label is touched again.
  const auto alive = AliveToken();
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (!alive.expired() && !Designing() && Button == mbLeft && Enabled()) Invalidate();
}

void TKestoLabel::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!alive.expired()) Invalidate();
}

void TKestoLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (alive.expired() || Designing()) return;
  if (Button == mbLeft && Enabled()) Invalidate();
  // Any button opens the menu at the mouse; the class layer already does so for the right one.
  if (Button != mbRight && PopupMenu() && Enabled()) {
    // X and Y are relative to the label, while the menu opens at screen coordinates.
    const TPoint s = ClientToScreen(Point(X, Y));
    // Set before the menu opens, so its handlers can tell which control it belongs to. PopUp comes
    // last because a menu command may destroy the label.
    PopupMenu()->SetPopupComponent(this);
    PopupMenu()->PopUp(s.X, s.Y);
  }
}

void TKestoLabel::MouseEnter() {
  TGraphicControl::MouseEnter();
  if (!Designing()) Invalidate();
}

void TKestoLabel::MouseLeave() {
  TGraphicControl::MouseLeave();
  if (!Designing()) Invalidate();
}

} // namespace kesto
