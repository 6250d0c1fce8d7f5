#include "showcase/unice.h"

#include "pack/kestosamples_tiles.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmNice* frmNice = nullptr;

TfrmNice::TfrmNice(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmNice;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("btn1", btn1).Bind("btn2", btn2).Bind("btn3", btn3).Bind("btn4", btn4).Bind("btn5", btn5)
      .Bind("btn6", btn6).Bind("btn7", btn7).Bind("btn8", btn8).Bind("btn9", btn9).Bind("btn10", btn10)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormResize", this, &F::FormResize);
  LoadEmbeddedFormFile(*this, "unice.lfm", b);
}

void TfrmNice::FormCreate(TObject*) { ApplyNiceStyles(this); }

void TfrmNice::FormResize(TObject*) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TKestoImageButton*>(Controls(i))) tile->Font().SetHeight(tile->Height() / 3);
}

} // namespace kesto
