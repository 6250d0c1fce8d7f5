/*
 * Fills a list with the sample style names, applies the chosen one to the toolbar and lets the
 * toolbar's buttons change their own state when clicked. KestoButton8 puts four of those buttons
 * into fixed states again. The spin edit drives the sizes: any change of its value, by the user or
 * by code, runs SpinEdit1Change, which passes the number on to the toolbar and its buttons.
 */
#include "showcase/uwin7toolbar.h"

#include <string>

#include "pack/kestosamples.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmWin7ToolBar* frmWin7ToolBar = nullptr;

TfrmWin7ToolBar::TfrmWin7ToolBar(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmWin7ToolBar;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("ListBox1", ListBox1)
      .Bind("KestoWin7ToolBar1", KestoWin7ToolBar1)
      .Bind("KestoButton1", KestoButton1)
      .Bind("KestoButton2", KestoButton2)
      .Bind("KestoButton3", KestoButton3)
      .Bind("KestoButton5", KestoButton5)
      .Bind("KestoButton6", KestoButton6)
      .Bind("KestoButton7", KestoButton7)
      .Bind("KestoButton8", KestoButton8)
      .Bind("SpinEdit1", SpinEdit1)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormClose", this, &F::FormClose)
      .Handler("ListBox1SelectionChange", this, &F::ListBox1SelectionChange)
      .Handler("KestoButton1Click", this, &F::KestoButton1Click)
      .Handler("KestoButton2Click", this, &F::KestoButton2Click)
      .Handler("KestoButton3Click", this, &F::KestoButton3Click)
      .Handler("KestoButton5Click", this, &F::KestoButton5Click)
      .Handler("KestoButton6Click", this, &F::KestoButton6Click)
      .Handler("KestoButton7Click", this, &F::KestoButton7Click)
      .Handler("KestoButton8Click", this, &F::KestoButton8Click)
      .Handler("SpinEdit1Change", this, &F::SpinEdit1Change);
  LoadEmbeddedFormFile(*this, "uwin7toolbar.lfm", b);
}

void TfrmWin7ToolBar::FormCreate(TObject*) {
  for (std::string_view name : SampleStyleNames) ListBox1->Items().Add(std::string(name));
  // Starts the spin edit from a size the buttons already have, with KestoButton2 standing for all
  // of them.
  SpinEdit1->SetValue(KestoButton2->ArrowSize());
}

// Closing puts the sizes back to the buttons' own (the spin edit's change event does the work).
void TfrmWin7ToolBar::FormClose(TObject*, TCloseAction&) { SpinEdit1->SetValue(8); }

void TfrmWin7ToolBar::ListBox1SelectionChange(TObject*, bool) {
  // The list holds only names, so the style is looked up again from the selected text; the entries
  // must keep the spelling of SampleStyleNames.
  KestoWin7ToolBar1->SetStyle(SampleStyleFromName(ListBox1->SelectedText()));
}

void TfrmWin7ToolBar::KestoButton1Click(TObject*) {
  // Any caption other than "glyph" becomes "glyph" first, so a different designed caption does not
  // come back.
  KestoButton1->SetCaption(KestoButton1->Caption() == "glyph" ? "" : "glyph");
}
void TfrmWin7ToolBar::KestoButton2Click(TObject*) { KestoWin7ToolBar1->CycleAlign(); }
void TfrmWin7ToolBar::KestoButton3Click(TObject*) { KestoButton3->SetDown(!KestoButton3->Down()); }

// Once disabled, the button can't be clicked to undo this; KestoButton8 turns it on again.
void TfrmWin7ToolBar::KestoButton5Click(TObject*) {
  KestoButton5->SetEnabled(false);
  KestoButton5->SetCaption("not enabled");
}

void TfrmWin7ToolBar::KestoButton6Click(TObject*) { KestoButton6->SetStaticButton(!KestoButton6->StaticButton()); }

void TfrmWin7ToolBar::KestoButton7Click(TObject*) {
  KestoButton7->SetStyle(KestoButton7->Style() == bbtDropDown ? bbtButton : bbtDropDown);
}

// Sets fixed states instead of toggling, so repeated clicks give the same result. The caption of
// KestoButton1 and the toolbar's alignment are left alone.
void TfrmWin7ToolBar::KestoButton8Click(TObject*) {
  KestoButton3->SetDown(true);
  KestoButton5->SetEnabled(true);
  KestoButton5->SetCaption("enabled");
  KestoButton6->SetStaticButton(true);
  KestoButton7->SetStyle(bbtDropDown);
}

void TfrmWin7ToolBar::SpinEdit1Change(TObject*) {
  // The spin edit already reports its designed value while the window file is still being read.
  if (!KestoWin7ToolBar1) return;
  const int v = SpinEdit1->Value();
  // Half the value, rounded down, goes to each pair of sides: 8 gives 4, and so does 9.
  KestoWin7ToolBar1->ChildSizing().SetLeftRightSpacing(v / 2);
  KestoWin7ToolBar1->ChildSizing().SetTopBottomSpacing(v / 2);
  // The button metrics all scale with the one value: 8 gives 8, 16, 8 and 24. Toolbar children of
  // another class are passed over.
  for (int i = 0; i < KestoWin7ToolBar1->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TKestoButton*>(KestoWin7ToolBar1->Controls(i))) b->SetSizeMetrics(v, 2 * v, v, 3 * v);
}

} // namespace kesto
