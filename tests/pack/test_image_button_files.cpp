// The image button's picture and settings files: what loads, what is refused (leaving the button as it
// was), the round trip, the defaults of missing keys and the clamps.
#include <filesystem>
#include <fstream>
#include <string>

#include "image_button_fixture.h"
#include "kestobitmap/png_io.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

namespace fs = std::filesystem;

// Writes picture and settings files into the test output folder and checks what an image button
// makes of them. Small helpers build a path, write a file and read one back, and a setter moves
// the button's saved settings away from their defaults so that a load shows which ones it touched.
// Loads and saves report failure through their result, and the refusal tests then check that the
// button kept its old values. File names are fixed, so the saving tests first clear out what an
// earlier run left.
std::string OutPath(const std::string& name) { return (fs::path(KESTO_TEST_OUT) / name).string(); }

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string p = OutPath(name);
  // The unnamed stream closes at the end of the statement, so the file is complete before a button
  // reads it.
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ImageButtonFiles, APictureFileLoadsAndAnythingElseLeavesTheButtonAsItWas) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  const std::vector<uint8_t> png = SaveKestoBitmapToPNGData(CodedStrip(8, 16));
  const std::string good = WriteFile("ib-good.png", std::string(png.begin(), png.end()));
  struct Case {
    const char* what;
    std::string file;
  };
  const Case bad[] = {
      {"missing", OutPath("ib-missing.png")},
      {"a directory", KESTO_TEST_OUT},
      {"not a picture", WriteFile("ib-text.png", "just some words")},
      {"cut short", WriteFile("ib-cut.png", std::string(png.begin(), png.begin() + long(png.size() / 2)))},
      {"no name", ""},
  };
  // Refused files must not cost a rebuild of the state images either, so the count is taken before
  // them.
  const int rebuilds = b->RebuildCount();
  for (const Case& c : bad) {
    EXPECT_FALSE(b->LoadBitmapFromFile(c.file)) << c.what;
    EXPECT_TRUE(SamePixels(b->Bitmap().AsKestoBitmap(), SolidStrip())) << c.what;
  }
  EXPECT_EQ(b->RebuildCount(), rebuilds);
  fx.Show();
  // A simple stretch copies pixels without mixing them, so a coded colour can be compared exactly.
  b->BitmapOptions().SetResampleMode(rmSimpleStretch);
  ASSERT_TRUE(b->LoadBitmapFromFile(good));
  EXPECT_TRUE(SamePixels(b->Bitmap().AsKestoBitmap(), CodedStrip(8, 16)));
  // The strip has 16 rows for four states of 4 rows each; hover is the second, so its first pixel
  // is at row 4.
  EXPECT_EQ(b->StateImage(ibiHover)->GetPixel(0, 0), CodedStrip(8, 16).GetPixel(0, 4));
  EXPECT_TRUE(b->BitmapFile().empty()) << "the file name is the application's to keep";
}

// Gives every written key a value that differs from its read default.
void SetEveryKey(TKestoImageButton& b) {
  b.SetAnimation(true);
  b.SetBitmapFile("strip.png");
  b.BitmapOptions().SetBorderHeight(7);
  b.BitmapOptions().SetBorderWidth(9);
  b.BitmapOptions().SetFillBottom(true);
  b.BitmapOptions().SetFillCenter(true);
  b.BitmapOptions().SetFillRight(true);
  b.BitmapOptions().SetFillTop(true);
  b.SetSound(true);
  b.SetSoundClick("c.wav");
  b.SetSoundEnter("e.wav");
  b.SetCaption("Saved");
  b.SetTextVisible(false);
  b.Font().SetColor(RGBToColor(10, 20, 30));
  b.Font().SetName("Serif");
  b.Font().SetHeight(21);
  b.SetBounds(11, 12, 130, 44);
  b.Shadow().SetVisible(false);
  b.Shadow().SetAlpha(99);
  b.Shadow().SetColor(RGBToColor(200, 100, 50));
  b.Shadow().SetOffsetX(-2);
  b.Shadow().SetOffsetY(4);
  b.Shadow().SetRadius(6);
  b.SetAutoSizeExtraHorizontal(13);
  b.SetAutoSizeExtraVertical(3);
  b.SetChecked(true);
  b.SetToggle(true);
}

