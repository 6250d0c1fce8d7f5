// Settings text: reading never fails, writing what was read reads back to the same text, and typed reads
// of every key stay defined.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/io/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kesto::TMemIniFile ini("/nonexistent/fuzz.ini");
  ini.SetText(text);
  for (const std::string& section : ini.ReadSections())
    for (const std::string& key : ini.ReadSection(section)) {
      (void)ini.ReadInteger(section, key, 7);
      (void)ini.ReadBool(section, key, true);
      try {
        ini.WriteString(section, key + "x", ini.ReadString(section, key, ""));
      } catch (const kesto::EKestoError&) {}
    }
  kesto::TMemIniFile again("/nonexistent/fuzz.ini");
  again.SetText(ini.Text());
  if (again.Text() != ini.Text()) std::abort();
  return 0;
}
