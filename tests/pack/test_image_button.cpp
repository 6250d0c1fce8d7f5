// The image button's behaviour on the headless backend: states, the hover pulse on the virtual clock,
// toggling, the modal result, preferred sizes, sounds, the caption layer and copying.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "image_button_fixture.h"
#include "kestobitmap/text.h"
#include "platform/io/sound.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Drives an image button with simulated pointer events and a virtual clock, and reads back its
// state, its fade level and the pixels it shows. The fixture holds one 80 x 40 button at (10, 10)
// on a shown form. Its helpers move the pointer onto the button's middle or away from it, advance
// time in steps of 30 ms and sample the middle pixel, whose colour tells which state image is
// drawn. Pointer calls on the form use form coordinates, so (50, 30) is that same middle point.
// The modal, caption and copy tests build their own buttons instead.
struct ImageButton : ::testing::Test {
  TImageButtonFixture fx;
  TKestoImageButton* b{nullptr};
  ImageButton() {
    b = fx.AddImage(10, 10, 80, 40, SolidStrip());
    fx.Show();
  }
  TKestoPixel Shown() { return fx.At(*b, 40, 20); }
  void Enter() { fx.s->MouseMoveOver(*b, 40, 20); }
  void Leave() { fx.s->MouseMove(*fx.f, 250, 100); }
  void Tick(int n = 1) { fx.s->AdvanceTime(uint64_t(30 * n)); }
};

TEST_F(ImageButton, PointerEventsMoveThroughTheStatesAndTheirImages) {
  EXPECT_EQ(Shown(), kNormal);
  Enter();
  EXPECT_EQ(b->State(), bsHot);
  EXPECT_EQ(Shown(), kHover);
  EXPECT_FALSE(b->FadeRunning()); // no Animation: no timer at all
  fx.s->MouseDown(*fx.f, 50, 30);
  EXPECT_EQ(b->State(), bsDown);
  EXPECT_EQ(Shown(), kPressed);
  fx.s->MouseUp(*fx.f, 50, 30);
  // The pointer is still over the button at the release, so the state goes to hot rather than up.
  EXPECT_EQ(b->State(), bsHot);
  fx.s->MouseDown(*fx.f, 50, 30, mbRight);
  EXPECT_EQ(b->State(), bsHot) << "a right press changes nothing";
  Leave();
  EXPECT_EQ(b->State(), bsUp);
  EXPECT_EQ(Shown(), kNormal);
  b->SetEnabled(false);
  EXPECT_EQ(Shown(), kDisabled);
  Enter();
  EXPECT_EQ(b->State(), bsUp);
  EXPECT_EQ(Shown(), kDisabled);
}

TEST_F(ImageButton, TheHoverImageFadesInAndOutOverThirtyMillisecondTicks) {
  b->SetAnimation(true);
  Enter();
  ASSERT_TRUE(b->FadeRunning());
  EXPECT_EQ(b->FadeLevel(), 0);
  EXPECT_EQ(Shown(), kNormal) << "the normal image under a hover overlay at level 0";
  std::vector<int> levels, want;
  // The level moves by 17 a tick, and 15 x 17 = 255 is the top. The list climbs from 17 to 255,
  // falls from 238 to 0 and turns up again: 15 + 15 + 1 = 31 ticks.
  for (int i = 1; i <= 15; ++i) want.push_back(17 * i);
  for (int i = 14; i >= 0; --i) want.push_back(17 * i);
  want.push_back(17);
  TKestoPixel mid{};
  for (size_t i = 0; i < want.size(); ++i) {
    Tick();
    levels.push_back(b->FadeLevel());
    if (levels.back() == 255) { EXPECT_EQ(Shown(), kHover); }
    // The eighth tick has level 8 x 17 = 136, about half way, where the colour has to differ from
    // both images.
    if (i == 7) mid = Shown();
  }
  EXPECT_EQ(levels, want);
  EXPECT_NE(mid, kNormal);
  EXPECT_NE(mid, kHover);
  Leave();
  EXPECT_FALSE(b->FadeRunning());
  EXPECT_EQ(b->FadeLevel(), 0);
  EXPECT_EQ(Shown(), kNormal) << "leaving shows the normal image at once";
}

