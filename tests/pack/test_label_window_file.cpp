// The labels in designed-window files: a window holding them loads with their options filled in
// place, and what it writes reads back to the same text.
#include <gtest/gtest.h>

#include <string>

#include "pack/KestoLabelFX.h"
#include "pack/KestoPackClasses.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "platform/stream/form_bindings.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;

namespace {

class TfrmLabels : public TForm {
public:
  KESTO_CLASS(TfrmLabels)
  explicit TfrmLabels(TComponent* owner) : TForm(owner) {}
  TKestoLabelFX* KestoLabelFX1{nullptr};
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm").Bind("KestoLabelFX1", KestoLabelFX1);
    return b;
  }
};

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
    "end\n";

struct LabelWindowFile : ::testing::Test {
  THeadlessSession session;
  LabelWindowFile() { RegisterPackClasses(); }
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
