#pragma once
// kestosamples: the pack's ready-made looks. The sixteen named styles (kestosamples_names.h), the style
// procedures that set a button's look (kestosamples_styles.h), the background painters
// (kestosamples_painters.h), and here the routines that restyle whole control trees through one
// template button.
#include "pack/KestoButton.h"
#include "pack/kestosamples_names.h"
#include "pack/kestosamples_painters.h"
#include "pack/kestosamples_styles.h"
#include "platform/paint/font.h"

namespace kesto {

// Restyles every gradient button in the tree rooted at Control: a template button with construction
// values takes the style's procedure and is copied onto each button.
void ApplySampleStyle(TControl* Control, TKestoSampleStyle Style);

// Copies Template's look onto every gradient button in the tree. Each button keeps its glyph, glyph
// margin, static flag, Down, drop-down style and text alignments (they pass through Template, which
// is changed by the call).
void ApplyStyleTemplate(TControl* Control, TKestoButton& Template);

// The body fonts of Control (if it is a gradient button) and of its direct child gradient buttons.
void SetButtonsFont(TControl* Control, const TFont& Font);
// BodyClicked, BodyHover and BodyNormal fonts, in that order, each a copy of Font.
void SetButtonFont(TKestoButton& Button, const TFont& Font);

// Double buffering on for every window in the screen's list.
void DoubleBufferForms();

} // namespace kesto