TEST_F(ImageButton, PressAndHoldRestartsTheOverlayOverThePressedImage) {
  b->SetAnimation(true);
  Enter();
  Tick(3);
  // Three ticks give 3 x 17 = 51, so the drop to 0 below comes from the press.
  ASSERT_EQ(b->FadeLevel(), 51);
  fx.s->MouseDown(*fx.f, 50, 30);
  EXPECT_EQ(b->FadeLevel(), 0);
  EXPECT_TRUE(b->FadeRunning());
  EXPECT_EQ(Shown(), kPressed);
  Tick(15);
  EXPECT_EQ(b->FadeLevel(), 255);
  EXPECT_EQ(Shown(), kHover) << "pressed image under the full overlay";
}

TEST_F(ImageButton, APressReleasedOutsideStopsThePulseAndShowsTheNormalImage) {
  b->SetAnimation(true);
  Enter();
  fx.s->MouseDown(*fx.f, 50, 30);
  Tick(2);
  fx.s->MouseMove(*fx.f, 200, 100); // still held: the capture keeps the button's events
  fx.s->MouseUp(*fx.f, 200, 100);
  EXPECT_FALSE(b->FadeRunning());
  EXPECT_EQ(b->State(), bsUp);
  EXPECT_EQ(Shown(), kNormal);
}

TEST_F(ImageButton, AnimationSwitchedOffMidPulseRestartsTheLevelAndTheLeaveStillStopsTheTimer) {
  b->SetAnimation(true);
  Enter();
  Tick(4);
  b->SetAnimation(false);
  EXPECT_EQ(b->FadeLevel(), 0);
  EXPECT_TRUE(b->FadeRunning()) << "the pulse goes on while the pointer stays";
  Tick();
  EXPECT_EQ(b->FadeLevel(), 17);
  Leave();
  EXPECT_FALSE(b->FadeRunning()) << "no timer keeps ticking for a button nobody hovers";
}

TEST_F(ImageButton, APulseWhoseOverlayCannotBeSeenStops) {
  b->SetAnimation(true);
  Enter();
  Tick();
  b->SetEnabled(false);
  // The check comes after one more tick, so the pulse may end on that tick rather than at the
  // moment of disabling.
  Tick();
  EXPECT_FALSE(b->FadeRunning());
  EXPECT_EQ(Shown(), kDisabled);
}

