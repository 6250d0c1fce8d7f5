/*
 * Connects the ribbon's controls and handlers to an embedded form file, styles the buttons once in
 * FormCreate and paints the three panels whenever they ask for a redraw. The looks come from
 * shared ribbon sample functions, each called here for the control it suits.
 */
#include "showcase/uribbon.h"

#include "platform/stream/form_loader.h"
#include "showcase/ribbonsamples.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmRibbon* frmRibbon = nullptr;

TfrmRibbon::TfrmRibbon(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmRibbon;
  TFormBindings b;
  // These strings are the link to the form file: renaming a control or handler there means
  // changing its string here as well.
  b.BaseClass("TForm")
      .Bind("vsTab", vsTab)
      .Bind("btnMenu", btnMenu)
      .Bind("btnTab", btnTab)
      .Bind("btnHelp", btnHelp)
      .Bind("vsBody", vsBody)
      .Bind("btnBig", btnBig)
      .Bind("btnSeparator1", btnSeparator1)
      .Bind("btnList", btnList)
      .Bind("btnMini1", btnMini1)
      .Bind("btnMini2", btnMini2)
      .Bind("btnMini3", btnMini3)
      .Bind("btnSeparator2", btnSeparator2)
      .Bind("vsForm", vsForm)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("vsTabRedraw", this, &F::vsTabRedraw)
      .Handler("vsBodyRedraw", this, &F::vsBodyRedraw)
      .Handler("vsFormRedraw", this, &F::vsFormRedraw);
  LoadEmbeddedFormFile(*this, "uribbon.lfm", b);
}

void TfrmRibbon::FormCreate(TObject*) {
  RibbonMenuStyle(*btnMenu);
  RibbonTabStyle(*btnTab);
  RibbonButtonStyle(*btnHelp);
  StyleRibbonBody(vsBody);
  // Set after the shared body styling, so the drop-down style is the last one applied to this
  // button.
  btnList->SetStyle(bbtDropDown);
}

void TfrmRibbon::vsTabRedraw(TObject*, TKestoBitmap& Bitmap) { PaintRibbonTabBar(Bitmap); }
void TfrmRibbon::vsBodyRedraw(TObject*, TKestoBitmap& Bitmap) { PaintRibbonBody(Bitmap); }
void TfrmRibbon::vsFormRedraw(TObject*, TKestoBitmap& Bitmap) { PaintRibbonFormArea(Bitmap); }

} // namespace kesto
