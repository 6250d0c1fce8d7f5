/*
 * Runs the launcher window: it ties the form file's controls and events to the class, restyles the
 * buttons from the list and opens showcase windows by name. The selected list text decides the
 * style, and the background bitmap is derived from it. A selection change or a resize rebuilds
 * that bitmap and its opacity flag, then asks for a repaint. Erasing and painting both read the
 * bitmap and the flag, so the two must always change together.
 */
#include "launcher/umain.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"
#include "pack/kestosamples.h"
#include "pack/kestosamples_painters.h"

namespace kesto {

// The constructor does not set this, so whoever creates the window must assign it.
TfrmMain* frmMain = nullptr;

namespace {
// Every alpha 255: the pixels ANDed together two at a time as 64-bit words.
bool AllOpaque(const TKestoBitmap& b) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.Data());
  const size_t n = size_t(b.PixelCount());
  // Starting from all ones lets an empty bitmap count as opaque.
  uint64_t all = ~uint64_t{0};
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    uint64_t w;
    std::memcpy(&w, p + 4 * i, sizeof w);
    all &= w;
  }
  // An odd last pixel has no partner. Its alpha goes to bits 24 to 31 and every other bit is one,
  // so the missing second pixel cannot fail the test.
  if (i < n) all &= uint64_t(p[4 * i + 3]) << 24 | 0xFFFFFFFF00FFFFFFull;
  // Bits 24 and 56 start the two alphas of a little-endian word. ANDing keeps any zero bit: alphas
  // 255 and 254 give 0xFE, so the result is false.
  return ((all >> 24) & (all >> 56) & 0xFF) == 0xFF; // alpha is each pixel's fourth byte
}
} // namespace

TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmMain;
  // The strings are what the loader is given to match against, so renaming a member here does not
  // rename it in the form file. The table must be complete before the load below.
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("btnStyle", btnStyle)
      .Bind("ListBox1", ListBox1)
      .Bind("btnFont", btnFont)
      .Bind("btnGoFlashPlayerSetup", btnGoFlashPlayerSetup)
      .Bind("btnGoWin7ToolBar", btnGoWin7ToolBar)
      .Bind("btnGoGlassMenu", btnGoGlassMenu)
      .Bind("btnRibbon", btnRibbon)
      .Bind("btnMetroUI", btnMetroUI)
      .Bind("btnMathGame", btnMathGame)
      .Bind("btnNiceButtons", btnNiceButtons)
      .Bind("btniOSElements", btniOSElements)
      .Bind("btnImageButton", btnImageButton)
      .Bind("btnAnimation", btnAnimation)
      .Bind("btnAllOfThem", btnAllOfThem)
      .Bind("fntDialog", fntDialog)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormDestroy", this, &F::FormDestroy)
      .Handler("FormShow", this, &F::FormShow)
      .Handler("FormPaint", this, &F::FormPaint)
      .Handler("FormResize", this, &F::FormResize)
      .Handler("btnStyleClick", this, &F::btnStyleClick)
      .Handler("btnFontClick", this, &F::btnFontClick)
      .Handler("ShowSampleForm", this, &F::ShowSampleForm)
      .Handler("ListBox1SelectionChange", this, &F::ListBox1SelectionChange);
  LoadEmbeddedFormFile(*this, "umain.lfm", b);
}

void TfrmMain::FormCreate(TObject*) {
  m_background.SetSize(Width(), Height());
  m_background.Clear();
  for (std::string_view name : SampleStyleNames) ListBox1->Items().Add(std::string(name));
  // Every button is a tab stop, so the launcher works without a mouse; the style list keeps the focus
  // it has always opened with.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TKestoButton*>(Controls(i))) b->SetTabStop(true);
  SetActiveControl(ListBox1);
}

void TfrmMain::FormDestroy(TObject*) {
  m_background = TKestoBitmap();
  m_backgroundOpaque = false;
}

void TfrmMain::FormShow(TObject*) {
  // The size at the moment of showing becomes the minimum: the window can grow from there but not
  // shrink below it.
  Constraints().SetMinWidth(Width());
  Constraints().SetMinHeight(Height());
  ListBox1->SetItemIndex(ListBox1->Items().IndexOf("Green"));
}

void TfrmMain::ListBox1SelectionChange(TObject*, bool) {
  ApplySampleStyle(this, SampleStyleFromName(ListBox1->SelectedText()));
  UpdateBackground();
}

