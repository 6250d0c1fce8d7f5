/*
 * Turns painted pictures into property text for window files. A fixed table pairs each picture's
 * painter with its target window and property, and the text builder takes one entry plus the
 * finished picture, encodes it as PNG, frames it as bitmap data and prints that as a binary form
 * value.
 */
#include "tools/designdata/stored.h"

#include <sstream>

#include "kestobitmap/png_io.h"
#include "platform/stream/form_file_tree.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/picture_data.h"
#include "tools/designdata/pictures.h"

namespace kesto::designdata {

namespace {
constexpr TStoredPicture kStored[] = {
    {"win7toolbar_glyph", "frmWin7ToolBar.KestoWin7ToolBar1.KestoButton1", "Glyph.Data", 3, PaintFolderGlyph},
    {"anim_sprite", "frmAnimation.test", "Sprite.Data", 2, PaintBouncingBall},
    {"anim_star", "frmAnimation.test1", "Sprite.Data", 2, PaintStar},
    {"allofthem_imagelist", "frmAllOfThem.KestoImageList1", "Bitmap", 2, PaintKnobIcon, "Height = 48\nWidth = 48\n"},
};
} // namespace

std::span<const TStoredPicture> StoredPictures() { return kStored; }

std::string StoredPictureText(const TStoredPicture& p, const TKestoBitmap& picture) {
  const std::string indent(size_t(p.Indent) * 2, ' ');
  std::string out;
  std::istringstream before(p.Before);
  // An empty Before adds no lines; the image list's entry puts Height and Width ahead of Bitmap.
  for (std::string line; std::getline(before, line);) out += indent + line + "\n";
  const TFormValue data = TFormValue::Binary(FrameBitmapData(SaveKestoBitmapToPNGData(picture)));
  return out + indent + p.Property + " = " + FormValueToText(data, p.Indent) + "\n";
}

} // namespace kesto::designdata
