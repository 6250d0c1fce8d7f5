#pragma once
// The base of the pack's option objects (gradients, bodies, corners, image and text-effect options):
// a persistent object that belongs to a control and tells it of every effective change with one
// message, sent at once through the control's Perform, and a repaint. Bodies, gradients and
// image options send the control-changed message; text-effect options the font-changed one.
//
// TKestoOptions<TValues> keeps the stored values in one plain struct with a defaulted operator==, so
// Assign is a single struct copy plus the notification and a field added later cannot be left out.
#include <cstdint>

#include "platform/core/change.h"
#include "platform/controls/control.h"
#include "platform/core/messages.h"

namespace kesto {

class TKestoOptionsBase : public TPersistent {
public:
  KESTO_CLASS(TKestoOptionsBase)
  // As the message: a change only repaints the control (the label's background).
  static constexpr uint32_t NoMessage = 0;
  explicit TKestoOptionsBase(TControl* AControl, uint32_t AMessage = CM_CONTROLCHANGED)
      : m_control(AControl), m_message(AMessage) {}

  TControl* Control() const { return m_control; }
  uint32_t ChangeMessage() const { return m_message; }

protected:
  // The message to the control and a repaint of it; nothing without a control.
  void Changed();
  // The setter shape: compare, store, notify.
  template <class T>
  void Set(T& field, const T& v) {
    if (Change(field, v)) Changed();
  }

private:
  TControl* m_control{nullptr};
  uint32_t m_message{CM_CONTROLCHANGED};
};

template <class TValues>
class TKestoOptions : public TKestoOptionsBase {
public:
  using TKestoOptionsBase::TKestoOptionsBase;

  const TValues& Values() const { return m_v; }
  // All values at once, one notification when any differs.
  void SetValues(const TValues& v) { Set(m_v, v); }

  // Copies the values of another object of the same kind, then Assigned(); any other class fails
  // with the class layer's "Cannot assign" error.
  void Assign(const TPersistent& Source) override {
    const auto* s = dynamic_cast<const TKestoOptions*>(&Source);
    if (!s) {
      TPersistent::Assign(Source);
      return;
    }
    m_v = s->m_v;
    Assigned(*s);
  }

protected:
  // What follows the copy; by default the change notification, sent even when nothing differed.
  virtual void Assigned(const TKestoOptions& Source) {
    (void)Source;
    Changed();
  }

  TValues m_v;
};

} // namespace kesto
