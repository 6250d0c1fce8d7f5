/*
 * Drives two sprite animations from their own events. Showing the form sets both going and closing
 * it makes them static again. The first sprite reports its lap and position to two labels and onto
 * its own frames, while the second uses its lap event as a clock for fading, with m_fadeStep
 * holding the direction between laps.
 */
#include "showcase/uanim.h"

#include <string>

#include "kestobitmap/text.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmAnimation* frmAnimation = nullptr;

TfrmAnimation::TfrmAnimation(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  using F = TfrmAnimation;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("Label1", Label1)
      .Bind("Label2", Label2)
      .Bind("test", test)
      .Bind("test1", test1)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormShow", this, &F::FormShow)
      .Handler("FormClose", this, &F::FormClose)
      .Handler("testLapChanged", this, &F::testLapChanged)
      .Handler("testPositionChanged", this, &F::testPositionChanged)
      .Handler("testRedrawAfter", this, &F::testRedrawAfter)
      .Handler("test1LapChanged", this, &F::test1LapChanged);
  LoadEmbeddedFormFile(*this, "uanim.lfm", b);
}

void TfrmAnimation::FormCreate(TObject*) {}

void TfrmAnimation::FormShow(TObject*) {
  test1->SetAnimStatic(false);
  test->SetAnimStatic(false);
}

void TfrmAnimation::FormClose(TObject*, TCloseAction&) {
  test1->SetAnimStatic(true);
  test->SetAnimStatic(true);
}

void TfrmAnimation::testLapChanged(TObject*) { Label1->SetCaption("Lap " + std::to_string(test->AnimRepeatLap())); }

void TfrmAnimation::testPositionChanged(TObject*) { Label2->SetCaption("Pos " + std::to_string(test->AnimPosition())); }

// Written on the frame before it is scaled, so the numbers grow with the sprite.
void TfrmAnimation::testRedrawAfter(TObject*, TKestoBitmap& Bitmap) {
  Bitmap.Font().Height = 10;
  TextOut(Bitmap, 0, 0, std::to_string(test->AnimRepeatLap()), TKestoPixel{0, 0, 0, 255});
  // Twelve pixels down clears the first line, whose font height is 10.
  TextOut(Bitmap, 0, 12, std::to_string(test->AnimPosition()), TKestoPixel{0, 0, 0, 255});
}

// One frame: every tick is a lap, so the star fades 255 -> 0 in 51 steps of 5 and back, endlessly.
void TfrmAnimation::test1LapChanged(TObject*) {
  // The direction changes only at exactly 0 or 255. The step is zero until one of them is met, so
  // a sprite starting at 100 would never fade. The step must also divide 255: with 10, an opacity
  // of 5 would go to -5 and wrap to 251 in the cast.
  const int opacity = test1->SpriteFillOpacity();
  if (opacity == 0) m_fadeStep = 5;
  if (opacity == 255) m_fadeStep = -5;
  test1->SetSpriteFillOpacity(uint8_t(opacity + m_fadeStep));
}

} // namespace kesto
