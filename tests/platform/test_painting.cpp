#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "control_probe.h"
#include "platform/forms/application.h"
#include "platform/controls/custom_control.h"
#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

struct TPaintFixture {
  THeadlessSession s;
  TForm* f{nullptr};
  TPaintFixture() {
    Application.CreateForm(f);
    f->SetBounds(0, 0, 100, 80);
    f->SetColor(clWhite);
  }
  TKestoPixel At(int x, int y) { return s->FormPixels(*f).GetPixel(x, y); }
  // What the window system sends, straight to the form, before the loop runs.
  void Send(TBackendEventKind kind, int w = 0, int h = 0) {
    TBackendEvent e;
    e.Kind = kind;
    e.Window = f->Handle();
    e.Width = w;
    e.Height = h;
    f->HandleBackendEvent(e);
  }
};

TEST(Painting, FormColourThenOnPaintThenChildrenInZOrder) {
  TPaintFixture fx;
  std::vector<std::string> order;
  fx.f->OnPaint = [&](TObject*) {
    order.push_back("form");
    // OnPaint draws over the colour: a black strip at the top.
    fx.f->Canvas().Brush().SetColor(clBlack);
    fx.f->Canvas().FillRect(Rect(0, 0, 100, 5));
  };
  auto* lower = new TProbe(fx.f, fx.f, Rect(10, 10, 50, 50), nullptr, "");
  auto* upper = new TProbe(fx.f, fx.f, Rect(30, 30, 70, 70), nullptr, "");
  lower->Fill = {255, 0, 0, 255}; // blue
  upper->Fill = {0, 255, 0, 255}; // green
  lower->OnPaint = [&](TObject*) { order.push_back("lower"); };
  fx.f->Show();
  Application.ProcessMessages();
  EXPECT_EQ(fx.At(90, 70), (TKestoPixel{255, 255, 255, 255}));
  EXPECT_EQ(fx.At(50, 2), (TKestoPixel{0, 0, 0, 255}));
  EXPECT_EQ(fx.At(15, 15), (TKestoPixel{255, 0, 0, 255}));
  EXPECT_EQ(fx.At(40, 40), (TKestoPixel{0, 255, 0, 255})); // the later sibling is on top
  upper->SendToBack();
  EXPECT_EQ(fx.At(40, 40), (TKestoPixel{255, 0, 0, 255}));
  EXPECT_EQ(order.front(), "form");
}

TEST(Painting, GraphicControlIsBlendedOverItsParent) {
  TPaintFixture fx;
  auto* p = new TProbe(fx.f, fx.f, Rect(0, 0, 10, 10), nullptr, "");
  p->Fill = {0, 0, 255, 128}; // half-transparent red over white
  fx.f->Show();
  TKestoPixel px = fx.At(5, 5);
  EXPECT_EQ(px.red, 255);
  EXPECT_NEAR(px.green, 127, 1);
  EXPECT_NEAR(px.blue, 127, 1);
  EXPECT_EQ(px.alpha, 255);
  // Fully transparent pixels leave the parent untouched.
  p->Fill = {0, 0, 255, 0};
  p->Invalidate();
  EXPECT_EQ(fx.At(5, 5), (TKestoPixel{255, 255, 255, 255}));
}

TEST(Painting, ChildrenAreClippedToThemselvesAndTheirParents) {
  TPaintFixture fx;
  auto* box = new TBox(fx.f, fx.f, Rect(20, 20, 60, 60));
  box->SetColor(clBlack);
  // A probe that paints beyond its own bounds, and one sticking out of the box.
  auto* wide = new TProbe(fx.f, box, Rect(30, 30, 60, 60), nullptr, "");
  wide->Fill = {0, 0, 255, 255};
  wide->OnPaint = [&](TObject*) {
    TKestoBitmap big(200, 200, TKestoPixel{0, 255, 0, 255});
    wide->Canvas().DrawKesto(-50, -50, big, true);
  };
  fx.f->Show();
  EXPECT_EQ(fx.At(55, 55), (TKestoPixel{0, 255, 0, 255}));     // inside box and probe
  EXPECT_EQ(fx.At(45, 45), (TKestoPixel{0, 0, 0, 255}));       // box outside the probe
  EXPECT_EQ(fx.At(65, 65), (TKestoPixel{255, 255, 255, 255})); // outside the box: clipped
  EXPECT_EQ(fx.At(10, 10), (TKestoPixel{255, 255, 255, 255}));
}

