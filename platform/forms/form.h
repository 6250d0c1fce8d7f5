#pragma once
// TCustomForm / TForm: a top-level window. The form owns its native window (through the backend) and
// one back buffer at its client size; Invalidate anywhere on the form marks a rectangle of that
// buffer dirty and the message loop repaints the union, then presents it. Width and Height of a form
// are its client size; Left and Top the screen position of its client area.
#include <functional>
#include <memory>
#include <string>

#include "kestobitmap/bitmap.h"
#include "platform/backends/backend.h"
#include "platform/controls/custom_control.h"
#include "platform/core/messages.h"

namespace kesto {

enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
  poWorkAreaCenter
};
enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = uint8_t;
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TFormInput;

class TCustomForm : public TCustomControl, public TControlHost {
public:
  KESTO_CLASS(TCustomForm)
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Raises OnCreate (CreateForm and Create<T> call it once the whole constructor chain ran).
  void AfterConstruction() override;
  // Raises OnDestroy (the owner calls it before freeing the form).
  void BeforeDestruction() override;

  // --- window ---------------------------------------------------------------------------------
  TPosition Position() const { return m_position; }
  void SetPosition(TPosition v) { m_position = v; }
  void SetBorderStyle(TBorderStyle v) override;
  TBorderIcons BorderIcons() const { return m_borderIcons; }
  void SetBorderIcons(TBorderIcons v) { m_borderIcons = v; }
  // Screen resolution the form's bounds are meant for, and the one its designed values assume.
  int PixelsPerInch() const { return m_pixelsPerInch; }
  void SetPixelsPerInch(int v) {
    if (v > 0) m_pixelsPerInch = v;
  }
  int DesignTimePPI() const { return m_designTimePPI; }
  void SetDesignTimePPI(int v) {
    if (v > 0) m_designTimePPI = v;
  }

  // --- showing --------------------------------------------------------------------------------
  void SetVisible(bool v) override;
  void Show();
  void Hide();
  // Asks to close: OnCloseQuery, then OnClose with caHide (the main form ends the application);
  // a modal form ends its modal loop with mrCancel.
  void Close();
  // Frees the form once the current event has been handled.
  void Release();
  // Shows the form and runs a nested message loop until ModalResult is set (or the form closes);
  // the other forms take no input meanwhile. Returns the ModalResult; the form is hidden again.
  virtual TModalResult ShowModal();
  bool Modal() const { return m_modalLevel > 0; }
  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult v) { m_modalResult = v; }
  bool Active() const;
  void BringToFront();

  // Folds the layout and paint work of many changes into one (nestable).
  void BeginFormUpdate();
  void EndFormUpdate();
  bool FormUpdating() const { return m_formUpdateCount > 0; }

  // --- focus ----------------------------------------------------------------------------------
  // The control with the keyboard focus (null: the form). Moving it raises the old control's OnExit,
  // the new one's OnEnter, then Screen.OnFocusChanged.
  TControl* ActiveControl() const override { return m_activeControl; }
  void SetActiveControl(TControl* c) override;
  // Moves the focus to the next (or previous) tab stop, windowed or drawn.
  void SelectNext(TControl* current, bool forward);
  // Alt+key: presses the visible, enabled control whose mnemonic is `key` (focusing it when it is a tab
  // stop); false when no control has it.
  bool PerformMnemonic(uint16_t key);

  // --- painting -------------------------------------------------------------------------------
  // Marks a rectangle (client coordinates) for repainting.
  void InvalidateClientRect(const TRect& r) override;
  bool HasDirty() const { return !m_dirty.IsEmpty(); }
  TRect DirtyRect() const { return m_dirty; }
  // Repaints the dirty part into the back buffer and presents it; false when nothing was dirty.
  bool PaintPending() override;
  // The back buffer (client size), as the last paint left it.
  const TKestoBitmap& BackBuffer() const { return m_buffer; }
  // Paint passes done so far (each one repaints the dirty union).
  int PaintCount() const { return m_paintCount; }

  // --- native window --------------------------------------------------------------------------
  TNativeWindow Handle() const { return m_handle; }
  bool FormHandleAllocated() const override { return m_handle != 0; }
  void HandleNeeded();
  // Input and window events from the backend for this form's window.
  void HandleBackendEvent(const TBackendEvent& e);
  // Input is ignored while another form runs modally (a form owned, directly or through other
  // components, by the modal one still takes it: its popups).
  bool AcceptsInput() const;
  // The control holding the pointer capture / the one under the pointer (null when none).
  TControl* CaptureControl() const;
  TControl* MouseControl() const;
  // Drops every reference the form keeps to `c` and its children (capture, hover, focus).
  void ForgetControl(const TControl* c) override;
  // `c` was hidden: the pointer leaves it, and it gives up the capture and the focus.
  void ControlHidden(TControl* c) override;

  TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  TPoint ClientOrigin() const override { return Point(Left(), Top()); }
  TControlHost* AsHost() override { return this; }
  TCustomForm* HostForm() override { return this; }
  void Invalidate() override;

protected:
  friend class TFormInput;
  friend class TApplication;

  // After a modal run: the window below takes the keyboard again.
  void FocusAfterModal();

  void Paint() override;
  void Resize() override;
  void BoundsChanged() override;
  void ConstraintsChanged() override;
  void TextChanged() override;
  void ConstraintsToWindow();
  TColor DefaultColor() const override { return clBtnFace; }
  // The native window asked for: subclasses may make it a popup or tooltip window with an owner.
  virtual void CreateParams(TNativeWindowParams& Params);
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual bool CloseQuery();

private:
  void PlaceOnScreen();
  void SyncWindowBounds();
  void ReleaseNativeWindow();

  TPosition m_position{poDesigned};
  TBorderIcons m_borderIcons{biSystemMenu | biMinimize | biMaximize};
  int m_pixelsPerInch{96};
  int m_designTimePPI{96};
  TModalResult m_modalResult{mrNone};
  int m_modalLevel{0};
  int m_formUpdateCount{0};
  bool m_placed{false};
  bool m_created{false};
  bool m_destroyFired{false};
  bool m_syncingBounds{false};
  bool m_painting{false};
  TControl* m_activeControl{nullptr};
  TNativeWindow m_handle{0};
  TKestoBitmap m_buffer;
  TRect m_dirty{};
  int m_paintCount{0};
  std::unique_ptr<TFormInput> m_input;
};

class TForm : public TCustomForm {
public:
  KESTO_CLASS(TForm)
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

} // namespace kesto
