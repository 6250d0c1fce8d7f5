// The labels in designed-window files: a window holding them loads with their options filled in
// place, and what it writes reads back to the same text.
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoLabel.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoPackClasses.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/stream/form_bindings.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;

namespace {

// Runs one designed-window text through the form loader and saver and checks which label
// properties survive. Each test creates a form, takes bindings from that same instance and passes
// them to the loader, which fills the form's label pointers while it builds the labels. The saving
// tests then write the form out and load the result into a second form. An entry missing from the
// text leaves the label at its constructed value, and several checks rest on that.
class TfrmLabels : public TForm {
public:
  KESTO_CLASS(TfrmLabels)
  explicit TfrmLabels(TComponent* owner) : TForm(owner) {}
  // Null until a load fills it through the binding, so the tests assert it before dereferencing.
  TKestoLabelFX* KestoLabelFX1{nullptr};
  TKestoLabel* lblAciertos{nullptr};
  // The bindings refer to this instance's own fields, so each form needs its own set. The names
  // must match the object names in the window text.
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm").Bind("KestoLabelFX1", KestoLabelFX1).Bind("lblAciertos", lblAciertos);
    return b;
  }
};

// Colours are plain decimals here and hexadecimal in the checks: 8404992 is 0x00804000 and
// 16744576 is 0x00FF8080. Only lblAciertos has an AutoSize entry, and the tests depend on that
// difference.
const char* kWindow =
    "object frmLabels: TfrmLabels\n"
    "  Left = 0\n"
    "  Height = 120\n"
    "  Top = 0\n"
    "  Width = 300\n"
    "  object KestoLabelFX1: TKestoLabelFX\n"
    "    Left = 0\n"
    "    Height = 47\n"
    "    Top = 0\n"
    "    Width = 190\n"
    "    Caption = 'KestoLabelFX1'\n"
    "    Font.Color = clWhite\n"
    "    Font.Height = 30\n"
    "    Outline.Alpha = 100\n"
    "    Outline.Color = 8404992\n"
    "    Outline.OffsetX = 0\n"
    "    Outline.OffsetY = 0\n"
    "    Outline.Visible = True\n"
    "    Shadow.Alpha = 255\n"
    "    Shadow.Color = 16744576\n"
    "    Shadow.OffsetX = 0\n"
    "    Shadow.OffsetY = 0\n"
    "    Shadow.Visible = True\n"
    "    Shadow.Radius = 5\n"
    "  end\n"
    "  object lblAciertos: TKestoLabel\n"
    "    Left = 536\n"
    "    Height = 39\n"
    "    Top = 8\n"
    "    Width = 95\n"
    "    AutoSize = False\n"
    "    Background.Color = clBtnFace\n"
    "    Background.Gradient1.StartColor = 15722194\n"
    "    Background.Gradient1.EndColor = 13137169\n"
    "    Background.Gradient2.StartColor = 13137169\n"
    "    Background.Gradient2.EndColor = 15722194\n"
    "    Background.Gradient1EndPercent = 35\n"
    "    Background.Style = bbsGradient\n"
    "    Caption = 'Aciertos'\n"
    "    Font.Color = clWhite\n"
    "    Font.Height = 25\n"
    "    TextShadowColor = 5592405\n"
    "    TextShadowOffsetX = 1\n"
    "    TextShadowOffsetY = 1\n"
    "    TextShadowRadius = 1\n"
    "    WordWrap = True\n"
    "  end\n"
    "end\n";

struct LabelWindowFile : ::testing::Test {
  THeadlessSession session;
  // The text names classes as strings, so the pack's classes are registered before a test loads
  // anything. The session member is already constructed when this body runs.
  LabelWindowFile() { RegisterPackClasses(); }
  // Each call makes a separate form, so a test can hold the first one and its reloaded copy side
  // by side.
  TfrmLabels* Load(const std::string& text) {
    TfrmLabels* frm = nullptr;
    Application.CreateForm(frm);
    TFormBindings b = frm->Bindings();
    LoadFormFile(*frm, text, "ulabels.lfm", b);
    return frm;
  }
};

