/*
 * Checks how components own, name and free one another, and how controls receive messages, focus,
 * popup menus and hints. Cases that need a window open a THeadlessSession first, create a form
 * through the global Application, then feed mouse, keys and time through the session and read the
 * outcome on the next lines. What happened is seen through a TLog that components append to,
 * through the message numbers a TListener keeps, or through the state of the objects. Several
 * cases end with a call that has no expectation of its own: it would reach a freed object if a
 * link had been left behind.
 */
#include <gtest/gtest.h>

#include "control_probe.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"
#include "platform/core/timer.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Logs its own construction and destruction events.
class TTracked : public TComponent {
public:
  KESTO_CLASS(TTracked)
  TTracked(TComponent* owner, TLog* log, std::string name) : TComponent(owner), m_log(log) { SetName(name); }
  // The base part is still alive while this body runs, so Name() can be read here.
  ~TTracked() override { m_log->push_back("free " + Name()); }
  void BeforeDestruction() override { m_log->push_back("before " + Name()); }

private:
  // Not owned. The log has to outlive the component, since the destructor writes to it; the cases
  // declare the log first so that it is destroyed last.
  TLog* m_log;
};

TEST(ObjectModel, OwnerFreesWhatItOwnsLastCreatedFirst) {
  TLog log;
  {
    // Leaving the block runs the destructor directly, so root logs no "before" line, while
    // components freed by their owner do. Then b goes before a, being newer, and a1 follows the
    // body of a, its own owner.
    TTracked root(nullptr, &log, "root");
    auto* a = new TTracked(&root, &log, "a");
    new TTracked(a, &log, "a1");
    new TTracked(&root, &log, "b");
    // The lookup ignores case: "A" finds the component named "a".
    EXPECT_EQ(root.FindComponent("A"), a);
  }
  // A destructor body runs before its owned components go (as an inherited destructor called last).
  const TLog expected = {"free root", "before b", "free b", "before a", "free a", "before a1", "free a1"};
  EXPECT_EQ(log, expected);
}

TEST(ObjectModel, FreeingAnOwnedComponentRemovesItFromItsOwner) {
  TLog log;
  TTracked root(nullptr, &log, "root");
  auto* a = new TTracked(&root, &log, "a");
  // The component has to leave its owner's list here, or root would free it a second time at the
  // end of the case.
  Free(a);
  EXPECT_EQ(root.ComponentCount(), 0);
  EXPECT_EQ(root.FindComponent("a"), nullptr);
}

TEST(ObjectModel, AssignBetweenUnrelatedClassesNamesBoth) {
  TFont font;
  TTimer timer(nullptr);
  TControlBorderSpacing spacing;
  struct TCase {
    TPersistent* dest;
    const TPersistent* src;
    const char* text;
  } cases[] = {
      {&font, &timer, "Cannot assign a TTimer to a TFont."},
      {&spacing, &font, "Cannot assign a TFont to a TControlBorderSpacing."},
  };
  for (auto& c : cases) {
    try {
      // The message names the source class first and the destination second. Returning without an
      // exception counts as a failure, and an exception of another type escapes the catch and
      // fails the case too.
      c.dest->Assign(*c.src);
      ADD_FAILURE() << c.text;
    } catch (const EConvertError& e) { EXPECT_STREQ(e.what(), c.text); }
  }
}

TEST(ObjectModel, FormsRunCreateAndDestroyHandlersWhileWhole) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  // Handlers set before the form exists reach it through CreateForm's reference.
  struct THooked : TForm {
    explicit THooked(TComponent* o, TLog* l) : TForm(o), log(l) {
      OnCreate = [this](TObject*) { log->push_back(std::string("create ") + (Controls0() ? "with child" : "empty")); };
      OnDestroy = [this](TObject*) {
        log->push_back(std::string("destroy ") + (Controls0() ? "with child" : "empty"));
      };
      // Added after both handlers are set, so a handler that ran before construction was finished,
      // or after the children were gone, would log "empty".
      new TProbe(this, this, Rect(0, 0, 5, 5), nullptr, "");
    }
    bool Controls0() const { return ControlCount() == 1; }
    TLog* log;
  };
  // The create handler is assigned inside the constructor, yet it has to run, so the event is
  // fired once the whole object has been built.
  auto* h = Create<THooked>(&Application, &log);
  f = h;
  Free(f);
  EXPECT_EQ(log, (TLog{"create with child", "destroy with child"}));
}

