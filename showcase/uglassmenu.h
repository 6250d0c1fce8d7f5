#pragma once
// The glass menu: one big button and three small ones over a picture, each showing the picture
// blurred through its body. The knob sets the big button's opacity; the big button picks the picture.
#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"
#include "pack/KestoKnob.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/forms/form.h"
#include "platform/stock/open_dialog.h"

namespace kesto {

class TfrmGlassMenu : public TForm {
public:
  KESTO_CLASS(TfrmGlassMenu)
  explicit TfrmGlassMenu(TComponent* AOwner);

  TKestoVirtualScreen* vsBackground{nullptr};
  TKestoButton* btnBackground{nullptr};
  TKestoButton* btnTextOpacity{nullptr};
  TKestoKnob* knbButtonOpacity{nullptr};
  TKestoButton* btnShowBkg{nullptr};
  TOpenDialog* dlgOpenBackground{nullptr};

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void vsBackgroundRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void btnBackgroundClick(TObject* Sender);
  void knbButtonOpacityValueChanged(TObject* Sender, float Value);
  void btnShowBkgClick(TObject* Sender);
  void btnTextOpacityClick(TObject* Sender);

  const TKestoBitmap& Background() const { return m_background; }
  int BlurRadius() const { return m_blurRadius; }
  bool ShowBackground() const { return m_showBackground; }

private:
  TKestoBitmap m_background;
  int m_blurRadius{10};
  bool m_showBackground{true};
};

extern TfrmGlassMenu* frmGlassMenu;

} // namespace kesto
