// Knobs in designed-window files: the showcase's knobs load with their values and handlers, every
// property is written back, and a file with its range the wrong way round still gives a usable knob.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pack/KestoKnob.h"
#include "pack/KestoPackClasses.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_bindings.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;

namespace {

// The loader finds the knob field and its handler by name through Bindings(), so the names in the
// window text below must match the ones bound here.
class TfrmKnobs : public TForm {
public:
  KESTO_CLASS(TfrmKnobs)
  explicit TfrmKnobs(TComponent* owner) : TForm(owner) {}
  TKestoKnob* knbButtonOpacity{nullptr};
  // Stays -1 until the handler runs; a knob value inside its range gives 0 or more.
  int opacity{-1};
  // As the glass menu maps its knob onto a button's opacity.
  void knbButtonOpacityValueChanged(TObject*, float value) { opacity = int(value - knbButtonOpacity->MinValue()); }
  // The handler is bound to this instance, so each loaded form needs its own bindings.
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("knbButtonOpacity", knbButtonOpacity)
        .Handler("knbButtonOpacityValueChanged", this, &TfrmKnobs::knbButtonOpacityValueChanged);
    return b;
  }
};

// The body lands inside the knob object, so it must consist of whole property lines, each ended by
// a newline. It follows the placement lines, and a property repeated there replaces the earlier
// one, which the Width = 0 test relies on.
std::string Window(const std::string& knobBody) {
  return "object frmKnobs: TfrmKnobs\n"
         "  Left = 0\n  Height = 400\n  Top = 0\n  Width = 400\n"
         "  object knbButtonOpacity: TKestoKnob\n"
         "    Left = 8\n    Height = 72\n    Top = 304\n    Width = 72\n" +
         knobBody + "  end\nend\n";
}

// The range 52..307 spans 255, so the value minus the minimum is directly an opacity. KnobColor
// 12615680 is 0x00C08000 in decimal; the saver writes it in hex.
const std::string kGlassKnob =
    "    Anchors = [akLeft, akBottom]\n"
    "    CurveExponent = 0.02\n"
    "    KnobColor = 12615680\n"
    "    LightIntensity = 100\n"
    "    PositionColor = clWhite\n"
    "    PositionWidth = 4\n"
    "    PositionOpacity = 200\n"
    "    PositionMargin = 4\n"
    "    PositionType = kptLineRoundCap\n"
    "    UsePhongLighting = True\n"
    "    MinValue = 52\n"
    "    MaxValue = 307\n"
    "    Value = 100\n"
    "    OnValueChanged = knbButtonOpacityValueChanged\n"
    "    StartFromBottom = True\n";

struct KnobStream : ::testing::Test {
  THeadlessSession session;
  KnobStream() { RegisterPackClasses(); }
  // The bindings are taken from the new form before the text is read, because the loader resolves
  // names through them. The caller gets them back in b to pass to SaveFormFile.
  TfrmKnobs* Load(const std::string& text, TFormBindings& b) {
    TfrmKnobs* f = nullptr;
    Application.CreateForm(f);
    b = f->Bindings();
    LoadFormFile(*f, text, "uknobs.lfm", b);
    return f;
  }
};

TEST_F(KnobStream, TheGlassMenuKnobLoadsTurnsItsButtonFromClearToOpaqueAndRoundTrips) {
  TFormBindings b;
  TfrmKnobs* f = Load(Window(kGlassKnob), b);
  TKestoKnob* k = f->knbButtonOpacity;
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Anchors(), TAnchors(akLeft | akBottom));
  EXPECT_FLOAT_EQ(k->CurveExponent(), 0.02f);
  EXPECT_EQ(k->KnobColor(), TColor(0x00C08000));
  EXPECT_EQ(k->LightIntensity(), 100);
  EXPECT_EQ(k->PositionColor(), clWhite);
  EXPECT_EQ(k->PositionOpacity(), 200);
  EXPECT_EQ(k->PositionType(), kptLineRoundCap);
  EXPECT_EQ(k->MinValue(), 52);
  EXPECT_EQ(k->MaxValue(), 307);
  EXPECT_EQ(k->Value(), 100);
  // Had the handler run during loading, opacity would be 100 - 52 = 48.
  EXPECT_EQ(f->opacity, -1) << "loading raises no value event";

  // Turned to its stops (just past each, so the clamp puts it exactly there) the button goes from
  // fully transparent to fully opaque.
  f->Show();
  // Clicks 30 pixels from the knob's centre at (44, 340), with the dial value counted clockwise
  // from the bottom: 0 gives (44, 370) and 90 gives (14, 340), on the left.
  auto press = [&](float value) {
    const double t = value * 3.14159265358979 / 180;
    const int x = 8 + 36 - int(std::lround(30 * std::sin(t))), y = 304 + 36 + int(std::lround(30 * std::cos(t)));
    session->MouseDown(*f, x, y);
    session->MouseUp(*f, x, y);
  };
  press(40);
  EXPECT_EQ(k->Value(), 52);
  EXPECT_EQ(f->opacity, 0);
  // 320 is past the maximum, so the value stops at 307 and the handler computes 307 - 52 = 255.
  press(320);
  EXPECT_EQ(k->Value(), 307);
  EXPECT_EQ(f->opacity, 255);

  const std::string saved = SaveFormFile(*f, &b);
  for (const char* line :
       {"CurveExponent = 0.02\n", "KnobColor = $00C08000", "PositionType = kptLineRoundCap", "MinValue = 52.0",
        "MaxValue = 307.0", "Value = 307.0", "StartFromBottom = True", "OnValueChanged = knbButtonOpacityValueChanged"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
  // The leading space keeps this search from matching the tail of "MaxValue = 307".
  EXPECT_LT(saved.find("MaxValue"), saved.find(" Value = 307")) << "the range is written before the value";
  TFormBindings b2;
  TfrmKnobs* again = Load(saved, b2);
  EXPECT_EQ(SaveFormFile(*again, &b2), saved);
}

TEST_F(KnobStream, ANewKnobHasItsRegisteredConstructionValues) {
  EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues("TKestoKnob"), std::vector<std::string>{});
}

TEST_F(KnobStream, ARangeTheWrongWayRoundCollapsesOntoTheMaximumAndPaints) {
  TFormBindings b;
  // The minimum gives way to the lower maximum, leaving the range 100..100, and the value 200 is
  // clamped into it.
  TfrmKnobs* f = Load(Window("    MinValue = 300\n    MaxValue = 100\n    Value = 200\n"), b);
  TKestoKnob* k = f->knbButtonOpacity;
  EXPECT_EQ(k->MinValue(), 100);
  EXPECT_EQ(k->MaxValue(), 100);
  EXPECT_EQ(k->Value(), 100);
  f->Show();
  Application.ProcessMessages();
  // One build of the body shows that a range of zero length still paints.
  EXPECT_EQ(k->BodyBuilds(), 1);
}

TEST_F(KnobStream, AKnobWithoutAreaLoadsAndPaintsNothing) {
  TFormBindings b;
  TfrmKnobs* f = Load(Window("    Width = 0\n    MinValue = 0\n    MaxValue = 0\n"), b);
  f->Show();
  Application.ProcessMessages();
  EXPECT_EQ(f->knbButtonOpacity->Width(), 0);
  EXPECT_EQ(f->knbButtonOpacity->BodyBuilds(), 0);
  EXPECT_EQ(f->knbButtonOpacity->Value(), 0);
}

} // namespace
