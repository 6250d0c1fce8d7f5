// A designed window mixing the pack's buttons with stock controls: it loads into a working window
// (layout, bound handlers, events) and what it writes reads back to the same window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/KestoButton.h"
#include "pack/KestoPackClasses.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"
#include "platform/stock/list_box.h"
#include "platform/stock/spin_edit.h"
#include "platform/stream/form_bindings.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;

namespace {

// The form that the text in kWindow describes. Its handlers only append to `log`, so a test can
// compare which events came, in what order and with what values.
class TfrmMixed : public TForm {
public:
  KESTO_CLASS(TfrmMixed)
  explicit TfrmMixed(TComponent* owner) : TForm(owner) {}
  // These stay null until LoadFormFile fills them through Bindings, matching by name.
  TPanel* pnlColumn{nullptr};
  TKestoButton* btnA{nullptr};
  TKestoButton* btnB{nullptr};
  TKestoButton* btnC{nullptr};
  TListBox* lbStyles{nullptr};
  TSpinEdit* seSize{nullptr};
  std::vector<std::string> log;
  // All three buttons share this handler, so the name is taken from the sender, which must be a
  // TComponent.
  void ButtonClick(TObject* sender) { log.push_back("click " + dynamic_cast<TComponent*>(sender)->Name()); }
  void StyleChange(TObject*, bool user) { log.push_back(std::string("style ") + (user ? "user" : "code")); }
  // Reads the spin edit instead of the sender, so `seSize` must be bound before this can run.
  void SizeChange(TObject*) { log.push_back("size " + std::to_string(seSize->Value())); }
  // The names must match the object and handler names in kWindow. The result carries `this`, so it
  // serves one form only and each loaded form needs its own.
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("pnlColumn", pnlColumn)
        .Bind("btnA", btnA)
        .Bind("btnB", btnB)
        .Bind("btnC", btnC)
        .Bind("lbStyles", lbStyles)
        .Bind("seSize", seSize)
        .Handler("ButtonClick", this, &TfrmMixed::ButtonClick)
        .Handler("StyleChange", this, &TfrmMixed::StyleChange)
        .Handler("SizeChange", this, &TfrmMixed::SizeChange);
    return b;
  }
};

// Writes one button, indented to sit inside the panel. The 10 by 10 bounds are only a start, since
// the panel's child sizing replaces them. The caption goes between the quotes as it is, so it must
// not contain an apostrophe.
std::string Button(const char* name, const char* caption) {
  return std::string("    object ") + name +
         ": TKestoButton\n"
         "      Left = 0\n      Height = 10\n      Top = 0\n      Width = 10\n"
         "      Caption = '" +
         caption +
         "'\n"
         "      OnClick = ButtonClick\n"
         "    end\n";
}

// The values are picked for the test below: one control per line gives a column in the order of
// the buttons, and the spin edit's range of 8 to 40 gives it a limit to run into.
const std::string kWindow =
    "object frmMixed: TfrmMixed\n"
    "  Left = 0\n  Height = 200\n  Top = 0\n  Width = 320\n"
    "  Caption = 'Mixed'\n"
    "  object pnlColumn: TPanel\n"
    "    Left = 0\n    Height = 200\n    Top = 0\n    Width = 150\n"
    "    Align = alLeft\n"
    "    BevelOuter = bvNone\n"
    "    Caption = ''\n"
    "    ChildSizing.LeftRightSpacing = 6\n"
    "    ChildSizing.TopBottomSpacing = 6\n"
    "    ChildSizing.VerticalSpacing = 6\n"
    "    ChildSizing.EnlargeHorizontal = crsHomogenousChildResize\n"
    "    ChildSizing.EnlargeVertical = crsHomogenousChildResize\n"
    "    ChildSizing.Layout = cclLeftToRightThenTopToBottom\n"
    "    ChildSizing.ControlsPerLine = 1\n" +
    Button("btnA", "One") + Button("btnB", "Two") + Button("btnC", "Three") +
    "  end\n"
    "  object lbStyles: TListBox\n"
    "    Left = 160\n    Height = 120\n    Top = 8\n    Width = 150\n"
    "    Items.Strings = (\n      'Default'\n      'Silver'\n      'Blue'\n    )\n"
    "    ItemIndex = 1\n"
    "    OnSelectionChange = StyleChange\n"
    "  end\n"
    "  object seSize: TSpinEdit\n"
    "    Left = 160\n    Height = 24\n    Top = 140\n    Width = 80\n"
    "    MaxValue = 40\n    MinValue = 8\n    Value = 12\n"
    "    OnChange = SizeChange\n"
    "  end\n"
    "end\n";