// Reads the selection itself instead of taking a style, so a resize can call it as well as a
// selection change.
void TfrmMain::UpdateBackground() {
  m_background.SetSize(Width(), Height());
  const TKestoPixel white = KestoRGBA(255, 255, 255);
  const TKestoPixel flat = KestoRGBA(223, 226, 230);
  switch (SampleStyleFromName(ListBox1->SelectedText())) {
    case ssFlashPlayer: PaintFlashPlayerButtonPanel(m_background); break;
    case ssWin7ToolBar: PaintWin7ToolBarBackground(m_background, Align(), false); break;
    case ssWin7ToolBarSmooth: PaintWin7ToolBarBackground(m_background, Align(), true); break;
    case ssiOSBar: PaintiOSBarBackground(m_background); break;
    case ssiOSToolBar: PaintiOSToolBarBackground(m_background, false); break;
    case ssiOSBackground: PaintiOSStripes(m_background); break;
    case ssBlack: m_background.Fill(KestoRGBA(23, 23, 23)); break;
    case ssSilverSquared:
    case ssGreen:
    case ssBlue: m_background.Fill(flat); break;
    case ssSilver: PaintSilverBackground(m_background); break;
    default: m_background.Fill(white); break; // Default and the four white-page looks
  }
  // Must follow the painting, since it scans the finished pixels. Scanning once per rebuild spares
  // each repaint the pass.
  m_backgroundOpaque = AllOpaque(m_background);
  Invalidate();
}

void TfrmMain::FormResize(TObject*) { UpdateBackground(); }

// FormPaint blends the background over the whole client: where that is opaque and one to one, nothing
// of the window colour stays visible, and filling it first is a wasted pass over the window.
void TfrmMain::EraseBackground(TKestoBitmap& buffer, TPoint origin, const TRect& clip) {
  // The bitmap has the window's outer size. With a 400 by 300 window and a 390 by 270 client area
  // it would be drawn scaled, so the normal fill still runs.
  const bool covered = m_backgroundOpaque && m_background.Width() == ClientWidth() &&
                       m_background.Height() == ClientHeight() && ClientWidth() == Width() &&
                       ClientHeight() == Height();
  if (!covered) TForm::EraseBackground(buffer, origin, clip);
}

// An opaque background is copied: blending it would give the same bytes.
void TfrmMain::FormPaint(TObject*) { Canvas().StretchDrawKesto(ClientRect(), m_background, m_backgroundOpaque); }

void TfrmMain::btnStyleClick(TObject*) { ListBox1->SetVisible(!ListBox1->Visible()); }

void TfrmMain::btnFontClick(TObject*) {
  // The dialog opens with the font of one button, btnFont, standing for them all. Cancelling
  // returns before any button is touched.
  fntDialog->Font().Assign(btnFont->BodyNormal().Font());
  if (!fntDialog->Execute()) return;
  SetButtonsFont(this, fntDialog->Font());
}

// Matches the sender by pointer, not by caption or name. The window names need not resemble the
// buttons: btnMathGame gives "frmJuego". The results are string literals, so they outlive the
// call.
const char* TfrmMain::SampleFormName(TObject* Sender) const {
  const std::pair<TKestoButton*, const char*> table[] = {{btnGoFlashPlayerSetup, "frmFlashPlayerSetup"},
                                                         {btnGoWin7ToolBar, "frmWin7ToolBar"},
                                                         {btnGoGlassMenu, "frmGlassMenu"},
                                                         {btnRibbon, "frmRibbon"},
                                                         {btnMetroUI, "frmMetroUI"},
                                                         {btnMathGame, "frmJuego"},
                                                         {btnNiceButtons, "frmNice"},
                                                         {btniOSElements, "frmiOSElements"},
                                                         {btnImageButton, "frmibtest"},
                                                         {btnAnimation, "frmAnimation"},
                                                         {btnAllOfThem, "frmAllOfThem"}};
  // Without the null check, a null sender would match a button field that is still null.
  for (const auto& [button, name] : table)
    if (Sender && Sender == button) return name;
  return nullptr;
}

// A sender that is no showcase button opens nothing.
void TfrmMain::ShowSampleForm(TObject* Sender) {
  // The window is looked up on each click, not created here, and a name that finds none is
  // ignored.
  if (const char* name = SampleFormName(Sender))
    if (TCustomForm* form = FindShowcaseForm(name)) form->ShowModal();
}

} // namespace kesto
