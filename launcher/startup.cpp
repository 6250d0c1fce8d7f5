/*
 * Brings up the showcase and finds its forms by name. StartShowcase creates frmMain first and the
 * showcase forms in two passes, with the scaling from 96 DPI between them.
 */
#include "launcher/startup.h"

#include "launcher/umain.h"
#include "platform/forms/application.h"
#include "platform/controls/control_scaling.h"
#include "platform/forms/screen.h"
#include "showcase/showcase_forms.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"

namespace kesto {

void ScaleControlFromDPI(TControl* Control, int FromDPI) {
  if (!Control) return;
  ScaleControlTreeFromDPI(*Control, Screen.PixelsPerInchX(), Screen.PixelsPerInchY(), FromDPI);
}

void ScaleFormsFromDPI(int FromDPI) {
  for (int i = 0; i < Screen.FormCount(); ++i) ScaleControlFromDPI(Screen.Forms(i), FromDPI);
}

void StartShowcase() {
  Application.SetTitle("Test Kesto Controls");
  Application.Initialize();
  RegisterShowcaseClasses();
  Application.CreateForm(frmMain);
  for (const auto& f : ShowcaseForms())
    if (!f.AfterScaling) f.Create();
  // Reaches only the forms Screen lists at this moment, so forms marked AfterScaling must be
  // created later to stay out of this pass.
  ScaleFormsFromDPI(96);
  DoubleBufferForms();
  for (const auto& f : ShowcaseForms())
    if (f.AfterScaling) f.Create();
}

TCustomForm* FindForm(std::string_view name) {
  if (SameText(name, "frmMain")) return frmMain;
  return FindShowcaseForm(name);
}

} // namespace kesto
