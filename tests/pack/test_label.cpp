// The label with a background: its construction, preferred size, background painter, caption layout,
// global opacity, disabled look, copying and popup menu.
#include <cmath>
#include <stdexcept>

#include "label_fixture.h"
#include "kestobitmap/text.h"
#include "pack/KestoButton.h"
#include "pack/KestoLabel.h"

using namespace kesto;
using namespace kesto::labeltest;

namespace {

// Records where the menu was asked to open instead of showing anything, so a test can check both
// the number of openings and their positions.
class TRecordingPopup : public TPopupMenuBase {
public:
  explicit TRecordingPopup(TComponent* owner) : TPopupMenuBase(owner) {}
  std::vector<TPoint> Opened;
  void PopUp(int x, int y) override { Opened.push_back(Point(x, y)); }
};

struct Label : ::testing::Test {
  TLabelForm w{320, 160, clWhite};
  // The label sits at (10, 10) on the form, so a form point is the label's client point plus 10 in
  // each direction.
  TKestoLabel* Add(const std::string& caption = "Label", int width = 123, int height = 33) {
    return w.Add<TKestoLabel>(10, 10, width, height, caption);
  }
  // The label's face after a fresh paint.
  const TKestoBitmap& Painted(TKestoLabel& l) {
    l.Invalidate();
    w.Pixels();
    return l.Face();
  }
};

TEST_F(Label, NewLabelHasATransparentBackgroundAndAShadowedCaptionAtTheTopLeft) {
  // Built directly rather than through Add, which would overwrite the default bounds and caption
  // under test.
  TKestoLabel* l = new TKestoLabel(w.f);
  EXPECT_EQ(l->BoundsRect(), Rect(0, 0, 123, 33));
  EXPECT_FALSE(l->AutoSize());
  EXPECT_FALSE(l->ParentColor());
  EXPECT_EQ(l->Font().Color(), 0x0072412Au);
  EXPECT_EQ(l->Background().Style(), bbsClear);
  EXPECT_EQ(l->Background().Color(), clBtnFace);
  EXPECT_EQ(l->Background().Gradient1EndPercent(), 35);
  EXPECT_EQ(l->Background().Gradient2().StartColor(), 0x00C87511u);
  EXPECT_EQ(l->Background().Gradient2().EndColor(), 0x00EFE6D2u);
  EXPECT_EQ(l->Look(), TKestoLabelLook{});
  EXPECT_EQ(l->TextShadowOffsetX(), 5);
  EXPECT_EQ(l->TextShadowRadius(), 5);
  EXPECT_EQ(l->TextAlign(), btaLeft);
  EXPECT_EQ(l->TextVAlign(), btvaTop);

  l->SetParent(w.f);
  l->SetCaption("Label");
  // With the shadow off and the background clear, the caption is the only ink, so its bounds show
  // the top-left alignment.
  l->SetTextShadow(false);
  w.Show();
  const TRect ink = Painted(*l).GetImageBounds();
  EXPECT_LE(ink.Left, 2);
  EXPECT_LE(ink.Top, 6);
  EXPECT_LT(ink.Right, 60);
}

TEST_F(Label, PreferredSizeIsTheCaptionWithTheShadowsReachPlusTheBorderWidth) {
  TKestoLabel* l = Add("Counter");
  w.Show();
  // The bare caption is measured without its shadow; the cases below add the shadow's reach
  // themselves.
  l->SetTextShadow(false);
  const TSize text = l->MeasureCaption();
  ASSERT_GT(text.cx, 10);
  struct Case {
    // The offset counts with its sign: radius 5 with offset -5 adds 6 - 5 + 1 = 2 to the width,
    // against 12 with offset 5. The empty caption gets no shadow reach, only 1 + 1 = 2 each way.
    const char* caption;
    int radius, ox, oy;
    TSize expected;
  } cases[] = {
      // round(5 x 1.2) = 6, plus the offset, plus the border width 1.
      {"Counter", 5, 5, 5, {text.cx + 6 + 5 + 1, text.cy + 6 + 5 + 1}},
      {"Counter", 5, -5, 5, {text.cx + 6 - 5 + 1, text.cy + 6 + 5 + 1}},
      {"Counter", 2, 0, 0, {text.cx + 2 + 1, text.cy + 2 + 1}},    // round(2.4) = 2
      {"Counter", 10, 0, 0, {text.cx + 12 + 1, text.cy + 12 + 1}}, // 12
      {"", 5, 5, 5, {2, 2}},                                       // an empty caption measures 1 x 1
  };
  l->SetTextShadow(true);
  l->SetAutoSize(true);
  for (const Case& c : cases) {
    l->SetCaption(c.caption);
    l->SetTextShadowRadius(c.radius);
    l->SetTextShadowOffsetX(c.ox);
    l->SetTextShadowOffsetY(c.oy);
    EXPECT_EQ(l->Width(), c.expected.cx) << "radius " << c.radius << " offset " << c.ox << " '" << c.caption << "'";
    EXPECT_EQ(l->Height(), c.expected.cy) << "radius " << c.radius << " offset " << c.ox << " '" << c.caption << "'";
  }
}

// Without a parent, automatic sizing leaves the width at 123 even when the caption changes. The
// second caption differs from the first and is set after the parent, so the check does not tell
// whether SetParent alone would resize.
TEST_F(Label, WithoutAParentThereIsNoPreferredSize) {
  auto* l = new TKestoLabel(w.f);
  l->SetAutoSize(true);
  l->SetCaption("Counter");
  EXPECT_EQ(l->Width(), 123);
  l->SetParent(w.f);
  l->SetCaption("Counted");
  EXPECT_LT(l->Width(), 123);
}

TEST_F(Label, LightLineRunsInsideTheEdgeOfAGradientBackgroundOnly) {
  // An empty caption leaves only the background in the face, so each differing pixel comes from
  // the light line.
  TKestoLabel* l = Add("", 60, 30);
  l->Background().SetLightOpacity(200);
  w.Show();
  for (TKestoBackgroundStyle style : {bbsGradient, bbsColor}) {
    l->Background().SetStyle(style);
    l->Background().SetLightWidth(0);
    // A copy, since the next paint changes the label's face.
    const TKestoBitmap without = Painted(*l);
    l->Background().SetLightWidth(1);
    const TKestoBitmap& with = Painted(*l);
    int changed = 0, inside = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 60; ++x) {
        const TKestoPixel a = without.GetPixel(x, y), b = with.GetPixel(x, y);
        if (a == b) continue;
        ++changed;
        // Counts changed pixels at least 3 away from each edge, that is x 3..56 and y 3..26. The
        // line must leave this area untouched.
        inside += x >= 3 && x < 57 && y >= 3 && y < 27;
        EXPECT_GE(b.red + b.green + b.blue, a.red + a.green + a.blue) << x << "," << y << ": lighter";
      }
    if (style == bbsGradient) {
      EXPECT_GT(changed, 100) << "a line all around";
      EXPECT_EQ(inside, 0) << "only along the edge";
      // Half way down the left edge, just inside the outline: white over the gradient at alpha 200.
      const TKestoPixel p = with.GetPixel(1, 15), q = without.GetPixel(1, 15);
      EXPECT_GT(p.blue, q.blue);
    } else {
      EXPECT_EQ(changed, 0) << "no light line on a plain colour";
    }
  }
}

