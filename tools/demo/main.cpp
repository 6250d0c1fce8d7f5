// kesto-demo: a small window on the class layer, for trying the SDL2 backend and for comparing a real
// window with its headless render.
//   kesto-demo                          run it (SDL2)
//   kesto-demo --snapshot out.png       render the window headlessly to a PNG and exit
//   options: --still (no animation), --after MS (advance the clock before the snapshot),
//            --dialog (snapshot the modal child instead)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "kestobitmap/gradient.h"
#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"
#include "platform/core/timer.h"
#include "tools/demo/demo_controls.h"

namespace kesto::demo {
namespace {

// The modal child. Its OK button sets the modal result, which ends ShowModal in the main window's
// click handler and is returned there as mrOk.
class TDemoDialog : public TForm {
public:
  explicit TDemoDialog(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Kesto Demo Dialog");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientSize(300, 150);
    SetColor(clWindow);
    m_ok = new TDemoButton(this);
    m_ok->SetParent(this);
    m_ok->SetCaption("OK");
    // Keeps 24 pixels to the right and bottom edges of the 300 by 150 client, which puts the
    // button at 176, 94.
    m_ok->SetBounds(300 - 24 - 100, 150 - 24 - 32, 100, 32);
    m_ok->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    OnPaint = [this](TObject*) {
      TCanvas& c = Canvas();
      c.Font().SetHeight(15);
      c.Font().SetColor(clWindowText);
      TTextStyle st;
      st.WordBreak = true;
      c.TextRect(Rect(24, 20, 276, 90), 24, 20, "A modal window: the main window takes no input until this one closes.",
                 st);
    };
  }

private:
  TDemoButton* m_ok{nullptr};
};

// The main window. A timer moves the orbit and the bar, the buttons open the dialog or close the
// window, and the header and texts are painted on the form itself. Dialog is not owned through
// this pointer; Run sets it after both forms exist.
class TDemoForm : public TForm {
public:
  TDemoDialog* Dialog{nullptr};

  explicit TDemoForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Kesto Demo");
    SetPosition(poDesktopCenter);
    SetClientSize(440, 250);
    SetColor(RGBToColor(246, 247, 250));
    Constraints().SetMinWidth(440);
    Constraints().SetMinHeight(250);

    m_orbit = new TDemoOrbit(this);
    m_orbit->SetParent(this);
    m_orbit->SetBounds(28, 78, 72, 72);
    m_bar = new TDemoBar(this);
    m_bar->SetParent(this);
    m_bar->SetBounds(124, 104, 288, 18);
    m_bar->SetPosition(35);
    // Anchored left and right, the bar widens with the window, while the buttons below keep to
    // their bottom corners.
    m_bar->SetAnchors(akTop | akLeft | akRight);

    auto* open = new TDemoButton(this);
    open->SetParent(this);
    open->SetCaption("Open dialog");
    open->SetBounds(28, 190, 140, 34);
    open->SetAnchors(akLeft | akBottom);
    open->SetHint("Opens a modal window");
    open->SetShowHint(true);
    open->OnClick = [this](TObject*) {
      // A null Dialog short-circuits the test, so the click then merely repaints. Closing the
      // dialog with another result leaves the count alone.
      if (Dialog && Dialog->ShowModal() == mrOk) ++m_confirmed;
      // The status line is painted text, not a control, so a new count shows up only after a
      // repaint.
      Invalidate();
    };
    auto* quit = new TDemoButton(this);
    quit->SetParent(this);
    quit->SetCaption("Quit");
    quit->SetAccent(KestoRGBA(200, 70, 60));
    quit->SetBounds(440 - 28 - 100, 190, 100, 34);
    quit->SetAnchors(akRight | akBottom);
    quit->OnClick = [this](TObject*) { Close(); };

    m_timer = new TTimer(this);
    m_timer->SetInterval(60);
    m_timer->OnTimer = [this](TObject*) {
      m_orbit->Step();
      // Starts over at 0 once 100 has been shown. A full round is 101 ticks, about 6 seconds at an
      // interval of 60 ms.
      m_bar->SetPosition(m_bar->Position() >= 100 ? 0 : m_bar->Position() + 1);
    };
    OnPaint = [this](TObject*) { PaintBackground(); };
  }

