/*
 * Shows a glass button over a background picture that the user can replace, hide or see through to
 * a chosen degree. FormCreate sets the picture, blur radius and visibility flag that the redraw
 * handler passes to the glass painter. Handlers that change the picture or the flag then ask the
 * virtual screen to repaint, which brings control back to the redraw handler. The opacity handlers
 * act on the button directly and keep no state in the form.
 */
#include "showcase/uglassmenu.h"

#include "kestobitmap/png_io.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"
#include "platform/stock/message_box.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmGlassMenu* frmGlassMenu = nullptr;

TfrmGlassMenu::TfrmGlassMenu(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmGlassMenu;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("vsBackground", vsBackground)
      .Bind("btnBackground", btnBackground)
      .Bind("btnTextOpacity", btnTextOpacity)
      .Bind("knbButtonOpacity", knbButtonOpacity)
      .Bind("btnShowBkg", btnShowBkg)
      .Bind("dlgOpenBackground", dlgOpenBackground)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormDestroy", this, &F::FormDestroy)
      .Handler("vsBackgroundRedraw", this, &F::vsBackgroundRedraw)
      .Handler("btnBackgroundClick", this, &F::btnBackgroundClick)
      .Handler("knbButtonOpacityValueChanged", this, &F::knbButtonOpacityValueChanged)
      .Handler("btnShowBkgClick", this, &F::btnShowBkgClick)
      .Handler("btnTextOpacityClick", this, &F::btnTextOpacityClick);
  LoadEmbeddedFormFile(*this, "uglassmenu.lfm", b);
}

void TfrmGlassMenu::FormCreate(TObject*) {
  m_blurRadius = 10;
  // Until a file is chosen, the background is a new bitmap of the form's size.
  m_background = TKestoBitmap(Width(), Height());
  m_showBackground = true;
  // The style goes on first, so that the opacities set below adjust its look and are not
  // overwritten by it.
  ApplySampleStyle(this, ssMacOSXLion);
  TKestoButton& b = *btnBackground;
  b.SetGlobalOpacity(100);
  b.BodyNormal().SetBorderColorOpacity(200);
  b.BodyNormal().Gradient2().SetStartColorOpacity(50);
  b.BodyHover().SetBorderColorOpacity(250);
  b.BodyHover().Gradient1().SetStartColorOpacity(100);
  b.BodyHover().Gradient2().SetEndColorOpacity(100);
  b.BodyClicked().SetBorderColorOpacity(100);
  b.BodyClicked().Gradient1().SetEndColorOpacity(100);
  b.BodyClicked().Gradient2().SetStartColorOpacity(100);
}

// The bitmap is owned by value; nothing is left to free.
void TfrmGlassMenu::FormDestroy(TObject*) {}

// PaintGlassBackground paints the virtual screen's own bitmap, which is the one passed in here.
void TfrmGlassMenu::vsBackgroundRedraw(TObject*, TKestoBitmap&) {
  PaintGlassBackground(*vsBackground, m_background, m_blurRadius, m_showBackground);
}

// A file that is not a picture is said so and changes nothing.
void TfrmGlassMenu::btnBackgroundClick(TObject*) {
  if (!dlgOpenBackground->Execute()) return;
  try {
    // If loading throws, the assignment never happens and the previous picture stays in place.
    m_background = TKestoBitmap::FromFile(dlgOpenBackground->FileName());
  } catch (const EKestoBitmapLoadError& e) {
    ShowMessage("This file cannot be used as a background picture:\n" + e.FileName() + "\n" + e.Reason());
    // Leaves before the repaint, as the background has not changed.
    return;
  }
  vsBackground->RepaintBitmap();
}

void TfrmGlassMenu::knbButtonOpacityValueChanged(TObject*, float Value) {
  // Counts from the knob's minimum, so its lowest position is fully transparent. The fraction is
  // cut off and the result held within 0 to 255 before the cast, which would otherwise wrap: with
  // a minimum of 0, a value of 300 would become 44 instead of 255.
  const int v = int(Value - knbButtonOpacity->MinValue());
  btnBackground->SetGlobalOpacity(uint8_t(v < 0 ? 0 : v > 255 ? 255 : v));
}

void TfrmGlassMenu::btnShowBkgClick(TObject*) {
  // Only the flag changes; the picture is kept, so showing it again needs no reload.
  m_showBackground = !m_showBackground;
  vsBackground->RepaintBitmap();
}

void TfrmGlassMenu::btnTextOpacityClick(TObject*) {
  // The button itself holds this setting, so it is read back and inverted.
  btnBackground->SetTextApplyGlobalOpacity(!btnBackground->TextApplyGlobalOpacity());
}

} // namespace kesto
