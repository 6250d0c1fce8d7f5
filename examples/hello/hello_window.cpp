#include "hello_window.h"

#include <string>

#include "pack/KestoPackClasses.h"
#include "pack/kestosamples.h"
#include "platform/stream/form_loader.h"

using namespace kesto;

TfrmHello::TfrmHello(TComponent* owner) : TForm(owner) {
  // The file names the pack's classes; they are made creatable by name once per program.
  RegisterPackClasses();
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("btnGreen", btnGreen)
      .Bind("btnBlue", btnBlue)
      .Bind("btnSilver", btnSilver)
      .Bind("btnClose", btnClose)
      .Bind("lblStatus", lblStatus)
      .Handler("FormCreate", this, &TfrmHello::FormCreate)
      .Handler("StyleClick", this, &TfrmHello::StyleClick)
      .Handler("btnCloseClick", this, &TfrmHello::btnCloseClick);
  LoadEmbeddedFormFile(*this, "hello.lfm", b);
}

void TfrmHello::SetStyle(TKestoSampleStyle style) {
  m_style = style;
  ApplySampleStyle(this, style);
  lblStatus->SetCaption("Style: " + std::string(SampleStyleNames[style]));
}

void TfrmHello::FormCreate(TObject*) { SetStyle(ssBlue); }

// Each style button is named after its style.
void TfrmHello::StyleClick(TObject* sender) {
  if (auto* button = dynamic_cast<TKestoButton*>(sender)) SetStyle(SampleStyleFromName(button->Caption()));
}

void TfrmHello::btnCloseClick(TObject*) { Close(); }
