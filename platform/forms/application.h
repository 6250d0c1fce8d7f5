#pragma once
// TApplication: the process's one application object (the global `Application`). It owns the forms
// created through CreateForm (the first one is the main form), runs the message loop on the
// user-interface thread and nests it for modal forms. The loop takes backend events, fires due
// timers, paints dirty forms, and otherwise waits exactly until the next timer is due.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/core/object.h"

namespace kesto {

class TApplication : public TComponent {
public:
  KESTO_CLASS(TApplication)
  TApplication();
  ~TApplication() override;

  const std::string& Title() const { return m_title; }
  void SetTitle(const std::string& v) { m_title = v; }

  // Makes sure the backend exists (and with it the screen's resolution and the tick source).
  void Initialize();
  // Creates a form owned by the application, runs its OnCreate, and stores it in `ref` before the
  // creation handler runs (so the handler can already reach the global reference).
  template <class T>
  void CreateForm(T*& ref) {
    T* form = new T(this);
    ref = form;
    RegisterCreatedForm(form);
    form->AfterConstruction();
  }
  // The first form created through CreateForm (or set explicitly).
  TCustomForm* MainForm() const { return m_mainForm; }
  void SetMainForm(TCustomForm* f) { m_mainForm = f; }
  bool ShowMainForm() const { return m_showMainForm; }
  void SetShowMainForm(bool v) { m_showMainForm = v; }

  // Shows the main form and processes messages until Terminate (closing the main form terminates).
  void Run();
  void Terminate();
  bool Terminated() const { return m_terminated; }
  // Handles everything that is waiting (events, due timers, queued calls, paints) without blocking.
  void ProcessMessages();
  // One loop step: handles what is waiting, else waits for the next event or timer.
  void HandleMessage();

  // A second source of work for the loop (the screen-reader bridge's): run at every loop step on this
  // thread; its own watcher wakes a waiting loop through Backend().Wake().
  void SetExternalPump(std::function<void()> pump) { m_externalPump = std::move(pump); }

  // Runs `fn` from the loop once the current event has been handled.
  void QueueAsyncCall(std::function<void()> fn);

  // Hints: the delay before a hint shows and how long it stays.
  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool v) { m_showHint = v; }
  int HintPause() const { return m_hintPause; }
  void SetHintPause(int ms) { m_hintPause = ms; }
  int HintHidePause() const { return m_hintHidePause; }
  void SetHintHidePause(int ms) { m_hintHidePause = ms; }

  // The forms running modally, innermost last.
  const std::vector<TCustomForm*>& ModalForms() const { return m_modalForms; }
  // The form that currently takes input (the innermost modal one), or null when any may.
  TCustomForm* InputForm() const { return m_modalForms.empty() ? nullptr : m_modalForms.back(); }

  // Frees every form and queued call and clears the main form and the terminated flag, so that
  // a test can start from a fresh application.
  void Reset();

  TNotifyEvent OnIdle;
  // An exception that escapes a handler inside Run or a modal loop goes here. Without a handler it is
  // written to standard error and the loop goes on, except on a headless backend, where it propagates
  // (tests see it).
  std::function<void(TObject* Sender, const std::exception& E)> OnException;
  void HandleException(const std::exception& E);

  // Used by forms.
  void EnterModal(TCustomForm* f);
  void LeaveModal(TCustomForm* f);
  // Runs the loop until `done` returns true (a modal form's nested loop).
  void RunLoopUntil(const std::function<bool()>& done);

private:
  void RegisterCreatedForm(TCustomForm* f);
  // One pass over everything that is ready; true when anything was done.
  bool DispatchReady();
  void Dispatch(const TBackendEvent& e);
  bool DispatchToCapture(const TBackendEvent& e);
  bool RunQueuedCalls();
  void PaintForms();
  int WaitTimeout() const;

  std::string m_title;
  TCustomForm* m_mainForm{nullptr};
  bool m_showMainForm{true};
  bool m_terminated{false};
  bool m_showHint{true};
  int m_hintPause{500};
  int m_hintHidePause{2500};
  std::vector<TCustomForm*> m_modalForms;
  std::deque<std::function<void()>> m_queued;
  std::function<void()> m_externalPump;
};

extern TApplication Application;

} // namespace kesto
