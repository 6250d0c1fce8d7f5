/*
 * Draws a bevelled container with a caption and keeps its children inside the frame. Setters
 * ignore unchanged values; those that alter the frame go through FrameChanged, which redoes layout
 * and size, while alignment and caption changes only repaint. AdjustClientRect and Paint use the
 * same bevel settings and must stay in step.
 */
#include "platform/controls/panel.h"

namespace kesto {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csSetCaption | csOpaque);
  SetParentColor(false); // a panel shows its own face (clBtnFace unless told otherwise)
  // Virtual calls in a constructor do not reach a subclass, so the qualified name states whose
  // size applies.
  const TSize size = TCustomPanel::GetControlClassDefaultSize();
  SetBounds(Left(), Top(), size.cx, size.cy);
}

void TCustomPanel::SetBevelInner(TPanelBevel v) {
  if (v == m_bevelInner) return;
  m_bevelInner = v;
  FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel v) {
  if (v == m_bevelOuter) return;
  m_bevelOuter = v;
  FrameChanged();
}

void TCustomPanel::SetBevelWidth(int v) {
  if (v < 0) v = 0;
  if (v == m_bevelWidth) return;
  m_bevelWidth = v;
  FrameChanged();
}

void TCustomPanel::SetAlignment(TAlignment v) {
  if (v == m_alignment) return;
  m_alignment = v;
  Invalidate();
}

void TCustomPanel::FrameChanged() {
  // Must come before AdjustSize, which would otherwise apply the size cached for the old frame.
  InvalidatePreferredSize();
  ReAlign();
  AdjustSize();
  Invalidate();
}

void TCustomPanel::TextChanged() {
  TCustomControl::TextChanged();
  Invalidate();
}

void TCustomPanel::AdjustClientRect(TRect& ARect) const {
  TCustomControl::AdjustClientRect(ARect);
  // The base class has already taken off the border, so only the bevels are added here.
  const int d = BevelSize(m_bevelOuter, m_bevelWidth) + BevelSize(m_bevelInner, m_bevelWidth);
  ARect = Rect(ARect.Left + d, ARect.Top + d, ARect.Right - d, ARect.Bottom - d);
}

void TCustomPanel::Paint() {
  TCanvas& canvas = Canvas();
  TRect r = ClientRect();
  DrawBevel(canvas, r, m_bevelOuter, m_bevelWidth);
  const int bw = BorderWidth();
  r = Rect(r.Left + bw, r.Top + bw, r.Right - bw, r.Bottom - bw);
  DrawBevel(canvas, r, m_bevelInner, m_bevelWidth);
  if (!Caption().empty() && !r.IsEmpty()) {
    canvas.Font().Assign(Font());
    if (!IsEnabled()) canvas.Font().SetColor(clGrayText);
    TTextStyle style = canvas.TextStyle();
    style.Alignment = m_alignment;
    style.Layout = tlCenter;
    style.SingleLine = true;
    style.Clipping = true;
    // Keeps the text from filling a box over the background.
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(r, r.Left, r.Top, Caption(), style);
  }
  // Raises OnPaint last, so a handler draws over the bevels and caption.
  TCustomControl::Paint();
}

} // namespace kesto
