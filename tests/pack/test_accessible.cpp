// What a screen reader sees of a window, read through plain ATK calls (no bus needed): roles, names,
// states, extents, the click action, values, and the events that follow changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/KestoButton.h"
#include "pack/KestoFlashProgressBar.h"
#include "pack/KestoImageButton.h"
#include "pack/KestoKnob.h"
#include "pack/KestoLabel.h"
#include "platform/a11y/atk_objects.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/stock/button.h"
#include "platform/stock/list_box.h"

namespace kesto {
namespace {

using a11y::AccessibleOf;

// SetUp builds one shown form with seven child controls before each test. The tests change them
// through their own setters or through ATK and check the result on the other side. AccessibleOf is
// the bridge between the two, and its results are never unreferenced here.
struct AccessibleFixture : testing::Test {
  // What signal handlers record: declared first, so it outlives the controls freed with the session.
  std::vector<std::string> seen;
  // Signal handlers get the address of this counter, so like `seen` it must stand before the
  // session: members are destroyed in reverse order, and the controls go first.
  int valueEvents{0};
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoButton* button{nullptr};
  TKestoImageButton* toggle{nullptr};
  TKestoKnob* knob{nullptr};
  TKestoFlashProgressBar* bar{nullptr};
  TKestoLabel* label{nullptr};
  TButton* stock{nullptr};
  TListBox* list{nullptr};

