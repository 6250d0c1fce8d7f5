#pragma once
// A 100 x 100 knob at (20, 20) on a shown headless form, with its value events recorded, and the
// pointer helpers the input tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "pack/KestoKnob.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"

namespace kesto::knobtest {

constexpr int kLeft = 20, kTop = 20;

struct KnobFixture : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoKnob* knob{nullptr};
  std::vector<float> events;

  void SetUp() override {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 340, 240);
    form->Show();
    knob = new TKestoKnob(form);
    knob->SetParent(form);
    knob->SetBounds(kLeft, kTop, 100, 100);
    knob->OnValueChanged = [this](TObject* sender, float v) {
      EXPECT_EQ(sender, knob);
      events.push_back(v);
    };
  }
  void Paint() { Application.ProcessMessages(); }

  // Form point in the direction of `value` on the knob's dial (clockwise from the bottom with
  // StartFromBottom, from the top without), `f` of the way from the centre to the rim, in the knob's own
  // proportions (an elliptical knob scales the direction), rounded to whole pixels.
  TPoint Toward(float value, double f = 0.8) const {
    const double t = value * std::numbers::pi / 180, s = knob->StartFromBottom() ? 1 : -1;
    const double rx = knob->Width() / 2.0, ry = knob->Height() / 2.0;
    return Point(kLeft + int(std::lround(rx - s * f * rx * std::sin(t))),
                 kTop + int(std::lround(ry + s * f * ry * std::cos(t))));
  }
  void Down(TPoint p, TShiftState shift = 0) { session->MouseDown(*form, p.X, p.Y, mbLeft, shift); }
  void Move(TPoint p, TShiftState shift = 0) { session->MouseMove(*form, p.X, p.Y, shift | ssLeft); }
  void Up(TPoint p) { session->MouseUp(*form, p.X, p.Y); }
  void Wheel(int delta, TShiftState shift = 0) {
    session->MouseWheel(*form, kLeft + knob->Width() / 2, kTop + knob->Height() / 2, delta, shift);
  }
};

} // namespace kesto::knobtest
