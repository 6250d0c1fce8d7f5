// Sample styles: name lookup, the restyling walk, what a style keeps and what it resets, fonts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pack/KestoPackClasses.h"
#include "pack/kestosamples.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"
#include "platform/forms/screen.h"
#include "platform/stream/form_saver.h"

namespace kesto {
namespace {

// Every stored property of a detached button: two buttons with the same text look the same.
std::string LookText(TKestoButton& b) {
  // Registering here on each call frees the tests from depending on another one having registered
  // the classes first.
  RegisterPackClasses();
  return SaveFormFile(b);
}

TEST(SampleStyleNames, LookupIgnoresLetterCaseAndFallsBackToDefault) {
  // The whole name has to match: a missing letter, an extra letter or a leading space gives the
  // default style. The literal with the byte FF is split in two because B is a hexadecimal digit
  // and would otherwise be read as part of the escape.
  struct Case {
    const char* name;
    TKestoSampleStyle want;
  } cases[] = {
      {"Green", ssGreen},
      {"GREEN", ssGreen},
      {"green", ssGreen},
      {"gReEn", ssGreen},
      {"Greens", ssDefault},
      {"Gree", ssDefault},
      {"", ssDefault},
      {" Green", ssDefault},
      {"IOS TOOLBAR", ssiOSToolBar},
      {"mac osx lion", ssMacOSXLion},
      {"Windows 7", ssWin7},
      {"windows 7 toolbar smooth", ssWin7ToolBarSmooth},
      {"Default", ssDefault},
      {"\xFF"
       "Blue",
       ssDefault},
  };
  for (const Case& c : cases) EXPECT_EQ(SampleStyleFromName(c.name), c.want) << '"' << c.name << '"';
  // Looking up the name at index i must give style i, which holds only while the name table
  // follows the order of the enumeration and no two names are equal when letter case is ignored.
  for (int i = 0; i < SampleStyleCount; ++i)
    EXPECT_EQ(SampleStyleFromName(SampleStyleNames[size_t(i)]), TKestoSampleStyle(i)) << SampleStyleNames[size_t(i)];
}

TEST(SampleStyleNames, LowerCasingCoversUnicodeAndKeepsMalformedBytes) {
  struct Case {
    std::string in, want;
  } cases[] = {
      {"ÀÉÎÕÜ Ÿ", "àéîõü ÿ"},
      {"ПРИВЕТ Ёж", "привет ёж"},
      {"ΟΔΟΣ ΣΑ", "οδος σα"}, // final sigma at a word's end only
      {"İ", "i\xCC\x87"},     // capital dotted I: i plus combining dot above
      {"ŁÓDŹ", "łódź"},
      {"ＡＢＣ", "ａｂｃ"},
      {"ǅ", "ǆ"},
      {"a\xC3"
       "b\x80\xF0\x9F",
       "a\xC3"
       "b\x80\xF0\x9F"},        // truncated and stray bytes pass through
      {"\xC0\xAF", "\xC0\xAF"}, // an overlong form is not decoded
      {"😀X", "😀x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8LowerCase(c.in), c.want) << c.in;
}

struct SamplesFixture : ::testing::Test {
  // Members are constructed before SetUp runs, so the headless session is already in place when
  // the form is created.
  THeadlessSession session;
  TForm* form{nullptr};
  void SetUp() override {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 400, 200);
  }
  // The form owns the new button whatever its parent is. The parent alone decides where the button
  // sits in the tree that the restyling and font calls walk.
  TKestoButton* Add(TWinControl* parent) {
    auto* b = new TKestoButton(form);
    b->SetParent(parent);
    return b;
  }
};

TEST_F(SamplesFixture, SquaredThenRoundSilverGivesRoundCornersBack) {
  TKestoButton* b = Add(form);
  // The squared style goes first so that the round corners below have to be set back by the second
  // style; on a new button they might simply be left over from construction.
  ApplySampleStyle(form, ssSilverSquared);
  EXPECT_EQ(b->BorderStyle().TopLeft(), bsSquare);
  EXPECT_EQ(b->BorderStyleDropDown().BottomRight(), bsSquare);
  ApplySampleStyle(form, ssSilver);
  // Both corner sets are checked, the main button's and the drop-down part's, because a reset that
  // reached only one of them would leave the two halves of a drop-down button with different
  // corners.
  for (const TKestoBorderStyleOptions* o : {&b->BorderStyle(), &b->BorderStyleDropDown()})
    for (TKestoBorderStyle c : {o->TopLeft(), o->TopRight(), o->BottomLeft(), o->BottomRight()}) EXPECT_EQ(c, bsRound);
  EXPECT_EQ(b->RoundX(), 3);
  EXPECT_EQ(b->BodyClicked().LightColor(), clBlack);
}

// A button with every per-button setting changed, so that a restyle that drops one shows.
void Personalise(TKestoButton& b) {
  TBitmap glyph(6, 4);
  // A solid, unusual colour lets a single pixel show later that the glyph's contents survived, not
  // just its size.
  glyph.AsKestoBitmap().Fill(TKestoPixel{10, 200, 30, 255});
  b.SetGlyph(glyph);
  b.SetGlyphMargin(11);
  b.SetStaticButton(true);
  b.SetStyle(bbtDropDown);
  b.SetTextAlign(btaRight);
  b.SetTextVAlign(btvaBottom);
  b.SetCaption("Caption");
}

TEST_F(SamplesFixture, DefaultStyleRestoresConstructionLookButKeepsPerButtonSettings) {
  TKestoButton* b = Add(form);
  Personalise(*b);
  // The pressed state belongs with the settings a restyle must keep. The font and the opacity set
  // next are part of the look, so they must be gone after the default style.
  b->SetDown(true);
  TFont big;
  big.SetSize(20);
  SetButtonFont(*b, big);
  b->SetGlobalOpacity(90);
  // Two strong styles come before the default one, so values they leave behind would show in the
  // comparison with a fresh button.
  for (TKestoSampleStyle s : {ssBlack, ssWin7Cristal, ssDefault}) ApplySampleStyle(form, s);

  EXPECT_EQ(b->GlyphMargin(), 11);
  EXPECT_TRUE(b->StaticButton());
  EXPECT_EQ(b->Style(), bbtDropDown);
  EXPECT_EQ(b->TextAlign(), btaRight);
  EXPECT_EQ(b->TextVAlign(), btvaBottom);
  EXPECT_TRUE(b->Down());
  // The width is asserted first because the next check reads a pixel of the glyph, which needs a
  // glyph that is not empty.
  ASSERT_EQ(b->Glyph().Width(), 6);
  EXPECT_EQ(b->Glyph().AsKestoBitmap().GetPixel(0, 0), (TKestoPixel{10, 200, 30, 255}));

  // Everything else is the construction look again: fonts, opacity, corners, bodies.
  TKestoButton fresh(nullptr);
  // The reference button gets the same personal settings and pressed state, since these are stored
  // too. What can still differ between the two texts is what the default style failed to restore.
  Personalise(fresh);
  fresh.SetDown(true);
  // The reference has no parent, so the styled button is detached as well before the two are
  // stored and compared.
  b->SetParent(nullptr);
  b->SetCaption("Caption");
  EXPECT_EQ(LookText(*b), LookText(fresh));
}

TEST_F(SamplesFixture, RestyleReachesNestedButtonsButFontOnlyDirectChildren) {
  // Three depths are built: a button on the form, one on a panel, and one on a panel inside that
  // panel. Restyling must reach all three, while a font given to the form stops at the first.
  TKestoButton* direct = Add(form);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  TKestoButton* nested = Add(panel);
  auto* inner = new TPanel(form);
  inner->SetParent(panel);
  TKestoButton* deeper = Add(inner);

  ApplySampleStyle(form, ssBlack);
  for (TKestoButton* b : {direct, nested, deeper}) EXPECT_EQ(b->BodyNormal().Style(), bbsColor);

  TFont f;
  f.SetName("Serif");
  f.SetSize(17);
  SetButtonsFont(form, f);
  EXPECT_EQ(direct->BodyNormal().Font().Size(), 17);
  EXPECT_EQ(direct->BodyClicked().Font().Name(), "Serif");
  // The nested buttons keep the font size the style gave them, which has to differ from 17 for
  // these checks to mean anything.
  EXPECT_NE(nested->BodyNormal().Font().Size(), 17);
  EXPECT_NE(deeper->BodyHover().Font().Size(), 17);

  // A button given directly takes the font too, and other controls are ignored.
  SetButtonsFont(nested, f);
  EXPECT_EQ(nested->BodyHover().Font().Size(), 17);
  // The panel is now the starting point, so the button that was out of reach from the form counts
  // as a direct child.
  SetButtonsFont(inner, f);
  EXPECT_EQ(deeper->BodyHover().Font().Size(), 17);
  // A null control must be accepted by both calls. There is nothing to compare afterwards; the
  // test passes if they return.
  SetButtonsFont(nullptr, f);
  ApplySampleStyle(nullptr, ssBlue);
}

TEST(SampleStyles, IOSStylesGiveTheMacLook) {
  TKestoButton mac(nullptr);
  ApplySampleStyle(&mac, ssMacOSXLion);
  for (TKestoSampleStyle s : {ssiOSBar, ssiOSToolBar, ssiOSBackground}) {
    TKestoButton b(nullptr);
    // Black is applied first so that the button starts far from the Mac look. The iOS style then
    // has to overwrite all that Black changed to give the same text as a button that had only the
    // Mac style.
    ApplySampleStyle(&b, ssBlack);
    ApplySampleStyle(&b, s);
    EXPECT_EQ(LookText(b), LookText(mac)) << SampleStyleNames[s];
  }
}

TEST(SampleStyles, EveryStyleDiffersFromEveryOtherExceptTheMacFamily) {
  std::string looks[SampleStyleCount];
  for (int i = 0; i < SampleStyleCount; ++i) {
    TKestoButton b(nullptr);
    ApplySampleStyle(&b, TKestoSampleStyle(i));
    looks[i] = LookText(b);
  }
  auto mac = [](int i) { return i == ssMacOSXLion || i == ssiOSBar || i == ssiOSToolBar || i == ssiOSBackground; };
  // Starting j at i + 1 visits each pair once. The comparison works both ways: two styles outside
  // the Mac family that look alike fail, and so do two members of the family that differ. With
  // four members, six pairs must be equal.
  for (int i = 0; i < SampleStyleCount; ++i)
    for (int j = i + 1; j < SampleStyleCount; ++j)
      EXPECT_EQ(looks[i] == looks[j], mac(i) && mac(j))
          << SampleStyleNames[size_t(i)] << " / " << SampleStyleNames[size_t(j)];
  // Outside the enumeration: the template's construction values.
  TKestoButton odd(nullptr);
  ApplySampleStyle(&odd, TKestoSampleStyle(40));
  EXPECT_EQ(LookText(odd), looks[ssDefault]);
}

// Values picked from each style where a slip (swapped body, wrong channel, step left out) would show.
TEST(SampleStyles, DistinctiveValues) {
  using Get = std::function<int64_t(TKestoButton&)>;
  struct Case {
    TKestoSampleStyle style;
    const char* what;
    Get get;
    int64_t want;
  } cases[] = {
      {ssFlashPlayer, "hover g2 end", [](TKestoButton& b) { return b.BodyHover().Gradient2().EndColor(); },
       RGBToColor(81, 81, 81)},
      {ssFlashPlayer, "corner", [](TKestoButton& b) { return b.BorderStyle().BottomLeft(); }, bsSquare},
      {ssFlashPlayer, "light", [](TKestoButton& b) { return b.BodyClicked().LightOpacity(); }, 20},
      {ssWin7ToolBar, "normal g1 end", [](TKestoButton& b) { return b.BodyNormal().Gradient1().EndColor(); },
       RGBToColor(230, 240, 250)},
      {ssWin7ToolBarSmooth, "normal g1 end", [](TKestoButton& b) { return b.BodyNormal().Gradient1().EndColor(); },
       RGBToColor(222, 232, 245)},
      {ssWin7ToolBarSmooth, "normal g2 start", [](TKestoButton& b) { return b.BodyNormal().Gradient2().StartColor(); },
       RGBToColor(220, 230, 245)},
      {ssWin7ToolBar, "normal border", [](TKestoButton& b) { return b.BodyNormal().BorderStyle(); }, bboNone},
      {ssWin7ToolBar, "hover border", [](TKestoButton& b) { return b.BodyHover().BorderStyle(); }, bboSolid},
      {ssWin7ToolBar, "hover light", [](TKestoButton& b) { return b.BodyHover().LightOpacity(); }, 200},
      {ssWin7ToolBar, "normal light", [](TKestoButton& b) { return b.BodyNormal().LightWidth(); }, 0},
      {ssWin7ToolBar, "round", [](TKestoButton& b) { return b.RoundY(); }, 2},
      {ssWin7, "clicked split", [](TKestoButton& b) { return int64_t(b.BodyClicked().Gradient1EndPercent()); }, 55},
      {ssWin7, "clicked light", [](TKestoButton& b) { return b.BodyClicked().LightOpacity(); }, 64},
      {ssOffice2010, "normal g2 kept", [](TKestoButton& b) { return b.BodyNormal().Gradient2().StartColor(); },
       TKestoGradient::DefaultEndColor},
      {ssOffice2010, "hover border", [](TKestoButton& b) { return b.BodyHover().BorderColor(); },
       RGBToColor(244, 210, 81)},
      {ssMacOSXLion, "clicked g2 start", [](TKestoButton& b) { return b.BodyClicked().Gradient2().StartColor(); },
       RGBToColor(97, 173, 240)},
      {ssWin7Cristal, "normal point kept",
       [](TKestoButton& b) { return int64_t(b.BodyNormal().Gradient1().Point1YPercent()); }, 0},
      {ssWin7Cristal, "hover point",
       [](TKestoButton& b) { return int64_t(b.BodyHover().Gradient1().Point1YPercent()); }, 5},
      {ssWin7Cristal, "g2 point", [](TKestoButton& b) { return int64_t(b.BodyClicked().Gradient2().Point1YPercent()); },
       70},
      {ssWin7Cristal, "clicked light", [](TKestoButton& b) { return b.BodyClicked().LightOpacity(); }, 75},
      {ssWin7Cristal, "shadow kept on", [](TKestoButton& b) { return b.TextShadow(); }, 1},
      {ssBlack, "normal font", [](TKestoButton& b) { return b.BodyNormal().Font().Color(); }, clSilver},
      {ssBlack, "clicked fill", [](TKestoButton& b) { return b.BodyClicked().Color(); }, clBlack},
      {ssBlack, "drop-down corner", [](TKestoButton& b) { return b.BorderStyleDropDown().TopRight(); }, bsSquare},
      {ssBlue, "border", [](TKestoButton& b) { return b.BodyHover().BorderColor(); }, RGBToColor(0, 68, 135)},
      {ssBlue, "shadow y", [](TKestoButton& b) { return b.TextShadowOffsetY(); }, -1},
      {ssBlue, "bold", [](TKestoButton& b) { return b.BodyClicked().Font().Style(); }, fsBold},
      {ssBlue, "hover light colour", [](TKestoButton& b) { return b.BodyHover().LightColor(); }, clWhite},
      {ssGreen, "g1 end", [](TKestoButton& b) { return b.BodyNormal().Gradient1().EndColor(); },
       RGBToColor(98, 151, 33)},
      {ssGreen, "text canvas kept off", [](TKestoButton& b) { return b.TextCanvas(); }, 0},
      {ssSilver, "shadow colour", [](TKestoButton& b) { return b.TextShadowColor(); }, clWhite},
      {ssSilver, "clicked light kept", [](TKestoButton& b) { return b.BodyClicked().LightOpacity(); }, 64},
      {ssSilver, "font", [](TKestoButton& b) { return b.BodyHover().Font().Color(); }, RGBToColor(91, 99, 106)},
      {ssSilverSquared, "clicked light colour", [](TKestoButton& b) { return b.BodyClicked().LightColor(); }, clBlack},
  };
  for (const Case& c : cases) {
    // A new button for each row keeps one style's values from hiding a step that another style
    // leaves out.
    TKestoButton b(nullptr);
    ApplySampleStyle(&b, c.style);
    EXPECT_EQ(c.get(b), c.want) << SampleStyleNames[c.style] << ": " << c.what;
  }
}

TEST(SampleStyles, RestyleMarksTheCacheStaleOnceAndASecondEqualRestyleChangesNothingVisible) {
  THeadlessSession session;
  TForm* form{nullptr};
  Application.CreateForm(form);
  form->SetBounds(0, 0, 200, 100);
  auto* b = new TKestoButton(form);
  b->SetParent(form);
  b->SetCaption("Go");
  form->Show();
  Application.ProcessMessages();
  ApplySampleStyle(form, ssGreen);
  // Painting has to happen before the counter is read. Otherwise the rebuild caused by the first
  // restyle would still be pending and would be mixed up with the second one.
  Application.ProcessMessages();
  // A copy is taken here, not a reference, because the form is painted again before the two
  // pictures are compared.
  const TKestoBitmap first = session->FormPixels(*form);
  const int rebuilt = b->RebuildCount();
  // The same style assigns its many properties again, yet the count may rise by one only: the
  // changes mark the cached picture as stale, and it is redrawn once when the messages are
  // processed.
  ApplySampleStyle(form, ssGreen);
  Application.ProcessMessages();
  EXPECT_EQ(b->RebuildCount() - rebuilt, 1); // the normal look only, drawn again the same
  const TKestoBitmap& second = session->FormPixels(*form);
  ASSERT_EQ(second.Width(), first.Width());
  for (int i = 0; i < first.PixelCount(); ++i) ASSERT_EQ(first.Data()[i], second.Data()[i]) << i;
}

TEST(SampleStyles, DoubleBufferFormsSwitchesEveryWindow) {
  THeadlessSession session;
  TForm *a{nullptr}, *b{nullptr};
  Application.CreateForm(a);
  Application.CreateForm(b);
  // Without forms the loop below would pass without checking anything. The bound is a minimum, so
  // further forms on the screen do no harm, but they must be switched as well.
  ASSERT_GE(Screen.FormCount(), 2);
  DoubleBufferForms();
  for (int i = 0; i < Screen.FormCount(); ++i) EXPECT_TRUE(Screen.Forms(i)->DoubleBuffered()) << i;
}

} // namespace
} // namespace kesto