TEST_F(ImageButton, AToggleStaysDownUntilTheNextClick) {
  b->SetToggle(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  fx.s->ClickControl(*b);
  EXPECT_TRUE(b->Checked());
  // State follows the pointer, while ShownState also counts Checked; that keeps the pressed image
  // after the release and after leaving.
  EXPECT_EQ(b->ShownState(), bsDown);
  EXPECT_EQ(Shown(), kPressed) << "also after the release";
  Leave();
  EXPECT_EQ(Shown(), kPressed);
  fx.s->ClickControl(*b);
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(b->State(), bsHot) << "the release after the click settles on hover";
  EXPECT_EQ(Shown(), kHover);
  EXPECT_EQ(clicks, 2);
  b->SetChecked(true);
  EXPECT_EQ(Shown(), kPressed);
  b->SetChecked(false);
  // The pointer has not left since the second click, yet clearing Checked from code settles on up
  // and not on hot.
  EXPECT_EQ(b->State(), bsUp);
}

TEST(ImageButtonModal, AClickSetsTheModalResultThenTogglesThenRaisesOnClick) {
  THeadlessSession s;
  TForm* dialog = nullptr;
  Application.CreateForm(dialog);
  dialog->SetBounds(0, 0, 200, 100);
  auto* b = new TKestoImageButton(dialog);
  b->SetParent(dialog);
  b->SetBounds(10, 10, 60, 30);
  GiveStrip(*b, SolidStrip());
  b->SetModalResult(mrOk);
  b->SetToggle(true);
  std::vector<std::pair<TModalResult, bool>> seen;
  // The handler records what is already set when it runs: mrOk and a checked button show that both
  // steps came before OnClick.
  b->OnClick = [&](TObject*) { seen.push_back({dialog->ModalResult(), b->Checked()}); };
  // ShowModal blocks until the dialog closes, so the click is scheduled beforehand and runs inside
  // its loop.
  s->Schedule([&] { s->ClickControl(*b); });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(seen, (std::vector<std::pair<TModalResult, bool>>{{mrOk, true}}));
}

TEST_F(ImageButton, PreferredSizeIsTheCaptionWithItsShadowAndExtrasOrThePictureFrame) {
  b->SetCaption("Caption");
  GiveStrip(*b, SolidStrip(40, 40)); // a 40 x 160 picture
  fx.Show();
  const TSize t = TextSize(b->CaptionLayer().Font(), "Caption");
  ASSERT_GT(t.cx, 0);
  // Offsets (1, 1) and radius 1 add 2 + 2 each way; the extras make a 60 x 20 caption come out 88 x 40.
  b->SetAutoSizeExtraHorizontal(88 - t.cx - 4);
  b->SetAutoSizeExtraVertical(40 - t.cy - 4);
  int w = 0, h = 0;
  b->GetPreferredSize(w, h, true);
  EXPECT_EQ(w, 88);
  EXPECT_EQ(h, 40);
  b->SetAutoSizeExtraHorizontal(0);
  b->SetAutoSizeExtraVertical(0);
  b->GetPreferredSize(w, h, true);
  // With no extras the width is the larger of the frame's 40 and the caption plus 4 for the
  // shadow.
  EXPECT_EQ(w, std::max(40, t.cx + 4));
  EXPECT_EQ(h, 40) << "the picture's frame height wins";
  b->Shadow().SetVisible(false);
  b->GetPreferredSize(w, h, true);
  EXPECT_EQ(w, std::max(40, t.cx));
  b->SetTextVisible(false);
  // Hidden text adds nothing, but the extras still take part: 24 x 8 loses to the 40 x 40 frame
  // here and beats the 10 x 2 frame below.
  b->SetAutoSizeExtraHorizontal(24);
  b->SetAutoSizeExtraVertical(8);
  b->GetPreferredSize(w, h, true);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 40);
  GiveStrip(*b, SolidStrip(10, 2));
  b->GetPreferredSize(w, h, true);
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 8);
  b->SetAutoSize(true);
  EXPECT_EQ(b->Width(), 24);
  EXPECT_EQ(b->Height(), 8);
}

