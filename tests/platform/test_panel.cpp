// TPanel on a headless form: its bevels, border, caption placement and the room it gives children.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"

namespace kesto {
namespace {

// The session is a member, so it is up before SetUp asks Application for a form. The white form
// contrasts with the panel's face colour, which lets a test see where a panel ends.
struct PanelFixture : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};

  void SetUp() override {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 400, 300);
    form->SetColor(clWhite);
    form->Show();
  }
  // The form is both owner and parent. Tests that loop over cases delete the panel at the end of
  // each pass, so the next case starts with that place free.
  TPanel* AddPanel(int l, int t, int w, int h) {
    auto* p = new TPanel(form);
    p->SetParent(form);
    p->SetBounds(l, t, w, h);
    return p;
  }
  // Messages have to be processed before the buffer is read, because the property changes made
  // just before may still be waiting to be painted. The result is a reference, so read it before
  // painting again.
  const TKestoBitmap& Paint() {
    Application.ProcessMessages();
    return form->BackBuffer();
  }
};

TKestoPixel Sys(TColor c) { return ColorToKestoPixel(c); }

// Horizontal extent of the pixels in row band [y0, y1) of the panel that differ from its face.
void InkExtent(const TKestoBitmap& b, const TRect& inner, int& first, int& last) {
  // The start values are crossed over: a 200 pixel wide area begins with first = 200 and last =
  // -1. If no pixel differs they stay that way, and the caller's first < last check fails.
  first = inner.Right, last = inner.Left - 1;
  for (int y = inner.Top; y < inner.Bottom; ++y)
    for (int x = inner.Left; x < inner.Right; ++x)
      if (b.GetPixel(x, y) != Sys(clBtnFace)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
}

TEST_F(PanelFixture, DefaultsAreARaisedOnePixelBevelOnButtonFace) {
  auto* p = new TPanel(form);
  EXPECT_EQ(p->Width(), 170);
  EXPECT_EQ(p->Height(), 50);
  EXPECT_EQ(p->BevelOuter(), bvRaised);
  EXPECT_EQ(p->BevelInner(), bvNone);
  EXPECT_EQ(p->BevelWidth(), 1);
  EXPECT_EQ(p->Alignment(), taCenter);
  p->SetParent(form);
  // The panel covers columns 10 to 179 and rows 20 to 69, since right and bottom are exclusive.
  p->SetBounds(10, 20, 170, 50);
  p->SetCaption("");
  const TKestoBitmap& b = Paint();
  EXPECT_EQ(b.GetPixel(10, 20), Sys(clBtnHighlight));
  // The highlight on the top row stops one pixel short of the right edge. The top right and bottom
  // left corners both belong to the shadow.
  EXPECT_EQ(b.GetPixel(178, 20), Sys(clBtnHighlight));
  EXPECT_EQ(b.GetPixel(179, 20), Sys(clBtnShadow));
  EXPECT_EQ(b.GetPixel(10, 69), Sys(clBtnShadow));
  EXPECT_EQ(b.GetPixel(179, 69), Sys(clBtnShadow));
  EXPECT_EQ(b.GetPixel(11, 21), Sys(clBtnFace));
  EXPECT_EQ(b.GetPixel(9, 20), ColorToKestoPixel(clWhite)); // nothing outside
}

TEST_F(PanelFixture, ChildrenLiveInsideBevelsAndBorder) {
  // The expected inset on each side is the border width plus the bevel width once for each bevel
  // that is not bvNone. The first case gives 2 + 3 + 2 = 7. bvSpace draws nothing raised or
  // lowered but still takes room, 4 + 1 = 5, while two bvNone bevels ignore the width of 5.
  struct Case {
    TPanelBevel outer, inner;
    int bevelWidth, borderWidth;
    TRect client; // of an alClient child in a 100 × 50 panel
  };
  const Case cases[] = {
      {bvRaised, bvLowered, 2, 3, Rect(7, 7, 93, 43)}, {bvNone, bvNone, 5, 0, Rect(0, 0, 100, 50)},
      {bvSpace, bvNone, 4, 1, Rect(5, 5, 95, 45)},     {bvRaised, bvRaised, 0, 2, Rect(2, 2, 98, 48)},
      {bvNone, bvLowered, 1, 0, Rect(1, 1, 99, 49)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.outer) << int(k.inner) << k.bevelWidth << k.borderWidth);
    TPanel* p = AddPanel(0, 0, 100, 50);
    auto* child = new TPanel(form);
    child->SetParent(p);
    // The child is aligned before the frame is set up, and its bounds are read without processing
    // messages. So the setters below must lay the child out again at once.
    child->SetAlign(alClient);
    p->SetBevelOuter(k.outer);
    p->SetBevelInner(k.inner);
    p->SetBevelWidth(k.bevelWidth);
    p->SetBorderWidth(k.borderWidth);
    EXPECT_EQ(child->BoundsRect(), k.client);
    delete p;
  }
}

