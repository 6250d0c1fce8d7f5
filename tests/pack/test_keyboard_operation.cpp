// The drawn controls from the keyboard: a keyboard press raises what a click raises, the knob's keys,
// the form's Cancel and Default buttons, mnemonics, and the focus ring in the face.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_button_fixture.h"
#include "kestobitmap/png_io.h"
#include "pack/KestoKnob.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_names.h"
#include "platform/stock/button.h"

namespace kesto::testing {
namespace {

using TEvents = std::vector<std::string>;

bool IsPointerEvent(const std::string& e) { return e.rfind("mouse", 0) == 0; }

TEvents WithoutPointerEvents(TEvents e) {
  std::erase_if(e, IsPointerEvent);
  return e;
}

// Records every event of a gradient button in the order it comes.
void Record(TKestoButton& b, TEvents& log) {
  b.OnClick = [&log](TObject*) { log.push_back("click"); };
  b.OnButtonClick = [&log](TObject*) { log.push_back("arrow click"); };
  b.OnMouseDown = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("mouse down"); };
  b.OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("mouse up"); };
}

TEST(KeyboardOperation, DrawnControlsAreNoTabStopsUntilAskedAndThenJoinTheTabOrder) {
  TImageButtonFixture fx;
  TKestoButton* gradient = fx.Add(0, 0, "Gradient");
  auto* image = fx.AddImage(0, 40, 60, 20, SolidStrip());
  auto* knob = new TKestoKnob(fx.f);
  knob->SetParent(fx.f);
  knob->SetBounds(100, 40, 50, 50);
  auto* windowed = new TButton(fx.f);
  windowed->SetParent(fx.f);
  windowed->SetBounds(200, 0, 60, 25);
  fx.Show();
  for (TControl* c : {static_cast<TControl*>(gradient), static_cast<TControl*>(image), static_cast<TControl*>(knob)}) {
    EXPECT_FALSE(c->TabStop()) << c->ClassName();
    c->SetFocus();
    EXPECT_FALSE(c->Focused()) << c->ClassName();
  }
  EXPECT_EQ(fx.f->ActiveControl(), windowed);
  fx.s->KeyPress(*fx.f, VK_TAB);
  EXPECT_EQ(fx.f->ActiveControl(), windowed); // the only tab stop

  for (TControl* c : {static_cast<TControl*>(gradient), static_cast<TControl*>(image), static_cast<TControl*>(knob)})
    c->SetTabStop(true);
  std::vector<TControl*> visits;
  for (int i = 0; i < 4; ++i) {
    fx.s->KeyPress(*fx.f, VK_TAB);
    visits.push_back(fx.f->ActiveControl());
  }
  EXPECT_EQ(visits, (std::vector<TControl*>{gradient, image, knob, windowed}));
  fx.s->KeyPress(*fx.f, VK_TAB, ssShift);
  EXPECT_EQ(fx.f->ActiveControl(), knob);
}

TEST(KeyboardOperation, SpaceAndEnterPressAGradientButtonAsAClickDoes) {
  TButtonFixture fx;
  TKestoButton* b = fx.Add(10, 10, "Go");
  TKestoButton* arrow = fx.Add(10, 60, "More");
  arrow->SetStyle(bbtDropDown);
  for (TKestoButton* x : {b, arrow}) x->SetTabStop(true);
  fx.Show();
  for (TKestoButton* x : {b, arrow}) {
    TEvents clicked, keyed;
    Record(*x, clicked);
    fx.s->ClickControl(*x, mbLeft); // the centre: the main part of both
    // The pointer last crossed the arrow part: the keyboard still presses the main part.
    if (x == arrow) fx.s->MouseMoveOver(*x, x->Width() - 3, x->Height() / 2);
    Record(*x, keyed);
    x->SetFocus();
    fx.s->KeyPress(*fx.f, VK_SPACE);
    fx.s->KeyPress(*fx.f, VK_RETURN);
    EXPECT_EQ(WithoutPointerEvents(clicked), TEvents{"click"}) << x->Caption();
    EXPECT_EQ(keyed, (TEvents{"click", "click"})) << x->Caption(); // no pointer events from keys
    // Keys that do not press it, and a disabled button.
    keyed.clear();
    fx.s->KeyPress(*fx.f, VK_SPACE, ssCtrl);
    fx.s->KeyPress(*fx.f, 'X');
    x->SetEnabled(false);
    EXPECT_FALSE(x->PerformClick());
    EXPECT_TRUE(keyed.empty()) << x->Caption();
    x->SetEnabled(true);
  }
}