  // With the timer off the orbit and the bar keep their initial state, which makes snapshots
  // repeatable.
  void SetAnimated(bool on) { m_timer->SetEnabled(on); }

private:
  // Runs on each paint of the form. Font settings stay in force from one text to the next, so the
  // order matters: the title sets bold and 22, and the lines after it must reset both.
  void PaintBackground() {
    TCanvas& c = Canvas();
    // The header band: a gradient drawn by the drawing library straight into the canvas's bitmap.
    TKestoBitmap band(ClientWidth(), 58);
    GradientFill(band, band.BoundsRect(), KestoRGBA(28, 52, 96), KestoRGBA(52, 110, 180), gtLinear, {0, 0},
                 {float(band.Width()), 58});
    // The band's colours are opaque, so it is copied without blending.
    c.DrawKesto(0, 0, band, true);
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("default");
    c.Font().SetStyle(fsBold);
    c.Font().SetHeight(22);
    c.Font().SetColor(clWhite);
    c.TextOut(28, 9, "KestoControls");
    c.Font().SetStyle(0);
    c.Font().SetHeight(14);
    c.Font().SetColor(RGBToColor(200, 218, 240));
    c.TextOut(28, 34, "custom-drawn controls on the class layer");
    c.Font().SetColor(RGBToColor(70, 76, 88));
    c.TextOut(124, 82, "Working...");
    const std::string status = m_confirmed == 0 ? "The dialog has not been confirmed yet."
                                                : "Dialog confirmed " + std::to_string(m_confirmed) + " time(s).";
    c.TextOut(124, 136, status);
  }

  TDemoOrbit* m_orbit{nullptr};
  TDemoBar* m_bar{nullptr};
  TTimer* m_timer{nullptr};
  int m_confirmed{0};
};

struct Options {
  std::string snapshot;
  bool still{false}, dialog{false};
  long after{0};
};

// Fills o from the arguments and returns false if the program should not start. An option that
// needs a value but comes last fails its i + 1 < argc test, falls through to the final else and is
// reported as unknown.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--snapshot" && i + 1 < argc) o.snapshot = argv[++i];
    else if (a == "--after" && i + 1 < argc) o.after = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--still") o.still = true;
    else if (a == "--dialog") o.dialog = true;
    else {
      std::fprintf(stderr,
                   "kesto-demo: unknown argument \"%s\"\n"
                   "usage: kesto-demo [--still] [--snapshot OUT.png [--after MS] [--dialog]]\n",
                   argv[i]);
      return false;
    }
  }
  // Run converts the value to an unsigned number, where a negative one would turn into an enormous
  // wait.
  return o.after >= 0;
}

// Runs the demo in a real window, or with a snapshot path renders one window to a file. Returns
// the exit code.
int Run(const Options& o) {
  THeadlessBackend* headless = nullptr;
  if (!o.snapshot.empty()) {
    auto b = std::make_unique<THeadlessBackend>();
    // The raw pointer is taken before ownership moves to SetBackend. The backend has to be
    // installed before Initialize, so that the application starts on it.
    headless = b.get();
    SetBackend(std::move(b));
  }
  Application.Initialize();
  Application.SetTitle("Kesto Demo");
  TDemoForm* main = nullptr;
  TDemoDialog* dialog = nullptr;
  Application.CreateForm(main);
  Application.CreateForm(dialog);
  main->Dialog = dialog;
  main->SetAnimated(!o.still);
  if (!headless) {
    Application.Run();
    return 0;
  }
  main->Show();
  // Show rather than ShowModal, which would not return until the dialog closed, and the snapshot
  // would never be taken.
  if (o.dialog) dialog->Show();
  // Moves the headless clock on without real waiting; --after 600 covers ten intervals of the 60
  // ms timer, enough to take the bar from 35 to 45.
  headless->AdvanceTime(uint64_t(o.after));
  TBitmap picture;
  // The cast gives both branches of the conditional a common type, as the two form classes are
  // unrelated to each other.
  picture.FromKestoBitmap(headless->FormPixels(o.dialog ? static_cast<TCustomForm&>(*dialog) : *main));
  try {
    picture.SaveToFile(o.snapshot);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kesto-demo: %s\n", e.what());
    return 1;
  }
  return 0;
}

} // namespace
} // namespace kesto::demo

// Exit codes: 0 for success, 1 for a failure while running or saving, 2 for bad arguments.
int main(int argc, char** argv) {
  kesto::demo::Options o;
  if (!kesto::demo::Parse(argc, argv, o)) return 2;
  try {
    return kesto::demo::Run(o);
  } catch (const std::exception& e) { // no display, or a window the machine cannot make
    std::fprintf(stderr, "kesto-demo: %s\n", e.what());
    return 1;
  }
}
