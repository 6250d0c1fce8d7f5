#pragma once
// The explorer toolbar window: a Windows 7 style toolbar of gradient buttons whose states (down,
// enabled, static, drop-down) the buttons toggle on themselves, a list of the sample styles for the
// toolbar, and a spin edit for the buttons' arrow and spacing sizes.
#include "pack/KestoButton.h"
#include "pack/KestoWin7ToolBar.h"
#include "platform/forms/form.h"
#include "platform/stock/list_box.h"
#include "platform/stock/spin_edit.h"

namespace kesto {

class TfrmWin7ToolBar : public TForm {
public:
  KESTO_CLASS(TfrmWin7ToolBar)
  explicit TfrmWin7ToolBar(TComponent* AOwner);

  TListBox* ListBox1{nullptr};
  TKestoWin7ToolBar* KestoWin7ToolBar1{nullptr};
  TKestoButton* KestoButton2{nullptr};
  TKestoButton* KestoButton3{nullptr};
  TKestoButton* KestoButton1{nullptr};
  TKestoButton* KestoButton5{nullptr};
  TKestoButton* KestoButton6{nullptr};
  TKestoButton* KestoButton7{nullptr};
  TKestoButton* KestoButton8{nullptr};
  TSpinEdit* SpinEdit1{nullptr};

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void ListBox1SelectionChange(TObject* Sender, bool User);
  void KestoButton1Click(TObject* Sender);
  void KestoButton2Click(TObject* Sender);
  void KestoButton3Click(TObject* Sender);
  void KestoButton5Click(TObject* Sender);
  void KestoButton6Click(TObject* Sender);
  void KestoButton7Click(TObject* Sender);
  void KestoButton8Click(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
};

extern TfrmWin7ToolBar* frmWin7ToolBar;

} // namespace kesto
