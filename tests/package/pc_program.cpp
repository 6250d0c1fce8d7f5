// Linked through pkg-config alone: the library answers with the version its headers name.
#include <cstdio>
#include <string_view>

#include "kestobitmap/version.h"
#include "pack/KestoPackClasses.h"

int main(int argc, char** argv) {
  kesto::RegisterPackClasses(); // reaches into all three libraries
  const std::string_view expected = argc > 1 ? argv[1] : "";
  std::printf("KestoControls %s (headers %s)\n", kesto::KestoLibraryVersion().data(), KESTO_VERSION);
  return kesto::KestoLibraryVersion() == KESTO_VERSION && kesto::KestoLibraryVersion() == expected ? 0 : 1;
}
