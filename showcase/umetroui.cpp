#include "showcase/umetroui.h"

#include "pack/kestosamples_tiles.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"
#include "showcase/tile_bindings.h"

namespace kesto {

TfrmMetroUI* frmMetroUI = nullptr;

TfrmMetroUI::TfrmMetroUI(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmMetroUI;
  TFormBindings b;
  BindTiles(b.BaseClass("TForm"), *this)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormResize", this, &F::FormResize);
  LoadEmbeddedFormFile(*this, "umetroui.lfm", b);
}

void TfrmMetroUI::FormCreate(TObject*) { ApplyMetroStyles(this); }

void TfrmMetroUI::FormResize(TObject*) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TKestoButton*>(Controls(i))) {
      const int h = tile->Height() / 3;
      for (TBody* body : {&tile->BodyNormal(), &tile->BodyHover(), &tile->BodyClicked()}) body->Font().SetHeight(h);
    }
}

} // namespace kesto
