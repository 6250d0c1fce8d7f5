#pragma once
// The window holding one of every control, wired together: the knob drives the progress bar, the graphic
// control steps through the frames of a picture strip on each click, and the virtual screen takes pointer
// strokes on its cached picture until it next rebuilds it.
#include <memory>

#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"
#include "pack/KestoFlashProgressBar.h"
#include "pack/KestoGraphicControl.h"
#include "pack/KestoImageButton.h"
#include "pack/KestoImageList.h"
#include "pack/KestoKnob.h"
#include "pack/KestoLabel.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoPanel.h"
#include "pack/KestoShape.h"
#include "pack/KestoSpeedButton.h"
#include "pack/KestoVirtualScreen.h"
#include "pack/KestoWin7ToolBar.h"
#include "pack/kestobitmapthemeutils.h"
#include "platform/forms/form.h"

namespace kesto {

class TfrmAllOfThem : public TForm {
public:
  KESTO_CLASS(TfrmAllOfThem)
  explicit TfrmAllOfThem(TComponent* AOwner);

  TKestoWin7ToolBar* KestoWin7ToolBar1{nullptr};
  TKestoButton* KestoButton1{nullptr};
  TKestoImageButton* KestoImageButton1{nullptr};
  TKestoSpeedButton* KestoSpeedButton1{nullptr};
  TKestoFlashProgressBar* KestoFlashProgressBar1{nullptr};
  TKestoGraphicControl* KestoGraphicControl1{nullptr};
  TKestoShape* KestoShape1{nullptr};
  TKestoKnob* KestoKnob1{nullptr};
  TKestoVirtualScreen* KestoVirtualScreen1{nullptr};
  TKestoPanel* KestoPanel1{nullptr};
  TKestoLabelFX* KestoLabelFX1{nullptr};
  TKestoLabel* KestoLabel1{nullptr};
  TKestoImageList* KestoImageList1{nullptr};

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void KestoKnob1ValueChanged(TObject* Sender, float Value);
  void KestoGraphicControl1Redraw(TObject* Sender, TKestoBitmap& Bitmap);
  void KestoGraphicControl1Click(TObject* Sender);
  void KestoVirtualScreen1Redraw(TObject* Sender, TKestoBitmap& Bitmap);
  void KestoVirtualScreen1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void KestoVirtualScreen1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

  // The frame of the strip the graphic control shows, 0 to 3.
  int FrameIndex() const { return m_frame; }
  // The strip cut from sample_4.png; null when the file could not be read.
  const TKestoBitmapThemeUtil* ThemeUtil() const { return m_theme.get(); }

private:
  std::unique_ptr<TKestoBitmapThemeUtil> m_theme;
  int m_frame{0};
  TPoint m_last{};
};

extern TfrmAllOfThem* frmAllOfThem;

} // namespace kesto