TEST_F(Label, ColourBackgroundFillsTheRoundedBodyWithTheResolvedColour) {
  TKestoLabel* l = Add("", 40, 20);
  l->Background().SetStyle(bbsColor);
  l->Background().SetColorOpacity(200);
  w.Show();
  const TKestoBitmap& face = Painted(*l);
  // The centre pixel is far from the rounded corners, so it shows the plain fill with its opacity
  // as alpha.
  EXPECT_EQ(face.GetPixel(20, 10), ColorToPixelWithAlpha(clBtnFace, 200));
  l->Background().SetColor(TKestoBackground::StoredColor);
  EXPECT_EQ(Painted(*l).GetPixel(20, 10), ColorToPixelWithAlpha(clBtnFace, 200)) << "clDefault paints clBtnFace";
}

TEST_F(Label, GradientBackgroundIsTheButtonsBodyWithoutItsBorder) {
  TKestoLabel* l = Add("", 123, 33);
  l->Background().SetStyle(bbsGradient);
  w.Show();
  const TKestoBitmap face = Painted(*l);
  // The same gradients as a button body with no border, painted by the button itself.
  auto* b = new TKestoButton(w.f);
  b->SetParent(w.f);
  b->SetBounds(10, 60, 123, 33);
  b->SetTextShadow(false);
  b->BodyNormal().SetBorderStyle(bboNone);
  b->BodyNormal().Gradient2().SetStartColor(0x00C87511);
  b->BodyNormal().Gradient2().SetEndColor(0x00EFE6D2);
  // Paints the button before its state bitmap is read.
  w.Pixels();
  EXPECT_TRUE(SameBitmap(face, *b->StateBitmap(bstPrepareNormal)));
}

