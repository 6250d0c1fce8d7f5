// The image button in designed-window files: its options and shadow filled in place, the picture from
// the file's data, the registration matching the constructor, and what is written reading back.
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoImageButton.h"
#include "pack/KestoPackClasses.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_bindings.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;

namespace {

// Loads a form with one image button from window-file text, checks the values that arrive, then
// saves the form and loads the saved text again to prove the round trip. TfrmImages supplies the
// binding that ties the name btnPlay to its member, and the fixture's Load creates the form, takes
// its bindings and hands both to the loader. A separate test compares the registered construction
// values of the options class with a freshly built object. Both tests need the pack classes
// registered first, which the fixture does.
class TfrmImages : public TForm {
public:
  KESTO_CLASS(TfrmImages)
  explicit TfrmImages(TComponent* owner) : TForm(owner) {}
  TKestoImageButton* btnPlay{nullptr};
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm").Bind("btnPlay", btnPlay);
    return b;
  }
};

const char* kWindow =
    "object frmImages: TfrmImages\n"
    "  Height = 120\n"
    "  Width = 300\n"
    "  object btnPlay: TKestoImageButton\n"
    "    Left = 8\n"
    "    Height = 40\n"
    "    Top = 8\n"
    "    Width = 120\n"
    "    Animation = True\n"
    "    BitmapFile = 'play.png'\n"
    "    BitmapOptions.BorderWidth = 6\n"
    "    BitmapOptions.BorderHeight = 4\n"
    "    BitmapOptions.DrawMode = dmSet\n"
    "    BitmapOptions.ResampleMode = rmSimpleStretch\n"
    "    BitmapOptions.ResampleFilter = rfMitchell\n"
    "    BitmapOptions.Enable = True\n"
    "    BitmapOptions.FillLeft = False\n"
    "    BitmapOptions.FillTop = True\n"
    "    BitmapOptions.FillRight = False\n"
    "    BitmapOptions.FillBottom = False\n"
    "    BitmapOptions.FillCenter = True\n"
    "    Caption = 'Play'\n"
    "    Shadow.Alpha = 200\n"
    "    Shadow.Color = clWhite\n"
    "    Shadow.OffsetX = 2\n"
    "    Shadow.OffsetY = 2\n"
    "    Shadow.Visible = True\n"
    "    Shadow.Radius = 3\n"
    "    Sound = True\n"
    "    SoundClick = 'soundclick.wav'\n"
    "    SoundEnter = 'soundenter.wav'\n"
    "    Toggle = True\n"
    "  end\n"
    "end\n";

struct ImageButtonWindowFile : ::testing::Test {
  THeadlessSession session;
  // Runs for each test, so registration has to bear being repeated within one process. The session
  // member is already constructed when this body runs.
  ImageButtonWindowFile() { RegisterPackClasses(); }
  // The form has to exist before its bindings are taken, because Bindings() names the btnPlay
  // member of that very object.
  TfrmImages* Load(const std::string& text) {
    TfrmImages* frm = nullptr;
    Application.CreateForm(frm);
    TFormBindings b = frm->Bindings();
    LoadFormFile(*frm, text, "uimages.lfm", b);
    return frm;
  }
};

TEST_F(ImageButtonWindowFile, TheRegistrationMatchesTheConstructor) {
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TKestoImageButton").empty());
  // The options are not created by name: compare with a new object by hand.
  const TClassInfo* info = TClassRegistry::Global().Find("TCustomResizeBitmap");
  // A hard stop, because info is dereferenced right below.
  ASSERT_NE(info, nullptr);
  TCustomResizeBitmap fresh(nullptr);
  // Eleven is also the number of BitmapOptions lines in kWindow; a property added to the
  // registration needs a line there and a new count here.
  EXPECT_EQ(info->Properties().size(), 11u);
  for (const TPropertyInfo* p : info->Properties()) {
    ASSERT_TRUE(p->construction.has_value()) << p->name;
    EXPECT_TRUE(p->get(fresh) == *p->construction) << p->name;
    // Without a stored default the saver has no value at which it may leave the property out,
    // which is why FillLeft = False is expected in the saved text below.
    EXPECT_FALSE(p->storedDefault.has_value()) << p->name << " is always written";
  }
}

TEST_F(ImageButtonWindowFile, AButtonLoadsItsOptionsInPlaceAndBuildsAtTheFirstPaint) {
  TfrmImages* frm = Load(kWindow);
  ASSERT_TRUE(frm->btnPlay);
  TKestoImageButton& b = *frm->btnPlay;
  EXPECT_EQ(b.BitmapOptions().BorderWidth(), 6);
  EXPECT_EQ(b.BitmapOptions().DrawMode(), dmSet);
  EXPECT_EQ(b.BitmapOptions().ResampleMode(), rmSimpleStretch);
  EXPECT_EQ(b.BitmapOptions().ResampleFilter(), rfMitchell);
  EXPECT_TRUE(b.BitmapOptions().FillTop() && b.BitmapOptions().FillCenter());
  EXPECT_EQ(b.Shadow().Color(), clWhite);
  EXPECT_EQ(b.Shadow().Radius(), 3);
  EXPECT_TRUE(b.Animation() && b.Sound() && b.Toggle());
  EXPECT_EQ(b.SoundClick(), "soundclick.wav");
  EXPECT_EQ(b.BitmapFile(), "play.png");
  EXPECT_EQ(b.RebuildCount(), 0) << "nothing is built while loading, nor without a picture";

  // Gives the button a picture, so that Bitmap.Data has something to write; the width of 12 is
  // looked for again after reloading.
  TBitmap strip(12, 16);
  b.SetBitmap(strip);
  // The bindings used for loading were local to Load, so the saver gets a new set.
  TFormBindings binds = frm->Bindings();
  const std::string saved = SaveFormFile(*frm, &binds);
  EXPECT_NE(saved.find("BitmapOptions.Enable = True"), std::string::npos) << saved;
  EXPECT_NE(saved.find("BitmapOptions.FillLeft = False"), std::string::npos) << "always written: " << saved;
  EXPECT_NE(saved.find("Bitmap.Data"), std::string::npos) << saved;
  TfrmImages* again = Load(saved);
  EXPECT_EQ(again->btnPlay->BitmapOptions().Values(), b.BitmapOptions().Values());
  EXPECT_EQ(again->btnPlay->Bitmap().Width(), 12);
  // The state images come into being at a paint, so the form is shown and its pixels are read
  // before StateImage is asked for.
  again->Show();
  (void)session->FormPixels(*again);
  ASSERT_NE(again->btnPlay->StateImage(ibiNormal), nullptr);
  // The state image has the button's width of 120 from the file, not the 12 of the strip.
  EXPECT_EQ(again->btnPlay->StateImage(ibiNormal)->Width(), 120);
}

} // namespace
