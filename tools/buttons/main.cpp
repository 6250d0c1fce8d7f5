// kesto-buttons: the gradient button's looks in one window: new, drop-down, glyph, held down, disabled.
//   kesto-buttons                      run it (SDL2)
//   kesto-buttons --snapshot out.png   render the window headlessly to a PNG and exit
#include "kestobitmap/shapes.h"
#include "pack/KestoButton.h"
#include "platform/paint/picture.h"
#include "tools/gallery_main.h"

namespace kesto {
namespace {

class TButtonsForm : public TForm {
public:
  explicit TButtonsForm(TComponent* owner) : TForm(owner) {
    SetCaption("Kesto Buttons");
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(420, 150);
    SetColor(RGBToColor(244, 245, 248));
    Add(16, 16, "Button");
    TKestoButton* drop = Add(150, 16, "Drop-down");
    drop->SetStyle(bbtDropDown);
    TKestoButton* glyph = Add(284, 16, "Glyph");
    TBitmap dot(16, 16);
    FillEllipseAntialias(dot.AsKestoBitmap(), 7.5f, 7.5f, 6.5f, 6.5f, TKestoPaint::Solid(KestoRGBA(40, 160, 70)));
    glyph->SetGlyph(dot);
    Add(16, 80, "Held down")->SetDown(true);
    Add(150, 80, "Disabled")->SetEnabled(false);
    TKestoButton* close = Add(284, 80, "Close");
    close->OnClick = [this](TObject*) { Close(); };
  }

private:
  TKestoButton* Add(int x, int y, const char* caption) {
    auto* b = new TKestoButton(this);
    b->SetParent(this);
    b->SetBounds(x, y, 120, 40);
    b->SetCaption(caption);
    return b;
  }
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) {
  return kesto::GalleryMain<kesto::TButtonsForm>(argc, argv, "kesto-buttons", "Kesto Buttons");
}
