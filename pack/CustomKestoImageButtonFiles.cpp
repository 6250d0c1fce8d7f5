// The picture file and the settings file. The settings are one table: key, how it is stored, what a
// missing key reads as, and the property it goes to, in the order the file is written and read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "kestobitmap/colortext.h"
#include "kestobitmap/png_io.h"
#include "pack/CustomKestoImageButton.h"
#include "platform/io/inifile.h"

namespace kesto {

namespace {

using B = TCustomKestoImageButton;
constexpr const char* kSection = "default";

bool IsRegularFile(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

struct TSettingKey {
  const char* Name;
  std::function<void(TMemIniFile&, const char*, B&)> Save;
  std::function<void(const TMemIniFile&, const char*, B&)> Load;
};

// Accessors of the button's owned parts, so the table can name their getters and setters directly.
template <class F>
auto OnOptions(F f) {
  return [f](B& b, auto&&... v) { return std::invoke(f, b.BitmapOptions(), v...); };
}
template <class F>
auto OnShadow(F f) {
  return [f](B& b, auto&&... v) { return std::invoke(f, b.Shadow(), v...); };
}
template <class F>
auto OnFont(F f) {
  return [f](B& b, auto&&... v) { return std::invoke(f, b.Font(), v...); };
}

// A missing key reads as `def`, or as the current value when there is none.
template <class G, class S>
TSettingKey Bool(const char* name, G get, S set, std::optional<bool> def) {
  return {name, [get](TMemIniFile& ini, const char* k, B& b) { ini.WriteBool(kSection, k, std::invoke(get, b)); },
          [get, set, def](const TMemIniFile& ini, const char* k, B& b) {
            std::invoke(set, b, ini.ReadBool(kSection, k, def ? *def : bool(std::invoke(get, b))));
          }};
}
// Values outside lo..hi are clamped.
template <class G, class S>
TSettingKey Int(const char* name, G get, S set, std::optional<int> def, int lo = std::numeric_limits<int>::min(),
                int hi = std::numeric_limits<int>::max()) {
  return {name,
          [get](TMemIniFile& ini, const char* k, B& b) { ini.WriteInteger(kSection, k, int(std::invoke(get, b))); },
          [get, set, def, lo, hi](const TMemIniFile& ini, const char* k, B& b) {
            const int v = ini.ReadInteger(kSection, k, def ? *def : int(std::invoke(get, b)));
            std::invoke(set, b, std::clamp(v, lo, hi));
          }};
}
// A null default reads a missing key as the current value.
template <class G, class S>
TSettingKey Text(const char* name, G get, S set, const char* def) {
  return {name, [get](TMemIniFile& ini, const char* k, B& b) { ini.WriteString(kSection, k, std::invoke(get, b)); },
          [get, set, def](const TMemIniFile& ini, const char* k, B& b) {
            const std::string current = def ? std::string(def) : std::string(std::invoke(get, b));
            std::invoke(set, b, ini.ReadString(kSection, k, current));
          }};
}
// "rgb(r,g,b)" from the colour's three low bytes (system colours are not resolved); read back with the
// drawing library's colour reader, anything it cannot read being black.
template <class G, class S>
TSettingKey Colour(const char* name, G get, S set, const char* def) {
  return {name,
          [get](TMemIniFile& ini, const char* k, B& b) {
            const TColor c = std::invoke(get, b);
            char text[32];
            std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", Red(c), Green(c), Blue(c));
            ini.WriteString(kSection, k, text);
          },
          [set, def](const TMemIniFile& ini, const char* k, B& b) {
            const TKestoPixel p = StrToKestoPixel(ini.ReadString(kSection, k, def), KestoTransparent);
            std::invoke(set, b, RGBToColor(p.red, p.green, p.blue));
          }};
}

// Sizes and font heights stay within what can be drawn; the rest as the properties take them.
constexpr int kMaxSide = KestoMaxPictureSide;
constexpr int kMaxFontHeight = 1000;
constexpr int kMaxRadius = 300;

const std::vector<TSettingKey>& SettingKeys() {
  using O = TCustomResizeBitmap;
  using S = TKestoTextEffectShadow;
  static const std::vector<TSettingKey> keys = {
      Bool("Animation", &B::Animation, &B::SetAnimation, false),
      Text("BitmapFile", &B::BitmapFile, &B::SetBitmapFile, "button.png"),
      Int("BorderHeight", OnOptions(&O::BorderHeight), OnOptions(&O::SetBorderHeight), 5),
      Int("BorderWidth", OnOptions(&O::BorderWidth), OnOptions(&O::SetBorderWidth), 5),
      Bool("Enable", OnOptions(&O::Enable), OnOptions(&O::SetEnable), false),
      Bool("FillBottom", OnOptions(&O::FillBottom), OnOptions(&O::SetFillBottom), false),
      Bool("FillCenter", OnOptions(&O::FillCenter), OnOptions(&O::SetFillCenter), false),
      Bool("FillRight", OnOptions(&O::FillRight), OnOptions(&O::SetFillRight), false),
      Bool("FillTop", OnOptions(&O::FillTop), OnOptions(&O::SetFillTop), false),
      Bool("Sound", &B::Sound, &B::SetSound, false),
      Text("SoundClick", &B::SoundClick, &B::SetSoundClick, "click.wav"),
      Text("SoundEnter", &B::SoundEnter, &B::SetSoundEnter, "enter.wav"),
      Text("Caption", &B::Caption, &B::SetCaption, nullptr),
      Bool("TextVisible", &B::TextVisible, &B::SetTextVisible, true),
      Colour("FontColor", OnFont(&TFont::Color), OnFont(&TFont::SetColor), "black"),
      Text("FontName", OnFont(&TFont::Name), OnFont(&TFont::SetName), "default"),
      Int("FontHeight", OnFont(&TFont::Height), OnFont(&TFont::SetHeight), 18, -kMaxFontHeight, kMaxFontHeight),
      Int("Left", &B::Left, &B::SetLeft, std::nullopt),
      Int("Top", &B::Top, &B::SetTop, std::nullopt),
      Int("Width", &B::Width, &B::SetWidth, std::nullopt, 0, kMaxSide),
      Int("Height", &B::Height, &B::SetHeight, std::nullopt, 0, kMaxSide),
      Bool("ShadowVisible", OnShadow(&S::Visible), OnShadow(&S::SetVisible), true),
      // Only the low 8 bits are an opacity.
      Int(
          "ShadowAlpha", OnShadow(&S::Alpha), [](B& b, int v) { b.Shadow().SetAlpha(uint8_t(v & 0xFF)); }, 255),
      Colour("ShadowColor", OnShadow(&S::Color), OnShadow(&S::SetColor), "black"),
      Int("ShadowOffsetX", OnShadow(&S::OffsetX), OnShadow(&S::SetOffsetX), 1, -kMaxSide, kMaxSide),
      Int("ShadowOffsetY", OnShadow(&S::OffsetY), OnShadow(&S::SetOffsetY), 1, -kMaxSide, kMaxSide),
      Int("ShadowRadius", OnShadow(&S::Radius), OnShadow(&S::SetRadius), 1, 0, kMaxRadius),
      Int("AutoSizeExtraHorizontal", &B::AutoSizeExtraHorizontal, &B::SetAutoSizeExtraHorizontal, 24, -kMaxSide,
          kMaxSide),
      Int("AutoSizeExtraVertical", &B::AutoSizeExtraVertical, &B::SetAutoSizeExtraVertical, 8, -kMaxSide, kMaxSide),
      Bool("Checked", &B::Checked, &B::SetChecked, false),
      Bool("Toggle", &B::Toggle, &B::SetToggle, std::nullopt),
  };
  return keys;
}

} // namespace

bool TCustomKestoImageButton::LoadBitmapFromFile(const std::string& FileName) {
  if (!IsRegularFile(FileName)) return false;
  TBitmap picture;
  try {
    picture.FromKestoBitmap(LoadKestoBitmapFromFile(FileName));
  } catch (const std::exception&) { // not a picture, cut short, too large, unreadable
    return false;
  }
  SetBitmap(picture);
  return true;
}

bool TCustomKestoImageButton::SaveSettings(const std::string& FileName) {
  try {
    TMemIniFile ini(FileName);
    for (const TSettingKey& k : SettingKeys()) k.Save(ini, k.Name, *this);
    ini.UpdateFile(); // a temporary file renamed over the old one: never half a file
  } catch (const EKestoError&) { return false; }
  return IsRegularFile(FileName);
}

bool TCustomKestoImageButton::LoadSettings(const std::string& FileName) {
  if (!IsRegularFile(FileName)) return false;
  std::optional<TMemIniFile> ini;
  try {
    ini.emplace(FileName);
  } catch (const EKestoError&) { return false; }
  if (ini->MalformedLines() > 0) return false;
  for (const TSettingKey& k : SettingKeys()) k.Load(*ini, k.Name, *this);
  return true;
}

} // namespace kesto
