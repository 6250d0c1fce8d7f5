#pragma once
// The Metro window: ten flat accent-colour tiles of gradient buttons, two a line, that grow with the
// window; their text stays a third of the tile's height.
#include "pack/KestoButton.h"
#include "platform/forms/form.h"

namespace kesto {

class TfrmMetroUI : public TForm {
public:
  KESTO_CLASS(TfrmMetroUI)
  explicit TfrmMetroUI(TComponent* AOwner);

  TKestoButton* btn1{nullptr};
  TKestoButton* btn2{nullptr};
  TKestoButton* btn3{nullptr};
  TKestoButton* btn4{nullptr};
  TKestoButton* btn5{nullptr};
  TKestoButton* btn6{nullptr};
  TKestoButton* btn7{nullptr};
  TKestoButton* btn8{nullptr};
  TKestoButton* btn9{nullptr};
  TKestoButton* btn10{nullptr};

  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
};

extern TfrmMetroUI* frmMetroUI;

} // namespace kesto
