// The pack's speed button and image list behave exactly as the class layer's own with the same file.
#include <string>

#include "pack/KestoImageList.h"
#include "pack/KestoSpeedButton.h"
#include "platform/paint/picture.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_file_tree.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"
#include "surface_fixture.h"

namespace kesto {
namespace {

using namespace surfacetest;

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would never end.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// One 48 x 48 picture in the image list's stored form.
std::string StoredImageData() {
  // The list's size is set to that of the picture before the picture is added, so that it goes in
  // as a single 48 x 48 image. Red grows with x and green with y, up to 47 * 5 = 235, so no two
  // pixels are equal and a shifted or mirrored image would show. Alpha falls from 255 to 208,
  // which checks that partial transparency survives storing.
  TImageList list(nullptr);
  list.SetWidth(48);
  list.SetHeight(48);
  TBitmap picture(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      picture.AsKestoBitmap().SetPixel(x, y, KestoRGBA(uint8_t(x * 5), uint8_t(y * 5), 90, uint8_t(255 - x)));
  list.Add(picture);
  return FormValueToText(TFormValue::Binary(list.SaveData()), 2);
}

std::string WindowText(const std::string& speedButtonClass, const std::string& imageListClass) {
  // Two windows built from this text differ only in the class names passed in, so a later
  // difference between them comes from the classes. The button has no stored width or height and
  // must get its size from AutoSize.
  return "object frm: TForm\n"
         "  Height = 120\n"
         "  Width = 240\n"
         "  object pnlTools: TPanel\n"
         "    Left = 4\n"
         "    Top = 4\n"
         "    AutoSize = True\n"
         "    Caption = ''\n"
         "    object sbOpen: " +
         speedButtonClass +
         "\n"
         "      Left = 1\n"
         "      Top = 1\n"
         "      AutoSize = True\n"
         "      Caption = 'Open file'\n"
         "      NumGlyphs = 0\n"
         "    end\n"
         "  end\n"
         "  object ilIcons: " +
         imageListClass +
         "\n"
         "    Height = 48\n"
         "    Width = 48\n"
         "    Bitmap = " +
         StoredImageData() +
         "\n"
         "  end\n"
         "end\n";
}

struct PackAdapters : SurfaceFixture {
  void SetUp() override {
    SurfaceFixture::SetUp();
    // The loader finds classes by the names in the text, so the pack's classes must be registered
    // before a window that uses them is loaded.
    RegisterKestoSpeedButton();
    RegisterKestoImageList();
  }
  TForm* Load(const std::string& text) {
    TForm* f = nullptr;
    Application.CreateForm(f);
    // The components are read in before the form is shown, so its first painting already includes
    // them.
    LoadFormFile(*f, text, "tools.lfm");
    f->Show();
    return f;
  }
};

TEST_F(PackAdapters, AreThePlatformClassesUnderThePacksNames) {
  TForm* kesto = Load(WindowText("TKestoSpeedButton", "TKestoImageList"));
  TForm* stock = Load(WindowText("TSpeedButton", "TImageList"));
  auto* ksb = dynamic_cast<TKestoSpeedButton*>(kesto->FindComponent("sbOpen"));
  auto* sb = dynamic_cast<TSpeedButton*>(stock->FindComponent("sbOpen"));
  auto* kil = dynamic_cast<TKestoImageList*>(kesto->FindComponent("ilIcons"));
  auto* il = dynamic_cast<TImageList*>(stock->FindComponent("ilIcons"));
  // All four pointers are used below, so a component that is missing or has another class must
  // stop the test here.
  ASSERT_TRUE(ksb && sb && kil && il);
  EXPECT_EQ(ksb->ClassName(), "TKestoSpeedButton");
  EXPECT_EQ(kil->ClassName(), "TKestoImageList");

  EXPECT_EQ(ksb->BoundsRect(), sb->BoundsRect());
  EXPECT_EQ(ksb->Parent()->BoundsRect(), sb->Parent()->BoundsRect());
  EXPECT_GT(ksb->Width(), 23); // sized to its caption
  EXPECT_EQ(ksb->NumGlyphs(), sb->NumGlyphs());
  EXPECT_EQ(kil->Count(), 1);
  EXPECT_EQ(kil->Width(), 48);
  // Comparing the stored bytes covers every pixel of the image, which the count and the width
  // above do not.
  EXPECT_EQ(kil->SaveData(), il->SaveData());

  // Pending paint messages must be handled first, or the back buffers compared next might not hold
  // the finished windows.
  Application.ProcessMessages();
  EXPECT_TRUE(SamePixels(kesto->BackBuffer(), stock->BackBuffer()));
  // Stored back, the two windows differ in the class names only.
  EXPECT_EQ(ReplaceAll(ReplaceAll(SaveFormFile(*kesto), "TKestoSpeedButton", "TSpeedButton"), "TKestoImageList",
                       "TImageList"),
            SaveFormFile(*stock));
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TKestoSpeedButton").empty());
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TKestoImageList").empty());
}

} // namespace
} // namespace kesto
