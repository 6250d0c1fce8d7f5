// Turns the class layer's changes into the ATK signals screen readers follow: focus, states, names,
// values, forms shown, hidden and activated; and lets go of the objects of controls that are freed.
#include <unordered_map>

#include "platform/a11y/atk_objects.h"
#include "platform/controls/control.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"

namespace kesto::a11y {
namespace {

// The state bits that change without the object being asked, and are worth an event.
constexpr AtkStateType kTracked[] = {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                     ATK_STATE_SHOWING, ATK_STATE_CHECKED,   ATK_STATE_PRESSED};

// Packs the tracked states into a mask in which bit i stands for kTracked[i]. A control that is
// enabled, sensitive, visible and showing, but neither checked nor pressed, gives 1 + 2 + 4 + 8 =
// 15.
uint32_t TrackedBits(AtkObject* o) {
  AtkStateSet* set = atk_object_ref_state_set(o);
  uint32_t bits = 0;
  for (size_t i = 0; i < std::size(kTracked); ++i)
    if (atk_state_set_contains_state(set, kTracked[i])) bits |= 1u << i;
  g_object_unref(set);
  return bits;
}

// Remembers what was last reported, because the notices carry no old value; the handlers compare
// against it and signal the difference.
class TEvents final : public TAccessibleObserver {
public:
  TEvents() {
    SetAccessibleObserver(this);
    m_previousFocus = Screen.OnFocusChanged;
    Screen.OnFocusChanged = [this](TCustomForm* f, TControl* c) {
      if (m_previousFocus) m_previousFocus(f, c);
      FocusMoved(c ? c : f);
    };
  }

  void ControlChanged(const TControl* c, TAccessibleChange what) override {
    // Runs before the object lookup: a form no client has asked about still changes the root's
    // children, and FormsChanged creates its object.
    if (dynamic_cast<const TCustomForm*>(c) && what == acState) FormsChanged();
    AtkObject* o = ExistingObject(c);
    if (!o) return;
    switch (what) {
      case acName: g_object_notify(G_OBJECT(o), "accessible-name"); break;
      case acValue: ValueChanged(c, o); break;
      case acState: StatesChanged(c, o); break;
    }
  }

  void ControlDestroyed(const TControl* c) override {
    if (m_focus == c) m_focus = nullptr;
    if (m_activeForm == c) m_activeForm = nullptr;
    // The maps are keyed by address, so an entry left behind could be taken for a new control
    // allocated at the same place.
    m_bits.erase(c);
    // Has to precede ForgetObject, since the signal carries the object. The erase yields 1 only
    // for a form announced as shown, so one already reported as hidden is not removed twice.
    if (AtkObject* o = ExistingObject(c); o && m_shown.erase(c))
      g_signal_emit_by_name(Root(), "children-changed::remove", -1, o);
    ForgetObject(c);
  }

  void ObjectCreated(const TControl* c, AtkObject* o) { m_bits[c] = TrackedBits(o); }

  void FollowActiveForm() {
    TCustomForm* active = Screen.ActiveForm();
    if (active == m_activeForm) return;
    if (m_activeForm) {
      // The old form is looked up without creating an object just to say it is inactive; the new
      // one gets an object if it has none.
      if (AtkObject* old = ExistingObject(m_activeForm)) {
        atk_object_notify_state_change(old, ATK_STATE_ACTIVE, FALSE);
        g_signal_emit_by_name(old, "deactivate");
      }
    }
    m_activeForm = active;
    if (active) {
      AtkObject* o = AccessibleOf(active);
      atk_object_notify_state_change(o, ATK_STATE_ACTIVE, TRUE);
      g_signal_emit_by_name(o, "activate");
    }
  }

private:
  static void ValueChanged(const TControl* c, AtkObject* o) {
    TAccessibleInfo info;
    c->GetAccessibleInfo(info);
    g_object_notify(G_OBJECT(o), "accessible-value");
    if (!ATK_IS_VALUE(o)) return;
    gchar* text = g_strdup_printf("%g", info.Value);
    g_signal_emit_by_name(o, "value-changed", info.Value, text);
    g_free(text);
  }

  void StatesChanged(const TControl* c, AtkObject* o) {
    const uint32_t now = TrackedBits(o);
    uint32_t& known = m_bits[c];
    const uint32_t before = known;
    known = now;
    // The XOR leaves the bits that differ. Going from 15 to 31 leaves 16, so only kTracked[4], the
    // checked state, is signalled, with TRUE.
    for (size_t i = 0; i < std::size(kTracked); ++i)
      if (((before ^ now) >> i) & 1) atk_object_notify_state_change(o, kTracked[i], (now >> i) & 1);
  }

  // A form shown or hidden: the root's children change.
  void FormsChanged() {
    AtkObject* root = Root();
    // Compares every form with m_shown instead of relying on which one changed, so a repeated call
    // finds no difference and emits nothing.
    for (int i = 0; i < Screen.FormCount(); ++i) {
      TCustomForm* f = Screen.Forms(i);
      const bool shown = f->Visible();
      if (shown == (m_shown.count(f) != 0)) continue;
      AtkObject* o = AccessibleOf(f);
      if (shown) {
        m_shown.insert({f, true});
        g_signal_emit_by_name(root, "children-changed::add", atk_object_get_index_in_parent(o), o);
        g_signal_emit_by_name(o, "create");
      } else {
        m_shown.erase(f);
        // The index is -1 because a hidden form no longer has a place among the shown ones.
        g_signal_emit_by_name(root, "children-changed::remove", -1, o);
        g_signal_emit_by_name(o, "destroy");
      }
    }
  }

  void FocusMoved(TControl* c) {
    if (m_focus && m_focus != c) {
      if (AtkObject* old = ExistingObject(m_focus)) atk_object_notify_state_change(old, ATK_STATE_FOCUSED, FALSE);
    }
    m_focus = c;
    atk_object_notify_state_change(AccessibleOf(c), ATK_STATE_FOCUSED, TRUE);
  }

  TFocusChangedEvent m_previousFocus;
  const TControl* m_focus{nullptr};
  TCustomForm* m_activeForm{nullptr};
  std::unordered_map<const TControl*, uint32_t> m_bits;
  // Used as a set: the keys are the forms announced as shown, and the value is never read.
  std::unordered_map<const TControl*, bool> m_shown;
};

TEvents* g_events = nullptr;

} // namespace

void InitAtkEvents() {
  if (!g_events) g_events = new TEvents; // lives as long as the controls it follows: to the end
}

void ObjectCreated(const TControl* c, AtkObject* o) {
  if (g_events) g_events->ObjectCreated(c, o);
}

void FollowActiveForm() {
  if (g_events) g_events->FollowActiveForm();
}

} // namespace kesto::a11y