TEST(ImageButtonFiles, SettingsComeBackAsTheyWereSaved) {
  TImageButtonFixture fx;
  auto* a = fx.AddImage(0, 0, 40, 20, SolidStrip());
  SetEveryKey(*a);
  a->Font().SetColor(clBtnFace); // written as its bytes, not resolved
  const std::string file = OutPath("ib-settings.ini");
  // Saving keeps what the file already holds, so a leftover from an earlier run would show up in
  // the text checked below.
  fs::remove(file);
  ASSERT_TRUE(a->SaveSettings(file));
  const std::string text = ReadFile(file);
  // rfind from position 0 matches only at the very start, so this tests the prefix.
  EXPECT_EQ(text.rfind("[default]", 0), 0u) << text;
  EXPECT_NE(text.find("FontColor=rgb(15,0,0)"), std::string::npos) << text;
  EXPECT_NE(text.find("ShadowColor=rgb(200,100,50)"), std::string::npos) << text;
  EXPECT_NE(text.find("Animation=1"), std::string::npos) << text;
  // The file holds neither of these two keys, which is why the load below has to leave both
  // options alone.
  EXPECT_EQ(text.find("FillLeft"), std::string::npos) << text;
  EXPECT_EQ(text.find("DrawMode"), std::string::npos) << text;
  // The system colour went out as plain bytes and would read back as rgb(15,0,0), so an ordinary
  // colour is saved again for the round trip.
  a->Font().SetColor(RGBToColor(10, 20, 30));
  ASSERT_TRUE(a->SaveSettings(file));

  auto* b = fx.AddImage(0, 30, 40, 20, SolidStrip());
  b->BitmapOptions().SetFillLeft(true);
  b->BitmapOptions().SetDrawMode(dmXor);
  b->BitmapOptions().SetResampleMode(rmSimpleStretch);
  b->BitmapOptions().SetResampleFilter(rfLinear);
  ASSERT_TRUE(b->LoadSettings(file));
  EXPECT_TRUE(b->Animation());
  EXPECT_EQ(b->BitmapFile(), "strip.png");
  EXPECT_EQ(b->BitmapOptions().BorderHeight(), 7);
  EXPECT_EQ(b->BitmapOptions().BorderWidth(), 9);
  EXPECT_TRUE(b->BitmapOptions().FillBottom() && b->BitmapOptions().FillCenter() && b->BitmapOptions().FillRight() &&
              b->BitmapOptions().FillTop());
  EXPECT_TRUE(b->Sound());
  EXPECT_EQ(b->SoundClick(), "c.wav");
  EXPECT_EQ(b->SoundEnter(), "e.wav");
  EXPECT_EQ(b->Caption(), "Saved");
  EXPECT_FALSE(b->TextVisible());
  EXPECT_EQ(b->Font().Color(), RGBToColor(10, 20, 30));
  EXPECT_EQ(b->Font().Name(), "Serif");
  EXPECT_EQ(b->Font().Height(), 21);
  EXPECT_EQ(b->BoundsRect(), Rect(11, 12, 141, 56));
  EXPECT_FALSE(b->Shadow().Visible());
  EXPECT_EQ(b->Shadow().Alpha(), 99);
  EXPECT_EQ(b->Shadow().Color(), RGBToColor(200, 100, 50));
  EXPECT_EQ(b->Shadow().OffsetX(), -2);
  EXPECT_EQ(b->Shadow().OffsetY(), 4);
  EXPECT_EQ(b->Shadow().Radius(), 6);
  EXPECT_EQ(b->AutoSizeExtraHorizontal(), 13);
  EXPECT_EQ(b->AutoSizeExtraVertical(), 3);
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(b->Toggle());
  // Not in the file: kept.
  EXPECT_TRUE(b->BitmapOptions().FillLeft());
  EXPECT_EQ(b->BitmapOptions().DrawMode(), dmXor);
  EXPECT_EQ(b->BitmapOptions().ResampleMode(), rmSimpleStretch);
  EXPECT_EQ(b->BitmapOptions().ResampleFilter(), rfLinear);
}

TEST(ImageButtonFiles, MissingKeysReadAsTheirDefaultsOrTheCurrentValue) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  // Starts away from the defaults, so a key that the load skipped would keep its odd value and
  // show.
  SetEveryKey(*b);
  // Sound is the sole key, and a comment line before the section is accepted.
  const std::string file = WriteFile("ib-sparse.ini", "; only one key\n[default]\nSound=1\n");
  ASSERT_TRUE(b->LoadSettings(file));
  EXPECT_EQ(b->SoundClick(), "click.wav");
  EXPECT_EQ(b->SoundEnter(), "enter.wav");
  EXPECT_EQ(b->BitmapFile(), "button.png");
  EXPECT_FALSE(b->Animation());
  EXPECT_EQ(b->BitmapOptions().BorderWidth(), 5);
  EXPECT_EQ(b->BitmapOptions().BorderHeight(), 5);
  EXPECT_FALSE(b->BitmapOptions().FillTop());
  EXPECT_TRUE(b->TextVisible());
  EXPECT_EQ(b->Font().Color(), clBlack);
  EXPECT_EQ(b->Font().Name(), "default");
  EXPECT_EQ(b->Font().Height(), 18);
  EXPECT_TRUE(b->Shadow().Visible());
  EXPECT_EQ(b->Shadow().Alpha(), 255);
  EXPECT_EQ(b->Shadow().Color(), clBlack);
  EXPECT_EQ(b->Shadow().OffsetX(), 1);
  EXPECT_EQ(b->Shadow().Radius(), 1);
  EXPECT_EQ(b->AutoSizeExtraHorizontal(), 24);
  EXPECT_EQ(b->AutoSizeExtraVertical(), 8);
  EXPECT_FALSE(b->Checked());
  // Their current values.
  EXPECT_EQ(b->Caption(), "Saved");
  EXPECT_EQ(b->BoundsRect(), Rect(11, 12, 141, 56));
  EXPECT_TRUE(b->Toggle());
}

