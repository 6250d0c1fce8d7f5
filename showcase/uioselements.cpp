/*
 * Keeps one off-screen picture the size of the window and paints the window from it. FormResize
 * composes the layers anew and FormPaint only copies the result, so a resize pass has to come
 * before the first paint; FormCreate sees to that.
 */
#include "showcase/uioselements.h"

#include "pack/kestosamples_painters.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmiOSElements* frmiOSElements = nullptr;

namespace {
constexpr int kBarHeight = 22;
constexpr int kToolBarHeight = 49;
enum { kBar = 0, kToolBar = 1, kBackground = 2 };
} // namespace

TfrmiOSElements::TfrmiOSElements(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmiOSElements;
  TFormBindings b;
  b.BaseClass("TForm")
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormDestroy", this, &F::FormDestroy)
      .Handler("FormPaint", this, &F::FormPaint)
      .Handler("FormResize", this, &F::FormResize);
  LoadEmbeddedFormFile(*this, "uioselements.lfm", b);
}

// The window gets no resize before it is first shown, so the picture is built here once too.
void TfrmiOSElements::FormCreate(TObject* Sender) {
  m_offScreen = TKestoBitmap(Width(), Height());
  FormResize(Sender);
}

void TfrmiOSElements::FormDestroy(TObject*) { m_offScreen = TKestoBitmap(); }

void TfrmiOSElements::FormResize(TObject*) {
  const int w = Width(), h = Height();
  m_offScreen.SetSize(w, h);
  // The background goes in first because it covers the full height; the two bars then go over its
  // top rows.
  m_offScreen.PutImage(0, 0, CreateiOSElement(w, h, kBackground), dmSet);
  m_offScreen.PutImage(0, 0, CreateiOSElement(w, kBarHeight, kBar), dmSet);
  // Starts right under the status bar, so it takes rows 22 to 70. It is blended, not set, so the
  // background shows through where the toolbar picture is transparent.
  m_offScreen.PutImage(0, kBarHeight, CreateiOSElement(w, kToolBarHeight, kToolBar), dmDrawWithTransparency, 255);
}

void TfrmiOSElements::FormPaint(TObject*) { Canvas().StretchDrawKesto(ClientRect(), m_offScreen, true); }

} // namespace kesto
