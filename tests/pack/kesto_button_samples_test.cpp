// Sample pictures of buttons in their looks, written to the test output folder for looking at.
#include "button_fixture.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

TBitmap* MakeGlyph(TComponent*, TBitmap& g) {
  // A small round badge: a filled circle with a lighter rim, our own drawing.
  g.SetSize(16, 16);
  TKestoBitmap& k = g.AsKestoBitmap();
  FillEllipseAntialias(k, 7.5f, 7.5f, 7.0f, 7.0f, TKestoPaint::Solid(KestoRGBA(46, 160, 67)));
  EllipseAntialias(k, 7.5f, 7.5f, 5.0f, 5.0f, TKestoPaint::Solid(KestoRGBA(255, 255, 255, 200)), 1.5f);
  g.Changed();
  return &g;
}

TEST(KestoButtonSamples, LooksOfNewButtons) {
  TButtonFixture fx(420, 200, RGBToColor(240, 240, 240));
  TKestoButton* normal = fx.Add(10, 10, "Normal");
  TKestoButton* hover = fx.Add(145, 10, "Hover");
  TKestoButton* pressed = fx.Add(280, 10, "Pressed");
  TKestoButton* drop = fx.Add(10, 60, "Drop-down", 126, 33);
  drop->SetStyle(bbtDropDown);
  TKestoButton* glyph = fx.Add(145, 60, "Glyph");
  TBitmap g;
  glyph->SetGlyph(*MakeGlyph(fx.f, g));
  TKestoButton* disabled = fx.Add(280, 60, "Disabled");
  disabled->SetEnabled(false);
  TKestoButton* round = fx.Add(10, 110, "Rounded", 123, 40);
  round->SetRoundX(8);
  round->SetRoundY(8);
  round->SetBorderWidth(2);
  round->BodyNormal().SetLightWidth(1);
  round->BodyNormal().SetLightOpacity(128);
  TKestoButton* flip = fx.Add(145, 110, "Up", 126, 40);
  flip->SetStyle(bbtDropDown);
  flip->SetFlipArrow(true);
  flip->SetRoundX(6);
  flip->SetRoundY(6);
  TKestoButton* glyphOnly = fx.Add(280, 110, "", 40, 40);
  TBitmap g2;
  glyphOnly->SetGlyph(*MakeGlyph(fx.f, g2));
  (void)normal;
  fx.Show();
  fx.s->MouseMove(*fx.f, 150, 20);
  fx.s->MouseMove(*fx.f, 285, 20);
  fx.s->MouseDown(*fx.f, 285, 20);
  const TKestoBitmap& px = fx.Pixels();
  px.SaveToFile(std::string(KESTO_TEST_OUT) + "/kesto_button_looks.png");
  (void)hover;
  (void)pressed;
  fx.s->MouseUp(*fx.f, 285, 20);
  // The pressed button is the hover one now; the scaled-up view shows the edges.
  TKestoBitmap zoom(px.Width() * 3, px.Height() * 3);
  zoom.StretchPutImage(zoom.BoundsRect(), px, dmSet);
  zoom.SaveToFile(std::string(KESTO_TEST_OUT) + "/kesto_button_looks_x3.png");
  SUCCEED();
}

} // namespace