  // The form is passed as owner as well as parent, so a test need not free what it adds. Bounds
  // are in the form's client coordinates.
  template <class T>
  T* Add(int x, int y, int w, int h) {
    T* c = new T(form);
    c->SetParent(form);
    c->SetBounds(x, y, w, h);
    return c;
  }
  // The order of the Add calls is the child order that the role test compares index by index. A
  // control added here must also go into that test's table, and it raises the count of 6 expected
  // after a deletion in the last test.
  void SetUp() override {
    Application.CreateForm(form);
    form->SetCaption("Window");
    form->SetBounds(100, 50, 400, 300);
    form->Show();
    button = Add<TKestoButton>(10, 10, 80, 30);
    button->SetCaption("&Open && close");
    toggle = Add<TKestoImageButton>(100, 10, 80, 30);
    toggle->SetToggle(true);
    toggle->SetCaption("");
    toggle->SetHint("Mute");
    knob = Add<TKestoKnob>(10, 60, 100, 100);
    knob->SetMinValue(0);
    knob->SetMaxValue(360);
    knob->SetValue(50);
    bar = Add<TKestoFlashProgressBar>(120, 60, 200, 20);
    bar->SetMaxValue(360);
    label = Add<TKestoLabel>(120, 100, 100, 20);
    label->SetCaption("Status");
    stock = Add<TButton>(120, 130, 75, 25);
    stock->SetCaption("OK");
    list = Add<TListBox>(200, 130, 100, 80);
  }
  // A std::string cannot be built from null, so a control without a name has to answer with an
  // empty string. The returned text belongs to the accessible object and is not freed.
  static std::string Name(const TControl* c) { return atk_object_get_name(AccessibleOf(c)); }
  // ATK hands over a new reference to the state set, so the answer is read before the set is
  // released. Each call takes a fresh set, which is why it can be repeated after every change.
  static bool Has(const TControl* c, AtkStateType s) {
    AtkStateSet* set = atk_object_ref_state_set(AccessibleOf(c));
    const bool has = atk_state_set_contains_state(set, s);
    g_object_unref(set);
    return has;
  }
};

TEST_F(AccessibleFixture, EveryControlHasItsRoleAndNameUnderTheWindow) {
  struct TCase {
    const TControl* control;
    AtkRole role;
    std::string name;
  } const cases[] = {
      {button, ATK_ROLE_PUSH_BUTTON, "Open & close"}, // mnemonic mark dropped, "&&" read as one
      {toggle, ATK_ROLE_TOGGLE_BUTTON, "Mute"},       // no caption: the hint
      {knob, ATK_ROLE_SLIDER, ""},
      {bar, ATK_ROLE_PROGRESS_BAR, ""},
      {label, ATK_ROLE_LABEL, "Status"},
      {stock, ATK_ROLE_PUSH_BUTTON, "OK"},
      {list, ATK_ROLE_LIST, ""},
  };
  AtkObject* window = AccessibleOf(form);
  EXPECT_EQ(atk_object_get_role(window), ATK_ROLE_FRAME);
  EXPECT_STREQ(atk_object_get_name(window), "Window");
  EXPECT_EQ(atk_object_get_parent(window), a11y::Root());
  // This has to stop the test on a mismatch, because the loop below uses the table's size to index
  // the children and a missing one would come back as null.
  ASSERT_EQ(atk_object_get_n_accessible_children(window), gint(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    AtkObject* child = atk_object_ref_accessible_child(window, gint(i));
    // Comparing pointers checks that the tree and AccessibleOf give the same object for a control,
    // not two wrappers around it.
    EXPECT_EQ(child, AccessibleOf(cases[i].control));
    EXPECT_EQ(atk_object_get_role(child), cases[i].role);
    EXPECT_EQ(Name(cases[i].control), cases[i].name);
    EXPECT_EQ(atk_object_get_parent(child), window);
    EXPECT_EQ(atk_object_get_index_in_parent(child), gint(i));
    g_object_unref(child);
  }
  // The root lists the shown forms only.
  AtkObject* root = a11y::Root();
  bool listed = false;
  for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
    AtkObject* f = atk_object_ref_accessible_child(root, i);
    listed |= f == window;
    g_object_unref(f);
  }
  EXPECT_TRUE(listed);
  // Hiding keeps the form alive, so `window` can still be compared with what the root lists
  // afterwards.
  form->Hide();
  for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
    AtkObject* f = atk_object_ref_accessible_child(root, i);
    EXPECT_NE(f, window);
    g_object_unref(f);
  }
}

TEST_F(AccessibleFixture, StatesFollowTheControls) {
  EXPECT_TRUE(Has(button, ATK_STATE_ENABLED));
  EXPECT_TRUE(Has(button, ATK_STATE_SHOWING));
  // One call has to clear two states, enabled and sensitive. The event test below sees the same
  // pair as two separate signals.
  button->SetEnabled(false);
  EXPECT_FALSE(Has(button, ATK_STATE_ENABLED));
  EXPECT_FALSE(Has(button, ATK_STATE_SENSITIVE));
  EXPECT_TRUE(Has(toggle, ATK_STATE_CHECKABLE));
  EXPECT_FALSE(Has(toggle, ATK_STATE_CHECKED));
  toggle->SetChecked(true);
  EXPECT_TRUE(Has(toggle, ATK_STATE_CHECKED));
  EXPECT_TRUE(Has(stock, ATK_STATE_FOCUSABLE));
  stock->SetFocus();
  EXPECT_TRUE(Has(stock, ATK_STATE_FOCUSED));
  EXPECT_FALSE(Has(list, ATK_STATE_FOCUSED));
  label->Hide();
  EXPECT_FALSE(Has(label, ATK_STATE_SHOWING));
}

TEST_F(AccessibleFixture, ExtentsAreInScreenAndWindowCoordinates) {
  gint x, y, w, h;
  atk_component_get_extents(ATK_COMPONENT(AccessibleOf(knob)), &x, &y, &w, &h, ATK_XY_SCREEN);
  // The client origin is asked for instead of assuming the form's 100, 50. If it were exactly
  // that, the knob at 10, 60 would be expected at 110, 110 on the screen, while its window
  // coordinates stay 10, 60.
  const TPoint origin = form->ClientToScreen(Point(0, 0));
  EXPECT_EQ(x, origin.X + 10);
  EXPECT_EQ(y, origin.Y + 60);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 100);
  atk_component_get_extents(ATK_COMPONENT(AccessibleOf(knob)), &x, &y, &w, &h, ATK_XY_WINDOW);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 60);
}

TEST_F(AccessibleFixture, TheClickActionPressesTheButtonFromTheLoop) {
  int clicks = 0;
  toggle->OnClick = [&](TObject*) { ++clicks; };
  AtkAction* action = ATK_ACTION(AccessibleOf(toggle));
  ASSERT_EQ(atk_action_get_n_actions(action), 1);
  EXPECT_STREQ(atk_action_get_name(action, 0), "click");
  EXPECT_TRUE(atk_action_do_action(action, 0));
  EXPECT_EQ(clicks, 0) << "the answer goes back before the click runs";
  Application.ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->Checked()) << "a toggle toggles as on a click";
  // A button freed before the loop ran: nothing happens.
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(AccessibleOf(button)), 0));
  // The action accepted above is still queued when its target goes away, so the next
  // ProcessMessages has to drop it without touching the freed button.
  delete button;
  Application.ProcessMessages();
  // EXPECT_STREQ matches nullptr only with another null, so an empty string would fail here. The
  // caption "OK" carries no mnemonic mark.
  EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(AccessibleOf(stock)), 0), nullptr);
}

