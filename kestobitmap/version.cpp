/*
 * Hands out KESTO_VERSION as the text of the library's version.
 */
#include "kestobitmap/version.h"

namespace kesto {

std::string_view KestoLibraryVersion() { return KESTO_VERSION; }

} // namespace kesto
