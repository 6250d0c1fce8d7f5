// Window-file registration of the image button: its nine-slice options and caption shadow as nested
// objects (every option value always written), then the button's published properties.
#include "pack/KestoImageButton.h"

#include "pack/KestoControlsTypes.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
// The identifiers that stand for the enum values in window files. A saved window refers to these
// spellings, so changing one stops older files from matching it.
constexpr TIdent kResampleModeIdents[] = {{"rmSimpleStretch", rmSimpleStretch}, {"rmFineResample", rmFineResample}};
constexpr TIdent kResampleFilterIdents[] = {{"rfLinear", rfLinear},          {"rfHalfCosine", rfHalfCosine},
                                            {"rfCosine", rfCosine},          {"rfBicubic", rfBicubic},
                                            {"rfMitchell", rfMitchell},      {"rfSpline", rfSpline},
                                            {"rfBestQuality", rfBestQuality}};

// Does no duplicate check of its own. Its caller below returns early once the button is
// registered, so the chain runs just once.
void RegisterResizeBitmap() {
  using O = TCustomResizeBitmap;
  // The options give a single default, or AlwaysStored for the enums, where the button's own
  // numeric and Boolean properties give a second value. That difference is what keeps an option in
  // the file even when it equals its default.
  RegisterPersistent<O>("TCustomResizeBitmap", "TPersistent")
      .Int("BorderWidth", &O::BorderWidth, &O::SetBorderWidth, 0)
      .Int("BorderHeight", &O::BorderHeight, &O::SetBorderHeight, 0)
      .Enum("DrawMode", &O::DrawMode, &O::SetDrawMode, dmDrawWithTransparency, AlwaysStored, KestoDrawModeIdents())
      .Enum("ResampleMode", &O::ResampleMode, &O::SetResampleMode, rmFineResample, AlwaysStored, kResampleModeIdents)
      .Enum("ResampleFilter", &O::ResampleFilter, &O::SetResampleFilter, rfBestQuality, AlwaysStored,
            kResampleFilterIdents)
      .Bool("Enable", &O::Enable, &O::SetEnable, true)
      .Bool("FillLeft", &O::FillLeft, &O::SetFillLeft, false)
      .Bool("FillTop", &O::FillTop, &O::SetFillTop, false)
      .Bool("FillRight", &O::FillRight, &O::SetFillRight, false)
      .Bool("FillBottom", &O::FillBottom, &O::SetFillBottom, false)
      .Bool("FillCenter", &O::FillCenter, &O::SetFillCenter, false);
}
} // namespace

// The picture, the options and the shadow are handed out by reference through lambdas, without a
// setter, so loading works on the objects the button already has. The two events need their casts
// because they are declared in the base class: the address of an inherited member has the base's
// pointer-to-member type, not the button's.
void RegisterKestoImageButton() {
  TClassRegistry& registry = TClassRegistry::Global();
  // Tested before the nested types as well, so a repeated call registers none of them twice.
  if (registry.Contains("TKestoImageButton")) return;
  // The nested types go in ahead of the button, whose BitmapOptions property exposes one of them.
  RegisterKestoTextFXTypes();
  RegisterResizeBitmap();
  using K = TKestoImageButton;
  // The constructor sets the font, which ends ParentFont.
  RegisterClass<K>("TKestoImageButton", "TGraphicControl")
      .Defaults("ParentFont", false, false)
      .Bool("Animation", &K::Animation, &K::SetAnimation, false, false)
      .Int("AutoSizeExtraHorizontal", &K::AutoSizeExtraHorizontal, &K::SetAutoSizeExtraHorizontal, 24, 24)
      .Int("AutoSizeExtraVertical", &K::AutoSizeExtraVertical, &K::SetAutoSizeExtraVertical, 8, 8)
      .Picture("Bitmap", [](K& k) -> TBitmap& { return k.Bitmap(); })
      .String("BitmapFile", &K::BitmapFile, &K::SetBitmapFile, "")
      .Object("BitmapOptions", [](K& k) -> TCustomResizeBitmap& { return k.BitmapOptions(); })
      .Bool("Checked", &K::Checked, &K::SetChecked, false, false)
      .Int("ModalResult", &K::ModalResult, &K::SetModalResult, 0, 0)
      .Event("OnPlaySound", static_cast<TCustomKestoImageButtonPlaySound K::*>(&K::OnPlaySound))
      .Event("OnRedraw", static_cast<TCustomKestoImageButtonRedraw K::*>(&K::OnRedraw))
      .Object("Shadow", [](K& k) -> TKestoTextEffectShadow& { return k.Shadow(); })
      .Bool("Sound", &K::Sound, &K::SetSound, false, false)
      .String("SoundClick", &K::SoundClick, &K::SetSoundClick, "")
      .String("SoundEnter", &K::SoundEnter, &K::SetSoundEnter, "")
      .Bool("TextVisible", &K::TextVisible, &K::SetTextVisible, true, true)
      .Bool("Toggle", &K::Toggle, &K::SetToggle, false, false);
}

} // namespace kesto
