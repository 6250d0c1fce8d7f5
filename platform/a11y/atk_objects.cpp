// GObject types behind the controls: a base object (role, name, states, children, extents) and three
// kinds that add one interface each: buttons a click action, sliders and progress bars a value, forms
// the window signals. Each holds a raw pointer to its control, cleared when the control goes.
#include "platform/a11y/atk_objects.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/win_control.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"

namespace kesto::a11y {
namespace {

struct KestoAtkControl {
  // Must stay the first member: GObject treats a pointer to the instance as a pointer to its
  // parent struct.
  AtkObject parent;
  TControl* control;
  // Held by pointer because GObject allocates the instance as raw memory and runs no C++
  // constructors; init creates the string and Finalize deletes it.
  std::string* name; // what get_name last handed out
};
struct KestoAtkControlClass {
  AtkObjectClass parent_class;
};

// Owns one reference per entry, the one g_object_new returned, until ForgetObject gives it up.
// AccessibleOf and ExistingObject lend the pointer without adding a reference.
std::unordered_map<const TControl*, AtkObject*> g_objects;

// A null control yields a default-constructed info, which lets the value and action callbacks
// answer for a defunct object without a check of their own.
TAccessibleInfo InfoOf(const TControl* c) {
  TAccessibleInfo info;
  if (c) c->GetAccessibleInfo(info);
  return info;
}

// The table is indexed by the enumeration's value, so its order must follow TAccessibleRole. The
// unsigned comparison sends negative and too large values alike to ATK_ROLE_UNKNOWN.
AtkRole AtkRoleOf(TAccessibleRole r) {
  static const AtkRole kRoles[] = {
      ATK_ROLE_UNKNOWN,     ATK_ROLE_FRAME,    ATK_ROLE_PANEL,        ATK_ROLE_PUSH_BUTTON, ATK_ROLE_TOGGLE_BUTTON,
      ATK_ROLE_SLIDER,      ATK_ROLE_LABEL,    ATK_ROLE_PROGRESS_BAR, ATK_ROLE_LIST,        ATK_ROLE_LIST_ITEM,
      ATK_ROLE_SPIN_BUTTON, ATK_ROLE_TOOL_BAR, ATK_ROLE_IMAGE,        ATK_ROLE_CANVAS};
  return size_t(r) < std::size(kRoles) ? kRoles[r] : ATK_ROLE_UNKNOWN;
}

// Null once the control has gone. The cast is unchecked, so it suits only objects of the control
// kinds; interface pointers work as well, being the instance's own address.
TControl* Ctl(gpointer o) { return reinterpret_cast<KestoAtkControl*>(o)->control; }

// The forms a screen reader sees: the shown ones.
std::vector<TCustomForm*> ShownForms() {
  std::vector<TCustomForm*> v;
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (Screen.Forms(i)->Visible()) v.push_back(Screen.Forms(i));
  return v;
}

// --- the base object ------------------------------------------------------------------------------

void ComponentInit(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(KestoAtkControl, kesto_atk_control, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit))

void kesto_atk_control_init(KestoAtkControl* self) {
  self->control = nullptr;
  self->name = new std::string;
}

void Finalize(GObject* o) {
  delete reinterpret_cast<KestoAtkControl*>(o)->name;
  G_OBJECT_CLASS(kesto_atk_control_parent_class)->finalize(o);
}

// The returned text belongs to the object and is overwritten by the next call, so callers must
// neither free it nor keep it.
const gchar* GetName(AtkObject* o) {
  auto* self = reinterpret_cast<KestoAtkControl*>(o);
  if (!self->control) return "";
  *self->name = self->control->AccessibleName();
  return self->name->c_str();
}

AtkRole GetRole(AtkObject* o) {
  TControl* c = Ctl(o);
  if (!c) return ATK_ROLE_UNKNOWN;
  if (dynamic_cast<TCustomForm*>(c)) return ATK_ROLE_FRAME;
  return AtkRoleOf(InfoOf(c).Role);
}

gint GetNChildren(AtkObject* o) {
  // A dynamic_cast of null gives null, so a defunct object reports no children, just like a
  // control that cannot hold any.
  auto* w = dynamic_cast<TWinControl*>(Ctl(o));
  return w ? w->ControlCount() : 0;
}

// Hands out a new reference that the caller releases. The index runs over all child controls,
// hidden ones included, and so agrees with GetNChildren and GetIndexInParent.
AtkObject* RefChild(AtkObject* o, gint i) {
  auto* w = dynamic_cast<TWinControl*>(Ctl(o));
  if (!w || i < 0 || i >= w->ControlCount()) return nullptr;
  return ATK_OBJECT(g_object_ref(AccessibleOf(w->Controls(i))));
}

AtkObject* GetParent(AtkObject* o) {
  TControl* c = Ctl(o);
  if (!c) return nullptr;
  if (c->Parent()) return AccessibleOf(c->Parent());
  // A form without a parent hangs under the root; any other control without a parent has no
  // accessible parent.
  return dynamic_cast<TCustomForm*>(c) ? Root() : nullptr;
}

gint GetIndexInParent(AtkObject* o) {
  TControl* c = Ctl(o);
  if (!c) return -1;
  if (TWinControl* p = c->Parent()) {
    for (int i = 0; i < p->ControlCount(); ++i)
      if (p->Controls(i) == c) return i;
    return -1;
  }
  // Uses the same list as RootRefChild so that both agree on positions. With forms A, B and C and
  // B hidden, C has index 1 and B has -1.
  const auto forms = ShownForms();
  for (size_t i = 0; i < forms.size(); ++i)
    if (forms[i] == c) return gint(i);
  return -1;
}

AtkStateSet* RefStateSet(AtkObject* o) {
  // The parent class returns a set the caller owns; this function adds to it and passes that
  // ownership on.
  AtkStateSet* set = ATK_OBJECT_CLASS(kesto_atk_control_parent_class)->ref_state_set(o);
  TControl* c = Ctl(o);
  if (!c) {
    // A defunct object carries none of the control's states, since there is nothing left to ask.
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  const TAccessibleInfo info = InfoOf(c);
  if (c->IsEnabled()) {
    atk_state_set_add_state(set, ATK_STATE_ENABLED);
    atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
  }
  if (c->Visible()) atk_state_set_add_state(set, ATK_STATE_VISIBLE);
  if (c->IsVisible()) atk_state_set_add_state(set, ATK_STATE_SHOWING);
  auto* form = dynamic_cast<TCustomForm*>(c);
  if (form) {
    if (Screen.ActiveForm() == form) atk_state_set_add_state(set, ATK_STATE_ACTIVE);
    atk_state_set_add_state(set, ATK_STATE_RESIZABLE);
  } else {
    if (c->CanFocus() && (c->TabStop() || dynamic_cast<TWinControl*>(c)))
      atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    if (c->Focused()) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
  }
  if (info.Role == arToggleButton) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
  if (info.Checked) atk_state_set_add_state(set, ATK_STATE_CHECKED);
  if (info.Pressed) atk_state_set_add_state(set, ATK_STATE_PRESSED);
  return set;
}

void kesto_atk_control_class_init(KestoAtkControlClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  AtkObjectClass* a = ATK_OBJECT_CLASS(klass);
  a->get_name = GetName;
  a->get_role = GetRole;
  a->get_n_children = GetNChildren;
  a->ref_child = RefChild;
  a->get_parent = GetParent;
  a->get_index_in_parent = GetIndexInParent;
  a->ref_state_set = RefStateSet;
}

void GetExtents(AtkComponent* comp, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords) {
  *x = *y = *w = *h = 0;
  TControl* c = Ctl(comp);
  if (!c) return;
  TPoint p = c->ClientToScreen(Point(0, 0));
  // Window coordinates are relative to the form's client origin: a control at screen (130, 250) in
  // a form whose client area starts at (100, 200) is reported at (30, 50). Without a parent form
  // the screen position stands.
  if (coords == ATK_XY_WINDOW) {
    if (TCustomForm* f = GetParentForm(c)) {
      const TPoint o = f->ClientToScreen(Point(0, 0));
      p = Point(p.X - o.X, p.Y - o.Y);
    }
  }
  *x = p.X;
  *y = p.Y;
  *w = dynamic_cast<TCustomForm*>(c) ? c->ClientWidth() : c->Width();
  *h = dynamic_cast<TCustomForm*>(c) ? c->ClientHeight() : c->Height();
}

gboolean GrabFocus(AtkComponent* comp) {
  TControl* c = Ctl(comp);
  if (!c || !c->CanFocus()) return FALSE;
  c->SetFocus();
  // Asks the control whether it really has the focus instead of assuming that SetFocus succeeded.
  return c->Focused();
}

AtkLayer GetLayer(AtkComponent* comp) {
  return dynamic_cast<TCustomForm*>(Ctl(comp)) ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

void ComponentInit(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->grab_focus = GrabFocus;
  iface->get_layer = GetLayer;
}

// A kind of control object that adds one interface to the base; instance and class are the base's.
#define KESTO_ATK_KIND(Name, name, IfaceType, IFACE_TYPE, iface_init)                                              \
  struct Name {                                                                                                    \
    KestoAtkControl parent;                                                                                        \
  };                                                                                                               \
  struct Name##Class {                                                                                             \
    KestoAtkControlClass parent_class;                                                                             \
  };                                                                                                               \
  void iface_init(IfaceType* iface);                                                                               \
  G_DEFINE_TYPE_WITH_CODE(Name, name, kesto_atk_control_get_type(), G_IMPLEMENT_INTERFACE(IFACE_TYPE, iface_init)) \
  void name##_init(Name*) {}                                                                                       \
  void name##_class_init(Name##Class*) {}

// --- buttons: a click action ---------------------------------------------------------------------

KESTO_ATK_KIND(KestoAtkButton, kesto_atk_button, AtkActionIface, ATK_TYPE_ACTION, ActionInit)

gint GetNActions(AtkAction* a) { return InfoOf(Ctl(a)).Clickable ? 1 : 0; }
const gchar* ActionName(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }
const gchar* ActionDescription(AtkAction*, gint i) { return i == 0 ? "Presses the button" : nullptr; }

// TRUE means the click was queued, not that it has already happened.
gboolean DoAction(AtkAction* a, gint i) {
  TControl* c = Ctl(a);
  if (i != 0 || !c || !InfoOf(c).Clickable) return FALSE;
  // Later, from the loop: a click may open a modal window, and the client waits for this answer.
  const TControl* key = c;
  // The control may be freed before the call runs, so the lambda keeps its address purely as a
  // lookup key. ForgetObject removes the entry when the control goes, and the click is then
  // dropped.
  Application.QueueAsyncCall([key] {
    auto it = g_objects.find(key);
    if (it != g_objects.end() && Ctl(it->second)) Ctl(it->second)->PerformClick();
  });
  return TRUE;
}

// The buffer is shared by all buttons, so a result lasts only until the next call that finds a
// key. A mnemonic of 'S' gives "<Alt>S"; no mnemonic, or an index other than 0, gives null.
const gchar* ActionKeybinding(AtkAction* a, gint i) {
  static std::string binding;
  TControl* c = Ctl(a);
  const uint16_t key = c && i == 0 ? c->MnemonicKey() : 0;
  if (!key) return nullptr;
  binding = std::string("<Alt>") + char(key);
  return binding.c_str();
}

void ActionInit(AtkActionIface* iface) {
  iface->get_n_actions = GetNActions;
  iface->get_name = ActionName;
  iface->get_description = ActionDescription;
  iface->do_action = DoAction;
  iface->get_keybinding = ActionKeybinding;
}

// --- sliders and progress bars: a value ----------------------------------------------------------

KESTO_ATK_KIND(KestoAtkSlider, kesto_atk_slider, AtkValueIface, ATK_TYPE_VALUE, ValueInit)

void SetDouble(GValue* v, double d) {
  // g_value_init requires a zero-filled GValue, so callers must not pass one that already holds a
  // value.
  g_value_init(v, G_TYPE_DOUBLE);
  g_value_set_double(v, d);
}
void CurrentValue(AtkValue* o, GValue* v) { SetDouble(v, InfoOf(Ctl(o)).Value); }
void MinimumValue(AtkValue* o, GValue* v) { SetDouble(v, InfoOf(Ctl(o)).Min); }
void MaximumValue(AtkValue* o, GValue* v) { SetDouble(v, InfoOf(Ctl(o)).Max); }
gboolean SetCurrentValue(AtkValue* o, const GValue* v) {
  TControl* c = Ctl(o);
  // A GValue of another numeric type is refused, not converted.
  if (!c || !G_VALUE_HOLDS_DOUBLE(v)) return FALSE;
  return c->SetAccessibleValue(g_value_get_double(v));
}
void ValueAndText(AtkValue* o, gdouble* value, gchar** text) {
  const double d = InfoOf(Ctl(o)).Value;
  if (value) *value = d;
  // No text: the number says it all, and the AT-SPI bridge does not free a text handed to it.
  if (text) *text = nullptr;
}
AtkRange* Range(AtkValue* o) {
  const TAccessibleInfo info = InfoOf(Ctl(o));
  // The range is newly allocated and the caller frees it.
  return atk_range_new(info.Min, info.Max, nullptr);
}
void SetValue(AtkValue* o, gdouble d) {
  if (TControl* c = Ctl(o)) c->SetAccessibleValue(d);
}

// ATK's value interface has an older set of calls based on GValue and a newer one using plain
// doubles. Both are filled in from the same control info, so clients of either get the same
// numbers.
void ValueInit(AtkValueIface* iface) {
  iface->get_current_value = CurrentValue;
  iface->get_minimum_value = MinimumValue;
  iface->get_maximum_value = MaximumValue;
  iface->set_current_value = SetCurrentValue;
  iface->get_value_and_text = ValueAndText;
  iface->get_range = Range;
  iface->set_value = SetValue;
}

// --- forms: a window -----------------------------------------------------------------------------

void WindowInit(AtkWindowIface*) {} // the window interface is signals only
KESTO_ATK_KIND(KestoAtkFrame, kesto_atk_frame, AtkWindowIface, ATK_TYPE_WINDOW, WindowInit)

// --- the application root ------------------------------------------------------------------------

struct KestoAtkRoot {
  AtkObject parent;
  std::string* name;
};
struct KestoAtkRootClass {
  AtkObjectClass parent_class;
};
G_DEFINE_TYPE(KestoAtkRoot, kesto_atk_root, ATK_TYPE_OBJECT)
void kesto_atk_root_init(KestoAtkRoot* self) { self->name = new std::string; }

const gchar* RootName(AtkObject* o) {
  auto* self = reinterpret_cast<KestoAtkRoot*>(o);
  *self->name = Application.Title();
  // The application title comes first; the main form's accessible name stands in only when the
  // title is empty. With neither, the name is an empty string.
  if (self->name->empty() && Application.MainForm()) *self->name = Application.MainForm()->AccessibleName();
  return self->name->c_str();
}
gint RootNChildren(AtkObject*) { return gint(ShownForms().size()); }
// The list is rebuilt on each call, so an index holds only until a form is shown or hidden; one
// past the end gives null.
AtkObject* RootRefChild(AtkObject*, gint i) {
  const auto forms = ShownForms();
  if (i < 0 || size_t(i) >= forms.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(AccessibleOf(forms[size_t(i)])));
}
void kesto_atk_root_class_init(KestoAtkRootClass* klass) {
  AtkObjectClass* a = ATK_OBJECT_CLASS(klass);
  a->get_name = RootName;
  a->get_n_children = RootNChildren;
  a->ref_child = RootRefChild;
}

AtkObject* g_root = nullptr;

} // namespace

void InitAtkObjects() {
  // g_root doubles as the "already done" mark. It is set before InitAtkEvents runs, so a call to
  // Root() from there on returns at once instead of starting over.
  if (g_root) return;
  InstallAtkUtil();
  g_root = ATK_OBJECT(g_object_new(kesto_atk_root_get_type(), nullptr));
  atk_object_set_role(g_root, ATK_ROLE_APPLICATION);
  InitAtkEvents();
}

AtkObject* Root() {
  InitAtkObjects();
  return g_root;
}

AtkObject* AccessibleOf(const TControl* c) {
  if (!c) return nullptr;
  InitAtkObjects();
  if (auto it = g_objects.find(c); it != g_objects.end()) return it->second;
  const TAccessibleInfo info = InfoOf(c);
  GType type = kesto_atk_control_get_type();
  // The first match wins: a form is always a frame, and a control with both a value and a click
  // becomes a slider without the click action. The kind is fixed here, because a GObject keeps its
  // type even if the control's info changes later.
  if (dynamic_cast<const TCustomForm*>(c)) type = kesto_atk_frame_get_type();
  else if (info.HasValue) type = kesto_atk_slider_get_type();
  else if (info.Clickable) type = kesto_atk_button_get_type();
  auto* o = reinterpret_cast<KestoAtkControl*>(g_object_new(type, nullptr));
  // Must come before GetRole and ObjectCreated, which read through this pointer; unset, the object
  // would be recorded with an unknown role and the states of a defunct one.
  o->control = const_cast<TControl*>(c);
  AtkObject* a = ATK_OBJECT(o);
  a->role = GetRole(a);
  g_objects[c] = a;
  ObjectCreated(c, a);
  return a;
}

TControl* ControlOf(AtkObject* o) {
  // The type check accepts the derived kinds too. The root is not one of them, so it gives null.
  return o && G_TYPE_CHECK_INSTANCE_TYPE(o, kesto_atk_control_get_type()) ? Ctl(o) : nullptr;
}

// Called by the bridge as a control goes: its object turns defunct and the registry lets go of it.
void ForgetObject(const TControl* c) {
  auto it = g_objects.find(c);
  if (it == g_objects.end()) return;
  AtkObject* o = it->second;
  g_objects.erase(it);
  // Cleared before the signal, so that a listener asking for the states already finds the object
  // defunct. A client still holding a reference keeps a working object whose callbacks take their
  // null branches.
  reinterpret_cast<KestoAtkControl*>(o)->control = nullptr;
  atk_object_notify_state_change(o, ATK_STATE_DEFUNCT, TRUE);
  g_object_unref(o);
}

// Never creates an object, which lets change notices skip controls no client has looked at.
AtkObject* ExistingObject(const TControl* c) {
  auto it = g_objects.find(c);
  return it == g_objects.end() ? nullptr : it->second;
}

} // namespace kesto::a11y
