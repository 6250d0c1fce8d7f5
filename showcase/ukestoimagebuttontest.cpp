/*
 * Loads the window from its embedded form file, gives the image buttons their pictures and lets
 * one button flip the enabled state of the others. Both methods walk the form's controls by index
 * rather than by member, so they reach whatever the form holds directly.
 */
#include "showcase/ukestoimagebuttontest.h"

#include "pack/kestosamples_imagelooks.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

Tfrmibtest* frmibtest = nullptr;

Tfrmibtest::Tfrmibtest(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = Tfrmibtest;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("sample_2", sample_2)
      .Bind("sample_1", sample_1)
      .Bind("sample_4", sample_4)
      .Bind("sample_3", sample_3)
      .Bind("sample_5", sample_5)
      .Bind("sample_6", sample_6)
      .Bind("sample_7", sample_7)
      .Bind("android_normal", android_normal)
      .Bind("android_dark", android_dark)
      .Bind("android_14_normal", android_14_normal)
      .Bind("android_14_dark", android_14_dark)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("sample_2Click", this, &F::sample_2Click);
  LoadEmbeddedFormFile(*this, "ukestoimagebuttontest.lfm", b);
}

// Each button takes the picture named after it when the file exists; sample_6 draws its own face.
void Tfrmibtest::FormCreate(TObject*) {
  SetDoubleBuffered(true);
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* button = dynamic_cast<TKestoImageButton*>(Controls(i)))
      button->LoadBitmapFromFile(button->Name() + ".png");
  // Comes after the loop, so the drawn face is applied over whatever sample_6.png may have
  // supplied.
  DrawFacebookImageButton(sample_6);
}

void Tfrmibtest::sample_2Click(TObject* Sender) {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(!Controls(i)->Enabled());
  // The loop has just flipped the clicked button too. Turning it back on keeps it clickable, so a
  // second click can undo the first.
  if (auto* clicked = dynamic_cast<TControl*>(Sender)) clicked->SetEnabled(true);
}

} // namespace kesto
