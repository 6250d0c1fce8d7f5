#pragma once
// The sample styles and background painters the showcase windows use. They come from the pack; until
// its style unit and painters are built in, a plain stand-in keeps the windows working: the style names,
// the font and double-buffer helpers, flat backgrounds, and buttons that keep their designed look.
#include <string>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "platform/font.h"
#include "platform/layout_types.h"
#include "platform/win_control.h"

#if __has_include("pack/kestosamples.h")
#include "pack/kestosamples.h"
#define KESTO_SHOWCASE_SAMPLE_STYLES 1
#endif
#if __has_include("pack/kestosamples_painters.h")
#include "pack/kestosamples_painters.h"
#define KESTO_SHOWCASE_SAMPLE_PAINTERS 1
#endif

namespace kesto {

#ifndef KESTO_SHOWCASE_SAMPLE_STYLES
enum TKestoSampleStyle {
  ssDefault, ssFlashPlayer, ssWin7ToolBar, ssWin7ToolBarSmooth, ssWin7, ssOffice2010, ssMacOSXLion,
  ssWin7Cristal, ssiOSBar, ssiOSToolBar, ssiOSBackground, ssBlack, ssSilverSquared, ssSilver, ssGreen, ssBlue
};
std::vector<std::string> SampleStyleNames();
TKestoSampleStyle SampleStyleFromName(const std::string& Name);
void ApplySampleStyle(TControl* Control, TKestoSampleStyle Style);
void SetButtonsFont(TControl* Control, const TFont& Font);
void DoubleBufferForms();
#endif

#ifndef KESTO_SHOWCASE_SAMPLE_PAINTERS
void PaintFlashPlayerPanel(TKestoBitmap& Bitmap);
void PaintFlashPlayerButtonPanel(TKestoBitmap& Bitmap);
void PaintWin7ToolBarBackground(TKestoBitmap& Bitmap, TAlign Align, bool Smooth);
void PaintiOSBarBackground(TKestoBitmap& Bitmap);
void PaintiOSToolBarBackground(TKestoBitmap& Bitmap, bool Shadow);
void PaintiOSStripes(TKestoBitmap& Bitmap);
void PaintSilverBackground(TKestoBitmap& Bitmap);
#endif

} // namespace kesto
