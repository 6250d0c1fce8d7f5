#pragma once
// Pictures kept inside designed windows, as the window files write them: property lines with the PNG
// wrapped as TBitmap data ({hex}), indented for the object that holds the property.
#include <span>
#include <string>

#include "kestobitmap/bitmap.h"

namespace kesto::designdata {

struct TStoredPicture {
  const char* Name;     // file name stem of the PNG and the snippet
  const char* Window;   // where it goes, for the snippet's reader
  const char* Property; // e.g. "Glyph.Data"
  int Indent;           // nesting level of the property inside the window file
  TKestoBitmap (*Paint)();
  const char* Before{""}; // property lines that must precede the data (the image list's image size)
};

std::span<const TStoredPicture> StoredPictures();
// "<Property> = {…}" with any preceding lines, each indented two spaces per level.
std::string StoredPictureText(const TStoredPicture& p, const TKestoBitmap& picture);

} // namespace kesto::designdata