TEST(Painting, OnlyTheDirtyUnionIsRepainted) {
  TPaintFixture fx;
  TProbe* probes[3];
  for (int i = 0; i < 3; ++i) probes[i] = new TProbe(fx.f, fx.f, Rect(10 + 30 * i, 10, 30 + 30 * i, 30), nullptr, "");
  fx.f->Show();
  Application.ProcessMessages();
  for (auto* p : probes) EXPECT_EQ(p->Paints, 1);
  probes[0]->Invalidate();
  Application.ProcessMessages();
  EXPECT_EQ(probes[0]->Paints, 2);
  EXPECT_EQ(probes[1]->Paints, 1);
  EXPECT_EQ(probes[2]->Paints, 1);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).LastDirty, Rect(10, 10, 30, 30));
  // Two dirty controls: their union is repainted in one pass, which takes in the one between.
  int passes = fx.f->PaintCount();
  probes[0]->Invalidate();
  probes[2]->Invalidate();
  Application.ProcessMessages();
  EXPECT_EQ(fx.f->PaintCount(), passes + 1);
  EXPECT_EQ(probes[1]->Paints, 2);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).LastDirty, Rect(10, 10, 90, 30));
}

TEST(Painting, NothingDirtyMeansNoPaintAndNoPresent) {
  TPaintFixture fx;
  auto* p = new TProbe(fx.f, fx.f, Rect(10, 10, 30, 30), nullptr, "");
  fx.f->Show();
  Application.ProcessMessages();
  const int presents = fx.s->Window(fx.f->Handle()).PresentCount;
  const int passes = fx.f->PaintCount();
  fx.s->MouseMove(*fx.f, 50, 50);
  fx.s->AdvanceTime(5000);
  for (int i = 0; i < 3; ++i) Application.ProcessMessages();
  EXPECT_EQ(fx.f->PaintCount(), passes);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).PresentCount, presents);
  EXPECT_EQ(p->Paints, 1);
}

TEST(Painting, SetterThatChangesNothingPaintsNothing) {
  TPaintFixture fx;
  auto* p = new TProbe(fx.f, fx.f, Rect(10, 10, 30, 30), nullptr, "");
  fx.f->Show();
  Application.ProcessMessages();
  const int passes = fx.f->PaintCount();
  p->SetBounds(10, 10, 20, 20);
  p->SetCaption("");
  p->SetVisible(true);
  p->SetColor(p->Color());
  Application.ProcessMessages();
  EXPECT_EQ(fx.f->PaintCount(), passes);
}

TEST(Painting, RepaintPaintsAtOnceHiddenFormsPresentNothing) {
  TPaintFixture fx;
  auto* p = new TProbe(fx.f, fx.f, Rect(10, 10, 30, 30), nullptr, "");
  fx.f->Show();
  Application.ProcessMessages();
  p->Repaint();
  EXPECT_EQ(p->Paints, 2);
  fx.f->Hide();
  const int presents = fx.s->Window(fx.f->Handle()).PresentCount;
  p->Invalidate();
  Application.ProcessMessages();
  EXPECT_EQ(p->Paints, 2);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).PresentCount, presents);
}

TEST(Painting, ResizedFormRepaintsAtItsNewSize) {
  TPaintFixture fx;
  fx.f->Show();
  Application.ProcessMessages();
  fx.s->ResizeWindow(*fx.f, 150, 90);
  EXPECT_EQ(fx.f->Width(), 150);
  const TKestoBitmap& px = fx.s->Window(fx.f->Handle()).Pixels();
  EXPECT_EQ(px.Width(), 150);
  EXPECT_EQ(px.GetPixel(149, 89), (TKestoPixel{255, 255, 255, 255}));
}

TEST(Painting, AnExposeBetweenAResizeAndItsPaintShowsAPaintedBuffer) {
  // The window system may ask for the pixels again before the loop painted at the new size.
  TPaintFixture fx;
  fx.f->Show();
  Application.ProcessMessages();
  fx.Send(bevResize, 150, 90);
  fx.Send(bevExpose);
  const TKestoBitmap& px = fx.s->Window(fx.f->Handle()).Pixels();
  ASSERT_EQ(px.Width(), 150);
  for (TPoint p : {Point(0, 0), Point(75, 45), Point(149, 89)})
    EXPECT_EQ(px.GetPixel(p.X, p.Y), (TKestoPixel{255, 255, 255, 255})) << p.X << "," << p.Y;
  EXPECT_FALSE(fx.f->HasDirty());
}

TEST(Painting, TheWindowShowsOnlyWhatWasPresented) {
  // The window reads the presented buffer itself: a paint that is not presented, or a resize that
  // reallocates the buffer, must leave the shown picture as it was.
  TPaintFixture fx;
  fx.f->Show();
  Application.ProcessMessages();
  const TKestoPixel white{255, 255, 255, 255}, red{0, 0, 255, 255};
  auto shown = [&](int x, int y) { return fx.s->Window(fx.f->Handle()).Pixels().GetPixel(x, y); };
  fx.f->Hide();
  fx.f->SetColor(clRed);
  EXPECT_EQ(fx.At(5, 5), red);
  EXPECT_EQ(shown(5, 5), white);
  fx.f->Show();
  Application.ProcessMessages();
  EXPECT_EQ(shown(5, 5), red);
  fx.Send(bevResize, 150, 90);
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).Pixels().Width(), 100); // the old picture until a paint
  EXPECT_EQ(shown(5, 5), red);
  Application.ProcessMessages();
  EXPECT_EQ(fx.s->Window(fx.f->Handle()).Pixels().Width(), 150);
  EXPECT_EQ(shown(149, 89), red);
}