TEST_F(AccessibleFixture, ValuesReadAndTheKnobTurnsAsTheUsersWould) {
  std::vector<float> turned;
  knob->OnValueChanged = [&](TObject*, float v) { turned.push_back(v); };
  double value = 0;
  atk_value_get_value_and_text(ATK_VALUE(AccessibleOf(knob)), &value, nullptr);
  EXPECT_NEAR(value, 50, 1e-3);
  // The range is a copy owned by the caller, hence the atk_range_free once both limits are read.
  AtkRange* range = atk_value_get_range(ATK_VALUE(AccessibleOf(knob)));
  EXPECT_EQ(atk_range_get_lower_limit(range), 0);
  EXPECT_EQ(atk_range_get_upper_limit(range), 360);
  atk_range_free(range);

  // The plus sign turns the captureless lambda into a plain function pointer, which G_CALLBACK can
  // cast. Its parameters must follow the signal's own: the object, the new value, its text, then
  // the user data, here the counter.
  g_signal_connect(AccessibleOf(knob), "value-changed", G_CALLBACK(+[](AtkValue*, double, char*, int* n) { ++*n; }),
                   &valueEvents);
  // Setting the value through ATK must reach both audiences exactly once: the program's
  // OnValueChanged and the ATK listeners.
  atk_value_set_value(ATK_VALUE(AccessibleOf(knob)), 180);
  EXPECT_NEAR(knob->Value(), 180, 1e-3);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_NEAR(turned[0], 180, 1e-3);
  EXPECT_EQ(valueEvents, 1);
  atk_value_set_value(ATK_VALUE(AccessibleOf(knob)), 1000); // clamped to the range
  EXPECT_NEAR(knob->Value(), 0, 1e-3) << "360 reads back as 0";

  // Here the change goes the other way, made on the control and read through ATK.
  bar->SetValue(90);
  atk_value_get_value_and_text(ATK_VALUE(AccessibleOf(bar)), &value, nullptr);
  EXPECT_EQ(value, 90);
}

TEST_F(AccessibleFixture, ChangesSendEventsAndAFreedControlTurnsDefunct) {
  // Turns each signal into a short text, so "enabled" switched off becomes "enabled-". Comparing
  // whole vectors then checks the order of the events and that no others came.
  auto record = +[](AtkObject*, char* state, gboolean on, std::vector<std::string>* v) {
    v->push_back(std::string(state) + (on ? "+" : "-"));
  };
  g_signal_connect(AccessibleOf(toggle), "state-change", G_CALLBACK(record), &seen);
  toggle->SetChecked(true);
  toggle->SetEnabled(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"checked+", "enabled-", "sensitive-"}));

  seen.clear();
  // The toggle's handler stays connected and writes to the same vector, so the single entry
  // expected below also shows that focusing the stock button changes nothing on the toggle.
  g_signal_connect(AccessibleOf(stock), "state-change", G_CALLBACK(record), &seen);
  stock->SetFocus();
  EXPECT_EQ(seen, (std::vector<std::string>{"focused+"}));

  AtkObject* gone = AccessibleOf(label);
  // The extra reference keeps the accessible object alive past its control, as a screen reader
  // still holding it would. It is given back at the end of the test.
  g_object_ref(gone);
  delete label;
  AtkStateSet* set = atk_object_ref_state_set(gone);
  EXPECT_TRUE(atk_state_set_contains_state(set, ATK_STATE_DEFUNCT));
  g_object_unref(set);
  EXPECT_EQ(a11y::ControlOf(gone), nullptr);
  // Seven controls less the deleted label leaves six: the parent's child list shrinks at once,
  // without running the message loop.
  EXPECT_EQ(atk_object_get_n_accessible_children(AccessibleOf(form)), 6);
  g_object_unref(gone);
}

} // namespace
} // namespace kesto