TEST_F(Label, WordWrapBreaksBetweenWordsAndClipsAtTheBottom) {
  TKestoLabel* l = Add("one two three four five six seven", 70, 40);
  l->SetTextShadow(false);
  w.Show();
  // Kept as a copy so that the unwrapped face is still there after the wrapped one is painted.
  const TKestoBitmap single = Painted(*l);
  l->SetWordWrap(true);
  const TKestoBitmap& wrapped = Painted(*l);

  // What the text-in-rectangle operation lays out for the client rectangle.
  TKestoFontSettings font = l->Font().ToKestoFontSettings();
  TTextStyle style;
  style.WordBreak = true;
  const std::vector<TTextLine> lines = TextLines(font, l->Caption(), style, 70);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].Text, "one two");
  const int line = TextSize(font, "x").cy;
  // These two conditions hold for line heights of 14 to 19 pixels: two lines fit into 40 and the
  // third is cut. Another font height would make the row checks below meaningless, so the test
  // stops here.
  ASSERT_LT(2 * line, 40);
  ASSERT_GT(3 * line, 40) << "the third line is cut by the bottom edge";
  // Counts pixels that are not fully transparent in the rows from top up to, but not including,
  // bottom. This finds text only because the label's background is clear.
  auto inkRows = [](const TKestoBitmap& b, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y).alpha != 0;
    return n;
  };
  EXPECT_EQ(inkRows(single, line, 40), 0) << "one line without word wrap";
  EXPECT_GT(inkRows(wrapped, line, 2 * line), 0) << "a second line";
  EXPECT_GT(inkRows(wrapped, 2 * line, 40), 0) << "the third line, partly shown";
  // The reference is the same text drawn straight onto an empty bitmap of the label's size, so the
  // match covers line breaks, positions and the cut at the bottom.
  TKestoBitmap expected(70, 40);
  expected.Font() = font;
  TextRect(expected, Rect(0, 0, 70, 40), 0, 0, l->Caption(), style, ColorToPixelWithAlpha(l->Font().Color(), 255));
  EXPECT_TRUE(SameBitmap(wrapped, expected));
}

TEST_F(Label, ShadowKeepsItsOffsetsForEveryAlignment) {
  TKestoLabel* l = Add("Mid", 120, 60);
  l->SetTextShadowRadius(3);
  l->SetTextShadowOffsetX(4);
  l->SetTextShadowOffsetY(3);
  w.Show();
  // The ink of caption and shadow together moves exactly as the caption alone does.
  auto ink = [&](TKestoTextAlign a, TKestoTextVAlign v, bool shadow) {
    l->SetTextAlign(a);
    l->SetTextVAlign(v);
    l->SetTextShadow(shadow);
    return Painted(*l).GetImageBounds();
  };
  // The top-left layout is the reference: dx and dy below are how far the bare caption moves from
  // it, and the shadowed ink must move equally.
  const TRect text0 = ink(btaLeft, btvaTop, false), both0 = ink(btaLeft, btvaTop, true);
  // Makes sure the shadow really shows: it should reach about round(3 x 1.2) + 4 = 8 pixels past
  // the caption.
  ASSERT_GT(both0.Right, text0.Right + 4);
  for (auto [a, v] : {std::pair{btaCenter, btvaCenter}, std::pair{btaRight, btvaBottom}}) {
    const TRect text = ink(a, v, false), both = ink(a, v, true);
    const int dx = text.Left - text0.Left, dy = text.Top - text0.Top;
    ASSERT_GT(dx, 10);
    EXPECT_EQ(both.Left, both0.Left + dx) << "alignment " << int(a);
    EXPECT_EQ(both.Top, both0.Top + dy) << "alignment " << int(a);
    // Only the centred caption leaves room for the whole shadow. At the right and bottom the
    // label's edge cuts it, so those sides cannot follow the caption.
    if (a == btaCenter) {
      EXPECT_EQ(both.Right, both0.Right + dx) << "alignment " << int(a);
      EXPECT_EQ(both.Bottom, both0.Bottom + dy) << "alignment " << int(a);
    }
  }
}

