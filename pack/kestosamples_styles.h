#pragma once
// The style procedures: each sets, through the button's ordinary setters and in a fixed order, only the
// properties its look needs; everything else keeps the button's construction value. ApplySampleStyle
// (kestosamples.h) runs them on a fresh template button.
#include "pack/KestoButton.h"
#include "pack/kestosamples_names.h"

namespace kesto {

void StyleFlashPlayer(TKestoButton& Button);
// Smooth picks the normal body that blends into the smooth toolbar background.
void StyleWin7ToolBar(TKestoButton& Button, bool Smooth);
void StyleWin7(TKestoButton& Button);
void StyleOffice2010(TKestoButton& Button);
void StyleMacOSXLion(TKestoButton& Button);
void StyleWin7Cristal(TKestoButton& Button);
void StyleBlack(TKestoButton& Button);
void StyleSilverSquared(TKestoButton& Button);
void StyleSilver(TKestoButton& Button);
void StyleGreen(TKestoButton& Button);
void StyleBlue(TKestoButton& Button);

// The procedure of Style (the three iOS styles share the Mac look); ssDefault and values outside the
// enumeration set nothing.
void ApplyStyleProcedure(TKestoButton& Button, TKestoSampleStyle Style);

} // namespace kesto
