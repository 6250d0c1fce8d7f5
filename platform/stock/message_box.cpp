/*
 * Measures a text, builds a form of fitting size around it and runs that form modally. ShowMessage
 * keeps the dialog object on the stack for the length of the call, so it returns only after the
 * box has closed.
 */
#include "platform/stock/message_box.h"

#include <algorithm>

#include "kestobitmap/text.h"
#include "platform/forms/application.h"
#include "platform/stock/button.h"
#include "platform/stock/common_dialog.h"
#include "platform/stock/label.h"
#include "platform/stock/stock_theme.h"

namespace kesto {

namespace {
// The message box is a dialog like the others, only without properties.
class TMessageDialog : public TCommonDialog {
public:
  KESTO_CLASS(TMessageDialog)
  using TCommonDialog::TCommonDialog;
  std::string Text;
  bool Execute() override {
    TFont font;
    TTextStyle style;
    const TSize text = TextBlockSize(font.ToKestoFontSettings(), Text.empty() ? " " : Text, style, 0);
    // Adds a 24 pixel margin on each side and then limits the width: a text 100 wide asks for 148
    // and gets 220.
    const int w = std::clamp(text.cx + 48, 220, 900);
    // From top to bottom: margin, text, margin, then 10 above the button, 25 for it and 16 below.
    // A text 17 high gives 116, and the strip starts at 116 - 51 = 65.
    const int h = text.cy + 24 + 24 + 10 + 25 + 16;
    TForm& f = NewDialogForm(w, h, Application.Title().empty() ? "Message" : Application.Title());
    // The text on the field colour, the button on a face-coloured strip below it.
    f.SetColor(clWindow);
    const int strip = h - 25 - 16 - 10;
    f.OnPaint = [&f, strip](TObject*) {
      TCanvas& c = f.Canvas();
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(clBtnFace);
      c.FillRect(Rect(0, strip, f.Width(), f.Height()));
      c.Brush().SetColor(StockTheme().BorderDisabled);
      c.FillRect(Rect(0, strip, f.Width(), strip + 1));
    };
    auto* label = AddDialogControl<TLabel>(f, "lblText", 24, 24, w - 48, text.cy);
    // Must precede the bounds and the caption, since an auto-sizing label would resize itself when
    // its caption is set.
    label->SetAutoSize(false);
    label->SetBounds(24, 24, w - 48, text.cy);
    label->SetCaption(Text);
    auto* ok = AddDialogControl<TButton>(f, "btnOK", (w - 80) / 2, h - 25 - 16, 80, 25);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetCancel(true);
    SetInitialFocus(ok);
    RunDialogForm();
    ReleaseDialogForm();
    return true;
  }
};
} // namespace

void ShowMessage(const std::string& text) {
  TMessageDialog d(nullptr);
  d.Text = text;
  d.Execute();
}

} // namespace kesto