TEST(ImageButtonFiles, ValuesOutOfRangeAreClampedAndUnreadableColoursAreBlack) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  // -2147483648 is the smallest int and has no positive counterpart, which makes it the hardest
  // case for a limit that is symmetric around zero.
  const std::string file = WriteFile("ib-range.ini",
                                     "[default]\nShadowAlpha=300\nWidth=99999999\nHeight=-4\nShadowRadius=-5\n"
                                     "FontHeight=100000\nShadowOffsetX=-2147483648\nFontColor=nonsense\n"
                                     "ShadowColor=RGB( 1, 2, 3 )\nBorderWidth=-7\n");
  ASSERT_TRUE(b->LoadSettings(file));
  // The alpha wraps to its low byte instead of being limited: 300 - 256 = 44.
  EXPECT_EQ(b->Shadow().Alpha(), 300 & 0xFF);
  EXPECT_EQ(b->Width(), KestoMaxPictureSide);
  EXPECT_EQ(b->Height(), 0);
  EXPECT_EQ(b->Shadow().Radius(), 0);
  EXPECT_EQ(b->Font().Height(), 1000);
  EXPECT_EQ(b->Shadow().OffsetX(), -KestoMaxPictureSide);
  EXPECT_EQ(b->Font().Color(), TColor(0));
  EXPECT_EQ(b->Shadow().Color(), RGBToColor(1, 2, 3));
  EXPECT_EQ(b->BitmapOptions().BorderWidth(), -7) << "the cut copes with negative borders";
  // The window has to show even with height 0 and border -7.
  fx.Show();
}

TEST(ImageButtonFiles, AFileThatCannotBeReadOrIsNoSettingsFileChangesNothing) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  b->SetCaption("Kept");
  b->BitmapOptions().SetBorderWidth(2);
  struct Case {
    const char* what;
    std::string file;
  };
  // The last two begin with a valid caption line. The length 23 counts 20 characters of text and
  // three control bytes; without it the string would end at the zero byte.
  const Case cases[] = {
      {"missing", OutPath("ib-none.ini")},
      {"a directory", KESTO_TEST_OUT},
      {"binary", WriteFile("ib-binary.ini", std::string("[default]\nCaption=X\n\0\x01\x02", 23))},
      {"not key=value lines", WriteFile("ib-prose.ini", "[default]\nCaption=X\nthis is not a settings file\n")},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(b->LoadSettings(c.file)) << c.what;
    // The caption X stands before the bad part, so Kept shows that the file is judged as a whole
    // before a value is applied.
    EXPECT_EQ(b->Caption(), "Kept") << c.what;
    // A missing BorderWidth would read as 5, so 2 shows that defaults were not applied either.
    EXPECT_EQ(b->BitmapOptions().BorderWidth(), 2) << c.what;
  }
}

TEST(ImageButtonFiles, SavingReplacesTheFileWholeAndKeepsWhatOthersWrote) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  const fs::path dir = fs::path(KESTO_TEST_OUT) / "ib-save";
  // The folder starts empty so that counting its entries at the end means something.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "button.ini").string();
  std::ofstream(file) << "; written by hand\n[other]\nx=1\n[default]\nCaption=old\n";
  b->SetCaption("new");
  ASSERT_TRUE(b->SaveSettings(file));
  const std::string text = ReadFile(file);
  // The comment, the other section and the order stay as they were, and Caption is replaced in its
  // place; further keys may follow.
  EXPECT_EQ(text.rfind("; written by hand\n[other]\nx=1\n[default]\nCaption=new\n", 0), 0u) << text;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1) << "no temporary left behind";
  // A missing folder is not created; the save reports failure.
  EXPECT_FALSE(b->SaveSettings((dir / "no-such-folder" / "x.ini").string()));
  EXPECT_FALSE(b->SaveSettings(dir.string())) << "a directory is no file to write";
}

} // namespace
