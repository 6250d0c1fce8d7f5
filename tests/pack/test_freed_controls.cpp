// Controls freed at awkward moments: from their own handler, from a timer tick, while a modal window they
// opened is up, while they hold the pointer, with a repaint pending. Nothing may reach them afterwards
// (the sanitizer build turns any such touch into a failure) and the window goes on working.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "image_button_fixture.h"
#include "pack/KestoKnob.h"
#include "platform/core/timer.h"

namespace kesto::testing {
namespace {

struct TFreedCase {
  const char* what;
  std::function<void(TImageButtonFixture&)> run;
};

void Free(TControl*& c) {
  delete c;
  c = nullptr;
}

TEST(FreedControls, NothingReachesAControlFreedAtAnAwkwardMoment) {
  const TFreedCase cases[] = {
      {"in its own click handler",
       [](TImageButtonFixture& fx) {
         TControl* b = fx.Add(10, 10, "Free me");
         static_cast<TKestoButton*>(b)->OnClick = [&b](TObject*) { Free(b); };
         fx.Show();
         fx.s->ClickControl(*b);
         EXPECT_EQ(b, nullptr);
       }},
      {"from a timer tick while its hover pulse runs",
       [](TImageButtonFixture& fx) {
         TControl* b = fx.AddImage(10, 10, 80, 30, SolidStrip(8, 8));
         fx.Show();
         fx.s->MouseMoveOver(*b, 5, 5); // starts the fade timer
         auto* t = new TTimer(fx.f);
         t->SetInterval(40);
         t->OnTimer = [&b, t](TObject*) {
           if (b) Free(b);
           t->SetEnabled(false);
         };
         t->SetEnabled(true);
         fx.s->AdvanceTime(300);
         EXPECT_EQ(b, nullptr);
       }},
      {"while a modal window it opened is up",
       [](TImageButtonFixture& fx) {
         TControl* b = fx.Add(10, 10, "Open");
         TForm* dialog = nullptr;
         Application.CreateForm(dialog);
         dialog->SetBounds(50, 50, 100, 80);
         static_cast<TKestoButton*>(b)->OnClick = [&](TObject*) {
           fx.s->Schedule([&] {
             Free(b);
             dialog->SetModalResult(mrOk);
           });
           dialog->ShowModal();
         };
         fx.Show();
         fx.s->ClickControl(*b);
         EXPECT_EQ(b, nullptr);
       }},
      {"while it holds the pointer",
       [](TImageButtonFixture& fx) {
         auto* knob = new TKestoKnob(fx.f);
         knob->SetParent(fx.f);
         knob->SetBounds(10, 10, 72, 72);
         TControl* k = knob;
         fx.Show();
         fx.s->MouseMove(*fx.f, 70, 40);
         fx.s->MouseDown(*fx.f, 70, 40);
         Free(k);
         fx.s->MouseMove(*fx.f, 40, 70);
         fx.s->MouseUp(*fx.f, 40, 70);
         fx.s->Click(*fx.f, 40, 40);
       }},
      {"with a repaint pending",
       [](TImageButtonFixture& fx) {
         fx.Show();
         TControl* b = fx.Add(10, 10, "Gone");
         b->Invalidate();
         Free(b);
         Application.ProcessMessages();
       }},
  };
  for (const TFreedCase& c : cases) {
    SCOPED_TRACE(c.what);
    TImageButtonFixture fx;
    c.run(fx);
    // The window still paints and takes input.
    fx.f->Invalidate();
    Application.ProcessMessages();
    fx.s->Click(*fx.f, 150, 60);
    fx.s->AdvanceTime(100);
  }
}

} // namespace
} // namespace kesto::testing
