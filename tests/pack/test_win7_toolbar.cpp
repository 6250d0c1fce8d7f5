// The Win7-style toolbar: style setter, backgrounds by style and side, walking around the parent.
#include <gtest/gtest.h>

#include "pack/KestoPackClasses.h"
#include "pack/KestoWin7ToolBar.h"
#include "pack/kestosamples.h"
#include "platform/controls/panel.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using surfacetest::Over;
using surfacetest::SamePixels;

// The two separator lines, dark on the bar's outermost row or column and light just inside it. The
// braces take blue, green, red, alpha, the reverse of the order used by KestoRGBA.
constexpr TKestoPixel kDark{195, 175, 160, 255};  // (160, 175, 195)
constexpr TKestoPixel kLight{234, 218, 205, 255}; // (205, 218, 234)

// Gives each test a bar on a 320 x 200 form. The bar aligns itself to the top on construction, so
// only its height is set and the width comes from the form.
struct ToolBar : surfacetest::SurfaceFixture {
  TKestoWin7ToolBar* bar{nullptr};
  // Counts rebuilds of the bar's background; tests compare it with an earlier reading because the
  // first paint adds to it.
  int redraws{0};
  void SetUp() override {
    SurfaceFixture::SetUp();
    bar = new TKestoWin7ToolBar(form);
    bar->SetParent(form);
    bar->SetHeight(25);
    bar->OnRedraw = [this](TObject*, TKestoBitmap&) { ++redraws; };
  }
  // The form owns the button wherever it sits, while the parent decides whether the bar restyles
  // it. The default height of 17 is what a 25 pixel bar leaves after 4 pixels of spacing above and
  // below.
  TKestoButton* AddButton(TWinControl* parent, int w = 60, int h = 17) {
    auto* b = new TKestoButton(form);
    b->SetParent(parent);
    b->SetBounds(0, 0, w, h);
    return b;
  }
  // Paints the reference picture straight into a bitmap. It is static so that tests without a form
  // can use it too.
  static TKestoBitmap Painted(int w, int h, TKestoSampleStyle s, TAlign a) {
    TKestoBitmap b(w, h);
    PaintWin7ToolBarStyle(b, s, a);
    return b;
  }
};

TEST_F(ToolBar, ConstructionValues) {
  EXPECT_EQ(bar->Align(), alTop);
  EXPECT_EQ(bar->Style(), ssDefault);
  EXPECT_EQ(bar->ChildSizing().Layout(), cclTopToBottomThenLeftToRight);
  EXPECT_EQ(bar->ChildSizing().LeftRightSpacing(), 4);
  EXPECT_EQ(bar->ChildSizing().TopBottomSpacing(), 4);
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 320, 25));
  RegisterPackClasses();
  // Each complaint becomes its own failure, so one run lists every value that disagrees.
  for (const std::string& s : TClassRegistry::Global().CheckConstructionValues("TKestoWin7ToolBar")) ADD_FAILURE() << s;
}

TEST_F(ToolBar, TopBarShowsItsSeparatorsAlongItsBottom) {
  bar->SetStyle(ssWin7ToolBar);
  Paint();
  const TKestoBitmap& bmp = bar->Bitmap();
  ASSERT_EQ(bmp.Width(), 320);
  ASSERT_EQ(bmp.Height(), 25);
  // Both ends are sampled along with the middle, since the separators must run the full width
  // without a margin.
  for (int x : {0, 1, 160, 319}) {
    EXPECT_EQ(bmp.GetPixel(x, 24), kDark) << x;
    EXPECT_EQ(bmp.GetPixel(x, 23), kLight) << x;
  }
  // Comparing the whole picture also shows that the control adds nothing over the style's
  // background.
  EXPECT_TRUE(SamePixels(bmp, Painted(320, 25, ssWin7ToolBar, alTop)));
}

