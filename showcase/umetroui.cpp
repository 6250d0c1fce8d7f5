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

// The window's resizes while its file is read come before its tiles exist, so the text is sized here
// once; a shown window otherwise keeps it small until the user resizes it.
void TfrmMetroUI::FormCreate(TObject* Sender) {
  ApplyMetroStyles(this);
  FormResize(Sender);
}

void TfrmMetroUI::FormResize(TObject*) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TKestoButton*>(Controls(i))) {
      const int h = tile->Height() / 3;
      for (TBody* body : {&tile->BodyNormal(), &tile->BodyHover(), &tile->BodyClicked()}) body->Font().SetHeight(h);
    }
}

} // namespace kesto