TEST(KeyboardOperation, AKeyboardPressOfAToggleImageButtonPlaysTogglesAndClicksAsAClickDoes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string sound = std::string(KESTO_TEST_OUT) + "/keyboard-click.wav";
  if (FILE* f = std::fopen(sound.c_str(), "wb")) {
    std::fputs("not a sound: the button only asks for a file that exists", f);
    std::fclose(f);
  }
  TImageButtonFixture fx;
  auto* b = fx.AddImage(10, 10, 60, 20, SolidStrip());
  b->SetToggle(true);
  b->SetSound(true);
  b->SetSoundClick(sound);
  b->SetModalResult(mrRetry);
  b->SetTabStop(true);
  fx.Show();
  TEvents log;
  b->OnPlaySound = [&](TObject*, const std::string& file, TButtonState) {
    log.push_back(std::string("sound ") + (file == sound ? "click" : file));
  };
  b->OnClick = [&](TObject*) {
    log.push_back("click checked=" + std::to_string(b->Checked()) + " result=" + std::to_string(fx.f->ModalResult()));
  };
  b->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("mouse down"); };
  b->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("mouse up"); };

  fx.s->ClickControl(*b);
  const TEvents clicked = log;
  fx.f->SetModalResult(mrNone);
  fx.s->MouseLeaveWindow(*fx.f);
  log.clear();
  b->SetFocus();
  fx.s->KeyPress(*fx.f, VK_SPACE);
  const TEvents keyed = log;

  const TEvents once = {"sound click", "click checked=0 result=4"}; // the first press checked, this one unchecks
  EXPECT_EQ(WithoutPointerEvents(clicked), (TEvents{"sound click", "click checked=1 result=4"}));
  EXPECT_EQ(clicked, (TEvents{"mouse down", "sound click", "click checked=1 result=4", "mouse up"}));
  EXPECT_EQ(keyed, once);
  EXPECT_FALSE(b->Checked());
  log.clear();
  fx.s->KeyPress(*fx.f, VK_RETURN);
  EXPECT_EQ(log, (TEvents{"sound click", "click checked=1 result=4"}));
}

TEST(KeyboardOperation, TheKnobsKeysTurnItByTheirStepsWithinTheRange) {
  TButtonFixture fx;
  auto* knob = new TKestoKnob(fx.f);
  knob->SetParent(fx.f);
  knob->SetBounds(10, 10, 80, 80);
  knob->SetTabStop(true);
  fx.Show();
  knob->SetFocus();
  std::vector<float> events;
  knob->OnValueChanged = [&](TObject*, float v) { events.push_back(v); };
  const struct {
    float from;
    uint16_t key;
    TShiftState shift;
    float to;
  } cases[] = {
      {100, VK_RIGHT, 0, 105},   {100, VK_UP, 0, 105},       {100, VK_LEFT, 0, 95},
      {100, VK_DOWN, 0, 95},     {100, VK_UP, ssShift, 101}, {100, VK_DOWN, ssShift, 99},
      {100, VK_PRIOR, 0, 130},   {100, VK_NEXT, 0, 70},      {100, VK_HOME, 0, 30},
      {100, VK_END, 0, 330},     {328, VK_UP, 0, 330},       {50, VK_NEXT, 0, 30}, // clamped at the ends of the range
      {330, VK_UP, 0, 330},      {30, VK_HOME, 0, 30},                             // already there: no event
      {100, VK_UP, ssCtrl, 100}, {100, 'A', 0, 100},                               // not the knob's keys
  };
  for (const auto& c : cases) {
    knob->SetValue(c.from);
    events.clear();
    fx.s->KeyPress(*fx.f, c.key, c.shift);
    EXPECT_NEAR(knob->Value(), c.to, 1e-3) << c.from << " key " << c.key << " shift " << c.shift;
    if (c.to == c.from) EXPECT_TRUE(events.empty()) << c.from << " key " << c.key;
    else {
      ASSERT_EQ(events.size(), 1u) << c.from << " key " << c.key;
      EXPECT_NEAR(events[0], c.to, 1e-3);
    }
  }
  // A range of a whole turn has no stop: the arrows come round.
  knob->SetMinValue(0);
  knob->SetMaxValue(360);
  knob->SetValue(358);
  fx.s->KeyPress(*fx.f, VK_UP);
  EXPECT_NEAR(knob->Value(), 3, 1e-3);
  knob->SetEnabled(true);
}

