#pragma once
// The launcher window: a column of gradient buttons that open the showcase windows, a list of the
// sample styles that restyles those buttons and repaints the window's background to match, and a font
// dialog for the buttons' captions.
#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"
#include "platform/forms/form.h"
#include "platform/stock/font_dialog.h"
#include "platform/stock/list_box.h"

namespace kesto {

class TfrmMain : public TForm {
public:
  KESTO_CLASS(TfrmMain)
  explicit TfrmMain(TComponent* AOwner);

  TKestoButton* btnStyle{nullptr};
  TListBox* ListBox1{nullptr};
  TKestoButton* btnFont{nullptr};
  TKestoButton* btnGoFlashPlayerSetup{nullptr};
  TKestoButton* btnGoWin7ToolBar{nullptr};
  TKestoButton* btnGoGlassMenu{nullptr};
  TKestoButton* btnRibbon{nullptr};
  TKestoButton* btnMetroUI{nullptr};
  TKestoButton* btnMathGame{nullptr};
  TKestoButton* btnNiceButtons{nullptr};
  TKestoButton* btniOSElements{nullptr};
  TKestoButton* btnImageButton{nullptr};
  TKestoButton* btnAnimation{nullptr};
  TKestoButton* btnAllOfThem{nullptr};
  TFontDialog* fntDialog{nullptr};

  // The launcher's background picture, at the window's size.
  const TKestoBitmap& Background() const { return m_background; }

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);
  void btnStyleClick(TObject* Sender);
  void btnFontClick(TObject* Sender);
  void ShowSampleForm(TObject* Sender);
  void ListBox1SelectionChange(TObject* Sender, bool User);

  // The window a showcase button opens (its name in the showcase table), or null for any other sender.
  const char* SampleFormName(TObject* Sender) const;

protected:
  void EraseBackground(TKestoBitmap& buffer, TPoint origin, const TRect& clip) override;

private:
  void UpdateBackground();

  TKestoBitmap m_background;
  bool m_backgroundOpaque{false}; // every pixel of m_background has alpha 255
};

extern TfrmMain* frmMain;

} // namespace kesto
