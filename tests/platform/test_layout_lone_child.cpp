// A change to one child that is placed by its anchors alone (no grid, no side alignment) lays out
// only that child. After every step of a window's life, a full pass over every container must move
// nothing: the layout is exactly what laying out everything would give.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "platform/controls/panel.h"
#include "platform/forms/application.h"

namespace kesto {
namespace {

struct LoneChildForm : testing::Test {
  THeadlessSession session;
  TForm* form{nullptr};
  TPanel *bar{nullptr}, *body{nullptr}, *grid{nullptr}, *corner{nullptr}, *stretched{nullptr}, *inner{nullptr};

  // The form owns every panel wherever it is parented, so the fixture deletes nothing itself.
  TPanel* Add(TWinControl* parent, int l, int t, int w, int h, TAnchors anchors = akLeft | akTop) {
    auto* p = new TPanel(form);
    p->SetParent(parent);
    p->SetBounds(l, t, w, h);
    p->SetAnchors(anchors);
    return p;
  }
  void SetUp() override {
    Application.CreateForm(form);
    form->SetClientSize(400, 300);
    bar = Add(form, 0, 0, 400, 30);
    bar->SetAlign(alTop);
    body = Add(form, 0, 0, 10, 10);
    body->SetAlign(alClient);
    corner = Add(body, 300, 200, 60, 40, akRight | akBottom);
    stretched = Add(body, 10, 10, 200, 100, akAll);
    // Two levels below the form: it hangs from the right edge of a panel that itself stretches, so
    // a new size of that panel has to carry on down to it.
    inner = Add(stretched, 5, 5, 50, 20, akTop | akRight);
    grid = Add(form, 0, 0, 120, 10);
    grid->SetAlign(alLeft);
    grid->ChildSizing().SetLayout(cclLeftToRightThenTopToBottom);
    grid->ChildSizing().SetControlsPerLine(2);
    // Two per line gives two full rows; the step that adds a fifth member starts a third.
    for (int i = 0; i < 4; ++i) Add(grid, 0, 0, 40, 20);
    form->Show();
  }

  // Every control's bounds, depth first.
  static void Collect(TWinControl* c, std::vector<TRect>& out) {
    // A parent's entry comes before those of its children and siblings keep their index order, so
    // two lists from one tree match entry by entry.
    for (int i = 0; i < c->ControlCount(); ++i) {
      out.push_back(c->Controls(i)->BoundsRect());
      if (auto* wc = dynamic_cast<TWinControl*>(c->Controls(i))) Collect(wc, out);
    }
  }
  static void RealignAll(TWinControl* c) {
    // The parent goes first because its children are placed against its size, which this call may
    // still change.
    c->ReAlign();
    for (int i = 0; i < c->ControlCount(); ++i)
      if (auto* wc = dynamic_cast<TWinControl*>(c->Controls(i))) RealignAll(wc);
  }
};

TEST_F(LoneChildForm, AFullPassAfterEveryStepMovesNothing) {
  TPanel* added = nullptr;
  // The steps build on each other on one form. The variable added is captured by reference because
  // it is null until the second step sets it, and later steps dereference it.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"move an anchored child", [&] { corner->SetBounds(250, 150, 80, 50); }},
      {"add an anchored child", [&] { added = Add(body, 20, 180, 30, 30, akLeft | akBottom); }},
      {"resize the window", [&] { form->SetClientSize(520, 390); }},
      {"move the added child", [&] { added->SetBounds(40, 250, 30, 30); }},
      {"resize a stretched container", [&] { stretched->SetBounds(10, 10, 260, 150); }},
      {"move its anchored child", [&] { inner->SetBounds(8, 8, 60, 24); }},
      {"give a lone child a side", [&] { corner->SetAlign(alBottom); }},
      {"take the side away again", [&] { corner->SetAlign(alNone); }},
      {"move a side-aligned child", [&] { bar->SetBounds(0, 0, 400, 44); }},
      {"move a grid member", [&] { grid->Controls(1)->SetBounds(0, 0, 70, 30); }},
      {"add a grid member", [&] { Add(grid, 0, 0, 40, 20); }},
      {"hide a lone child", [&] { added->Hide(); }},
      {"move it while hidden", [&] { added->SetBounds(60, 60, 30, 30); }},
      {"show it again", [&] { added->Show(); }},
      {"shrink the window", [&] { form->SetClientSize(300, 200); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    std::vector<TRect> now, full;
    Collect(form, now);
    // This leaves the form fully laid out, so a mismatch in one step does not carry into the next.
    RealignAll(form);
    Collect(form, full);
    EXPECT_EQ(now, full) << what;
  }
}

TEST_F(LoneChildForm, ALoneChildStillFollowsItsAnchorsWhenPlacedAlone) {
  form->SetClientSize(500, 400); // the body grows by 100 x 100 (less the grid's column)
  const TRect before = corner->BoundsRect();
  corner->SetBounds(before.Left - 10, before.Top - 10, 60, 40); // remembered against the new size
  form->SetClientSize(400, 300);
  // The move took 10 off left and top and the shrink takes 100 more, hence -110; right is -110 +
  // 60 = -50 and bottom -110 + 40 = -70. Had the move not been remembered, left and top would come
  // out at -100.
  EXPECT_EQ(corner->BoundsRect(), Rect(before.Left - 110, before.Top - 110, before.Left - 50, before.Top - 70));
}

} // namespace
} // namespace kesto
