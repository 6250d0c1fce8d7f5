#include "showcase/umetroui.h"

#include "pack/kestosamples_tiles.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmMetroUI* frmMetroUI = nullptr;

TfrmMetroUI::TfrmMetroUI(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmMetroUI;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("btn1", btn1).Bind("btn2", btn2).Bind("btn3", btn3).Bind("btn4", btn4).Bind("btn5", btn5)
      .Bind("btn6", btn6).Bind("btn7", btn7).Bind("btn8", btn8).Bind("btn9", btn9).Bind("btn10", btn10)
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
