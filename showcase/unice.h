#pragma once
// The Nice window: ten flat accent-colour tiles of image buttons, two a line, that grow with the
// window; their text stays a third of the tile's height.
#include "pack/KestoImageButton.h"
#include "platform/forms/form.h"

namespace kesto {

class TfrmNice : public TForm {
public:
  KESTO_CLASS(TfrmNice)
  explicit TfrmNice(TComponent* AOwner);

  TKestoImageButton* btn1{nullptr};
  TKestoImageButton* btn2{nullptr};
  TKestoImageButton* btn3{nullptr};
  TKestoImageButton* btn4{nullptr};
  TKestoImageButton* btn5{nullptr};
  TKestoImageButton* btn6{nullptr};
  TKestoImageButton* btn7{nullptr};
  TKestoImageButton* btn8{nullptr};
  TKestoImageButton* btn9{nullptr};
  TKestoImageButton* btn10{nullptr};

  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
};

extern TfrmNice* frmNice;

} // namespace kesto
