#pragma once
// The image-button bench: eleven nine-slice buttons on black, each loading the picture named after it
// from the working directory; the small toggle at the top right switches all the others on and off.
#include "pack/KestoImageButton.h"
#include "platform/forms/form.h"

namespace kesto {

class Tfrmibtest : public TForm {
public:
  KESTO_CLASS(Tfrmibtest)
  explicit Tfrmibtest(TComponent* AOwner);

  TKestoImageButton* sample_2{nullptr};
  TKestoImageButton* sample_1{nullptr};
  TKestoImageButton* sample_4{nullptr};
  TKestoImageButton* sample_3{nullptr};
  TKestoImageButton* sample_5{nullptr};
  TKestoImageButton* sample_6{nullptr};
  TKestoImageButton* sample_7{nullptr};
  TKestoImageButton* android_normal{nullptr};
  TKestoImageButton* android_dark{nullptr};
  TKestoImageButton* android_14_normal{nullptr};
  TKestoImageButton* android_14_dark{nullptr};

  void FormCreate(TObject* Sender);
  void sample_2Click(TObject* Sender);
};

extern Tfrmibtest* frmibtest;

} // namespace kesto
