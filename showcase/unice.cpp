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

void TfrmNice::FormCreate(TObject*) { ApplyNiceStyles(this); }

void TfrmNice::FormResize(TObject*) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TKestoImageButton*>(Controls(i))) tile->Font().SetHeight(tile->Height() / 3);
}

} // namespace kesto
