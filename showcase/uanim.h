#pragma once
// The sprite-animation test: an eight-frame strip that stops by itself after ten laps and writes its lap
// and frame onto each frame, and a one-frame star that fades out and in, one opacity step per lap.
#include "kestobitmap/bitmap.h"
#include "pack/KestoSpriteAnimation.h"
#include "platform/forms/form.h"
#include "platform/stock/label.h"

namespace kesto {

class TfrmAnimation : public TForm {
public:
  KESTO_CLASS(TfrmAnimation)
  explicit TfrmAnimation(TComponent* AOwner);

  TLabel* Label1{nullptr};
  TLabel* Label2{nullptr};
  TKestoSpriteAnimation* test{nullptr};
  TKestoSpriteAnimation* test1{nullptr};

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void testLapChanged(TObject* Sender);
  void testPositionChanged(TObject* Sender);
  void testRedrawAfter(TObject* Sender, TKestoBitmap& Bitmap);
  void test1LapChanged(TObject* Sender);

private:
  int m_fadeStep{0};
};

extern TfrmAnimation* frmAnimation;

} // namespace kesto