// A probe that says its middle is opaque; Honest decides whether its paint really covers it.
class TCoveringProbe : public TProbe {
public:
  using TProbe::TProbe;
  bool Honest{true};
  TRect OpaqueRect() const override { return Rect(2, 2, Width() - 2, Height() - 2); }

protected:
  void Paint() override {
    TKestoBitmap face(Width(), Height(), TKestoPixel{0, 0, 255, 100});
    if (Honest) face.FillRect(OpaqueRect(), TKestoPixel{0, 255, 0, 255}, dmSet);
    Canvas().DrawKesto(0, 0, face, false);
  }
};

TEST(Painting, WhatAChildCoversOpaquelyIsNeitherErasedNorPaintedUnderIt) {
  TPaintFixture fx;
  TKestoBitmap picture(100, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) picture.SetPixel(x, y, TKestoPixel{uint8_t(2 * x), uint8_t(3 * y), 7, 255});
  int formPaints = 0;
  TColor fill = clYellow;
  fx.f->OnPaint = [&](TObject*) {
    ++formPaints;
    fx.f->Canvas().Brush().SetColor(fill);
    fx.f->Canvas().FillRect(Rect(0, 0, 100, 40));
    fx.f->Canvas().DrawKesto(0, 40, picture, true);
  };
  auto* probe = new TCoveringProbe(fx.f, fx.f, Rect(10, 30, 60, 60), nullptr, "");
  fx.f->Show();
  // Honest: the same bytes as a plain paint of everything, and the form's OnPaint still ran.
  const TKestoBitmap honest = fx.s->FormPixels(*fx.f);
  probe->SetVisible(false);
  const TKestoBitmap without = fx.s->FormPixels(*fx.f);
  TKestoBitmap plain = without;
  TKestoBitmap face(50, 30, TKestoPixel{0, 0, 255, 100});
  face.FillRect(Rect(2, 2, 48, 28), TKestoPixel{0, 255, 0, 255}, dmSet);
  TCanvas(&plain).DrawKesto(10, 30, face, false);
  EXPECT_EQ(0, std::memcmp(honest.Data(), plain.Data(), size_t(plain.PixelCount()) * sizeof(TKestoPixel)));
  EXPECT_EQ(formPaints, 2);
  // A child that claims more than it paints shows that nothing went under its claim: there the buffer
  // keeps the last frame's yellow, while the rest of the fill turns blue.
  probe->Honest = false;
  probe->SetVisible(true);
  fill = clBlue;
  fx.f->Invalidate();
  const TKestoBitmap& px = fx.s->FormPixels(*fx.f);
  const TKestoPixel red{0, 0, 255, 100};
  TKestoPixel claimed = without.GetPixel(20, 35), edge = ColorToKestoPixel(clBlue);
  BlendPixel(claimed, red);
  BlendPixel(edge, red);
  EXPECT_EQ(px.GetPixel(20, 35), claimed);
  EXPECT_EQ(px.GetPixel(11, 31), edge);
}

TEST(Painting, APartPresentedOntoAKeptPictureChangesOnlyThatPart) {
  THeadlessSession s;
  TNativeWindowParams p;
  p.Width = 4;
  p.Height = 2;
  const TNativeWindow w = s->CreateNativeWindow(p);
  const TKestoPixel blue{255, 0, 0, 255}, green{0, 255, 0, 255};
  TKestoBitmap buffer(4, 2, blue);
  s->Present(w, buffer, buffer.BoundsRect());
  s->KeepPresented(w);
  buffer.Fill(green);
  s->Present(w, buffer, Rect(1, 0, 2, 2));
  const TKestoBitmap& shown = s->Window(w).Pixels();
  for (int x = 0; x < 4; ++x) EXPECT_EQ(shown.GetPixel(x, 1), x == 1 ? green : blue) << x;
  // A whole present shows the buffer again, and later changes to it once they are presented.
  s->Present(w, buffer, buffer.BoundsRect());
  buffer.SetPixel(3, 1, blue);
  s->Present(w, buffer, Rect(3, 1, 4, 2));
  EXPECT_EQ(s->Window(w).Pixels().GetPixel(0, 0), green);
  EXPECT_EQ(s->Window(w).Pixels().GetPixel(3, 1), blue);
}

} // namespace

