#pragma once
// The ribbon imitation: a blue application-menu button and a tab on a light tab bar, a ribbon body
// with a big button, a drop-down, three small buttons and two separator lines, and the form area below.
#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/forms/form.h"

namespace kesto {

class TfrmRibbon : public TForm {
public:
  KESTO_CLASS(TfrmRibbon)
  explicit TfrmRibbon(TComponent* AOwner);

  TKestoVirtualScreen* vsTab{nullptr};
  TKestoButton* btnMenu{nullptr};
  TKestoButton* btnTab{nullptr};
  TKestoButton* btnHelp{nullptr};
  TKestoVirtualScreen* vsBody{nullptr};
  TKestoButton* btnBig{nullptr};
  TKestoButton* btnSeparator1{nullptr};
  TKestoButton* btnList{nullptr};
  TKestoButton* btnMini1{nullptr};
  TKestoButton* btnMini2{nullptr};
  TKestoButton* btnMini3{nullptr};
  TKestoButton* btnSeparator2{nullptr};
  TKestoVirtualScreen* vsForm{nullptr};

  void FormCreate(TObject* Sender);
  void vsTabRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void vsBodyRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void vsFormRedraw(TObject* Sender, TKestoBitmap& Bitmap);
};

extern TfrmRibbon* frmRibbon;

} // namespace kesto