// 100 x 25, top: the two gradients meet at row 12 (12.5 rounds to even), the separators are rows 23
// and 24, and the translucent white frame runs round rows 0 to 22.
TEST(ToolBarBackground, TopBarSplitLinesAndFrame) {
  const TKestoBitmap bmp = ToolBar::Painted(100, 25, ssWin7ToolBar, alTop);
  // Holds the gradients alone, so the expected frame can be blended over it pixel by pixel.
  TKestoBitmap bare(100, 25);
  const TKestoPixel c = KestoRGBA(220, 230, 244);
  DoubleGradientFill(bare, {0, 0, 100, 25}, KestoRGBA(245, 250, 255), KestoRGBA(230, 240, 250), c,
                     KestoRGBA(221, 233, 247), 0.5, dmSet, true, gdVertical);
  // Row 12 has exactly the third colour and row 11 doesn't, which pins the row where the lower
  // gradient begins.
  EXPECT_EQ(bare.GetPixel(50, 12), c);
  EXPECT_NE(bare.GetPixel(50, 11), c);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 100; ++x) {
      // The frame stops at row 22, above the separators. A corner satisfies two of the conditions
      // but is blended only once.
      const bool frame = y <= 22 && (y == 0 || y == 22 || x == 0 || x == 99);
      const TKestoPixel want = y == 24   ? kDark
                               : y == 23 ? kLight
                               : frame   ? Over(bare.GetPixel(x, y), KestoRGBA(255, 255, 255, 100))
                                         : bare.GetPixel(x, y);
      ASSERT_EQ(bmp.GetPixel(x, y), want) << x << "," << y;
    }
}

// Ten rows with the shadow: three top lines, the one-row gradient on row 3, six bottom rows.
TEST(ToolBarBackground, IOSToolBarWithShadowOnTenRows) {
  TKestoBitmap bmp(20, 10);
  PaintiOSElement(bmp, 1);
  TKestoBitmap gradient(20, 10);
  // The rectangle spans rows 3 to 4 with the end excluded, so a single row is filled. The expected
  // colour comes from the same routine because a one-row gradient is hard to state as a constant.
  DoubleGradientFill(gradient, {0, 3, 20, 4}, KestoRGBA(172, 185, 201), KestoRGBA(134, 153, 178),
                     KestoRGBA(125, 147, 175), KestoRGBA(110, 132, 162), 0.5, dmDrawWithTransparency);
  // The last three rows keep their alphas 75, 50 and 10: they are drawn onto an empty bitmap,
  // where there is nothing to blend with.
  const TKestoPixel rows[10] = {KestoRGBA(201, 210, 221), KestoRGBA(173, 184, 200), KestoRGBA(179, 190, 205),
                                gradient.GetPixel(0, 3),  KestoRGBA(107, 129, 158), KestoRGBA(116, 139, 170),
                                KestoRGBA(48, 54, 62),    KestoRGBA(0, 0, 0, 75),   KestoRGBA(255, 255, 255, 50),
                                KestoRGBA(0, 0, 0, 10)};
  // Shows that the gradient really reached row 3; an untouched pixel would make the comparison
  // worthless.
  EXPECT_EQ(rows[3].alpha, 255);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(bmp.GetPixel(x, y), rows[y]) << x << "," << y;
}

TEST_F(ToolBar, SettingTheCurrentStyleDoesNothing) {
  TKestoButton* b = AddButton(bar);
  // A colour set by hand acts as a marker: restyling the buttons would overwrite it.
  b->BodyNormal().SetColor(clRed);
  Paint();
  const int before = redraws;
  bar->SetStyle(ssDefault);
  EXPECT_EQ(redraws, before);
  EXPECT_EQ(b->BodyNormal().Color(), clRed);
}

TEST_F(ToolBar, NewStyleRestylesButtonsAtAnyDepthAndRedrawsAtOnce) {
  TKestoButton* direct = AddButton(bar);
  auto* group = new TPanel(form);
  // The panel puts a level between the bar and the button, so restyling has to descend through
  // containers that aren't buttons.
  group->SetParent(bar);
  TKestoButton* nested = AddButton(group);
  TKestoButton* outside = AddButton(form);
  Paint();
  const int before = redraws;
  bar->SetStyle(ssBlue);
  // Exactly one redraw, with no Paint() in between: the setter shows the new background itself and
  // doesn't build it once per button.
  EXPECT_EQ(redraws, before + 1);
  for (TKestoButton* b : {direct, nested}) EXPECT_EQ(b->BodyNormal().BorderColor(), RGBToColor(0, 68, 135));
  // A button beside the bar has the same owner but a different parent, and must keep its look.
  EXPECT_NE(outside->BodyNormal().BorderColor(), RGBToColor(0, 68, 135));
  // Green and blue buttons stand on the silver bar.
  EXPECT_TRUE(SamePixels(bar->Bitmap(), Painted(320, 25, ssSilver, alTop)));
}

