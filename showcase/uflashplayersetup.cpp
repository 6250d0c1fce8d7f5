/*
 * Simulates an installation with a timer and a progress bar. Button1Click empties the bar and
 * starts the timer, each tick adds to the bar, and the tick that finds it full stops the timer.
 * The bar's value is the only record of progress, and ShowStatus reads it for the percentage, so
 * the bar must be updated before the status is shown.
 */
#include "showcase/uflashplayersetup.h"

#include <cmath>

#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmFlashPlayerSetup* frmFlashPlayerSetup = nullptr;

TfrmFlashPlayerSetup::TfrmFlashPlayerSetup(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmFlashPlayerSetup;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("vsButtonPanel", vsButtonPanel)
      .Bind("btnQuit", btnQuit)
      .Bind("btnInstall", btnInstall)
      .Bind("vsBody", vsBody)
      .Bind("LabelPosShadow", LabelPosShadow)
      .Bind("FlashProgressbar", FlashProgressbar)
      .Bind("LabelPos", LabelPos)
      .Bind("LabelPercentShadow", LabelPercentShadow)
      .Bind("LabelPercent", LabelPercent)
      .Bind("Timer1", Timer1)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("vsBodyRedraw", this, &F::vsBodyRedraw)
      .Handler("vsButtonPanelRedraw", this, &F::vsButtonPanelRedraw)
      .Handler("Quit", this, &F::Quit)
      .Handler("Button1Click", this, &F::Button1Click)
      .Handler("Timer1Timer", this, &F::Timer1Timer);
  LoadEmbeddedFormFile(*this, "uflashplayersetup.lfm", b);
}

void TfrmFlashPlayerSetup::FormCreate(TObject*) { ApplySampleStyle(vsButtonPanel, ssFlashPlayer); }

void TfrmFlashPlayerSetup::vsBodyRedraw(TObject*, TKestoBitmap& Bitmap) { PaintFlashPlayerPanel(Bitmap); }

void TfrmFlashPlayerSetup::vsButtonPanelRedraw(TObject*, TKestoBitmap& Bitmap) { PaintFlashPlayerButtonPanel(Bitmap); }

// The timer goes on while the window is hidden: a running download finishes unseen.
void TfrmFlashPlayerSetup::Quit(TObject*) { Close(); }

void TfrmFlashPlayerSetup::Button1Click(TObject*) {
  // The timer is stopped and started again around the reset, so a run already going begins afresh
  // from zero.
  Timer1->SetEnabled(false);
  FlashProgressbar->SetValue(0);
  Timer1->SetEnabled(true);
  // Stays disabled until the run is over; Timer1Timer enables it again.
  btnInstall->SetEnabled(false);
  ShowStatus("Initializing...");
}

void TfrmFlashPlayerSetup::Timer1Timer(TObject*) {
  TKestoFlashProgressBar& bar = *FlashProgressbar;
  // The test comes before the step, so finishing takes one more tick: with a maximum of 256 the
  // ticks give 128, then 256, and the third says "Done".
  if (bar.Value() < bar.MaxValue()) {
    bar.SetValue(bar.Value() + 128);
    // The value is read back from the bar, so the text shows what the bar holds rather than a
    // separate count.
    ShowStatus(std::to_string(bar.Value()) + "k/" + std::to_string(bar.MaxValue()) + "k");
  } else {
    Timer1->SetEnabled(false);
    btnInstall->SetEnabled(true);
    ShowStatus("Done");
  }
}

// Each text goes to a label and its shadow alike; setting only one would make the pair disagree.
void TfrmFlashPlayerSetup::ShowStatus(const std::string& Text) {
  LabelPos->SetCaption(Text);
  LabelPosShadow->SetCaption(Text);
  // An empty range counts as complete rather than dividing by zero.
  const TKestoFlashProgressBar& bar = *FlashProgressbar;
  // The conversion to double keeps the fraction that integer division would lose. In the default
  // rounding mode an exact half goes to the even number: 128 of 1024 is 12.5 and shows as 12%.
  const double percent = bar.MaxValue() == 0 ? 100.0 : std::nearbyint(double(bar.Value()) / bar.MaxValue() * 100.0);
  const std::string text = std::to_string(int(percent)) + "%";
  LabelPercent->SetCaption(text);
  LabelPercentShadow->SetCaption(text);
}

} // namespace kesto
