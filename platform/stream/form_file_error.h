#pragma once
// The one error that reading or loading a designed-window file raises. Its message names the file, the
// line and (when known) the property, so a broken window file points at its own fault:
//   "umain.lfm:12: property 'btnStyle.Caption': unterminated string"
#include <string>

#include "platform/core/object.h"

namespace kesto {

class EFormFileError : public EKestoError {
public:
  EFormFileError(std::string fileName, int line, std::string property, std::string reason);

  const std::string& FileName() const { return m_fileName; }
  int Line() const { return m_line; } // 1-based; 0 when the fault has no line (e.g. an empty file)
  const std::string& Property() const { return m_property; } // dotted path, or empty
  const std::string& Reason() const { return m_reason; }

private:
  std::string m_fileName;
  int m_line{0};
  std::string m_property;
  std::string m_reason;
};

} // namespace kesto