TEST_F(ToolBar, BackgroundByStyle) {
  // Pairs a style with the painter it should end up in. The value 99 lies outside the named styles
  // and must fall back to the plain Win7 background.
  struct Case {
    TKestoSampleStyle style;
    std::function<void(TKestoBitmap&)> paint;
  } cases[] = {
      {ssDefault, [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, false); }},
      {ssOffice2010, [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, false); }},
      {ssWin7Cristal, [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, false); }},
      {ssWin7ToolBarSmooth, [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, true); }},
      {ssFlashPlayer, [](TKestoBitmap& b) { PaintFlashPlayerButtonPanel(b); }},
      {ssiOSBar, [](TKestoBitmap& b) { PaintiOSBarBackground(b); }},
      {ssiOSToolBar, [](TKestoBitmap& b) { PaintiOSToolBarBackground(b, false); }},
      {ssiOSBackground, [](TKestoBitmap& b) { PaintiOSStripes(b); }},
      {ssBlack,
       [](TKestoBitmap& b) {
         b.Fill({23, 23, 23, 255});
       }},
      {ssSilverSquared,
       [](TKestoBitmap& b) {
         // In blue, green, red order this is RGB (223, 226, 230).
         b.Fill({230, 226, 223, 255});
       }},
      {ssGreen, [](TKestoBitmap& b) { PaintSilverBackground(b); }},
      {TKestoSampleStyle(99), [](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, false); }},
  };
  for (const Case& c : cases) {
    TKestoBitmap want(40, 25);
    c.paint(want);
    EXPECT_TRUE(SamePixels(Painted(40, 25, c.style, alTop), want)) << int(c.style);
  }
  // The toolbar's own picture is the table's.
  bar->SetStyle(ssiOSToolBar);
  // Read without a Paint() call, since setting a new style redraws the bar at once.
  EXPECT_TRUE(SamePixels(bar->Bitmap(), Painted(320, 25, ssiOSToolBar, alTop)));
}

TEST_F(ToolBar, MovingToAnotherSideOfTheSameSizeRedrawsTheBackground) {
  bar->SetStyle(ssWin7ToolBar);
  Paint();
  // The size doesn't change, so only the change of side can discard the face. A kept face would
  // leave the separators along the bottom instead of the top.
  bar->SetAlign(alBottom); // still 320 x 25
  Paint();
  EXPECT_TRUE(SamePixels(bar->Bitmap(), Painted(320, 25, ssWin7ToolBar, alBottom)));
}

TEST_F(ToolBar, CycleAlignWalksClockwiseAndSwitchesRowsToColumns) {
  for (int i = 0; i < 3; ++i) AddButton(bar);
  bar->SetStyle(ssWin7ToolBar);
  // Starts from alTop, so the four steps go once round and end where they began. Despite how the
  // names read, cclTopToBottomThenLeftToRight puts the buttons of a top or bottom bar in a row,
  // and the other layout stacks them in a column at the sides.
  struct Step {
    TAlign align;
    TControlChildrenLayout layout;
  } steps[] = {{alRight, cclLeftToRightThenTopToBottom},
               {alBottom, cclTopToBottomThenLeftToRight},
               {alLeft, cclLeftToRightThenTopToBottom},
               {alTop, cclTopToBottomThenLeftToRight}};
  for (const Step& s : steps) {
    bar->CycleAlign();
    EXPECT_EQ(bar->Align(), s.align);
    EXPECT_EQ(bar->ChildSizing().Layout(), s.layout);
  }
  // None of these is a side of the parent, so the walk has no next side and restarts at the top
  // with the row layout.
  for (TAlign a : {alClient, alNone, alCustom}) {
    bar->SetAlign(a);
    bar->CycleAlign();
    EXPECT_EQ(bar->Align(), alTop) << int(a);
    EXPECT_EQ(bar->ChildSizing().Layout(), cclTopToBottomThenLeftToRight);
  }
}