TEST_F(PanelFixture, AutoSizeWrapsTheChildrenAndTheFrame) {
  TPanel* p = AddPanel(0, 0, 100, 100);
  p->SetBevelOuter(bvRaised);
  p->SetBevelInner(bvLowered);
  p->SetBevelWidth(2);
  p->SetBorderWidth(1);
  auto* child = new TPanel(form);
  child->SetParent(p);
  child->SetBounds(5, 5, 40, 30); // 5 = the frame's 2 + 1 + 2
  p->SetAutoSize(true);
  EXPECT_EQ(p->Width(), 40 + 2 * 5);
  EXPECT_EQ(p->Height(), 30 + 2 * 5);
}

TEST_F(PanelFixture, CaptionFollowsAlignmentAndIsCentredVertically) {
  for (TAlignment a : {taLeftJustify, taCenter, taRightJustify}) {
    SCOPED_TRACE(int(a));
    TPanel* p = AddPanel(0, 0, 200, 40);
    // Without a bevel, any pixel that is not face colour must be caption ink, which InkExtent
    // relies on.
    p->SetBevelOuter(bvNone);
    p->SetCaption("Panel");
    p->SetAlignment(a);
    const TKestoBitmap& b = Paint();
    int first = 0, last = 0;
    InkExtent(b, Rect(0, 0, 200, 40), first, last);
    ASSERT_LT(first, last) << "no caption drawn";
    // The columns run from 0 to 199, so 99.5 is their midpoint.
    switch (a) {
      case taLeftJustify: EXPECT_LE(first, 2); break;
      case taRightJustify: EXPECT_GE(last, 197); break;
      case taCenter: EXPECT_NEAR((first + last) / 2.0, 99.5, 2.0); break;
    }
    // Vertical centre of the ink near the middle row.
    int top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x)
        if (b.GetPixel(x, y) != Sys(clBtnFace)) top = std::min(top, y), bottom = std::max(bottom, y);
    // The word has no descenders, so its ink can sit off the middle of the text line. That is why
    // 4 rows are allowed here against 2 columns above.
    EXPECT_NEAR((top + bottom) / 2.0, 19.5, 4.0);
    delete p;
  }
}

TEST_F(PanelFixture, SamplePicture) {
  const TPanelBevel kinds[] = {bvRaised, bvLowered, bvSpace, bvNone};
  for (int i = 0; i < 4; ++i) {
    // A two by two grid: i = 3 lands at (200,150) and ends at (380,280), still inside the 400 x
    // 300 form.
    TPanel* p = AddPanel(10 + (i % 2) * 190, 10 + (i / 2) * 140, 180, 130);
    p->SetBevelOuter(kinds[i]);
    // Reading the list backwards pairs each outer bevel with a different inner one, such as raised
    // with none and lowered with space.
    p->SetBevelInner(kinds[3 - i]);
    p->SetBevelWidth(1 + i);
    p->SetBorderWidth(2);
    p->SetAlignment(i == 1 ? taLeftJustify : i == 2 ? taRightJustify : taCenter);
    p->SetCaption(std::string("Panel ") + std::to_string(i + 1));
    if (i == 3) p->SetEnabled(false);
  }
  Paint().SaveToFile(std::string(KESTO_TEST_OUT) + "/panels.png");
}

} // namespace
} // namespace kesto