// Counts the messages that reach WndProc.
class TListener : public TProbe {
public:
  using TProbe::TProbe;
  std::vector<uint32_t> Messages;
  void WndProc(TMessage& m) override {
    // Recorded before the base class acts on it, so a message sent from within that handling lands
    // later in the list. Numbers below CM_BASE are passed on without being kept.
    if (m.Msg >= CM_BASE) Messages.push_back(m.Msg);
    TProbe::WndProc(m);
  }
  int Count(uint32_t msg) const { return int(std::count(Messages.begin(), Messages.end(), msg)); }
};

TEST(Messages, NumbersOfTheChangeNotifications) {
  EXPECT_EQ(CM_CONTROLCHANGED, 0xB037u);
  // Both names share one number, so a count of either includes the other.
  EXPECT_EQ(CM_CHANGED, 0xB037u);
  EXPECT_EQ(CM_FONTCHANGED, 0xB00Eu);
}

TEST(Messages, PerformReachesWndProcAndFontChangesReachFollowers) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* box = new TBox(f, f, Rect(0, 0, 100, 100));
  auto* follower = new TListener(f, box, Rect(0, 0, 10, 10), nullptr, "");
  auto* own = new TListener(f, box, Rect(20, 0, 30, 10), nullptr, "");
  // Changing the font through the control cuts its link to the parent's font, which the later
  // change to the box relies on.
  own->Font().SetHeight(30); // its own font now
  EXPECT_FALSE(own->ParentFont());
  EXPECT_EQ(follower->Perform(CM_CONTROLCHANGED, 1, 2), 0);
  EXPECT_EQ(follower->Count(CM_CONTROLCHANGED), 1);
  // Drops what the setup and the direct Perform call produced, so the counts below come from the
  // box's font change alone.
  follower->Messages.clear();
  own->Messages.clear();
  box->Font().SetHeight(20);
  EXPECT_EQ(follower->Font().Height(), 20);
  EXPECT_TRUE(follower->ParentFont());
  EXPECT_EQ(follower->Count(CM_FONTCHANGED), 1);
  EXPECT_EQ(own->Font().Height(), 30);
  EXPECT_EQ(own->Count(CM_FONTCHANGED), 0);
  // Colour follows the same way; setting it breaks the link.
  box->SetColor(clRed);
  EXPECT_EQ(follower->Color(), clRed);
  follower->SetColor(clBlue);
  EXPECT_FALSE(follower->ParentColor());
  box->SetColor(clGreen);
  EXPECT_EQ(follower->Color(), clBlue);
}

TEST(Messages, EnterAndLeaveArriveAsMessages) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* l = new TListener(f, f, Rect(0, 0, 10, 10), nullptr, "");
  // (5, 5) lies inside the 10 x 10 listener and (50, 50) outside it, which makes one enter and one
  // leave.
  s->MouseMove(*f, 5, 5);
  s->MouseMove(*f, 50, 50);
  EXPECT_EQ(l->Count(CM_MOUSEENTER), 1);
  EXPECT_EQ(l->Count(CM_MOUSELEAVE), 1);
}

TEST(Messages, TextChangeNotifiesOnceAndNameBecomesCaption) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* l = new TListener(f, f, Rect(0, 0, 10, 10), nullptr, "");
  l->SetName("Button1");
  EXPECT_EQ(l->Caption(), "Button1");
  // Naming the control has just changed its caption, and that change must not be counted below.
  l->Messages.clear();
  l->SetCaption("Go");
  // The same text again is no change, so the count stays at one.
  l->SetCaption("Go");
  EXPECT_EQ(l->Count(CM_TEXTCHANGED), 1);
  // The caption no longer equals the name, so a rename leaves it alone.
  l->SetName("Other");
  EXPECT_EQ(l->Caption(), "Go");
}

