#pragma once
// TFontDialog: picks a font family (the families fontconfig knows), a style (regular, bold, italic,
// bold italic) and a size, with a preview of PreviewText in the choice. MinFontSize / MaxFontSize
// limit the offered sizes (0: no limit; swapped limits are taken in order). Execute returns true on
// OK and only then copies the choice into Font; underline and strike-out are kept as they were.
#include <string>
#include <vector>

#include "platform/paint/font.h"
#include "platform/stock/common_dialog.h"

namespace kesto {

class TFontDialog : public TCommonDialog {
public:
  KESTO_CLASS(TFontDialog)
  explicit TFontDialog(TComponent* AOwner);

  TFont& Font() { return m_font; }
  const TFont& Font() const { return m_font; }
  void SetFont(const TFont& v) { m_font.Assign(v); }
  const std::string& PreviewText() const { return m_previewText; }
  void SetPreviewText(const std::string& v) { m_previewText = v; }
  int MinFontSize() const { return m_minFontSize; }
  void SetMinFontSize(int v) { m_minFontSize = v; }
  int MaxFontSize() const { return m_maxFontSize; }
  void SetMaxFontSize(int v) { m_maxFontSize = v; }

  // The sizes the dialog offers, in points, within the limits.
  std::vector<int> OfferedSizes() const;
  bool Execute() override;

private:
  TFont m_font;
  std::string m_previewText;
  int m_minFontSize{0};
  int m_maxFontSize{0};
};

// Installed font families, sorted and without duplicates (read from fontconfig once).
const std::vector<std::string>& FontFamilies();

} // namespace kesto
