#pragma once
// Ribbon looks for gradient buttons (tab, flat ribbon button, separator line, application menu) and the
// three ribbon backgrounds. Used by the ribbon window only.
#include "kestobitmap/bitmap.h"
#include "pack/KestoButton.h"

namespace kesto {

enum TRibbonStyleKind { rkTab = 0, rkButton = 1, rkSeparator = 2, rkMenu = 3 };

void RibbonTabStyle(TKestoButton& Button);
void RibbonButtonStyle(TKestoButton& Button);
void RibbonSeparatorStyle(TKestoButton& Button);
void RibbonMenuStyle(TKestoButton& Button);
// A template of the kind's look copied onto every gradient button in Control's tree.
void ApplyRibbonStyle(TControl* Control, int Kind);
// Template copied onto every gradient button in Control's tree; other controls are left alone.
void CopyButtonStyle(TControl* Control, const TKestoButton& Template);
// Direct children: buttons captioned "-" become captionless separator lines, the others ribbon buttons.
void StyleRibbonBody(TControl* Control);

void PaintRibbonTabBar(TKestoBitmap& Bitmap);
void PaintRibbonBody(TKestoBitmap& Bitmap);
void PaintRibbonFormArea(TKestoBitmap& Bitmap);

} // namespace kesto