namespace {

// Takes over its background through the erase message: a checker of two colours.
class TCheckered : public TBox {
public:
  using TBox::TBox;
  int PaintPendingInsidePaint{-1};
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) {
      auto* a = reinterpret_cast<TEraseBackgroundArgs*>(m.LParam);
      for (int y = a->Clip.Top; y < a->Clip.Bottom; ++y)
        for (int x = a->Clip.Left; x < a->Clip.Right; ++x)
          a->Buffer->SetPixel(x, y,
                              ((x - a->Origin.X) + (y - a->Origin.Y)) % 2 ? TKestoPixel{0, 0, 0, 255}
                                                                          : TKestoPixel{255, 255, 255, 255});
      m.Result = 1;
      return;
    }
    TBox::WndProc(m);
  }

protected:
  void Paint() override {
    // An immediate repaint asked from inside a paint waits for the next pass.
    Invalidate();
    PaintPendingInsidePaint = GetParentForm(this)->PaintPending() ? 1 : 0;
    TBox::Paint();
  }
};

TEST(Painting, EraseMessageCanBeTakenOverAndPaintDoesNotNest) {
  TPaintFixture fx;
  auto* c = new TCheckered(fx.f, fx.f, Rect(10, 10, 20, 20));
  c->SetColor(clRed);
  fx.f->Show();
  EXPECT_EQ(fx.At(10, 10), (TKestoPixel{255, 255, 255, 255}));
  EXPECT_EQ(fx.At(11, 10), (TKestoPixel{0, 0, 0, 255}));
  EXPECT_EQ(c->PaintPendingInsidePaint, 0);
  EXPECT_TRUE(fx.f->HasDirty());
}

} // namespace

#include "platform/controls/panel.h"

namespace {

TEST(Painting, PanelWithBlendedChildrenPicture) {
  TPaintFixture fx;
  fx.f->SetBounds(0, 0, 160, 100);
  auto* panel = new TPanel(fx.f);
  panel->SetParent(fx.f);
  panel->SetBounds(20, 20, 120, 60);
  panel->SetCaption("");
  auto* inside = new TProbe(fx.f, panel, Rect(10, 10, 60, 40), nullptr, "");
  inside->Fill = {0, 0, 255, 128};
  auto* across = new TProbe(fx.f, panel, Rect(90, 30, 150, 80), nullptr, ""); // runs past the panel
  across->Fill = {255, 0, 0, 255};
  fx.f->Show();
  const TKestoBitmap& px = fx.s->FormPixels(*fx.f);
  TBitmap shot;
  shot.FromKestoBitmap(px);
  shot.SaveToFile(std::string(KESTO_TEST_OUT) + "/panel_children.png");
  // Half red over the panel face, blue cut at the panel's right and bottom edges.
  TKestoPixel face = ColorToKestoPixel(clBtnFace);
  TKestoPixel mix = px.GetPixel(40, 40);
  EXPECT_NEAR(mix.red, (255 * 128 + face.red * 127) / 255.0, 1);
  EXPECT_NEAR(mix.green, face.green * 127 / 255.0, 1);
  EXPECT_EQ(px.GetPixel(125, 60), (TKestoPixel{255, 0, 0, 255}));
  EXPECT_EQ(px.GetPixel(145, 60), (TKestoPixel{255, 255, 255, 255}));
  EXPECT_EQ(px.GetPixel(125, 85), (TKestoPixel{255, 255, 255, 255}));
}

} // namespace

// A paint handler that throws leaves the control's canvas without a target; one that frees its own
// control (windowed or not) ends the paint without touching the freed canvas.
TEST(Painting, HandlerThatThrowsOrFreesItsControlEndsThePaintSafely) {
  TPaintFixture fx;
  fx.f->Show();
  auto* g = new TGraphicControl(fx.f);
  auto* c = new TCustomControl(fx.f);
  g->SetParent(fx.f);
  c->SetParent(fx.f);
  g->SetBoundsRect(Rect(0, 0, 10, 10));
  c->SetBoundsRect(Rect(20, 0, 30, 10));
  g->OnPaint = [](TObject*) { throw std::runtime_error("paint"); };
  c->OnPaint = [](TObject*) { throw std::runtime_error("paint"); };
  EXPECT_THROW(g->Repaint(), std::runtime_error);
  EXPECT_FALSE(g->Canvas().HasTarget());
  EXPECT_THROW(c->Repaint(), std::runtime_error);
  EXPECT_FALSE(c->Canvas().HasTarget());
  g->OnPaint = [g](TObject*) { delete g; };
  c->OnPaint = [c](TObject*) { delete c; };
  g->Repaint();
  c->Repaint();
  EXPECT_EQ(fx.f->ControlCount(), 0);
}
