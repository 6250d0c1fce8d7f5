/*
 * Lays out the knob part of the gauges window from a given top downwards. Two passes over a table
 * of looks make a Phong-lit row and a flat row, then a last row holds three individually
 * configured knobs. A running y moves past each caption and row, and its distance from the start
 * is the height returned.
 */
#include "tools/gauges/knob_section.h"

#include <string>

#include "pack/KestoKnob.h"
#include "platform/stock/label.h"

namespace kesto {

namespace {

constexpr int kKnob = 96, kGap = 28, kCaption = 22;

struct TKnobLook {
  const char* caption;
  TKestoKnobPositionType type;
  TColor knob;
  float value;
};

// One look per marker type; the value differs so each marker points its own way.
constexpr TKnobLook kLooks[] = {
    {"Square-cap line", kptLineSquareCap, TColor(0x00E2A366), 220},
    {"Round-cap line", kptLineRoundCap, TColor(0x00C08000), 300},
    {"Filled circle", kptFilledCircle, TColor(0x004080E0), 120},
    {"Hollow circle", kptHollowCircle, TColor(0x00A0A0A0), 60},
};

TLabel* Caption(TForm& form, int x, int y, const std::string& text) {
  auto* l = new TLabel(&form);
  l->SetParent(&form);
  // Sized to one column step, 96 + 28 = 124, so captions under neighbouring knobs meet without
  // overlapping.
  l->SetBounds(x, y, kKnob + kGap, kCaption);
  l->SetCaption(text);
  return l;
}

TKestoKnob* Knob(TForm& form, int x, int y, int w, int h) {
  auto* k = new TKestoKnob(&form);
  k->SetParent(&form);
  k->SetBounds(x, y, w, h);
  return k;
}

} // namespace

int AddKnobSection(TForm& form, int top) {
  int y = top;
  for (bool phong : {true, false}) {
    Caption(form, kGap, y, phong ? "Knobs: Phong lighting" : "Knobs: flat");
    y += kCaption;
    // The four knobs start at 28, 152, 276 and 400, so the last caption ends at 524, just short of
    // the right column at 528.
    int x = kGap;
    for (const TKnobLook& look : kLooks) {
      TKestoKnob* k = Knob(form, x, y, kKnob, kKnob);
      k->SetUsePhongLighting(phong);
      k->SetKnobColor(look.knob);
      k->SetPositionType(look.type);
      k->SetPositionColor(clWhite);
      k->SetPositionOpacity(220);
      k->SetPositionWidth(look.type == kptLineSquareCap || look.type == kptLineRoundCap ? 5 : 6);
      k->SetPositionMargin(8);
      k->SetValue(look.value);
      Caption(form, x, y + kKnob + 4, look.caption);
      x += kKnob + kGap;
    }
    // A row takes 96 + 4 + 22 + 8 = 130, which leaves 8 pixels below its captions.
    y += kKnob + 4 + kCaption + 8;
  }

  // The designed knobs as their windows set them up.
  Caption(form, kGap, y, "Glass menu (72 x 72) and all-controls (112 x 112) knobs; an elliptical one");
  y += kCaption;
  // The offset of 20 centres the 72-pixel knob on the 112-pixel one beside it: (112 - 72) / 2.
  TKestoKnob* glass = Knob(form, kGap, y + 20, 72, 72);
  glass->SetCurveExponent(0.02f);
  glass->SetKnobColor(TColor(0x00C08000));
  glass->SetLightIntensity(100);
  glass->SetPositionColor(clWhite);
  glass->SetPositionOpacity(200);
  glass->SetPositionType(kptLineRoundCap);
  // The range goes in before the value, so 100 is set with 52 to 307 already in place.
  glass->SetMinValue(52);
  glass->SetMaxValue(307);
  glass->SetValue(100);
  TKestoKnob* all = Knob(form, kGap + 72 + kGap, y, 112, 112);
  all->SetCurveExponent(0.05f);
  all->SetKnobColor(TColor(0x00E2A366));
  all->SetPositionColor(clWhite);
  all->SetPositionOpacity(200);
  all->SetPositionMargin(10);
  all->SetPositionType(kptLineRoundCap);
  all->SetMinValue(0);
  all->SetMaxValue(360);
  all->SetValue(50);
  TKestoKnob* wide = Knob(form, kGap + 72 + kGap + 112 + kGap, y + 16, 160, 80);
  wide->SetKnobColor(TColor(0x003C9C4C));
  wide->SetPositionColor(clWhite);
  wide->SetPositionOpacity(220);
  wide->SetPositionType(kptFilledCircle);
  wide->SetPositionWidth(5);
  wide->SetPositionMargin(8);
  wide->SetValue(150);
  y += 112 + 8;
  return y - top;
}

} // namespace kesto