// Members are constructed before the constructor's body runs, so the session already exists when
// the classes are registered, and both are ready before a test calls Load.
struct DesignedWindow : ::testing::Test {
  THeadlessSession session;
  DesignedWindow() { RegisterPackClasses(); } // the stock classes come with the pack's
  // `b` keeps which handler went to which event, so the window can be written back with them.
  TfrmMixed* Load(const std::string& text, TFormBindings& b) {
    // The form has to exist before its bindings can be taken, because they refer to its own fields
    // and methods. Only then is the text loaded into it.
    TfrmMixed* f = nullptr;
    Application.CreateForm(f);
    b = f->Bindings();
    LoadFormFile(*f, text, "umixed.lfm", b);
    return f;
  }
};

TEST_F(DesignedWindow, LoadsIntoAWorkingWindowAndRoundTrips) {
  TFormBindings b;
  TfrmMixed* f = Load(kWindow, b);
  // Stops the test if a name was not bound, as the lines below use these pointers directly.
  ASSERT_TRUE(f->btnA && f->btnB && f->btnC && f->lbStyles && f->seSize);
  f->Show();
  // A column of three buttons with 6-pixel spacings filling the 150 x 200 panel (176 rows shared).
  EXPECT_EQ(f->btnA->BoundsRect(), Rect(6, 6, 144, 64));
  // The 176 rows are 200 less two margins and two gaps of 6. They don't divide by three, so the
  // heights are 58, 59 and 59, with the first button taking the short share. The width is 150 less
  // two margins, 138.
  EXPECT_EQ(f->btnB->BoundsRect(), Rect(6, 70, 144, 129));
  EXPECT_EQ(f->btnC->BoundsRect(), Rect(6, 135, 144, 194));
  EXPECT_EQ(f->lbStyles->ItemIndex(), 1);
  EXPECT_EQ(f->seSize->Value(), 12);
  EXPECT_TRUE(f->log.empty()) << "stored values raise no events while the window loads";

  session->ClickControl(*f->btnB);
  f->lbStyles->SetItemIndex(2);
  // 99 is above the maximum, so it is cut to 40 and the handler logs the value after clamping,
  // once.
  f->seSize->SetValue(99);
  EXPECT_EQ(f->seSize->Value(), 40);
  const std::vector<std::string> expected = {"click btnB", "style code", "size 40"};
  EXPECT_EQ(f->log, expected);

  // Saving comes after the changes, so the text must hold the new index and value. The bindings
  // are passed along to supply the handler names.
  const std::string saved = SaveFormFile(*f, &b);
  for (const char* present : {"OnClick = ButtonClick", "OnSelectionChange = StyleChange", "OnChange = SizeChange",
                              "ItemIndex = 2", "Value = 40", "'Blue'", "ChildSizing.ControlsPerLine = 1"})
    EXPECT_NE(saved.find(present), std::string::npos) << present << "\n" << saved;
  TFormBindings b2;
  TfrmMixed* again = Load(saved, b2);
  // The second save is compared with the first and not with kWindow, whose index and value the
  // test has changed since.
  EXPECT_EQ(SaveFormFile(*again, &b2), saved);
  again->Show();
  EXPECT_EQ(again->btnC->BoundsRect(), f->btnC->BoundsRect());
  EXPECT_EQ(again->btnC->Caption(), "Three");
  session->ClickControl(*again->btnC);
  // A single entry shows two things: the second form's handlers write to its own log, and loading
  // the changed index and value raised no events.
  EXPECT_EQ(again->log, std::vector<std::string>{"click btnC"});
}

} // namespace
