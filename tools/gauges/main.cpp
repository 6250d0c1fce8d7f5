// kesto-gauges: the pack's gauges in one window, a section each, stacked from the top in two columns
// (the window fits a 1280 x 800 screen). A section is a file of its own (knob_section.cpp) with one
// function that adds its controls from a given top and returns the height it took; another gauge adds
// its file and one entry to a list below. The right column holds the sprites and the shapes.
//   kesto-gauges [--still]                        run it (SDL2); --still stops the sprite animations
//   kesto-gauges --snapshot out.png [--after MS]  render the window headlessly to a PNG and exit, after
//                                                 MS milliseconds of virtual time (the sprites step)
#include <algorithm>

#include "pack/KestoSpriteAnimation.h"
#include "platform/forms/form.h"
#include "tools/gallery_main.h"
#include "tools/gauges/gauges_sections.h"
#include "tools/gauges/knob_section.h"

namespace kesto {
namespace {

class TGaugesForm : public TForm {
public:
  explicit TGaugesForm(TComponent* owner) : TForm(owner) {
    SetCaption("Kesto Gauges");
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetColor(RGBToColor(58, 62, 70));
    Font().SetColor(RGBToColor(235, 237, 240));
    int y = 12;
    using TSection = int (*)(TForm&, int);
    for (TSection section : {TSection(AddKnobSection)}) y += section(*this, y) + 12;
    constexpr int kRight = 528;
    int right = 12;
    using TRightSection = int (*)(TForm&, int, int);
    for (TRightSection section : {TRightSection(AddSpriteSection), TRightSection(AddShapeSection)})
      right += section(*this, kRight, right) + 12;
    SetClientSize(kRight + kGaugesColumnWidth + 28, std::max(y, right));
  }
  void StopAnimations() {
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto* s = dynamic_cast<TKestoSpriteAnimation*>(Components(i))) s->SetAnimStatic(true);
  }
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) {
  return kesto::GalleryMain<kesto::TGaugesForm>(argc, argv, "kesto-gauges", "Kesto Gauges");
}