// A mono 16-bit PCM click of a few milliseconds.
std::string WriteClick(const std::string& name) {
  const std::string path = std::string(KESTO_TEST_OUT) + "/" + name;
  std::vector<uint8_t> w;
  auto put = [&](uint32_t v, int n) {
    // Writes the low byte first, as WAV fields need: 22050 is 0x5622 and goes out as 22 56 00 00.
    for (int i = 0; i < n; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  const uint32_t samples = 220;
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk, 8 for the
  // data header and 440 bytes of samples give 476.
  put(36 + 2 * samples, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(2 * samples, 4);
  // A square wave of 20 samples a period; 220 samples at 22050 Hz last about 10 ms. A negative
  // value passes through uint16_t, so -6000 is stored as 0xE890.
  for (uint32_t i = 0; i < samples; ++i) put(uint16_t(int16_t(i % 20 < 10 ? 6000 : -6000)), 2);
  // The unnamed stream is closed at the end of this statement, so the file is complete when the
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(w.data()), std::streamsize(w.size()));
  return path;
}

TEST_F(ImageButton, SoundsPlayOnlyForRegularFilesThatExistAndTellFirst) {
  // SDL's dummy driver takes the place of sound hardware, so it has to be chosen before the first
  // sound plays.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string wav = WriteClick("image-button-click.wav");
  struct Case {
    const char* what;
    std::string file;
    bool plays;
  };
  const Case cases[] = {
      {"a WAV file", wav, true},
      {"no such file", std::string(KESTO_TEST_OUT) + "/no-such.wav", false},
      {"a directory", KESTO_TEST_OUT, false},
      {"no name", "", false},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, TButtonState>> told;
    // The handler refers to this round's vector, so a new one is installed before the pointer
    // moves.
    b->OnPlaySound = [&](TObject*, const std::string& f, TButtonState s) { told.push_back({f, s}); };
    b->SetSound(true);
    b->SetSoundEnter(c.file);
    b->SetSoundClick(c.file);
    Enter();
    fx.s->MouseDown(*fx.f, 50, 30);
    fx.s->MouseUp(*fx.f, 50, 30);
    Leave();
    if (c.plays) {
      // The state told is the one before the change: up when the pointer enters, hot when the
      // press comes.
      EXPECT_EQ(told, (std::vector<std::pair<std::string, TButtonState>>{{c.file, bsUp}, {c.file, bsHot}})) << c.what;
      ASSERT_TRUE(WaitSoundHandled(5000));
      // A machine without an audio device passes too; what counts is that the request was handled.
      EXPECT_TRUE(LastSoundStatus() == sndPlaying || LastSoundStatus() == sndNoDevice) << int(LastSoundStatus());
    } else {
      EXPECT_TRUE(told.empty()) << c.what;
    }
  }
  StopSound();
  std::vector<std::string> told;
  b->OnPlaySound = [&](TObject*, const std::string& f, TButtonState) { told.push_back(f); };
  b->SetSoundEnter(wav);
  b->SetSound(false);
  Enter();
  Leave();
  b->SetSound(true);
  b->SetEnabled(false);
  Enter();
  EXPECT_TRUE(told.empty()) << "sound off, or disabled: nothing";
}

TEST(ImageButtonCaption, AnEmptyPictureShowsNothingNotEvenTheCaption) {
  TImageButtonFixture fx;
  auto* b = new TKestoImageButton(fx.f);
  b->SetParent(fx.f);
  b->SetBounds(10, 10, 120, 40);
  b->SetCaption("Hello");
  fx.Show();
  const TKestoBitmap shot = fx.Snapshot(*b);
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) ASSERT_EQ(shot.GetPixel(x, y), KestoRGBA(255, 255, 255)) << x << ", " << y;
}

TEST(ImageButtonCaption, TheCaptionIsCentredOverItsBlurredShadow) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(10, 10, 160, 60, SolidStrip());
  b->Font().SetColor(clWhite);
  b->Shadow().SetOffsetX(3);
  b->Shadow().SetOffsetY(3);
  b->Shadow().SetRadius(2);
  b->SetCaption("Hi");
  fx.Show();
  const TKestoBitmap& layer = b->CaptionLayer();
  ASSERT_EQ(layer.Width(), 160);
  const TRect ink = layer.GetImageBounds();
  const TSize t = TextSize(layer.Font(), "Hi");
  // The text's expected top left corner. For a text width of 25, 12.5 rounds to the even 12 and x
  // is 68.
  const int x = 80 - RoundHalfEven(t.cx / 2.0), y = 30 - RoundHalfEven(t.cy / 2.0);
  EXPECT_GE(ink.Left, x - 2);
  EXPECT_GE(ink.Top, y - 2);
  // Offset 3 plus radius 2 bounds the shadow on the right, with 1 pixel of slack.
  EXPECT_LE(ink.Right, x + t.cx + 3 + 2 + 1);
  EXPECT_GT(ink.Right, x + t.cx) << "the shadow reaches beyond the text on the offset side";
  int white = 0, dark = 0;
  for (int yy = 0; yy < layer.Height(); ++yy)
    for (int xx = 0; xx < layer.Width(); ++xx) {
      const TKestoPixel p = layer.GetPixel(xx, yy);
      // The opaque bright pixels are the white caption; the fainter dark ones come from the
      // blurred shadow.
      if (p.alpha > 200 && p.red > 200) ++white;
      if (p.alpha > 20 && p.alpha < 200 && p.red < 40) ++dark; // soft shadow edge
    }
  EXPECT_GT(white, 10);
  EXPECT_GT(dark, 10);
  EXPECT_EQ(layer.Font().Height, 18);
}