TEST(KeyboardOperation, EscapeAndEnterReachTheFormsCancelAndDefaultButtons) {
  TButtonFixture fx;
  TKestoButton* b = fx.Add(10, 10, "Drawn");
  auto* knob = new TKestoKnob(fx.f);
  knob->SetParent(fx.f);
  knob->SetBounds(150, 10, 40, 40);
  auto* ok = new TButton(fx.f);
  auto* cancel = new TButton(fx.f);
  TEvents log;
  for (const auto& named : {std::pair{ok, "ok"}, std::pair{cancel, "cancel"}}) {
    const std::string name = named.second;
    named.first->SetParent(fx.f);
    named.first->SetBounds(10, 60, 60, 25);
    named.first->OnClick = [&log, name](TObject*) { log.push_back(name); };
  }
  ok->SetDefault(true);
  cancel->SetCancel(true);
  b->OnClick = [&log](TObject*) { log.push_back("drawn"); };
  b->SetTabStop(true);
  knob->SetTabStop(true);
  fx.Show();
  b->SetFocus();
  fx.s->KeyPress(*fx.f, VK_ESCAPE);
  fx.s->KeyPress(*fx.f, VK_RETURN); // the focused button takes Enter itself
  knob->SetFocus();
  fx.s->KeyPress(*fx.f, VK_RETURN);
  fx.s->KeyPress(*fx.f, VK_ESCAPE);
  EXPECT_EQ(log, (TEvents{"cancel", "drawn", "ok", "cancel"}));
}

TEST(KeyboardOperation, AltAndTheMarkedLetterPressTheButtonAndTheMarkIsDrawnUnderIt) {
  TImageButtonFixture fx(400, 160);
  TKestoButton* save = fx.Add(10, 10, "&Save");
  TKestoButton* plain = fx.Add(10, 60, "Save");
  TKestoButton* amp = fx.Add(200, 10, "R&&D");
  auto* image = fx.AddImage(200, 60, 100, 30, SolidStrip());
  image->SetCaption("&Quit");
  save->SetTabStop(true);
  fx.Show();
  TEvents log;
  save->OnClick = [&](TObject*) { log.push_back("save"); };
  amp->OnClick = [&](TObject*) { log.push_back("amp"); };
  image->OnClick = [&](TObject*) { log.push_back("quit"); };
  EXPECT_EQ(save->MnemonicKey(), 'S');
  EXPECT_EQ(plain->MnemonicKey(), 0);
  EXPECT_EQ(amp->MnemonicKey(), 0); // "&&" is an ampersand, not a mark
  fx.s->KeyPress(*fx.f, 'S', ssAlt);
  fx.s->KeyPress(*fx.f, 'q', ssAlt); // keys come as upper-case letters; a lower-case code is no letter
  fx.s->KeyPress(*fx.f, 'Q', ssAlt);
  fx.s->KeyPress(*fx.f, 'D', ssAlt);
  EXPECT_EQ(log, (TEvents{"save", "quit"}));
  EXPECT_TRUE(save->Focused());

  // The mark is drawn by the caption's text: "&Save" is "Save" with ink added under the S only, so it
  // measures the same; "R&&D" measures as the three characters "R&D".
  save->SetFocus();
  fx.f->SetActiveControl(nullptr);
  Application.ProcessMessages();
  EXPECT_EQ(save->MeasureCaption(), plain->MeasureCaption());
  const TKestoBitmap marked = fx.Snapshot(*save), unmarked = fx.Snapshot(*plain);
  int differing = 0, lowest = 0;
  for (int y = 0; y < marked.Height(); ++y)
    for (int x = 0; x < marked.Width(); ++x)
      if (!(marked.GetPixel(x, y) == unmarked.GetPixel(x, y))) {
        ++differing;
        lowest = std::max(lowest, y);
      }
  EXPECT_GT(differing, 3);
  EXPECT_GT(lowest, save->Height() / 2);         // below the middle of the caption: the underline
  TKestoButton* three = fx.Add(200, 110, "R&D"); // "&D" marks D: shown as "RD"
  Application.ProcessMessages();
  EXPECT_LT(three->MeasureCaption().cx, amp->MeasureCaption().cx);
}

