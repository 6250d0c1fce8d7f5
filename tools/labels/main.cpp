// kesto-labels: the two labels in one window: the math game's counters (white text on the blue
// gradient with a soft grey shadow) on its striped background, and the effect label with a glow and
// an outline beside a plain label on a dark panel.
//   kesto-labels                      run it (SDL2)
//   kesto-labels --snapshot out.png   render the window headlessly to a PNG and exit
#include "pack/KestoLabel.h"
#include "pack/KestoLabelFX.h"
#include "pack/KestoPanel.h"
#include "pack/KestoVirtualScreen.h"
#include "pack/kestosamples_painters.h"
#include "tools/gallery_main.h"

namespace kesto {
namespace {

// The design that the math game's five labels share.
void GameLabelLook(TKestoLabel& l) {
  TKestoBackground& b = l.Background();
  b.SetStyle(bbsGradient);
  b.SetColor(clBtnFace);
  b.Gradient1().SetStartColor(0x00EFE6D2);
  b.Gradient1().SetEndColor(0x00C87511);
  b.Gradient2().SetStartColor(0x00C87511);
  b.Gradient2().SetEndColor(0x00EFE6D2);
  b.SetGradient1EndPercent(35);
  b.SetLightWidth(0);
  b.SetLightOpacity(64);
  l.Font().SetColor(clWhite);
  l.Font().SetHeight(25);
  l.SetTextShadowColor(0x00555555);
  l.SetTextShadowColorOpacity(255);
  l.SetTextShadowOffsetX(1);
  l.SetTextShadowOffsetY(1);
  l.SetTextShadowRadius(1);
}

class TLabelsForm : public TForm {
public:
  explicit TLabelsForm(TComponent* owner) : TForm(owner) {
    SetCaption("Kesto Labels");
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(470, 150);
    SetColor(clWhite);

    auto* back = new TKestoVirtualScreen(this);
    back->SetParent(this);
    back->SetAlign(alClient);
    back->OnRedraw = [](TObject*, TKestoBitmap& bmp) { PaintiOSElement(bmp, 2); };
    // As the game's window has them: time at the left, the counters and their names at the right.
    Game(back, 8, 8, 32, "00");
    Game(back, 312, 8, 51, "0");
    Game(back, 368, 8, 95, "Hits");
    Game(back, 312, 48, 51, "0");
    Game(back, 368, 48, 95, "Attempts");

    auto* panel = new TKestoPanel(this);
    panel->SetParent(back);
    panel->SetAlign(alBottom);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("");
    panel->Gradient().SetStartColor(0x004C4C4C);
    panel->Gradient().SetEndColor(0x00202020);

    auto* fx = new TKestoLabelFX(this);
    fx->SetParent(panel);
    fx->SetLeft(8);
    fx->SetCaption("KestoLabelFX1");
    fx->Font().SetColor(clWhite);
    fx->Font().SetHeight(30);
    fx->Outline().SetColor(0x00804000);
    fx->Outline().SetAlpha(100);
    fx->Shadow().SetColor(0x00FF8080);
    fx->Shadow().SetRadius(5);
    panel->SetHeight(fx->Height());

    auto* plain = new TKestoLabel(this);
    plain->SetParent(panel);
    plain->SetAlign(alRight);
    plain->SetWidth(131);
    plain->SetCaption("KestoLabel1");
    plain->Font().SetColor(clWhite);
    plain->Font().SetHeight(24);
    plain->SetTextShadowColor(0x00FF8000);
    plain->SetTextShadowOffsetX(0);
    plain->SetTextShadowOffsetY(0);
  }

private:
  void Game(TWinControl* parent, int x, int y, int w, const char* caption) {
    auto* l = new TKestoLabel(this);
    l->SetParent(parent);
    l->SetBounds(x, y, w, 39);
    l->SetCaption(caption);
    GameLabelLook(*l);
  }
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) {
  return kesto::GalleryMain<kesto::TLabelsForm>(argc, argv, "kesto-labels", "Kesto Labels");
}