TEST(ImageButtonCaption, OnlyCaptionFontAndShadowChangesRenderTheLayer) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(10, 10, 100, 40, SolidStrip());
  b->SetCaption("One");
  fx.Show();
  int n = b->CaptionRenderCount();
  b->Shadow().SetRadius(3);
  // Incrementing n inside the check demands exactly one new render for the change.
  EXPECT_EQ(b->CaptionRenderCount(), ++n);
  b->Font().SetHeight(20);
  EXPECT_EQ(b->CaptionRenderCount(), ++n);
  b->SetCaption("Two");
  EXPECT_EQ(b->CaptionRenderCount(), ++n);
  b->Shadow().SetRadius(3);
  b->SetBounds(10, 10, 100, 40);
  fx.Show();
  EXPECT_EQ(b->CaptionRenderCount(), n) << "no change, and paints only compose";
  b->SetTextVisible(false);
  b->SetCaption("Three");
  EXPECT_EQ(b->CaptionRenderCount(), n) << "hidden text is not rendered";
  b->SetTextVisible(true);
  fx.Show();
  // The layer still shows Two here, as neither the new caption nor the switch back to visible
  // rendered one.
  EXPECT_EQ(b->CaptionRenderCount(), n) << "the old layer is shown until something wants a new one";
}

TEST(ImageButtonCopy, AssignCopiesPictureOptionsShadowFontAndFlags) {
  TImageButtonFixture fx;
  auto* a = fx.AddImage(0, 0, 50, 30, CodedStrip(12, 16));
  a->BitmapOptions().SetBorderWidth(3);
  a->BitmapOptions().SetFillCenter(true);
  a->BitmapOptions().SetDrawMode(dmSet);
  a->SetBitmapFile("a.png");
  a->SetAnimation(true);
  a->SetChecked(true);
  a->SetSound(true);
  a->SetSoundEnter("in.wav");
  a->SetSoundClick("out.wav");
  a->SetModalResult(mrCancel);
  a->SetToggle(true);
  a->SetAutoSizeExtraHorizontal(3);
  a->SetAutoSizeExtraVertical(4);
  a->Shadow().SetRadius(4);
  a->Shadow().SetColor(clRed);
  a->Font().SetHeight(22);
  // Another size and picture than the source, so a match afterwards comes from the copy.
  auto* b = fx.AddImage(0, 40, 70, 20, SolidStrip());
  b->Assign(*a);
  EXPECT_TRUE(SamePixels(b->Bitmap().AsKestoBitmap(), a->Bitmap().AsKestoBitmap()));
  EXPECT_EQ(b->BitmapOptions().Values(), a->BitmapOptions().Values());
  EXPECT_EQ(b->Shadow().Values(), a->Shadow().Values());
  EXPECT_EQ(b->BitmapFile(), "a.png");
  EXPECT_TRUE(b->Animation() && b->Checked() && b->Sound() && b->Toggle());
  EXPECT_EQ(b->SoundEnter(), "in.wav");
  EXPECT_EQ(b->SoundClick(), "out.wav");
  EXPECT_EQ(b->ModalResult(), mrCancel);
  EXPECT_EQ(b->AutoSizeExtraHorizontal(), 3);
  EXPECT_EQ(b->AutoSizeExtraVertical(), 4);
  EXPECT_EQ(b->Font().Height(), 22);
  ASSERT_NE(b->StateImage(ibiNormal), nullptr);
  EXPECT_EQ(b->StateImage(ibiNormal)->Width(), 70) << "rebuilt at the target's own size";
  EXPECT_EQ(b->Width(), 70);
  TKestoButton other(nullptr);
  EXPECT_THROW(b->Assign(other), EKestoError);
}

} // namespace