class TFakeMenu : public TPopupMenuBase {
public:
  using TPopupMenuBase::TPopupMenuBase;
  // Screen points of the requests, kept in place of opening a menu.
  std::vector<TPoint> Shown;
  void PopUp(int x, int y) override { Shown.push_back(Point(x, y)); }
};

TEST(Messages, RightReleaseOpensThePopupMenuAndAFreedMenuIsForgotten) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetBounds(100, 50, 200, 200);
  f->Show();
  auto* p = new TProbe(f, f, Rect(10, 10, 50, 50), nullptr, "");
  auto* menu = new TFakeMenu(f);
  p->SetPopupMenu(menu);
  // Client point (20, 30) is inside the probe; with the form at (100, 50) the menu is asked for at
  // screen point (120, 80).
  s->Click(*f, 20, 30, mbRight);
  ASSERT_EQ(menu->Shown.size(), 1u);
  EXPECT_EQ(menu->Shown[0], Point(120, 80));
  EXPECT_EQ(menu->PopupComponent(), p);
  Free(menu);
  EXPECT_EQ(p->PopupMenu(), nullptr);
  // With the link cleared this release finds no menu; a stale pointer would be called here.
  s->Click(*f, 20, 30, mbRight);
}

TEST(ObjectModel, SwappedMenusFreedInAnyOrderLeaveNoDanglingLink) {
  // Swap a control's menu, free the old menu, then the control: neither side may reach the other.
  TForm root(nullptr);
  auto* p = new TProbe(&root, nullptr, Rect(0, 0, 10, 10), nullptr, "");
  auto* first = new TFakeMenu(&root);
  auto* second = new TFakeMenu(&root);
  p->SetPopupMenu(first);
  p->SetPopupMenu(second);
  // The control has already moved on to the second menu, so freeing the first must not clear that
  // newer link.
  Free(first);
  EXPECT_EQ(p->PopupMenu(), second);
  Free(p);
  // The second menu outlives the control that used it and must not reach back to it.
  Free(second);
}

TEST(ObjectModel, FindComponentFollowsRenamesAndRemovals) {
  TComponent root(nullptr);
  auto* a = new TComponent(&root);
  auto* b = new TComponent(&root);
  a->SetName("Alpha");
  b->SetName("Beta");
  EXPECT_EQ(root.FindComponent("ALPHA"), a);
  a->SetName("Gamma");
  EXPECT_EQ(root.FindComponent("alpha"), nullptr);
  EXPECT_EQ(root.FindComponent("gamma"), a);
  b->SetName("Gamma"); // two of one name: the first created wins, as before
  EXPECT_EQ(root.FindComponent("Gamma"), a);
  // Removal ends the ownership but does not free the component, so a stays usable and b becomes
  // the match for the shared name.
  root.RemoveComponent(a);
  EXPECT_EQ(root.FindComponent("Gamma"), b);
  TComponent other(nullptr);
  // The new owner now frees a at the end of the case; without one it would leak.
  other.InsertComponent(a);
  EXPECT_EQ(other.FindComponent("gamma"), a);
  Free(b);
  EXPECT_EQ(root.FindComponent("gamma"), nullptr);
  EXPECT_EQ(root.FindComponent(""), nullptr);
}

