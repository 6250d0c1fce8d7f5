#include "showcase/unice.h"

#include "pack/kestosamples_tiles.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"
#include "showcase/tile_bindings.h"

namespace kesto {

TfrmNice* frmNice = nullptr;

TfrmNice::TfrmNice(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmNice;
  TFormBindings b;
  BindTiles(b.BaseClass("TForm"), *this)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormResize", this, &F::FormResize);
  LoadEmbeddedFormFile(*this, "unice.lfm", b);
}

// The window's resizes while its file is read come before its tiles exist, so the text is sized here
// once; a shown window otherwise keeps it small until the user resizes it.
void TfrmNice::FormCreate(TObject* Sender) {
  ApplyNiceStyles(this);
  FormResize(Sender);
}

void TfrmNice::FormResize(TObject*) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TKestoImageButton*>(Controls(i))) tile->Font().SetHeight(tile->Height() / 3);
}

} // namespace kesto