TEST_F(Label, GlobalOpacityFadesTheBackgroundAndTheTextOnlyWhenAsked) {
  TKestoLabel* l = Add("WWWW", 100, 33);
  l->Background().SetStyle(bbsColor);
  l->SetTextShadow(false);
  l->SetGlobalOpacity(128);
  w.Show();
  struct Case {
    bool applyToText;
    uint8_t textAlpha;
  } cases[] = {{false, 255}, {true, 128}};
  for (const Case& c : cases) {
    l->SetTextApplyGlobalOpacity(c.applyToText);
    const TKestoBitmap& face = Painted(*l);
    EXPECT_EQ(face.GetPixel(95, 28).alpha, 128) << "background, applied to text " << c.applyToText;
    // The highest alpha in the face tells how opaque the caption is. Blending a half-opaque
    // caption over a half-opaque background would give about 192, so 128 means the opacity is not
    // applied to each layer in turn.
    uint8_t most = 0;
    for (int i = 0; i < face.PixelCount(); ++i) most = std::max(most, face.Data()[i].alpha);
    EXPECT_EQ(most, c.textAlpha) << "applied to text " << c.applyToText;
  }
}

TEST_F(Label, DisabledLabelIsDrawnInGreys) {
  TKestoLabel* l = Add("Grey");
  l->Background().SetStyle(bbsGradient);
  // A red caption on a coloured gradient makes sure there is colour to lose.
  l->Font().SetColor(clRed);
  l->SetEnabled(false);
  w.Show();
  const TKestoBitmap& face = Painted(*l);
  int coloured = 0, drawn = 0;
  for (int i = 0; i < face.PixelCount(); ++i) {
    const TKestoPixel p = face.Data()[i];
    // Fully transparent pixels show no colour, so they are left out.
    if (p.alpha == 0) continue;
    ++drawn;
    coloured += !(p.red == p.green && p.green == p.blue);
  }
  // Guards against an empty face, which would pass the colour check without proving anything; the
  // label has 123 x 33 = 4059 pixels.
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(coloured, 0);
}

TEST_F(Label, AssignCopiesLookFontAndBackgroundFromAnotherLabelOnly) {
  TKestoLabel* a = Add("A");
  TKestoLabel* b = Add("B");
  // Each changed value differs from b's, covering the look, the font, the background and its
  // nested gradient.
  a->SetTextShadowRadius(9);
  a->SetWordWrap(true);
  a->SetRoundX(6);
  a->Font().SetHeight(31);
  a->Background().SetColorOpacity(100);
  a->Background().SetGradient1EndPercent(60);
  a->Background().Gradient2().SetEndColor(clRed);
  b->Assign(*a);
  EXPECT_EQ(b->Look(), a->Look());
  EXPECT_EQ(b->Font().Height(), 31);
  EXPECT_EQ(b->Background().Values(), a->Background().Values());
  EXPECT_EQ(b->Background().ColorOpacity(), 100);
  EXPECT_EQ(b->Background().Gradient2().EndColor(), clRed);
  // The caption stays the target's own.
  EXPECT_EQ(b->Caption(), "B");

  TKestoButton button(w.f);
  EXPECT_THROW(b->Assign(button), std::exception);
  TKestoBackground other(nullptr);
  other.SetColorOpacity(100);
  // One background has no owner and the other belongs to b; copying works between them all the
  // same.
  TKestoBackground target(b);
  target.Assign(other);
  EXPECT_EQ(target.ColorOpacity(), 100);
}

TEST_F(Label, ReleasingAnyButtonOverTheLabelOpensItsMenuOnceAtTheMouse) {
  TKestoLabel* l = Add("Menu");
  auto* menu = new TRecordingPopup(w.f);
  l->SetPopupMenu(menu);
  w.Show();
  for (TMouseButton button : {mbRight, mbLeft}) {
    // Cleared for each button, so a size of 1 means one opening per press and release.
    menu->Opened.clear();
    w.s->MouseDown(*w.f, 30, 20, button);
    w.s->MouseUp(*w.f, 30, 20, button);
    ASSERT_EQ(menu->Opened.size(), 1u) << "button " << int(button);
    // The click at form point (30, 20) is the label's client point (20, 10), and the menu is
    // opened in screen coordinates.
    EXPECT_EQ(menu->Opened[0], l->ClientToScreen(Point(20, 10)));
    EXPECT_EQ(menu->PopupComponent(), l);
  }
  l->SetEnabled(false);
  menu->Opened.clear();
  w.s->MouseDown(*w.f, 30, 20, mbRight);
  w.s->MouseUp(*w.f, 30, 20, mbRight);
  EXPECT_TRUE(menu->Opened.empty()) << "a disabled label opens nothing";
}

} // namespace
