// All sixteen sample styles side by side: a toolbar of each style standing on the left of its row,
// holding a button in the normal, hover and pressed looks. Written for viewing as sample_styles.png.
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoWin7ToolBar.h"
#include "pack/kestosamples.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"

namespace kesto {
namespace {

// A button that can be shown hovered without a pointer over it.
class THoveredButton : public TKestoButton {
public:
  using TKestoButton::TKestoButton;
  void Hover() { MouseEnter(); }
};

constexpr int kColumn = 170, kRowHeight = 132, kPerRow = 8;

TEST(SampleStylesSheet, SixteenStylesInThreeLooks) {
  THeadlessSession session;
  TForm* form{nullptr};
  Application.CreateForm(form);
  form->SetBounds(0, 0, kColumn * kPerRow, kRowHeight * 2);
  form->SetColor(clWhite);
  TKestoWin7ToolBar* bars[SampleStyleCount];
  THoveredButton* hovered[SampleStyleCount];
  TKestoButton* pressed[SampleStyleCount];
  TPanel* rows[2];
  for (TPanel*& row : rows) {
    row = new TPanel(form);
    row->SetParent(form);
    row->SetBevelOuter(bvNone);
    row->SetAlign(alTop);
    row->SetHeight(kRowHeight);
  }
  // Each left-aligned bar goes to the right of the ones before it.
  for (int i = 0; i < SampleStyleCount; ++i) {
    auto* bar = new TKestoWin7ToolBar(form);
    bar->SetParent(rows[i / kPerRow]);
    bar->CycleAlign(); // right
    bar->CycleAlign(); // bottom
    bar->CycleAlign(); // left: buttons in a column, lines on the right edge
    bar->SetWidth(kColumn);
    bar->SetLeft(kColumn * (i % kPerRow));
    bar->ChildSizing().SetVerticalSpacing(10);
    bar->ChildSizing().SetTopBottomSpacing(12);
    bars[i] = bar;
    const std::string captions[3] = {std::string(SampleStyleNames[size_t(i)]), "Hover", "Pressed"};
    TKestoButton* made[3];
    for (int k = 0; k < 3; ++k) {
      TKestoButton* b = k == 1 ? new THoveredButton(form) : new TKestoButton(form);
      b->SetParent(bar);
      b->SetBounds(0, 0, kColumn - 12, 26);
      b->SetCaption(captions[k]);
      made[k] = b;
    }
    hovered[i] = static_cast<THoveredButton*>(made[1]);
    pressed[i] = made[2];
  }
  for (int i = 0; i < SampleStyleCount; ++i) {
    bars[i]->SetStyle(TKestoSampleStyle(i));
    ASSERT_EQ(bars[i]->Align(), alLeft);
    hovered[i]->Hover();
    pressed[i]->SetDown(true);
  }
  form->Show();
  Application.ProcessMessages();
  const TKestoBitmap& pixels = session->FormPixels(*form);
  pixels.SaveToFile(std::string(KESTO_TEST_OUT) + "/sample_styles.png");

  for (int i = 0; i < SampleStyleCount; ++i) {
    EXPECT_EQ(hovered[i]->PointerState(), bpsHover) << SampleStyleNames[size_t(i)];
    EXPECT_EQ(bars[i]->Bitmap().Height(), kRowHeight) << SampleStyleNames[size_t(i)];
  }
}

} // namespace
} // namespace kesto
