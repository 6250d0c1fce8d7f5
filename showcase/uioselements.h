#pragma once
// The phone-style screen: no controls, only sample drawings kept in an off-screen picture that is
// rebuilt on every resize — status bar, toolbar with its shadow, and the background below.
#include "kestobitmap/bitmap.h"
#include "platform/forms/form.h"

namespace kesto {

class TfrmiOSElements : public TForm {
public:
  KESTO_CLASS(TfrmiOSElements)
  explicit TfrmiOSElements(TComponent* AOwner);

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);

  const TKestoBitmap& OffScreen() const { return m_offScreen; }

private:
  TKestoBitmap m_offScreen;
};

extern TfrmiOSElements* frmiOSElements;

} // namespace kesto