// The ring lies inside the body, in the caption colour, and leaving the button gives back the face it had.
TEST(KeyboardOperation, AFocusedButtonDrawsItsRingInsideTheBodyInEveryStyle) {
  for (size_t i = 0; i < SampleStyleNames.size(); ++i) {
    const std::string name(SampleStyleNames[i]);
    SCOPED_TRACE(name);
    TButtonFixture fx(200, 60, clWhite);
    TKestoButton* b = fx.Add(10, 10, "Open", 160, 33);
    ApplySampleStyle(fx.f, SampleStyleFromName(name));
    fx.Show();
    b->SetTabStop(true);
    const TKestoBitmap before = fx.Snapshot(*b);
    b->SetFocus();
    Application.ProcessMessages();
    const TKestoBitmap focused = fx.Snapshot(*b);
    fx.f->SetActiveControl(nullptr);
    Application.ProcessMessages();
    EXPECT_TRUE(SamePixels(fx.Snapshot(*b), before));

    // Visible: a good share of the ring's pixels moved well away from what was there.
    int changed = 0;
    for (int y = 0; y < focused.Height(); ++y)
      for (int x = 0; x < focused.Width(); ++x) {
        const TKestoPixel a = before.GetPixel(x, y), c = focused.GetPixel(x, y);
        if (std::abs(a.red - c.red) + std::abs(a.green - c.green) + std::abs(a.blue - c.blue) > 90) ++changed;
      }
    EXPECT_GT(changed, 200); // the ring round a 160 x 33 body is about 370 pixels
    // Inside the body: the outermost ring of pixels is as it was.
    for (int x = 0; x < focused.Width(); ++x) {
      EXPECT_EQ(focused.GetPixel(x, 0), before.GetPixel(x, 0));
      EXPECT_EQ(focused.GetPixel(x, focused.Height() - 1), before.GetPixel(x, focused.Height() - 1));
    }
    TBitmap out;
    b->SetFocus();
    Application.ProcessMessages();
    out.FromKestoBitmap(fx.Snapshot(*b));
    out.SaveToFile(std::string(KESTO_TEST_OUT) + "/focus-ring-" + std::to_string(i) + ".png");
  }
}

TEST(KeyboardOperation, TheRingIsWholePixelsWideAtEveryResolution) {
  for (int dpi : {96, 144, 192}) {
    THeadlessConfig config;
    config.PixelsPerInch = dpi;
    THeadlessSession s(config);
    TForm* f = nullptr;
    Application.CreateForm(f);
    f->SetBounds(0, 0, 200, 80);
    f->SetColor(clWhite);
    auto* b = new TKestoButton(f);
    b->SetParent(f);
    b->SetBounds(10, 10, 160, 50);
    b->BodyNormal().Font().SetColor(clBlack);
    f->Show();
    b->SetTabStop(true);
    Application.ProcessMessages();
    const TKestoBitmap before = s->FormPixels(*f);
    b->SetFocus();
    Application.ProcessMessages();
    const TKestoBitmap& px = s->FormPixels(*f);
    // Across the middle of the left edge: the ring's columns are pure caption colour, no blur beside them.
    const int y = 10 + 25, want = (dpi + 48) / 96;
    int black = 0, changed = 0;
    for (int x = 10; x < 10 + 16; ++x) {
      const TKestoPixel p = px.GetPixel(x, y);
      if (p == before.GetPixel(x, y)) continue;
      ++changed;
      if (p.red == 0 && p.green == 0 && p.blue == 0) ++black;
    }
    EXPECT_EQ(changed, want) << dpi << " dpi";
    EXPECT_EQ(black, want) << dpi << " dpi";
  }
}

} // namespace
} // namespace kesto::testing

namespace kesto::testing {
namespace {

// The image button's ring lies inside its picture's frame, the knob's just inside its rim; both leave with the focus.
TEST(KeyboardOperation, TheImageButtonAndTheKnobDrawTheirRingsAndLoseThemWithTheFocus) {
  TImageButtonFixture fx(260, 120);
  auto* image = fx.AddImage(10, 10, 120, 40, SolidStrip(12, 12));
  image->SetCaption("Play");
  image->Font().SetColor(clWhite);
  auto* knob = new TKestoKnob(fx.f);
  knob->SetParent(fx.f);
  knob->SetBounds(150, 10, 90, 90);
  fx.Show();
  for (TControl* c : {static_cast<TControl*>(image), static_cast<TControl*>(knob)}) {
    SCOPED_TRACE(std::string(c->ClassName()));
    c->SetTabStop(true);
    const TKestoBitmap before = fx.Snapshot(*c);
    c->SetFocus();
    Application.ProcessMessages();
    const TKestoBitmap focused = fx.Snapshot(*c);
    int changed = 0;
    for (int y = 0; y < focused.Height(); ++y)
      for (int x = 0; x < focused.Width(); ++x) changed += !(focused.GetPixel(x, y) == before.GetPixel(x, y));
    EXPECT_GT(changed, 150);
    EXPECT_EQ(focused.GetPixel(focused.Width() / 2, 0), before.GetPixel(focused.Width() / 2, 0)); // inside
    TBitmap out;
    out.FromKestoBitmap(focused);
    out.SaveToFile(std::string(KESTO_TEST_OUT) + "/focus-ring-" + std::string(c->ClassName()) + ".png");
    fx.f->SetActiveControl(nullptr);
    Application.ProcessMessages();
    EXPECT_TRUE(SamePixels(fx.Snapshot(*c), before));
  }
}

} // namespace
} // namespace kesto::testing
