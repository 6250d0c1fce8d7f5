#include "platform/stock/message_box.h"

#include <algorithm>

#include "kestobitmap/text.h"
#include "platform/application.h"
#include "platform/stock/button.h"
#include "platform/stock/common_dialog.h"
#include "platform/stock/label.h"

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
    const int w = std::clamp(text.cx + 48, 220, 900);
    const int h = text.cy + 24 + 24 + 25 + 16;
    TForm& f = NewDialogForm(w, h, Application.Title().empty() ? "Message" : Application.Title());
    auto* label = AddDialogControl<TLabel>(f, "lblText", 24, 24, w - 48, text.cy);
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
