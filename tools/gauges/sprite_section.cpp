// The sprite strip as drawn, then the same strip playing in six looks.
#include <string>

#include "pack/KestoSpriteAnimation.h"
#include "platform/stock/label.h"
#include "tools/gauges/gauges_sections.h"
#include "tools/gauges/walker_strip.h"

namespace kesto {
namespace {

// At 125 ms a frame, eight frames make one lap last a second.
constexpr int kCell = kGaugesCell, kGap = kGaugesGap, kFrames = 8, kSpeedMs = 125;

// One row of the demo: the caption under a card and what sets that card apart. `apply` is a plain
// function pointer, so the lambdas in kLooks must not capture anything.
struct TLook {
  const char* caption;
  void (*apply)(TKestoSpriteAnimation&);
};

// The order counts: the loop gives entry 0 the live frame and lap read-out, whose text says
// "first".
const TLook kLooks[] = {
    {"fine resample",
     [](TKestoSpriteAnimation& s) {
       s.SetSpriteResampleMode(rmFineResample);
       s.SetSpriteResampleFilter(rfBestQuality);
     }},
    {"simple stretch", [](TKestoSpriteAnimation&) {}},
    {"flipped", [](TKestoSpriteAnimation& s) { s.SetSpriteFlipMode(flHorizontal); }},
    {"inverted", [](TKestoSpriteAnimation& s) { s.SetAnimInvert(true); }},
    {"quarter turn", [](TKestoSpriteAnimation& s) { s.SetSpriteRotation(rtCounterClockWise); }},
    {"tiled, faded",
     [](TKestoSpriteAnimation& s) {
       s.SetTile(true);
       s.SetStretch(false);
       s.SetSpriteFillOpacity(128);
     }},
};

} // namespace

// Returns the height used, measured from `top`, so a caller can place what follows below it. `y`
// runs down the section as heading, strip and cards are added.
int AddSpriteSection(TForm& form, int left, int top) {
  TBitmap strip;
  strip.FromKestoBitmap(DrawWalkerStrip(kFrames));
  int y = top + AddGaugesHeading(form, left, top, "Sprite animation") + 4;

  // The strip itself: one frame wide, never moving, key colour left in.
  auto* raw = new TKestoSpriteAnimation(&form);
  raw->SetParent(&form);
  raw->SetBounds(left, y, strip.Width(), strip.Height());
  raw->SetSprite(&strip);
  raw->SetAnimStatic(true);
  raw->SetStretch(false);
  auto* note = new TLabel(&form);
  note->SetParent(&form);
  note->Font().SetHeight(14);
  note->Font().SetColor(RGBToColor(186, 192, 202));
  // The note takes what the strip leaves of the column: with 8 frames of 48 pixels that is the
  // column width less 384 and a gap of 16.
  note->SetBounds(left + strip.Width() + 16, y + 4, kGaugesColumnWidth - strip.Width() - 16, 40);
  note->SetCaption("the strip: 8 frames of 48 x 48,\nmagenta is the key colour");
  y += strip.Height() + 14;

  TLabel* live = nullptr;
  for (int i = 0; i < int(std::size(kLooks)); ++i) {
    const int x = left + i * (kCell + kGap);
    AddGaugesCard(form, x, y, kCell, kCell);
    auto* s = new TKestoSpriteAnimation(&form);
    s->SetParent(&form);
    s->SetBounds(x + 6, y + 6, kCell - 12, kCell - 12);
    s->SetSprite(&strip);
    s->SetSpriteCount(kFrames);
    s->SetSpriteKeyColor(clFuchsia);
    s->SetAnimSpeed(kSpeedMs);
    // Applied after the shared settings, so a look can override any of them.
    kLooks[i].apply(*s);
    AddGaugesCaption(form, x, y + kCell + 4, kCell, kLooks[i].caption);
    if (i == 0) {
      live = new TLabel(&form);
      live->SetParent(&form);
      live->SetAutoSize(false);
      live->SetAlignment(taRightJustify);
      live->Font().SetHeight(14);
      live->Font().SetColor(RGBToColor(186, 192, 202));
      live->SetBounds(left + kGaugesColumnWidth - 200, top + 2, 200, 18);
      // Captures the two pointers by value, because the handler runs long after this function's
      // locals are gone.
      auto show = [live, s](TObject*) {
        live->SetCaption("first: frame " + std::to_string(s->AnimPosition()) + ", lap " +
                         std::to_string(s->AnimRepeatLap()));
      };
      s->OnPositionChanged = show;
      s->OnLapChanged = show;
      // Fills the label once by hand, so it has text before the first event arrives.
      show(nullptr);
    }
  }
  return y + kCell + 22 - top;
}

} // namespace kesto