TEST(Keyboard, TabMovesTheFocusInTabOrderAndKeysGoToTheFocusedControl) {
  THeadlessSession s;
  TLog log;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* a = new TBox(f, f, Rect(0, 0, 10, 10), &log, "a");
  auto* b = new TBox(f, f, Rect(20, 0, 30, 10), &log, "b");
  auto* c = new TBox(f, f, Rect(40, 0, 50, 10), &log, "c");
  for (auto* w : {a, b, c}) w->SetTabStop(true);
  // The resulting order is b, c, a, which differs from the order of creation, so the two cannot be
  // confused.
  a->SetTabOrder(2);
  b->SetTabOrder(0);
  c->SetTabOrder(1);
  // Starts with nothing focused, so that the click has to produce the enter and focus entries.
  f->SetActiveControl(nullptr);
  s->Click(*f, 5, 5); // a press focuses a tab stop
  EXPECT_TRUE(a->Focused());
  s->KeyPress(*f, VK_TAB); // a (2) -> b (0), wrapping
  // Shift+Tab from b, the first in order, wraps back to a, the last.
  s->KeyPress(*f, VK_TAB, ssShift);
  s->Text(*f, "é");
  // The control that has the focus logs key 9 (Tab) before it loses the focus, and the newly
  // focused one does not see that key.
  const TLog expected = {"a: enter", "a: focus",     "a: click",   "a: keydown 9", "a: unfocus",
                         "b: focus", "b: keydown 9", "b: unfocus", "a: focus",     "a: text é"};
  EXPECT_EQ(log, expected);
  // A disabled control cannot keep the focus, and the form does not pass it on to another tab
  // stop.
  a->SetEnabled(false);
  EXPECT_EQ(f->ActiveControl(), nullptr);
}

TEST(Keyboard, AShownFormFocusesItsFirstTabStop) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  auto* a = new TBox(f, f, Rect(0, 0, 10, 10));
  auto* b = new TBox(f, f, Rect(20, 0, 30, 10));
  b->SetTabStop(true);
  a->SetTabStop(true);
  // The control created first comes second in tab order, so the form has to go by tab order to
  // pick b.
  a->SetTabOrder(1);
  b->SetTabOrder(0);
  f->Show();
  EXPECT_EQ(f->ActiveControl(), b);
  // Focus chosen before the form shows is kept.
  TForm* g = nullptr;
  Application.CreateForm(g);
  auto* c = new TBox(g, g, Rect(0, 0, 10, 10));
  auto* d = new TBox(g, g, Rect(20, 0, 30, 10));
  c->SetTabStop(true);
  d->SetTabStop(true);
  // Without this call c would be the first tab stop, so ending on d shows that showing the form
  // did not choose again.
  d->SetFocus();
  g->Show();
  EXPECT_EQ(g->ActiveControl(), d);
}

TEST(Hints, TooltipShowsAfterAPauseAndGoesOnLeave) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  auto* p = new TProbe(f, f, Rect(10, 10, 50, 50), nullptr, "");
  auto* quiet = new TProbe(f, f, Rect(60, 10, 100, 50), nullptr, "");
  p->SetHint("Press me");
  p->SetShowHint(true);
  quiet->SetHint("not shown");
  s->MouseMove(*f, 20, 20);
  // One unit short of the pause nothing may show; the single unit added next completes it.
  s->AdvanceTime(Application.HintPause() - 1);
  EXPECT_EQ(s->VisibleTooltip(), 0u);
  s->AdvanceTime(1);
  TNativeWindow tip = s->VisibleTooltip();
  ASSERT_NE(tip, 0u);
  EXPECT_EQ(s->Window(tip).Params.Kind, nwkTooltip);
  EXPECT_GT(s->Window(tip).Pixels().Width(), 0);
  EXPECT_EQ(s->Window(tip).Params.Y, 20 + 20); // below the pointer
  EXPECT_EQ(s->Window(tip).Params.Owner, f->Handle());
  {
    TBitmap shot;
    shot.FromKestoBitmap(s->Window(tip).Pixels());
    shot.SaveToFile(std::string(KESTO_TEST_OUT) + "/hint_window.png");
  }
  s->MouseMove(*f, 70, 20); // ShowHint off there
  EXPECT_EQ(s->VisibleTooltip(), 0u);
  s->AdvanceTime(5000);
  EXPECT_EQ(s->VisibleTooltip(), 0u);
  // A press hides it and it stays hidden while the pointer remains on the control.
  s->MouseMove(*f, 20, 20);
  // Coming back to the control starts the pause afresh, so the full time has to pass again.
  s->AdvanceTime(Application.HintPause());
  EXPECT_NE(s->VisibleTooltip(), 0u);
  s->Click(*f, 20, 20);
  EXPECT_EQ(s->VisibleTooltip(), 0u);
  s->AdvanceTime(5000);
  EXPECT_EQ(s->VisibleTooltip(), 0u);
}