TEST_F(ToolBar, OnTheRightTheLinesAreItsFirstColumnsAndTheButtonsAColumn) {
  TKestoButton* b[3] = {AddButton(bar), AddButton(bar), AddButton(bar)};
  bar->SetStyle(ssWin7ToolBar);
  bar->SetWidth(70);
  Paint();
  bar->CycleAlign();
  const TKestoBitmap& pixels = Paint();
  ASSERT_EQ(bar->Align(), alRight);
  // The expected rectangle uses the bar's actual width: 70 would give (250, 0, 320, 200).
  EXPECT_EQ(bar->BoundsRect(), Rect(320 - bar->Width(), 0, 320, 200));
  const TKestoBitmap& bmp = bar->Bitmap();
  ASSERT_EQ(bmp.Height(), 200);
  // The separators face the form's content, so on the right they are columns 0 and 1, with the
  // dark one outermost.
  for (int y : {0, 100, 199}) {
    EXPECT_EQ(bmp.GetPixel(0, y), kDark) << y;
    EXPECT_EQ(bmp.GetPixel(1, y), kLight) << y;
  }
  // Checks the painted form as well as the cached face, at the bar's own left edge.
  EXPECT_EQ(pixels.GetPixel(bar->Left(), 199), kDark);
  // One column, 4 pixels from the bar's edges.
  EXPECT_EQ(b[0]->Left(), 4);
  EXPECT_EQ(b[0]->Top(), 4);
  // A shared left edge and tops that never overlap make a column; further down the same test with
  // the axes swapped makes a row.
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(b[i]->Left(), b[0]->Left());
    EXPECT_GE(b[i]->Top(), b[i - 1]->Top() + b[i - 1]->Height());
  }
  bar->CycleAlign(); // bottom: a row again, lines on the first rows
  Paint();
  // At the bottom the content lies above, so the dark line moves to row 0.
  EXPECT_EQ(bar->Bitmap().GetPixel(10, 0), kDark);
  EXPECT_EQ(bar->Bitmap().GetPixel(10, 1), kLight);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(b[i]->Top(), b[0]->Top());
    EXPECT_GE(b[i]->Left(), b[i - 1]->Left() + b[i - 1]->Width());
  }
}

TEST_F(ToolBar, CaptionIsNeverDrawn) {
  // A flat fill, so any stray text would stand out.
  bar->SetStyle(ssBlack);
  Paint();
  // A copy, not a reference: the bar's bitmap is rebuilt below and would otherwise be compared
  // with itself.
  const TKestoBitmap plain = bar->Bitmap();
  bar->SetCaption("Caption text");
  // A caption change keeps the cached face, so the reset is needed to force a build with the new
  // text.
  bar->ResetBitmap();
  Paint();
  EXPECT_TRUE(SamePixels(bar->Bitmap(), plain));
}

TEST_F(ToolBar, AStyleLoadedBeforeItsButtonsLeavesThemAloneAndReadsBack) {
  RegisterPackClasses();
  // The style line comes before the nested button, so there is no button to restyle when the style
  // is applied.
  const char* text =
      "object frm: TForm\n"
      "  object tb: TKestoWin7ToolBar\n"
      "    Height = 30\n"
      "    Style = ssBlack\n"
      "    object btn: TKestoButton\n"
      "      Caption = 'Open'\n"
      "    end\n"
      "  end\n"
      "end\n";
  TForm* loaded = nullptr;
  Application.CreateForm(loaded);
  LoadFormFile(*loaded, text, "toolbar.lfm");
  auto* tb = dynamic_cast<TKestoWin7ToolBar*>(loaded->FindComponent("tb"));
  auto* btn = dynamic_cast<TKestoButton*>(loaded->FindComponent("btn"));
  ASSERT_TRUE(tb && btn);
  EXPECT_EQ(tb->Style(), ssBlack);
  EXPECT_EQ(tb->Align(), alTop);
  // The button keeps the gradient body it has without the bar's style.
  EXPECT_EQ(btn->BodyNormal().Style(), bbsGradient);
  const std::string saved = SaveFormFile(*loaded);
  EXPECT_NE(saved.find("Style = ssBlack"), std::string::npos) << saved;
  TForm* again = nullptr;
  Application.CreateForm(again);
  LoadFormFile(*again, saved, "toolbar2.lfm");
  // Compared with the first save and not with the text above, which needn't be written the way the
  // saver writes it. Equal saves mean that nothing is lost or added on the second trip.
  EXPECT_EQ(SaveFormFile(*again), saved);
}

} // namespace
} // namespace kesto
