// Sample pictures of buttons in their looks, written to the test output folder for looking at.
#include "button_fixture.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// The centre 7.5 is the middle of pixels 0 to 15, so the badge is symmetrical in its 16 x 16
// bitmap.
void MakeGlyph(TBitmap& g) {
  // A small round badge with a tick-like ring: our own drawing.
  g.SetSize(16, 16);
  TKestoBitmap& k = g.AsKestoBitmap();
  FillEllipseAntialias(k, 7.5f, 7.5f, 7.0f, 7.0f, TKestoPaint::Solid(KestoRGBA(46, 160, 67)));
  EllipseAntialias(k, 7.5f, 7.5f, 4.5f, 4.5f, TKestoPaint::Solid(KestoRGBA(255, 255, 255, 220)), 1.5f);
  // The drawing went through the inner bitmap's reference, so the outer bitmap is told about it
  // here.
  g.Changed();
}

// A softer, modern variant of the default look: rounder, a light line, a faint close shadow.
void Modern(TKestoButton& b) {
  b.SetRoundX(6);
  b.SetRoundY(6);
  b.SetTextShadowOffsetX(0);
  b.SetTextShadowOffsetY(1);
  b.SetTextShadowRadius(2);
  b.SetTextShadowColorOpacity(90);
  for (TBody* body : {&b.BodyNormal(), &b.BodyHover(), &b.BodyClicked()}) {
    body->SetLightWidth(1);
    body->SetLightOpacity(110);
    body->Font().SetStyle(fsBold);
  }
  b.BodyHover().Gradient1().SetStartColor(0x00FFF4E6);
  b.BodyHover().Gradient2().SetStartColor(0x00D88A2A);
  // The pressed gradients meet in one colour, 0x00A85A08, where the first ends and the second
  // starts, so no edge shows between the two halves.
  b.BodyClicked().Gradient1().SetStartColor(0x00C87511);
  b.BodyClicked().Gradient1().SetEndColor(0x00A85A08);
  b.BodyClicked().Gradient2().SetStartColor(0x00A85A08);
  b.BodyClicked().Gradient2().SetEndColor(0x00D88A2A);
  b.BodyClicked().Font().SetColor(clWhite);
}

TEST(KestoButtonSamples, LooksOfButtons) {
  TButtonFixture fx(430, 210, RGBToColor(244, 244, 246));
  struct TSlot {
    TKestoButton* b;
    const char* look;
  };
  std::vector<TSlot> slots;
  // Three equal buttons per row, 140 pixels apart; the look is just noted here and produced later
  // with the mouse.
  auto row = [&](int y, bool modern) {
    const char* looks[] = {"normal", "hover", "pressed"};
    for (int i = 0; i < 3; ++i) {
      TKestoButton* b = fx.Add(10 + 140 * i, y, modern ? "Modern" : "Button");
      if (modern) Modern(*b);
      slots.push_back({b, looks[i]});
    }
  };
  row(10, false);
  row(55, true);
  TKestoButton* drop = fx.Add(10, 100, "Drop-down", 126, 33);
  drop->SetStyle(bbtDropDown);
  TKestoButton* dropHot = fx.Add(150, 100, "Menu", 126, 33);
  dropHot->SetStyle(bbtDropDown);
  Modern(*dropHot);
  TKestoButton* disabled = fx.Add(290, 100, "Disabled");
  disabled->SetEnabled(false);
  Modern(*disabled);
  TBitmap g;
  MakeGlyph(g);
  TKestoButton* glyph = fx.Add(10, 150, "Glyph");
  glyph->SetGlyph(g);
  TKestoButton* glyphModern = fx.Add(150, 150, "Accept", 123, 40);
  Modern(*glyphModern);
  glyphModern->SetGlyph(g);
  TKestoButton* glyphOnly = fx.Add(290, 150, "", 40, 40);
  Modern(*glyphOnly);
  glyphOnly->SetGlyph(g);
  TKestoButton* up = fx.Add(340, 150, "Up", 80, 40);
  up->SetStyle(bbtDropDown);
  up->SetFlipArrow(true);
  Modern(*up);
  fx.Show();

  // A copy of the form with every button at rest. It collects the other looks, since a single
  // mouse can't hover and press several buttons at once.
  TKestoBitmap sheet = fx.Pixels();
  // Pastes the button as it looks right now over its resting picture. It must run while the mouse
  // is still in place, and before the release for a pressed look.
  auto capture = [&](TControl& c) {
    const TKestoBitmap part = fx.Snapshot(c);
    sheet.PutImage(c.Left(), c.Top(), part, dmSet);
  };
  for (const TSlot& s : slots) {
    const int x = s.b->Left() + 40, y = s.b->Top() + 10;
    if (std::string(s.look) == "normal") continue;
    fx.s->MouseMove(*fx.f, x, y);
    if (std::string(s.look) == "pressed") fx.s->MouseDown(*fx.f, x, y);
    capture(*s.b);
    if (std::string(s.look) == "pressed") fx.s->MouseUp(*fx.f, x, y);
    // A free spot near the form's corner, clear of all buttons, so the hover look doesn't carry
    // over to the next capture.
    fx.s->MouseMove(*fx.f, 425, 205);
  }
  // The second drop-down button with its arrow part pressed.
  fx.s->MouseMove(*fx.f, dropHot->Left() + 118, dropHot->Top() + 10);
  fx.s->MouseDown(*fx.f, dropHot->Left() + 118, dropHot->Top() + 10);
  capture(*dropHot);
  fx.s->MouseUp(*fx.f, dropHot->Left() + 118, dropHot->Top() + 10);

  sheet.SaveToFile(std::string(KESTO_TEST_OUT) + "/kesto_button_looks.png");
  TKestoBitmap zoom(sheet.Width() * 3, sheet.Height() * 3);
  zoom.StretchPutImage(zoom.BoundsRect(), sheet, dmSet);
  zoom.SaveToFile(std::string(KESTO_TEST_OUT) + "/kesto_button_looks_x3.png");
  // Every button left its corners to the form (radius 6 cuts them off).
  EXPECT_EQ(sheet.GetPixel(10, 55), KestoRGBA(244, 244, 246));
}

} // namespace
