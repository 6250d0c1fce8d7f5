#pragma once
// One picture of everything the generator paints, for judging it by eye: each strip at its own size
// beside its four states nine-sliced to the sizes the windows give them, captioned as those windows
// caption them, and the stored pictures at their own size and enlarged.
#include "kestobitmap/bitmap.h"

namespace kesto::designdata {

TKestoBitmap PaintContactSheet();

} // namespace kesto::designdata
