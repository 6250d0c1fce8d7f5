// The effect label: its layout for the shadow's offsets, the painted layers against the text effect
// drawn directly, its preferred size and its designed-window form.
#include <cstdlib>

#include "label_fixture.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoPackClasses.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;
using namespace kesto::labeltest;

namespace {

struct LabelFX : ::testing::Test {
  TLabelForm w{320, 160, clWhite};
  TKestoLabelFX* Add(const std::string& caption = "Kesto") { return w.Add<TKestoLabelFX>(10, 10, 24, 24, caption); }
};

// The surface a paint should make, drawn straight with the library's text effect.
TKestoBitmap Expected(TKestoLabelFX& l, const TKestoLabelFXLayout& at) {
  TKestoFontSettings font = l.Font().ToKestoFontSettings();
  font.Antialiasing = true;
  TKestoTextEffect te(l.Caption(), font);
  TKestoBitmap b(at.Surface.cx, at.Surface.cy);
  const auto raw = [](TColor c, uint8_t a) { return KestoRGBA(Red(c), Green(c), Blue(c), a); };
  const TKestoTextEffectShadow& s = l.Shadow();
  if (s.Visible()) te.DrawShadow(b, at.Shadow.X, at.Shadow.Y, s.Radius(), raw(s.Color(), s.Alpha()));
  const TKestoTextEffectOutline& o = l.Outline();
  if (o.Visible()) te.DrawOutline(b, at.Outline.X, at.Outline.Y, raw(o.Color(), o.Alpha()));
  te.Draw(b, at.Text.X, at.Text.Y, raw(l.Font().Color(), 255));
  return b;
}

TEST_F(LabelFX, NewLabelIsSizedToItsTextBoxPlusFivePixelsOnEverySide) {
  TKestoLabelFX* l = Add();
  w.Show();
  EXPECT_EQ(l->Font().Height(), 24);
  EXPECT_TRUE(l->AutoSize());
  EXPECT_EQ(l->Shadow().Color(), clBlack);
  EXPECT_EQ(l->Shadow().OffsetX(), 0);
  EXPECT_EQ(l->Shadow().OffsetY(), 0);
  EXPECT_EQ(l->Shadow().Radius(), 5);
  EXPECT_EQ(l->Outline().Color(), clWhite);
  const TKestoTextEffect& te = l->TextEffect();
  ASSERT_GT(te.Width(), 0);
  EXPECT_EQ(l->Width(), te.Width() + 10);
  EXPECT_EQ(l->Height(), te.Height() + 10);
  EXPECT_EQ(l->Surface().Width(), l->Width());
}

TEST_F(LabelFX, LayoutFollowsTheShadowOffsetsAndVisibility) {
  TKestoLabelFX* l = Add();
  struct Case {
    TSize text;
    int ox, oy;
    bool visible;
    int outlineX, outlineY;
    TSize control, surface;
    TPoint textAt, shadowAt, outlineAt, place;
  } cases[] = {
      // A positive offset moves the shadow away from the text; the surface grows by twice the offset.
      {{40, 30}, 3, 2, true, 0, 0, {56, 44}, {56, 44}, {8, 7}, {11, 9}, {8, 7}, {0, 0}},
      // A negative one leaves it under the text, in a surface just as large.
      {{40, 30}, -3, -2, true, 0, 0, {56, 44}, {56, 44}, {8, 7}, {8, 7}, {8, 7}, {0, 0}},
      // No shadow: the surface is the text box.
      {{40, 30}, 3, 2, false, 0, 0, {40, 30}, {40, 30}, {0, 0}, {5, 5}, {0, 0}, {0, 0}},
      // The outline moves with its own offset; no room is made for it.
      {{40, 30}, 0, 0, true, 2, 2, {50, 40}, {50, 40}, {5, 5}, {5, 5}, {7, 7}, {0, 0}},
      // A control narrower than the surface: trunc(-5.5) = -5.
      {{51, 30}, 0, 3, true, 0, 0, {50, 100}, {61, 46}, {5, 8}, {5, 11}, {5, 8}, {-5, 27}},
  };
  for (const Case& c : cases) {
    l->Shadow().SetOffsetX(c.ox);
    l->Shadow().SetOffsetY(c.oy);
    l->Shadow().SetVisible(c.visible);
    l->Outline().SetOffsetX(c.outlineX);
    l->Outline().SetOffsetY(c.outlineY);
    const TKestoLabelFXLayout at = LayoutKestoLabelFX(c.text, c.control, l->Shadow(), l->Outline());
    const std::string name = "offset " + std::to_string(c.ox) + "," + std::to_string(c.oy);
    EXPECT_EQ(at.Surface, c.surface) << name;
    EXPECT_EQ(at.Text, c.textAt) << name;
    if (c.visible) { EXPECT_EQ(at.Shadow, c.shadowAt) << name; }
    EXPECT_EQ(at.Outline, c.outlineAt) << name;
    EXPECT_EQ(at.Place, c.place) << name;
  }
}

TEST_F(LabelFX, PaintDrawsShadowOutlineAndTextInThatOrderWhereTheLayoutSays) {
  TKestoLabelFX* l = Add("Glow");
  l->Font().SetColor(clWhite);
  l->Outline().SetColor(0x00804000);
  l->Outline().SetAlpha(100);
  struct Case {
    int ox, oy;
    bool shadow;
    TColor shadowColor;
  } cases[] = {
      {3, 2, true, 0x00FF8080},
      {-3, -2, true, 0x00FF8080},
      {0, 0, false, clBlack},
      // A system colour is drawn from its raw bytes: 0x8000000F gives red 15, green and blue 0.
      {0, 0, true, clBtnFace},
  };
  w.Show();
  for (const Case& c : cases) {
    l->Shadow().SetOffsetX(c.ox);
    l->Shadow().SetOffsetY(c.oy);
    l->Shadow().SetVisible(c.shadow);
    l->Shadow().SetColor(c.shadowColor);
    w.Pixels(); // paints
    Application.ProcessMessages();
    w.Pixels();
    const TKestoLabelFXLayout at =
        LayoutKestoLabelFX(l->TextEffect().Size(), {l->Width(), l->Height()}, l->Shadow(), l->Outline());
    const std::string name = "offset " + std::to_string(c.ox) + "," + std::to_string(c.oy);
    EXPECT_TRUE(SameBitmap(l->Surface(), Expected(*l, at))) << name;
    EXPECT_EQ(l->Width(), at.Surface.cx) << name << ": auto-sized to the surface";
  }
  // The last case: the shadow's pixels carry the raw value.
  const TKestoBitmap& s = l->Surface();
  const TKestoPixel corner = s.GetPixel(1, s.Height() / 2);
  EXPECT_GT(corner.alpha, 0);
  EXPECT_EQ(corner.red, 15);
  EXPECT_EQ(corner.green, 0);
  EXPECT_EQ(corner.blue, 0);
}

TEST_F(LabelFX, HiddenShadowLeavesTheTextBoxAsPreferredSize) {
  TKestoLabelFX* l = Add();
  l->Shadow().SetOffsetX(4);
  l->Shadow().SetVisible(false);
  w.Show();
  EXPECT_EQ(l->Width(), l->TextEffect().Width());
  EXPECT_EQ(l->Height(), l->TextEffect().Height());
}

TEST_F(LabelFX, NewCaptionOrFontResizesWithoutWaitingForAPaint) {
  TKestoLabelFX* l = Add("Short");
  w.Show();
  const int before = l->Width();
  l->SetCaption("A much longer caption");
  EXPECT_GT(l->Width(), before);
  EXPECT_EQ(l->Width(), l->TextEffect().Width() + 10);
  const int wide = l->Width();
  l->Font().SetHeight(40);
  EXPECT_GT(l->Width(), wide);
  EXPECT_EQ(l->Height(), l->TextEffect().Height() + 10);
}

TEST_F(LabelFX, AnUnchangedRadiusDoesNotRepaint) {
  TKestoLabelFX* l = Add();
  w.Show();
  w.Pixels();
  l->Shadow().SetRadius(5);
  EXPECT_FALSE(w.f->HasDirty());
  l->Shadow().SetRadius(6);
  EXPECT_TRUE(w.f->HasDirty());
}

} // namespace
