#pragma once
// The installer window: a red body with the progress bar and two shadowed status lines over a dark
// button panel. INSTALL runs a simulated download of 128k per 100 ms tick up to the bar's maximum.
#include <string>

#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"
#include "pack/KestoFlashProgressBar.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/forms/form.h"
#include "platform/stock/label.h"
#include "platform/core/timer.h"

namespace kesto {

class TfrmFlashPlayerSetup : public TForm {
public:
  KESTO_CLASS(TfrmFlashPlayerSetup)
  explicit TfrmFlashPlayerSetup(TComponent* AOwner);

  TKestoVirtualScreen* vsButtonPanel{nullptr};
  TKestoButton* btnQuit{nullptr};
  TKestoButton* btnInstall{nullptr};
  TKestoVirtualScreen* vsBody{nullptr};
  TLabel* LabelPosShadow{nullptr};
  TKestoFlashProgressBar* FlashProgressbar{nullptr};
  TLabel* LabelPos{nullptr};
  TLabel* LabelPercentShadow{nullptr};
  TLabel* LabelPercent{nullptr};
  TTimer* Timer1{nullptr};

  void FormCreate(TObject* Sender);
  void vsBodyRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void vsButtonPanelRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void Quit(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);

private:
  void ShowStatus(const std::string& Text);
};

extern TfrmFlashPlayerSetup* frmFlashPlayerSetup;

} // namespace kesto
