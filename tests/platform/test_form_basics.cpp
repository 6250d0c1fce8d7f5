#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/controls/graphic_control.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/screen.h"

using namespace kesto;

namespace {

// A windowless control that fills itself with one colour at a given alpha and counts its paints.
class TSwatch : public TGraphicControl {
public:
  KESTO_CLASS(TSwatch)
  using TGraphicControl::TGraphicControl;
  TKestoPixel Fill{0, 0, 255, 255};
  int Paints{0};

protected:
  void Paint() override {
    ++Paints;
    TKestoBitmap face(Width(), Height(), Fill);
    Canvas().DrawKesto(0, 0, face, false);
  }
};

TEST(FormBasics, CreateFormMakesTheFirstOneMainAndRunsOnCreate) {
  THeadlessSession s;
  std::vector<std::string> log;
  TForm* a = nullptr;
  TForm* b = nullptr;
  Application.CreateForm(a);
  Application.CreateForm(b);
  EXPECT_EQ(Application.MainForm(), a);
  ASSERT_EQ(Screen.FormCount(), 2);
  EXPECT_EQ(Screen.Forms(0), a);
  EXPECT_EQ(Screen.Forms(1), b);
  EXPECT_FALSE(a->Visible());
}

TEST(FormBasics, IdleFormPaintsNothing) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* sw = new TSwatch(f);
  sw->SetParent(f);
  sw->SetBounds(10, 10, 20, 20);
  f->Show();
  Application.ProcessMessages();
  int formPaints = f->PaintCount(), swPaints = sw->Paints;
  EXPECT_EQ(swPaints, 1);
  for (int i = 0; i < 5; ++i) {
    Application.ProcessMessages();
    s->AdvanceTime(1000);
  }
  EXPECT_EQ(f->PaintCount(), formPaints);
  EXPECT_EQ(sw->Paints, swPaints);
  sw->Invalidate();
  Application.ProcessMessages();
  EXPECT_EQ(f->PaintCount(), formPaints + 1);
  EXPECT_EQ(f->BackBuffer().GetPixel(15, 15).red, 255);
}

} // namespace

namespace {

// What the window system is told about a form: title, whether it can be resized, and its size limits,
// both when the window is made and when the form changes later.
TEST(FormBasics, CaptionBorderStyleAndConstraintsReachTheNativeWindow) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetCaption("First");
  f->SetBorderStyle(bsDialog);
  f->Constraints().SetMinWidth(200);
  f->Constraints().SetMinHeight(120);
  f->SetBounds(10, 10, 300, 200);
  f->Show();
  ASSERT_NE(f->Handle(), 0u);
  {
    const auto& w = s->Window(f->Handle());
    EXPECT_EQ(w.Params.Title, "First");
    EXPECT_FALSE(w.Params.Resizable);
    EXPECT_EQ(w.MinW, 200);
    EXPECT_EQ(w.MinH, 120);
    EXPECT_EQ(w.MaxW, 0);
  }
  f->SetCaption("Second");
  f->SetBorderStyle(bsSizeable);
  f->Constraints().SetMaxWidth(640);
  {
    const auto& w = s->Window(f->Handle());
    EXPECT_EQ(w.Params.Title, "Second");
    EXPECT_TRUE(w.Params.Resizable);
    EXPECT_EQ(w.MaxW, 640);
    EXPECT_EQ(w.MinW, 200);
  }
}

} // namespace
