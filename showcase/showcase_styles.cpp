// Stand-ins for the sample styles and painters while the pack does not offer them (see the header).
#include "showcase/showcase_styles.h"

#include <array>

#include "kestobitmap/gradient.h"
#include "pack/KestoButton.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace kesto {

#ifndef KESTO_SHOWCASE_SAMPLE_STYLES
namespace {
// The position is the enum value, so the order must match TKestoSampleStyle: "Windows 7" is at
// index 4, which is ssWin7.
constexpr std::array<const char*, 16> kStyleNames = {
    "Default", "Flash Player", "Windows 7 ToolBar", "Windows 7 ToolBar Smooth", "Windows 7", "Office 2010",
    "Mac OSX Lion", "Windows 7 Cristal", "iOS Bar", "iOS ToolBar", "iOS Background", "Black",
    "Silver Squared", "Silver", "Green", "Blue"};
} // namespace

std::vector<std::string> SampleStyleNames() { return {kStyleNames.begin(), kStyleNames.end()}; }

// The comparison is exact, including case. An unknown name gives ssDefault, so the caller cannot
// tell it from "Default".
TKestoSampleStyle SampleStyleFromName(const std::string& Name) {
  for (size_t i = 0; i < kStyleNames.size(); ++i)
    if (Name == kStyleNames[i]) return TKestoSampleStyle(i);
  return ssDefault;
}

void ApplySampleStyle(TControl*, TKestoSampleStyle) {}

// Reaches direct children only; buttons inside nested containers keep their fonts. A null or
// childless kind of control is ignored.
void SetButtonsFont(TControl* Control, const TFont& Font) {
  auto* w = dynamic_cast<TWinControl*>(Control);
  if (!w) return;
  for (int i = 0; i < w->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TCustomKestoButton*>(w->Controls(i))) {
      b->BodyClicked().Font().Assign(Font);
      b->BodyHover().Font().Assign(Font);
      b->BodyNormal().Font().Assign(Font);
    }
}

// Covers the forms Screen lists at this moment; one created afterwards has to be set separately.
void DoubleBufferForms() {
  for (int i = 0; i < Screen.FormCount(); ++i) Screen.Forms(i)->SetDoubleBuffered(true);
}
#endif

#ifndef KESTO_SHOWCASE_SAMPLE_PAINTERS
namespace {
void Vertical(TKestoBitmap& b, TKestoPixel top, TKestoPixel bottom) {
  // An empty bitmap has nothing to fill and would give the gradient an axis of no length.
  if (b.Width() <= 0 || b.Height() <= 0) return;
  GradientFill(b, b.BoundsRect(), top, bottom, gtLinear, {0, 0}, {0, float(b.Height())});
}
} // namespace

void PaintFlashPlayerPanel(TKestoBitmap& b) { Vertical(b, KestoRGBA(120, 8, 14), KestoRGBA(70, 2, 8)); }
void PaintFlashPlayerButtonPanel(TKestoBitmap& b) { Vertical(b, KestoRGBA(86, 86, 86), KestoRGBA(58, 58, 58)); }
// The alignment and smoothness are ignored: each variant gets the same gradient.
void PaintWin7ToolBarBackground(TKestoBitmap& b, TAlign, bool) {
  Vertical(b, KestoRGBA(250, 252, 254), KestoRGBA(222, 232, 244));
}
void PaintiOSBarBackground(TKestoBitmap& b) { Vertical(b, KestoRGBA(176, 188, 205), KestoRGBA(109, 131, 162)); }
void PaintiOSToolBarBackground(TKestoBitmap& b, bool) { Vertical(b, KestoRGBA(200, 206, 214), KestoRGBA(150, 160, 172)); }
void PaintiOSStripes(TKestoBitmap& b) {
  b.Fill(KestoRGBA(197, 204, 212));
  // Stripes start at x 0, 7, 14 and so on, each 4 wide with 3 of the base colour between. The last
  // may pass the right edge: at width 30 it runs from 28 to 32.
  for (int x = 0; x < b.Width(); x += 7) b.FillRect(x, 0, x + 4, b.Height(), KestoRGBA(203, 210, 218));
}
void PaintSilverBackground(TKestoBitmap& b) { Vertical(b, KestoRGBA(245, 245, 247), KestoRGBA(205, 207, 212)); }
#endif

} // namespace kesto
