/*
 * Checks the pictures stored for pasting into window files, both as text snippets and as PNG
 * files. ReadSnippet wraps a snippet in a minimal window and parses it, and the first two tests
 * load the resulting bytes into a picture and an image list. The other tests look at the pixels of
 * the PNG files: clear corners, soft edges, a clean key colour and movement between sprite frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "designdata_fixture.h"
#include "platform/paint/picture.h"
#include "platform/stock/image_list.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/picture_data.h"
#include "tools/designdata/pictures.h"
#include "tools/designdata/stored.h"

namespace kesto::designdata {
namespace {

// The snippet pasted into a window file, read back by the window-file reader.
std::vector<TFormProperty> ReadSnippet(const std::string& stem) {
  // A snippet is just property lines, so an object header and an end are put around it to make a
  // window file the parser accepts.
  const std::vector<uint8_t> text = ReadData("stored/" + stem + ".lfm-picture.txt");
  const std::string file = "object w: TWindow\n" + std::string(text.begin(), text.end()) + "end\n";
  return ParseFormFile(file, stem).properties;
}

TEST(DesignStored, SnippetsHoldThePicturesAtTheirSizes) {
  struct Case {
    const char* stem;
    const char* property;
    int w, h;
  };
  const Case cases[] = {
      {"win7toolbar_glyph", "Glyph.Data", 24, 22},
      {"anim_sprite", "Sprite.Data", 320, 43},
      {"anim_star", "Sprite.Data", 16, 16},
      {"allofthem_imagelist", "Bitmap", 48, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    const std::vector<TFormProperty> props = ReadSnippet(c.stem);
    ASSERT_FALSE(props.empty());
    // The picture has to be the snippet's last property, because the checks below read it from the
    // back of the list.
    EXPECT_EQ(props.back().name, c.property);
    ASSERT_EQ(props.back().value.kind, TFormValue::vkBinary);
    TBitmap picture;
    // The stored bytes carry a frame around the PNG data, which has to come off before the decoder
    // sees them.
    picture.LoadFromPNGData(UnframePictureData(props.back().value.bytes));
    EXPECT_EQ(picture.Width(), c.w);
    EXPECT_EQ(picture.Height(), c.h);
    const TKestoBitmap png = LoadData(std::string("stored/") + c.stem + ".png");
    EXPECT_EQ(png.Width(), c.w);
    EXPECT_EQ(png.Height(), c.h);
  }
}

TEST(DesignStored, ImageListSnippetLoadsOneImage) {
  TImageList list(nullptr);
  // Properties are applied in file order. Bitmap comes last, as the test above checks, so the list
  // knows its image size before the data is loaded.
  for (const TFormProperty& p : ReadSnippet("allofthem_imagelist")) {
    if (p.name == "Width") list.SetWidth(int(p.value.integer));
    if (p.name == "Height") list.SetHeight(int(p.value.integer));
    if (p.name == "Bitmap") list.LoadData(p.value.bytes);
  }
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Width(), 48);
  EXPECT_EQ(list.Height(), 48);
}

// Alpha pictures have clear surroundings and soft edges; the sprite's ground is pure magenta and
// nothing near it is tinted by it, so keying leaves no pink fringe.
TEST(DesignStored, AlphaPicturesAndTheKeyedSprite) {
  for (const char* stem : {"win7toolbar_glyph", "anim_star", "allofthem_imagelist"}) {
    const TKestoBitmap p = LoadData(std::string("stored/") + stem + ".png");
    int soft = 0;
    // alpha % 255 is 0 for both 0 and 255, so this counts the partly transparent pixels, alpha 1
    // to 254.
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) soft += p.GetPixel(x, y).alpha % 255 != 0;
    EXPECT_EQ(p.GetPixel(0, 0).alpha, 0) << stem;
    EXPECT_GT(soft, 10) << stem;
  }
  const TKestoBitmap sprite = LoadData("stored/anim_sprite.png");
  int keyed = 0;
  for (int y = 0; y < sprite.Height(); ++y)
    for (int x = 0; x < sprite.Width(); ++x) {
      const TKestoPixel p = sprite.GetPixel(x, y);
      if (p == kSpriteKey) {
        ++keyed;
      } else {
        // Catches pixels close to the key but not equal to it, such as red 230, green 40, blue
        // 230: keying would leave them standing as a fringe.
        EXPECT_FALSE(p.red > 200 && p.blue > 200 && p.green < 80) << "magenta-tinted pixel at " << x << ", " << y;
      }
    }
  EXPECT_GT(keyed, sprite.Width() * sprite.Height() / 2);
}

// Eight frames that move: each frame's figure sits at another height than the one before.
TEST(DesignStored, SpriteFramesShowMotion) {
  const TKestoBitmap sprite = LoadData("stored/anim_sprite.png");
  // Frames lie side by side: 320 pixels over eight frames make 40 each, so frame k covers columns
  // k * 40 up to, but not including, (k + 1) * 40.
  const int fw = sprite.Width() / kSpriteFrames;
  int previousTop = -1;
  for (int k = 0; k < kSpriteFrames; ++k) {
    // Becomes the first row with a solid pixel that is not the key colour. The break leaves just
    // the inner loop; the top < 0 condition ends the outer one. It stays -1 for an empty frame.
    int top = -1;
    for (int y = 0; y < sprite.Height() && top < 0; ++y)
      for (int x = k * fw; x < (k + 1) * fw; ++x)
        if (const TKestoPixel p = sprite.GetPixel(x, y); p != kSpriteKey && p.alpha > 200) {
          top = y;
          break;
        }
    EXPECT_GE(top, 0) << "frame " << k << " is empty";
    // Frame 0 has no predecessor to differ from.
    if (k > 0) { EXPECT_NE(top, previousTop) << "frame " << k; }
    previousTop = top;
  }
}

} // namespace
} // namespace kesto::designdata
