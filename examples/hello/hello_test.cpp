// The hello window tested as its author would: on the headless backend, with clicks at the controls and
// checks on the status line and on the pixels the window shows. No display is needed.
#include <cstdio>
#include <exception>
#include <string>

#include "hello_window.h"
#include "kestobitmap/bitmap.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"

using namespace kesto;

namespace {

int g_failed = 0;
int g_passed = 0;

// Counts the outcome and returns either way, so one failed check does not stop the ones after it.
void Check(bool ok, const std::string& what) {
  ok ? ++g_passed : ++g_failed;
  if (!ok) std::fprintf(stderr, "FAILED: %s\n", what.c_str());
}

// The window's pixels inside a control, as the window shows them.
TKestoBitmap ControlPixels(THeadlessBackend& screen, TfrmHello& w, TControl& c) {
  const TKestoBitmap& all = screen.FormPixels(w);
  TKestoBitmap part(c.Width(), c.Height());
  // Left and Top serve as window coordinates, which fits controls whose parent is the window
  // itself. Any part of a control beyond the window's edge reads as transparent, because GetPixel
  // checks its bounds.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) part.SetPixel(x, y, all.GetPixel(c.Left() + x, c.Top() + y));
  return part;
}

// Compares each pixel with the top-left one. An empty bitmap also gives true, so a control of zero
// size fails the "draws something" check.
bool AllOneColour(const TKestoBitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (!(b.GetPixel(x, y) == b.GetPixel(0, 0))) return false;
  return true;
}

bool SamePixels(const TKestoBitmap& a, const TKestoBitmap& b) {
  // Without the size test, pixels outside b would read as transparent and could match transparent
  // ones in a.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) return false;
  return true;
}

void OpensInBlue() {
  THeadlessSession screen;
  TfrmHello* w = nullptr;
  Application.CreateForm(w);
  w->Show();
  Check(w->Style() == ssBlue && w->lblStatus->Caption() == "Style: Blue", "the window opens in the Blue style");
  // The braced list needs a single element type, so the buttons and the label are cast to their
  // common base.
  for (TControl* c : {static_cast<TControl*>(w->btnGreen), static_cast<TControl*>(w->btnClose),
                      static_cast<TControl*>(w->lblStatus)}) {
    Check(c->Owner() == w && c->Parent() == w, c->Name() + " is owned by the window and shown on it");
    Check(!AllOneColour(ControlPixels(screen.Backend(), *w, *c)), c->Name() + " draws something");
  }
}

void StyleButtonsRestyleEveryButton() {
  struct TCase {
    // A pointer to member lets the table be built before any window exists; it is resolved against
    // w at the click.
    TKestoButton* TfrmHello::*button;
    TKestoSampleStyle style;
    const char* status;
  };
  const TCase cases[] = {{&TfrmHello::btnGreen, ssGreen, "Style: Green"},
                         {&TfrmHello::btnSilver, ssSilver, "Style: Silver"},
                         {&TfrmHello::btnBlue, ssBlue, "Style: Blue"}};
  THeadlessSession screen;
  TfrmHello* w = nullptr;
  Application.CreateForm(w);
  w->Show();
  TKestoBitmap before = ControlPixels(screen.Backend(), *w, *w->btnClose);
  for (const TCase& c : cases) {
    // Starting from Blue, the rows Green, Silver, Blue already differ from one to the next; the
    // reset matters once rows are reordered or repeated.
    if (c.style == w->Style()) w->SetStyle(ssDefault); // so that every click changes the look
    // Taken after the possible reset, so the comparison below sees only what the click changed.
    before = ControlPixels(screen.Backend(), *w, *w->btnClose);
    screen->ClickControl(*(w->*c.button));
    Check(w->Style() == c.style, std::string("the click sets ") + c.status);
    Check(w->lblStatus->Caption() == c.status, std::string("the status line reads ") + c.status);
    // The close button is compared because it is not the one clicked: a change in it shows that
    // the style reached the other buttons too.
    Check(!SamePixels(before, ControlPixels(screen.Backend(), *w, *w->btnClose)),
          std::string("the close button is restyled for ") + c.status);
  }
}

void CloseEndsTheProgram() {
  THeadlessSession screen;
  TfrmHello* w = nullptr;
  Application.CreateForm(w);
  w->Show();
  screen->ClickControl(*w->btnClose);
  Check(!w->Visible(), "the close button hides the window");
  Check(Application.Terminated(), "closing the main window ends the program's loop");
}

} // namespace

int main() {
  try {
    OpensInBlue();
    StyleButtonsRestyleEveryButton();
    CloseEndsTheProgram();
  } catch (const std::exception& e) { Check(false, std::string("no exception: ") + e.what()); }
  std::printf("%d passed, %d failed\n", g_passed, g_failed);
  return g_failed == 0 ? 0 : 1;
}
