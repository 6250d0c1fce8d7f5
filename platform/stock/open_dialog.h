#pragma once
// TOpenDialog: chooses one existing file. The window lists the folders of the current folder first
// (shown with a trailing "/") and then the files that match the active filter; ".." goes up. Double
// click or Enter on a folder opens it, on a file chooses it; OK does the same for the selected entry.
// Filter holds "description|patterns" pairs ("Images|*.png;*.bmp|All files|*"); FilterIndex (from 1)
// picks the active pair. The listing starts in the folder of FileName, else InitialDir, else the
// working folder. Execute returns true when a file was chosen and then sets FileName to its full path.
#include <string>
#include <vector>

#include "platform/stock/common_dialog.h"

namespace kesto {

class TOpenDialog : public TCommonDialog {
public:
  KESTO_CLASS(TOpenDialog)
  explicit TOpenDialog(TComponent* AOwner);

  const std::string& Filter() const { return m_filter; }
  void SetFilter(const std::string& v) { m_filter = v; }
  int FilterIndex() const { return m_filterIndex; }
  void SetFilterIndex(int v) { m_filterIndex = v; }
  const std::string& InitialDir() const { return m_initialDir; }
  void SetInitialDir(const std::string& v) { m_initialDir = v; }
  const std::string& FileName() const { return m_fileName; }
  void SetFileName(const std::string& v) { m_fileName = v; }

  // The folder shown while the dialog runs (and where it last was).
  const std::string& CurrentDir() const { return m_currentDir; }
  // The patterns of the active filter ("*" when there is none).
  std::vector<std::string> ActivePatterns() const;
  bool Execute() override;

private:
  void Fill();
  void Open(int index);

  std::string m_filter;
  int m_filterIndex{1};
  std::string m_initialDir;
  std::string m_fileName;
  std::string m_currentDir;
  std::vector<bool> m_isDir; // per listed entry
  bool m_chosen{false};
};

// True when `name` matches the shell-style pattern (* and ?; letters compared case-insensitively).
bool MatchesFileMask(std::string_view name, std::string_view pattern);

} // namespace kesto
