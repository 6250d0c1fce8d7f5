// kesto-gauges: the pack's gauges in one window, a section each, stacked from the top. A section is a
// file of its own (knob_section.cpp) with one function that adds its controls from a given top and
// returns the height it took; another gauge adds its file and one entry to the list below.
//   kesto-gauges                      run it (SDL2)
//   kesto-gauges --snapshot out.png   render the window headlessly to a PNG and exit
#include "platform/forms/form.h"
#include "tools/gallery_main.h"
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
    SetClientSize(528, y);
  }
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) { return kesto::GalleryMain<kesto::TGaugesForm>(argc, argv, "kesto-gauges", "Kesto Gauges"); }
