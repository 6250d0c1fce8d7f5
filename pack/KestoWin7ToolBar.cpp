/*
 * Paints a toolbar background chosen by sample style and keeps the child buttons in step with it.
 * The style picks a painter from a table, and the painter draws on the cached bitmap that the
 * virtual screen copies to the canvas. A style change restyles the buttons and redraws at once,
 * while an alignment change only discards the face for the next paint. The side of the parent also
 * decides whether the buttons run in rows or columns.
 */
#include "pack/KestoWin7ToolBar.h"

#include "pack/KestoSurfaceIdents.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {

using TBackground = void (*)(TKestoBitmap&, TAlign);

// These wrappers give painters with different parameters one signature, so that they fit the table
// below; those without a named TAlign paint the same on each side.
void Win7(TKestoBitmap& b, TAlign a) { PaintWin7ToolBarBackground(b, a, false); }
void Win7Smooth(TKestoBitmap& b, TAlign a) { PaintWin7ToolBarBackground(b, a, true); }
void FlashPlayer(TKestoBitmap& b, TAlign) { PaintFlashPlayerButtonPanel(b); }
void IOSBar(TKestoBitmap& b, TAlign) { PaintiOSBarBackground(b); }
void IOSToolBar(TKestoBitmap& b, TAlign) { PaintiOSToolBarBackground(b, false); }
void IOSStripes(TKestoBitmap& b, TAlign) { PaintiOSStripes(b); }
void Black(TKestoBitmap& b, TAlign) { b.Fill(TKestoPixel{23, 23, 23, 255}); }
// Pixel components run blue, green, red, alpha, so this is red 223, green 226, blue 230.
void SilverFlat(TKestoBitmap& b, TAlign) { b.Fill(TKestoPixel{230, 226, 223, 255}); }
void Silver(TKestoBitmap& b, TAlign) { PaintSilverBackground(b); }

// Indexed by TKestoSampleStyle. Green and blue buttons sit on the silver bar.
constexpr TBackground kBackgrounds[SampleStyleCount] = {
    Win7,   FlashPlayer, Win7,       Win7Smooth, Win7,       Win7,   Win7,   Win7,
    IOSBar, IOSToolBar,  IOSStripes, Black,      SilverFlat, Silver, Silver, Silver,
};

// These names are what a stored window refers to, so renaming one breaks windows saved with it.
constexpr TIdent kSampleStyleIdents[] = {
    {"ssDefault", ssDefault},
    {"ssFlashPlayer", ssFlashPlayer},
    {"ssWin7ToolBar", ssWin7ToolBar},
    {"ssWin7ToolBarSmooth", ssWin7ToolBarSmooth},
    {"ssWin7", ssWin7},
    {"ssOffice2010", ssOffice2010},
    {"ssMacOSXLion", ssMacOSXLion},
    {"ssWin7Cristal", ssWin7Cristal},
    {"ssiOSBar", ssiOSBar},
    {"ssiOSToolBar", ssiOSToolBar},
    {"ssiOSBackground", ssiOSBackground},
    {"ssBlack", ssBlack},
    {"ssSilverSquared", ssSilverSquared},
    {"ssSilver", ssSilver},
    {"ssGreen", ssGreen},
    {"ssBlue", ssBlue},
};

} // namespace

void PaintWin7ToolBarStyle(TKestoBitmap& Bitmap, TKestoSampleStyle Style, TAlign Align) {
  // A value at or above SampleStyleCount uses entry 0, so the index cannot run past the end of the
  // table.
  kBackgrounds[Style < SampleStyleCount ? Style : 0](Bitmap, Align);
}

TCustomKestoWin7ToolBar::TCustomKestoWin7ToolBar(TComponent* AOwner) : TCustomKestoVirtualScreen(AOwner) {
  SetAlign(alTop);
  // This is the layout CycleAlign chooses for top and bottom, so it agrees with the alignment set
  // above.
  ChildSizing().SetLayout(cclTopToBottomThenLeftToRight);
  ChildSizing().SetLeftRightSpacing(4);
  ChildSizing().SetTopBottomSpacing(4);
}

void TCustomKestoWin7ToolBar::SetStyle(TKestoSampleStyle v) {
  if (m_style == v) return;
  // Stored first, because both RestyleButtons and the redraw read m_style.
  m_style = v;
  RestyleButtons();
  RepaintBitmap();
}

void TCustomKestoWin7ToolBar::RestyleButtons() { ApplySampleStyle(this, m_style); }

void TCustomKestoWin7ToolBar::CycleAlign() {
  switch (Align()) {
    case alTop: SetAlign(alRight); break;
    case alRight: SetAlign(alBottom); break;
    case alBottom: SetAlign(alLeft); break;
    default: SetAlign(alTop); break;
  }
  // Align is read again after the switch, so the layout follows the new side: going from top to
  // right makes side true and selects the column layout.
  const bool side = Align() == alLeft || Align() == alRight;
  ChildSizing().SetLayout(side ? cclLeftToRightThenTopToBottom : cclTopToBottomThenLeftToRight);
}

void TCustomKestoWin7ToolBar::DrawBitmapContent() {
  TKestoBitmap& bmp = Bitmap();
  if (bmp.Empty()) return;
  // Takes the place of DrawSurface, so the surface's colour, bevels and caption are not drawn on a
  // toolbar.
  PaintWin7ToolBarStyle(bmp, m_style, Align());
  Fire(OnRedraw, this, bmp);
}

void RegisterKestoWin7ToolBar() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoWin7ToolBar")) return;
  // Registers the ancestor named in the next call first; repeated calls are harmless because it
  // has its own guard.
  RegisterKestoVirtualScreen();
  RegisterClass<TCustomKestoWin7ToolBar>("TCustomKestoWin7ToolBar", "TCustomKestoVirtualScreen");
  using T = TKestoWin7ToolBar;
  RegisterClass<T>("TKestoWin7ToolBar", "TCustomKestoWin7ToolBar")
      .Defaults("Align", alTop)
      .Defaults("Color", clWhite, clDefault)
      .Defaults("BevelOuter", bvNone, bvNone)
      .Enum("Style", &T::Style, &T::SetStyle, ssDefault, AlwaysStored, kSampleStyleIdents)
      .Int("BorderWidth", &T::BorderWidth, &T::SetBorderWidth, 0, 0)
      .Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, bsNone, bsNone, kKestoBorderStyleIdents)
      .Int(
          "ClientHeight", [](T& t) { return t.ClientHeight(); }, [](T& t, int h) { t.SetClientHeight(h); }, 50)
      .Int(
          "ClientWidth", [](T& t) { return t.ClientWidth(); }, [](T& t, int w) { t.SetClientWidth(w); }, 170)
      .Event("OnRedraw", static_cast<TKestoRedrawEvent T::*>(&T::OnRedraw));
}

} // namespace kesto