TEST_F(LabelWindowFile, EffectLabelLoadsItsOptionsInPlace) {
  TfrmLabels* frm = Load(kWindow);
  ASSERT_TRUE(frm->KestoLabelFX1);
  const TKestoLabelFX& l = *frm->KestoLabelFX1;
  EXPECT_EQ(l.Outline().Color(), 0x00804000u);
  EXPECT_EQ(l.Outline().Alpha(), 100);
  EXPECT_EQ(l.Shadow().Color(), 0x00FF8080u);
  EXPECT_EQ(l.Shadow().Radius(), 5);
  EXPECT_EQ(l.Font().Height(), 30);
  EXPECT_TRUE(l.AutoSize()) << "no AutoSize entry: the construction value";
}

TEST_F(LabelWindowFile, LabelLoadsItsBackgroundAndLook) {
  TfrmLabels* frm = Load(kWindow);
  ASSERT_TRUE(frm->lblAciertos);
  const TKestoLabel& l = *frm->lblAciertos;
  // The file stores position and size, while the rectangle holds edges: 536 + 95 = 631 and 8 + 39
  // = 47.
  EXPECT_EQ(l.BoundsRect(), Rect(536, 8, 631, 47));
  EXPECT_EQ(l.Background().Style(), bbsGradient);
  EXPECT_EQ(l.Background().Gradient2().StartColor(), 0x00C87511u);
  EXPECT_EQ(l.Background().Gradient1EndPercent(), 35);
  EXPECT_EQ(l.TextShadowColor(), 0x00555555u);
  EXPECT_EQ(l.TextShadowRadius(), 1);
  EXPECT_TRUE(l.WordWrap());
  EXPECT_EQ(l.Font().Height(), 25);
}

TEST_F(LabelWindowFile, LabelValuesAtTheirStoredDefaultsComeBackAtTheirConstructionValues) {
  TfrmLabels* frm = Load(kWindow);
  TKestoLabel& l = *frm->lblAciertos;
  // A value equal to its stored default is left out of the saved text. The reload then has nothing
  // to apply and the label keeps what its constructor set, here 35 percent and clBtnFace.
  l.Background().SetGradient1EndPercent(TKestoBackground::StoredGradient1EndPercent);
  l.Background().SetColor(TKestoBackground::StoredColor);
  TFormBindings b = frm->Bindings();
  const std::string saved = SaveFormFile(*frm, &b);
  EXPECT_EQ(saved.find("Gradient1EndPercent"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Background.Color"), std::string::npos) << saved;
  EXPECT_NE(saved.find("AutoSize = False"), std::string::npos) << "a new label has it off, the stored default is on";
  EXPECT_NE(saved.find("ParentColor = False"), std::string::npos) << saved;
  TfrmLabels* again = Load(saved);
  EXPECT_EQ(again->lblAciertos->Background().Gradient1EndPercent(), 35);
  EXPECT_EQ(again->lblAciertos->Background().Color(), clBtnFace);
  EXPECT_FALSE(again->lblAciertos->AutoSize());

  std::string withoutAutoSize = kWindow;
  // The erased length is the whole line: 4 spaces, 16 characters and the newline make 21. A
  // changed entry in the window text needs this count changed too.
  withoutAutoSize.erase(withoutAutoSize.find("    AutoSize = False\n"), 21);
  EXPECT_FALSE(Load(withoutAutoSize)->lblAciertos->AutoSize()) << "no entry: off, as constructed";
}

// Compares two saves with each other, not with the source text, because saving may drop or add
// entries. After one pass the text has to be stable.
TEST_F(LabelWindowFile, WrittenWindowReadsBackToTheSameText) {
  TfrmLabels* first = Load(kWindow);
  TFormBindings b1 = first->Bindings();
  const std::string saved = SaveFormFile(*first, &b1);
  EXPECT_NE(saved.find("Shadow.Radius = 5"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Outline.OffsetX = 0"), std::string::npos) << "options are always written\n" << saved;
  TfrmLabels* second = Load(saved);
  TFormBindings b2 = second->Bindings();
  EXPECT_EQ(SaveFormFile(*second, &b2), saved);
}

} // namespace
