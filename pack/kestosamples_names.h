#pragma once
// The sixteen named sample looks and their display names. Windows fill their style lists from
// SampleStyleNames in enumeration order; a name typed or stored in any letter case finds its style.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kesto {

enum TKestoSampleStyle : uint8_t {
  ssDefault,
  ssFlashPlayer,
  ssWin7ToolBar,
  ssWin7ToolBarSmooth,
  ssWin7,
  ssOffice2010,
  ssMacOSXLion,
  ssWin7Cristal,
  ssiOSBar,
  ssiOSToolBar,
  ssiOSBackground,
  ssBlack,
  ssSilverSquared,
  ssSilver,
  ssGreen,
  ssBlue
};
inline constexpr int SampleStyleCount = 16;

extern const std::array<std::string_view, SampleStyleCount> SampleStyleNames;

// The style whose display name equals Name ignoring letter case; ssDefault when none does.
TKestoSampleStyle SampleStyleFromName(std::string_view Name);

// Full Unicode lower-casing of UTF-8 text. Malformed bytes are copied unchanged.
std::string Utf8LowerCase(std::string_view s);

} // namespace kesto
