/*
 * Lets the user walk through folders and pick a file that matches the active filter. Execute
 * chooses a start folder, builds the form and connects its handlers; Fill lists m_currentDir, and
 * Open either enters a folder and fills again or stores the path and ends the dialog. m_isDir
 * holds one flag per list row in the same order, so rows and flags must be rebuilt together. The
 * list and the path label are looked up by name, so those names must match the ones given in
 * Execute.
 */
#include "platform/stock/open_dialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/stock/button.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"

namespace fs = std::filesystem;

namespace kesto {

namespace {
// Empty parts are kept, which the filter's pairing by position relies on: "a||b" gives "a", "" and
// "b", and an empty string gives one empty part.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// Compares two characters without regard to case. The casts matter because tolower is undefined
// for negative char values other than EOF.
bool Lower(char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); }

// Dialog state the list box handlers reach.
TListBox* ListOf(TCommonDialog& d) {
  return d.DialogForm() ? dynamic_cast<TListBox*>(d.DialogForm()->FindComponent("lbFiles")) : nullptr;
}
} // namespace

bool MatchesFileMask(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with back-tracking to the last star.
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p], name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star matches nothing at first; star and mark record where to resume if that proves too
      // short.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes after it. For
      // "a.b.txt" and "*.txt" the first dot matches, "t" fails on "b", and the star grows until it
      // covers "a.b".
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

std::vector<std::string> TOpenDialog::ActivePatterns() const {
  const std::vector<std::string> parts = Split(m_filter, '|');
  const size_t pairs = parts.size() / 2;
  if (pairs == 0) return {"*"};
  // The filter index counts from 1 and is clamped to the existing pairs. For "A|*.a|B|*.b;*.c",
  // index 2 gives i = 1 and so parts[3], which splits into two patterns.
  const size_t i = size_t(std::clamp(m_filterIndex, 1, int(pairs)) - 1);
  std::vector<std::string> out;
  for (std::string& p : Split(parts[2 * i + 1], ';'))
    if (!p.empty()) out.push_back(p);
  if (out.empty()) out.push_back("*");
  return out;
}

void TOpenDialog::Fill() {
  TListBox* list = ListOf(*this);
  if (!list) return;
  std::vector<std::string> dirs, files;
  // Passing an error code keeps the directory walk from throwing on a folder that cannot be read;
  // the loop simply ends.
  std::error_code ec;
  const std::vector<std::string> patterns = ActivePatterns();
  for (fs::directory_iterator it(m_currentDir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue; // hidden entries stay hidden
    // Separate from ec, so a failed type check on one entry does not stop the whole walk. Such an
    // entry is treated as a file.
    std::error_code typeError;
    if (it->is_directory(typeError)) dirs.push_back(name);
    else if (std::any_of(patterns.begin(), patterns.end(),
                         [&](const std::string& p) { return MatchesFileMask(name, p); }))
      files.push_back(name);
  }
  auto byName = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(uint8_t(x)) < std::tolower(uint8_t(y));
    });
  };
  std::sort(dirs.begin(), dirs.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<std::string> items;
  m_isDir.clear();
  // The root folder gets no "../" row, as there is nothing above it.
  if (fs::path(m_currentDir).has_parent_path() && fs::path(m_currentDir) != fs::path(m_currentDir).root_path()) {
    items.push_back("../");
    m_isDir.push_back(true);
  }
  for (const auto& d : dirs) {
    items.push_back(d + "/");
    m_isDir.push_back(true);
  }
  for (const auto& f : files) {
    items.push_back(f);
    m_isDir.push_back(false);
  }
  // Cleared before the rows are replaced, so the old index never refers to the new contents.
  list->SetItemIndex(-1);
  list->Items().Assign(items);
  list->SetTopIndex(0);
  if (!items.empty()) list->SetItemIndex(0);
  if (auto* path = dynamic_cast<TLabel*>(DialogForm()->FindComponent("lblPath"))) path->SetCaption(m_currentDir);
}

void TOpenDialog::Open(int index) {
  TListBox* list = ListOf(*this);
  if (!list || index < 0 || index >= list->Items().Count()) return;
  std::string entry = list->Items()[index];
  if (m_isDir[size_t(index)]) {
    entry.pop_back(); // the trailing slash
    const fs::path next = entry == ".." ? fs::path(m_currentDir).parent_path() : fs::path(m_currentDir) / entry;
    std::error_code ec;
    // Resolves links and dots so the path label shows the real folder; if that fails, the plain
    // joined path is used.
    const fs::path canonical = fs::weakly_canonical(next, ec);
    m_currentDir = (ec ? next : canonical).string();
    Fill();
    return;
  }
  m_fileName = (fs::path(m_currentDir) / entry).string();
  m_chosen = true;
  DialogForm()->SetModalResult(mrOk);
}

bool TOpenDialog::Execute() {
  std::error_code ec;
  m_chosen = false;
  m_currentDir.clear();
  // The start folder is that of the present file name if it exists, then the initial folder, then
  // the process's current one.
  if (!m_fileName.empty() && fs::is_directory(fs::path(m_fileName).parent_path(), ec))
    m_currentDir = fs::path(m_fileName).parent_path().string();
  else if (!m_initialDir.empty() && fs::is_directory(m_initialDir, ec)) m_currentDir = m_initialDir;
  else m_currentDir = fs::current_path(ec).string();
  m_currentDir = fs::weakly_canonical(m_currentDir, ec).string();

  TForm& f = NewDialogForm(460, 380, "Open");
  auto* up = AddDialogControl<TButton>(f, "btnUp", 12, 10, 40, 25);
  up->SetCaption("Up");
  auto* path = AddDialogControl<TLabel>(f, "lblPath", 60, 14, 388, 17);
  path->SetAutoSize(false);
  path->SetBounds(60, 14, 388, 17);
  auto* list = AddDialogControl<TListBox>(f, "lbFiles", 12, 44, 436, 280);
  auto* ok = AddDialogControl<TButton>(f, "btnOK", 460 - 12 - 88 - 8 - 88, 380 - 12 - 25, 88, 25);
  ok->SetCaption("Open");
  // This button gets no modal result: on a folder row it must enter the folder with the dialog
  // still open, so Open decides when to close.
  ok->SetDefault(true);
  auto* cancel = AddDialogControl<TButton>(f, "btnCancel", 460 - 12 - 88, 380 - 12 - 25, 88, 25);
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);

  up->OnClick = [this](TObject*) {
    const fs::path cur(m_currentDir);
    if (cur == cur.root_path()) return;
    m_currentDir = cur.parent_path().string();
    Fill();
  };
  ok->OnClick = [this, list](TObject*) { Open(list->ItemIndex()); };
  list->OnDblClick = [this, list](TObject*) { Open(list->ItemIndex()); };
  list->OnKeyDown = [this, list](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_RETURN) {
      // Zeroing the key stops the list box from also handing it to PerformDialogKey, which it does
      // for keys it does not use itself.
      key = 0;
      Open(list->ItemIndex());
    } else if (key == VK_BACK) {
      key = 0;
      if (auto* b = dynamic_cast<TButton*>(DialogForm()->FindComponent("btnUp"))) b->Click();
    }
  };
  Fill();
  SetInitialFocus(list);
  // Both conditions must hold: Open sets m_chosen only for a file, just before it ends the dialog
  // with mrOk. A cancelled dialog leaves m_fileName unchanged.
  const bool confirmed = RunDialogForm() == mrOk && m_chosen;
  ReleaseDialogForm();
  return confirmed;
}

} // namespace kesto