TEST(Hints, ParentShowHintPassesDown) {
  TBox parent(nullptr, nullptr, Rect(0, 0, 10, 10));
  TProbe child(nullptr, &parent, Rect(0, 0, 5, 5), nullptr, "");
  EXPECT_FALSE(child.EffectiveShowHint());
  parent.SetShowHint(true);
  EXPECT_TRUE(child.EffectiveShowHint());
  // An explicit value ends the inheritance, so the parent's true no longer counts.
  child.SetShowHint(false);
  EXPECT_FALSE(child.ParentShowHint());
  EXPECT_FALSE(child.EffectiveShowHint());
  // Taken out of the parent first, because a parent frees the children that nobody owns and this
  // one lives on the stack.
  child.SetParent(nullptr);
}

} // namespace

namespace {

TEST(ObjectModel, ParentAndOwnerAreSeparateRelations) {
  THeadlessSession s;
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->Show();
  // Owned by the form, parented to a panel that is freed first: the child is let go, not freed.
  auto* panel = new TBox(f, f, Rect(0, 0, 50, 50));
  auto* owned = new TProbe(f, panel, Rect(0, 0, 10, 10), nullptr, "");
  // Owned by nobody: it goes with its parent.
  TLog log;
  auto* orphan = new TTracked(nullptr, &log, "orphan");
  (void)orphan;
  auto* unowned = new TProbe(nullptr, panel, Rect(10, 0, 20, 10), nullptr, "");
  bool unownedGone = false;
  // Expires together with the control, so its end can be checked without touching the freed
  // pointer.
  std::weak_ptr<void> token = unowned->AliveToken();
  s->MouseMove(*f, 5, 5);
  s->MouseDown(*f, 5, 5); // the owned probe holds the capture
  // Freed in the middle of a press: the form has to forget the child as capture and mouse target
  // even though the child itself lives on.
  Free(panel);
  unownedGone = token.expired();
  EXPECT_TRUE(unownedGone);
  EXPECT_EQ(owned->Parent(), nullptr);
  EXPECT_EQ(f->CaptureControl(), nullptr);
  EXPECT_EQ(f->MouseControl(), nullptr);
  s->MouseUp(*f, 5, 5);
  // It has neither owner nor parent, so it must be freed by hand, while the log still exists.
  Free(orphan);
}

} // namespace

namespace {

TEST(ObjectModel, ReparentingMovesTheControlAndRefusesCycles) {
  TBox a(nullptr, nullptr, Rect(0, 0, 10, 10));
  TBox b(nullptr, &a, Rect(0, 0, 10, 10));
  TProbe p(nullptr, &a, Rect(0, 0, 5, 5), nullptr, "");
  // Inserting takes the probe out of a first, which leaves b as the single child there.
  b.InsertControl(&p);
  EXPECT_EQ(p.Parent(), &b);
  EXPECT_EQ(a.ControlCount(), 1);
  // Since a already contains b, placing a inside b would close a loop. Both ways of asking throw
  // and leave the tree as it was.
  EXPECT_THROW(b.InsertControl(&a), EKestoError);
  EXPECT_THROW(a.SetParent(&b), EKestoError);
  EXPECT_EQ(b.Parent(), &a);
  // Both are on the stack and unowned, so they are detached before any parent is destroyed and
  // could free them.
  p.SetParent(nullptr);
  b.SetParent(nullptr);
}

} // namespace
