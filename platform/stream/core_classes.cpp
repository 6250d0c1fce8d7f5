// Registration of the class layer's own persistent classes that designed-window files name.
#include "platform/paint/font.h"
#include "platform/paint/picture.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/picture_data.h"
#include "platform/core/timer.h"

namespace kesto {

// Declared by hand here, so a change of signature in the defining file must be repeated or the
// link fails.
void RegisterControlClasses(); // control_classes.cpp
void RegisterStockClasses();   // stock/stock_classes.cpp

namespace {
// Bits of the Style set, which defaults to empty.
constexpr TIdent kFontStyleBits[] = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
constexpr TIdent kFontQualityIdents[] = {{"fqDefault", fqDefault},
                                         {"fqDraft", fqDraft},
                                         {"fqProof", fqProof},
                                         {"fqNonAntialiased", fqNonAntialiased},
                                         {"fqAntialiased", fqAntialiased},
                                         {"fqCleartype", fqCleartype},
                                         {"fqCleartypeNatural", fqCleartypeNatural}};
constexpr TIdent kFontPitchIdents[] = {{"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}};

// An empty bitmap yields no bytes at all, not a frame around nothing, and SetBitmapData relies on
// that to tell the two cases apart.
std::vector<uint8_t> BitmapData(TBitmap& b) {
  return b.Empty() ? std::vector<uint8_t>{} : FrameBitmapData(b.SaveToPNGData());
}
// Also serves TPicture, whose getter uses FramePictureData rather than FrameBitmapData, so
// UnframePictureData has to accept both framings.
void SetBitmapData(TBitmap& b, const std::vector<uint8_t>& d) {
  if (d.empty()) b.Clear();
  else b.LoadFromPNGData(UnframePictureData(d));
}
} // namespace

// Order matters: the roots TPersistent and TComponent come first because later registrations name
// them as parents.
void RegisterCoreClasses() {
  RegisterPersistent<TPersistent>("TPersistent");
  RegisterClass<TComponent>("TComponent", "TPersistent");

  using F = TFont;
  RegisterPersistent<F>("TFont", "TPersistent")
      .Color("Color", &F::Color, &F::SetColor, clDefault, clDefault)
      .Int("Height", &F::Height, &F::SetHeight, 0, 0)
      .String("Name", &F::Name, &F::SetName, "default", "default")
      .Enum("Pitch", &F::Pitch, &F::SetPitch, fpDefault, fpDefault, kFontPitchIdents)
      .Enum("Quality", &F::Quality, &F::SetQuality, fqDefault, fqDefault, kFontQualityIdents)
      .Set("Style", &F::Style, &F::SetStyle, TFontStyles(0), TFontStyles(0), kFontStyleBits);

  RegisterPersistent<TBitmap>("TBitmap", "TPersistent").Binary("Data", BitmapData, SetBitmapData);
  // Reads and writes through the picture's bitmap, so whatever it holds is stored as PNG.
  RegisterPersistent<TPicture>("TPicture", "TPersistent")
      .Binary(
          "Data",
          [](TPicture& p) {
            return p.Bitmap().Empty() ? std::vector<uint8_t>{} : FramePictureData(p.Bitmap().SaveToPNGData());
          },
          [](TPicture& p, const std::vector<uint8_t>& d) { SetBitmapData(p.Bitmap(), d); });

  // The interval defaults to 1000 and the timer to enabled, so a file that names neither gets a
  // running timer.
  RegisterClass<TTimer>("TTimer", "TComponent")
      .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true, true)
      .Int("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000, 1000)
      .Event("OnTimer", &TTimer::OnTimer);

  RegisterControlClasses();
  // Runs last because stock controls build on the lists registered just above and may move
  // inherited names.
  RegisterStockClasses();
}

} // namespace kesto
