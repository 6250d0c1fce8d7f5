/*
 * Builds the error text for a bad window file while keeping its parts separately.
 */
#include "platform/stream/form_file_error.h"

namespace kesto {

namespace {
std::string Compose(const std::string& file, int line, const std::string& prop, const std::string& reason) {
  std::string s = file.empty() ? std::string("<form>") : file;
  // A line of 0 or less is left out; otherwise the text reads like "main:12: property 'Width':
  // reason".
  if (line > 0) {
    s += ':';
    s += std::to_string(line);
  }
  s += ": ";
  if (!prop.empty()) s += "property '" + prop + "': ";
  return s + reason;
}
} // namespace

// The base is initialised first, so Compose reads the strings before they are moved.
EFormFileError::EFormFileError(std::string fileName, int line, std::string property, std::string reason)
    : EKestoError(Compose(fileName, line, property, reason)),
      m_fileName(std::move(fileName)),
      m_line(line),
      m_property(std::move(property)),
      m_reason(std::move(reason)) {}

} // namespace kesto
