/*
 * Runs the window that shows one of each control. The constructor binds the names in the form file
 * to fields and handlers while loading it, and FormCreate then loads the pictures. The graphic
 * control's click and redraw handlers meet in m_frame: a click advances it and discards the cached
 * bitmap, and the redraw draws that frame. The virtual screen's mouse handlers share m_last, the
 * point where the next stroke segment begins.
 */
#include "showcase/uallofthem.h"

#include "kestobitmap/shapes.h"
#include "platform/paint/picture.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmAllOfThem* frmAllOfThem = nullptr;

namespace {
// Both the number of frames the strip is cut into and the point where the click counter wraps; the
// two must agree.
constexpr int kFrameCount = 4;
} // namespace

TfrmAllOfThem::TfrmAllOfThem(TComponent* AOwner) : TForm(AOwner) {
  // Must come before the form file is loaded, since the loader creates the controls by class name.
  RegisterShowcaseClasses();
  using F = TfrmAllOfThem;
  // These strings have to match the component and handler names in the form file; renaming a field
  // alone does not change them.
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("KestoWin7ToolBar1", KestoWin7ToolBar1)
      .Bind("KestoButton1", KestoButton1)
      .Bind("KestoImageButton1", KestoImageButton1)
      .Bind("KestoSpeedButton1", KestoSpeedButton1)
      .Bind("KestoFlashProgressBar1", KestoFlashProgressBar1)
      .Bind("KestoGraphicControl1", KestoGraphicControl1)
      .Bind("KestoShape1", KestoShape1)
      .Bind("KestoKnob1", KestoKnob1)
      .Bind("KestoVirtualScreen1", KestoVirtualScreen1)
      .Bind("KestoPanel1", KestoPanel1)
      .Bind("KestoLabelFX1", KestoLabelFX1)
      .Bind("KestoLabel1", KestoLabel1)
      .Bind("KestoImageList1", KestoImageList1)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormDestroy", this, &F::FormDestroy)
      .Handler("KestoKnob1ValueChanged", this, &F::KestoKnob1ValueChanged)
      .Handler("KestoGraphicControl1Redraw", this, &F::KestoGraphicControl1Redraw)
      .Handler("KestoGraphicControl1Click", this, &F::KestoGraphicControl1Click)
      .Handler("KestoVirtualScreen1Redraw", this, &F::KestoVirtualScreen1Redraw)
      .Handler("KestoVirtualScreen1MouseDown", this, &F::KestoVirtualScreen1MouseDown)
      .Handler("KestoVirtualScreen1MouseMove", this, &F::KestoVirtualScreen1MouseMove);
  LoadEmbeddedFormFile(*this, "uallofthem.lfm", b);
}

void TfrmAllOfThem::FormCreate(TObject*) {
  KestoImageButton1->LoadBitmapFromFile(KestoImageButton1->BitmapFile());
  // Without the strip the graphic control shows only its own fill.
  try {
    m_theme = TKestoBitmapThemeUtil::CreateFromFile("sample_4.png", kFrameCount, 6, 6);
  } catch (const std::exception&) { m_theme.reset(); }
  m_frame = 0;
  KestoGraphicControl1->SetAlign(alLeft);
  TBitmap glyph;
  // Without a first image in the list both buttons keep the glyph they have.
  if (KestoImageList1->GetBitmap(0, glyph)) {
    KestoButton1->SetGlyph(glyph);
    KestoSpeedButton1->SetGlyph(glyph);
  }
}

void TfrmAllOfThem::FormDestroy(TObject*) { m_theme.reset(); }

// The fraction is cut off, not rounded: 42.9 sets 42.
void TfrmAllOfThem::KestoKnob1ValueChanged(TObject*, float Value) { KestoFlashProgressBar1->SetValue(int(Value)); }

void TfrmAllOfThem::KestoGraphicControl1Redraw(TObject*, TKestoBitmap& Bitmap) {
  // The frame is blended on, so without this clearing the previous frame would show through its
  // transparent parts.
  Bitmap.Fill(KestoTransparent);
  if (m_theme)
    m_theme->DrawFrame(Bitmap, 0, 0, Bitmap.Width(), Bitmap.Height(), m_frame, false, false, false, false, false,
                       dmDrawWithTransparency, rmSimpleStretch, rfBestQuality);
}

void TfrmAllOfThem::KestoGraphicControl1Click(TObject*) {
  // Wraps after the last frame: 3 becomes (3 + 1) % 4 = 0. It counts on even when no strip was
  // loaded.
  m_frame = (m_frame + 1) % kFrameCount;
  KestoGraphicControl1->ResetBitmap();
}

void TfrmAllOfThem::KestoVirtualScreen1Redraw(TObject*, TKestoBitmap& Bitmap) {
  DrawLineAntialias(Bitmap, 0, 0, float(Bitmap.Width() - 1), float(Bitmap.Height() - 1), TKestoPaint::Solid(KestoBlack),
                    1);
}

// Strokes go straight onto the cached picture and are shown without rebuilding it.
void TfrmAllOfThem::KestoVirtualScreen1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  KestoVirtualScreen1->Bitmap().SetPixel(X, Y, KestoBlack);
  // The first move after the press draws from here; without it the stroke would start where the
  // previous one ended.
  m_last = {X, Y};
  KestoVirtualScreen1->Repaint();
}

void TfrmAllOfThem::KestoVirtualScreen1MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  // Moves without the left button leave m_last alone, as the next press sets it anew.
  if (!(Shift & ssLeft)) return;
  // Joins the new point to the last one, so quick movement leaves no gaps: a press at (10,10) and
  // a move to (14,12) give a line, not two dots.
  KestoVirtualScreen1->Bitmap().DrawLine(X, Y, m_last.X, m_last.Y, KestoBlack, false);
  m_last = {X, Y};
  KestoVirtualScreen1->Repaint();
}

} // namespace kesto
