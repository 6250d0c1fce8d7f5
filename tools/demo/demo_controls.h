#pragma once
// The demo's custom-drawn controls. Each renders its face into an off-screen bitmap and copies it onto
// the parent alpha-blended, the way the pack's controls do.
#include <string>

#include "kestobitmap/bitmap.h"
#include "platform/controls/graphic_control.h"

namespace kesto::demo {

// A rounded push button with a vertical gradient, a hover and a pressed look and the hand cursor.
class TDemoButton : public TGraphicControl {
public:
  KESTO_CLASS(TDemoButton)
  explicit TDemoButton(TComponent* AOwner);

  TKestoPixel Accent() const { return m_accent; }
  void SetAccent(TKestoPixel v);

protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Click() override;

private:
  enum TLook : uint8_t { lkNormal, lkHover, lkDown };
  void SetLook(TLook v);
  TKestoPixel m_accent{KestoRGBA(38, 120, 200)};
  TLook m_look{lkNormal};
  bool m_inside{false};
};

// Twelve dots on a ring; the bright one moves a step on each Step().
class TDemoOrbit : public TGraphicControl {
public:
  KESTO_CLASS(TDemoOrbit)
  explicit TDemoOrbit(TComponent* AOwner);
  int Phase() const { return m_phase; }
  void Step();

protected:
  void Paint() override;

private:
  int m_phase{0};
};

// A glossy bar filled to Position percent.
class TDemoBar : public TGraphicControl {
public:
  KESTO_CLASS(TDemoBar)
  explicit TDemoBar(TComponent* AOwner);
  int Position() const { return m_position; }
  void SetPosition(int v); // clamped to 0..100

protected:
  void Paint() override;

private:
  int m_position{0};
};

} // namespace kesto::demo
