// The Win7-style toolbar: style setter, backgrounds by style and side, walking around the parent.
#include <gtest/gtest.h>

#include "pack/KestoPackClasses.h"
#include "pack/KestoWin7ToolBar.h"
#include "pack/kestosamples.h"
#include "platform/panel.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using surfacetest::SamePixels;

constexpr TKestoPixel kDark{195, 175, 160, 255};   // (160, 175, 195)
constexpr TKestoPixel kLight{234, 218, 205, 255};  // (205, 218, 234)

struct ToolBar : surfacetest::SurfaceFixture {
  TKestoWin7ToolBar* bar{nullptr};
  int redraws{0};
  void SetUp() override {
    SurfaceFixture::SetUp();
    bar = new TKestoWin7ToolBar(form);
    bar->SetParent(form);
    bar->SetHeight(25);
    bar->OnRedraw = [this](TObject*, TKestoBitmap&) { ++redraws; };
  }
  TKestoButton* AddButton(TWinControl* parent, int w = 60, int h = 17) {
    auto* b = new TKestoButton(form);
    b->SetParent(parent);
    b->SetBounds(0, 0, w, h);
    return b;
  }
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
  for (const std::string& s : TClassRegistry::Global().CheckConstructionValues("TKestoWin7ToolBar")) ADD_FAILURE() << s;
}

TEST_F(ToolBar, TopBarShowsItsSeparatorsAlongItsBottom) {
  bar->SetStyle(ssWin7ToolBar);
  Paint();
  const TKestoBitmap& bmp = bar->Bitmap();
  ASSERT_EQ(bmp.Width(), 320);
  ASSERT_EQ(bmp.Height(), 25);
  for (int x : {0, 1, 160, 319}) {
    EXPECT_EQ(bmp.GetPixel(x, 24), kDark) << x;
    EXPECT_EQ(bmp.GetPixel(x, 23), kLight) << x;
  }
  EXPECT_TRUE(SamePixels(bmp, Painted(320, 25, ssWin7ToolBar, alTop)));
}

TEST_F(ToolBar, SettingTheCurrentStyleDoesNothing) {
  TKestoButton* b = AddButton(bar);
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
  group->SetParent(bar);
  TKestoButton* nested = AddButton(group);
  TKestoButton* outside = AddButton(form);
  Paint();
  const int before = redraws;
  bar->SetStyle(ssBlue);
  EXPECT_EQ(redraws, before + 1);
  for (TKestoButton* b : {direct, nested}) EXPECT_EQ(b->BodyNormal().BorderColor(), RGBToColor(0, 68, 135));
  EXPECT_NE(outside->BodyNormal().BorderColor(), RGBToColor(0, 68, 135));
  // Green and blue buttons stand on the silver bar.
  EXPECT_TRUE(SamePixels(bar->Bitmap(), Painted(320, 25, ssSilver, alTop)));
}

TEST_F(ToolBar, BackgroundByStyle) {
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
      {ssBlack, [](TKestoBitmap& b) { b.Fill({23, 23, 23, 255}); }},
      {ssSilverSquared, [](TKestoBitmap& b) { b.Fill({230, 226, 223, 255}); }},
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
  EXPECT_TRUE(SamePixels(bar->Bitmap(), Painted(320, 25, ssiOSToolBar, alTop)));
}

TEST_F(ToolBar, CycleAlignWalksClockwiseAndSwitchesRowsToColumns) {
  for (int i = 0; i < 3; ++i) AddButton(bar);
  bar->SetStyle(ssWin7ToolBar);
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
  EXPECT_EQ(bar->BoundsRect(), Rect(320 - bar->Width(), 0, 320, 200));
  const TKestoBitmap& bmp = bar->Bitmap();
  ASSERT_EQ(bmp.Height(), 200);
  for (int y : {0, 100, 199}) {
    EXPECT_EQ(bmp.GetPixel(0, y), kDark) << y;
    EXPECT_EQ(bmp.GetPixel(1, y), kLight) << y;
  }
  EXPECT_EQ(pixels.GetPixel(bar->Left(), 199), kDark);
  // One column, 4 pixels from the bar's edges.
  EXPECT_EQ(b[0]->Left(), 4);
  EXPECT_EQ(b[0]->Top(), 4);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(b[i]->Left(), b[0]->Left());
    EXPECT_GE(b[i]->Top(), b[i - 1]->Top() + b[i - 1]->Height());
  }
  bar->CycleAlign();  // bottom: a row again, lines on the first rows
  Paint();
  EXPECT_EQ(bar->Bitmap().GetPixel(10, 0), kDark);
  EXPECT_EQ(bar->Bitmap().GetPixel(10, 1), kLight);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(b[i]->Top(), b[0]->Top());
    EXPECT_GE(b[i]->Left(), b[i - 1]->Left() + b[i - 1]->Width());
  }
}

TEST_F(ToolBar, CaptionIsNeverDrawn) {
  bar->SetStyle(ssBlack);
  Paint();
  const TKestoBitmap plain = bar->Bitmap();
  bar->SetCaption("Caption text");
  bar->ResetBitmap();
  Paint();
  EXPECT_TRUE(SamePixels(bar->Bitmap(), plain));
}

TEST_F(ToolBar, AStyleLoadedBeforeItsButtonsLeavesThemAloneAndReadsBack) {
  RegisterPackClasses();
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
  EXPECT_EQ(btn->BodyNormal().Style(), bbsGradient);
  const std::string saved = SaveFormFile(*loaded);
  EXPECT_NE(saved.find("Style = ssBlack"), std::string::npos) << saved;
  TForm* again = nullptr;
  Application.CreateForm(again);
  LoadFormFile(*again, saved, "toolbar2.lfm");
  EXPECT_EQ(SaveFormFile(*again), saved);
}

} // namespace
} // namespace kesto
