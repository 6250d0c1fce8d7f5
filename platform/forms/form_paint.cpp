// The form's back buffer (dirty union, paint pass, present) and the events its native window sends.
#include "platform/forms/form.h"

#include "platform/forms/application.h"
#include "platform/core/scoped_flag.h"
#include "platform/forms/form_input.h"
#include "platform/forms/hint_window.h"
#include "platform/forms/screen.h"

namespace kesto {

// --- painting -----------------------------------------------------------------------------------

void TCustomForm::Invalidate() { InvalidateClientRect(Rect(0, 0, Width(), Height())); }

void TCustomForm::InvalidateClientRect(const TRect& r) {
  TRect c = IntersectRect(r, Rect(0, 0, Width(), Height()));
  if (c.IsEmpty()) return;
  m_dirty = m_dirty.IsEmpty() ? c : UnionRect(m_dirty, c);
}

void TCustomForm::Paint() { Fire(OnPaint, this); }

bool TCustomForm::PaintPending() {
  // A paint handler asking for an immediate repaint gets it in the next pass, not inside this one.
  if (m_painting || m_dirty.IsEmpty() || FormUpdating() || HasState(csDestroying)) return false;
  // A paint that will not be presented must not change what the window shows, and the backend may read
  // the buffer until the next present: it lets go of a buffer about to be reallocated.
  const bool resized = m_buffer.Width() != Width() || m_buffer.Height() != Height();
  if (m_handle && (resized || !Visible())) Backend().KeepPresented(m_handle);
  if (resized) {
    m_buffer.SetSize(Width(), Height());
    m_dirty = m_buffer.BoundsRect();
  }
  TRect clip = IntersectRect(m_dirty, m_buffer.BoundsRect());
  m_dirty = {};
  if (clip.IsEmpty()) return false;
  ++m_paintCount;
  std::weak_ptr<void> alive = AliveToken();
  {
    TScopedFlag painting(m_painting, alive);
    PaintOnto(m_buffer, Point(0, 0), clip);
  }
  if (alive.expired()) return true;
  if (m_handle && Visible()) Backend().Present(m_handle, m_buffer, clip);
  return true;
}

// --- backend events -----------------------------------------------------------------------------

void TCustomForm::HandleBackendEvent(const TBackendEvent& e) {
  const bool input = AcceptsInput() && Visible() && IsEnabled();
  switch (e.Kind) {
    case bevMouseMove:
      if (input) m_input->MouseMove(e.X, e.Y, e.Shift);
      break;
    case bevMouseDown:
      if (input) m_input->MouseDown(e.X, e.Y, e.Button, e.Shift, e.ClickCount);
      break;
    case bevMouseUp:
      if (input) m_input->MouseUp(e.X, e.Y, e.Button, e.Shift);
      break;
    case bevMouseWheel:
      if (input) m_input->MouseWheel(e.X, e.Y, e.WheelDelta, e.Shift);
      break;
    case bevMouseLeave: m_input->LeaveWindow(); break;
    case bevKeyDown:
      if (input) m_input->KeyDown(e.Key, e.Shift);
      break;
    case bevKeyUp:
      if (input) m_input->KeyUp(e.Key, e.Shift);
      break;
    case bevText:
      if (input) m_input->Text(e.Text);
      break;
    case bevClose:
      if (AcceptsInput()) Close();
      break;
    case bevResize: {
      {
        TScopedFlag syncing(m_syncingBounds, AliveToken());
        SetBounds(Left(), Top(), e.Width, e.Height);
      }
      // The window may not go below the constraints; tell it when they clamped the size.
      if (Width() != e.Width || Height() != e.Height) SyncWindowBounds();
      break;
    }
    case bevMove: {
      TScopedFlag syncing(m_syncingBounds, AliveToken());
      SetBounds(e.X, e.Y, Width(), Height());
      break;
    }
    case bevExpose:
      // A resize leaves the buffer blank until its paint: paint first, and show only a painted buffer.
      if (m_handle && Visible()) {
        PaintPending();
        if (!HasDirty()) Backend().Present(m_handle, m_buffer, m_buffer.BoundsRect());
      }
      break;
    case bevFocusIn:
      Screen.SetActiveForm(this);
      Fire(OnActivate, this);
      break;
    case bevFocusOut:
      HintManager::Cancel();
      Fire(OnDeactivate, this);
      break;
    default: break;
  }
}

} // namespace kesto
