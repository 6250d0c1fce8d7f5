/*
 * Paints three small controls, a push button, a ring of dots and a progress bar, each into an
 * off-screen bitmap that is then blended onto the canvas. Setters and mouse handlers change the
 * state and call Invalidate, and Paint derives the whole picture from that state. The button and
 * the bar share RoundFace for their surfaces, and the button takes its shades from Mix.
 */
#include "tools/demo/demo_controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestobitmap/gradient.h"
#include "kestobitmap/shapes.h"

namespace kesto::demo {
namespace {

// Blends each channel in int arithmetic, with + 50 to round to nearest: 38 with 30 percent of 255
// is (2660 + 7650 + 50) / 100 = 103. percentOfB must lie in 0..100, or the result may not fit a
// byte. The result is listed in the pixel's own field order, blue first.
TKestoPixel Mix(TKestoPixel a, TKestoPixel b, int percentOfB) {
  auto m = [&](uint8_t x, uint8_t y) { return uint8_t((x * (100 - percentOfB) + y * percentOfB + 50) / 100); };
  return {m(a.blue, b.blue), m(a.green, b.green), m(a.red, b.red), m(a.alpha, b.alpha)};
}

// A rounded rectangle over the whole bitmap with a top-to-bottom gradient and a one-pixel border.
void RoundFace(TKestoBitmap& face, TKestoPixel top, TKestoPixel bottom, TKestoPixel border, float radius) {
  const float w = float(face.Width()), h = float(face.Height());
  TKestoGradientScanner grad(top, bottom, gtLinear, {0, 0}, {0, h - 1});
  FillRoundRectAntialias(face, 0, 0, w - 1, h - 1, radius, radius, TKestoPaint::Of(grad));
  // The path is inset by half a pixel, so a stroke one pixel wide stays within the filled shape.
  RoundRectAntialias(face, 0.5f, 0.5f, w - 1.5f, h - 1.5f, radius, radius, TKestoPaint::Solid(border), 1);
}

} // namespace

TDemoButton::TDemoButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 120, 34);
  SetCursor(crHandPoint);
  Font().SetHeight(15);
  Font().SetStyle(fsBold);
  Font().SetColor(clWhite);
}

void TDemoButton::SetAccent(TKestoPixel v) {
  if (m_accent == v) return;
  m_accent = v;
  Invalidate();
}

void TDemoButton::SetLook(TLook v) {
  if (m_look == v) return;
  m_look = v;
  Invalidate();
}

void TDemoButton::MouseEnter() {
  TGraphicControl::MouseEnter();
  m_inside = true;
  // Coming back with the button still held must not replace the pressed look, so hover follows
  // from normal alone. m_inside is kept apart from the look for the same reason: it tells the
  // release which look to return to.
  if (m_look == lkNormal) SetLook(lkHover);
}
void TDemoButton::MouseLeave() {
  TGraphicControl::MouseLeave();
  m_inside = false;
  if (m_look == lkHover) SetLook(lkNormal);
}
void TDemoButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button == mbLeft) SetLook(lkDown);
}
void TDemoButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The look is settled before the inherited call, so whatever that call runs already finds the
  // button released.
  if (Button == mbLeft) SetLook(m_inside ? lkHover : lkNormal);
  TGraphicControl::MouseUp(Button, Shift, X, Y);
}

// The click comes before the release; a handler that runs a modal window keeps the release from us,
// so the button lets go of its pressed look first.
void TDemoButton::Click() {
  SetLook(m_inside ? lkHover : lkNormal);
  TGraphicControl::Click();
}

void TDemoButton::Paint() {
  TKestoBitmap face(Width(), Height());
  const TKestoPixel light = Mix(m_accent, KestoWhite, m_look == lkHover ? 50 : 30);
  const TKestoPixel dark = Mix(m_accent, KestoBlack, m_look == lkDown ? 35 : 15);
  // Pressed, the gradient runs from dark at the top to the plain accent, the reverse of the raised
  // face, which makes the button look sunken.
  if (m_look == lkDown) RoundFace(face, dark, m_accent, Mix(m_accent, KestoBlack, 50), 7);
  else RoundFace(face, light, dark, Mix(m_accent, KestoBlack, 40), 7);
  Canvas().DrawKesto(0, 0, face, false);
  // A clear brush keeps the text from filling a box over the face.
  Canvas().Brush().SetStyle(bsClear);
  Canvas().Font().Assign(Font());
  TTextStyle st;
  st.Alignment = taCenter;
  st.Layout = tlCenter;
  st.SingleLine = true;
  // The caption moves one pixel right and down with the press.
  const int shift = m_look == lkDown ? 1 : 0;
  Canvas().TextRect(Rect(shift, shift, Width() + shift, Height() + shift), 0, 0, Caption(), st);
}

TDemoOrbit::TDemoOrbit(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 64, 64); }

void TDemoOrbit::Step() {
  m_phase = (m_phase + 1) % 12;
  Invalidate();
}

void TDemoOrbit::Paint() {
  TKestoBitmap face(Width(), Height());
  const float cx = (Width() - 1) / 2.0f, cy = (Height() - 1) / 2.0f;
  const float ring = std::min(cx, cy) * 0.72f, dot = std::min(cx, cy) * 0.16f;
  for (int i = 0; i < 12; ++i) {
    const int age = (m_phase - i + 12) % 12; // 0: the bright head, then a fading tail
    // The quarter turn taken off puts dot 0 at the top; y grows downwards, so the dots run
    // clockwise.
    const double a = 2 * std::numbers::pi * i / 12 - std::numbers::pi / 2;
    // Ages 0, 1 and 5 give 255, 215 and 55; from age 6 on the floor of 40 keeps the dots faintly
    // visible.
    const uint8_t alpha = uint8_t(std::max(40, 255 - age * 40));
    FillEllipseAntialias(face, cx + float(ring * std::cos(a)), cy + float(ring * std::sin(a)), dot, dot,
                         TKestoPaint::Solid(KestoRGBA(240, 120, 40, alpha)));
  }
  Canvas().DrawKesto(0, 0, face, false);
}

TDemoBar::TDemoBar(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 200, 18); }

void TDemoBar::SetPosition(int v) {
  // Clamped before the comparison, so 150 on a full bar is no change and causes no repaint.
  v = std::clamp(v, 0, 100);
  if (m_position == v) return;
  m_position = v;
  Invalidate();
}

void TDemoBar::Paint() {
  TKestoBitmap face(Width(), Height());
  RoundFace(face, KestoRGBA(236, 238, 242), KestoRGBA(210, 214, 222), KestoRGBA(160, 166, 178), 5);
  const int fill = (Width() - 2) * m_position / 100;
  // A narrower piece has no room for its rounded corners, so the trough stays empty. At a width of
  // 200, 3 percent gives 5 pixels and draws nothing, while 4 percent gives 7.
  if (fill >= 6) {
    TKestoBitmap bar(fill, Height() - 2);
    RoundFace(bar, KestoRGBA(120, 210, 120), KestoRGBA(40, 150, 60), KestoRGBA(30, 110, 40), 4);
    Canvas().DrawKesto(0, 0, face, false);
    Canvas().DrawKesto(1, 1, bar, false);
  } else {
    Canvas().DrawKesto(0, 0, face, false);
  }
}

} // namespace kesto::demo
