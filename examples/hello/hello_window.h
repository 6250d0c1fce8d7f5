#pragma once
// The hello window: three gradient buttons that restyle every button of the window to their sample
// style, a close button and a status line on a stock label. Its controls come from hello.lfm.
#include "pack/KestoButton.h"
#include "pack/kestosamples_names.h"
#include "platform/forms/form.h"
#include "platform/stock/label.h"

class TfrmHello : public kesto::TForm {
public:
  KESTO_CLASS(TfrmHello) // the class name that hello.lfm names
  explicit TfrmHello(kesto::TComponent* owner);

  // Set by the loader from the file: the window owns them and frees them with itself.
  kesto::TKestoButton* btnGreen{nullptr};
  kesto::TKestoButton* btnBlue{nullptr};
  kesto::TKestoButton* btnSilver{nullptr};
  kesto::TKestoButton* btnClose{nullptr};
  kesto::TLabel* lblStatus{nullptr};

  kesto::TKestoSampleStyle Style() const { return m_style; }
  void SetStyle(kesto::TKestoSampleStyle style);

private:
  void FormCreate(kesto::TObject* sender);
  void StyleClick(kesto::TObject* sender);
  void btnCloseClick(kesto::TObject* sender);

  kesto::TKestoSampleStyle m_style{kesto::ssDefault};
};
