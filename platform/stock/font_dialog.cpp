/*
 * Lets the user pick a family, style and size for m_font, with a live preview. Execute fills three
 * lists, selects the entries that match the current font, and has each selection change restyle
 * the preview label. The font itself is written only after OK, from the same lists and with the
 * same style rule as the preview. The helpers translate between fonts and list positions.
 */
#include "platform/stock/font_dialog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "kestobitmap/font.h"
#include "platform/stock/button.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "platform/stock/stock_theme.h"
#include "platform/controls/panel.h"

namespace kesto {

namespace {
constexpr int kStandardSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 48, 72};
constexpr const char* kStyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};
// Runs parallel to kStyleNames, and StyleIndex computes positions in both, so the three must
// change together.
constexpr TFontStyles kStyleBits[] = {0, fsBold, fsItalic, TFontStyles(fsBold | fsItalic)};

// The font's colour for the preview, unless it would vanish on the field colour (a white button
// font on the white preview): then the theme's text colour.
TColor PreviewColor(TColor c) {
  // Both colours are resolved to RGB first, because default and system colours have no brightness
  // of their own to compare.
  const TColor rgb = ColorToRGB(ResolveDefaultColor(c, clWindowText)), field = ColorToRGB(clWindow);
  auto luma = [](TColor v) { return Red(v) * 299 + Green(v) * 587 + Blue(v) * 114; };
  // The weights add up to 1000, so luma runs from 0 to 255000 and the limit is 63750, a quarter of
  // the range. On a white field, grey 200 differs by 55000 and is replaced, while grey 180 differs
  // by 75000 and is kept.
  return std::abs(luma(rgb) - luma(field)) < 255 * 1000 / 4 ? clWindowText : c;
}

// Bold adds 1 and italic adds 2, so bold italic is 3. Other style bits are ignored here.
int StyleIndex(TFontStyles s) { return ((s & fsBold) ? 1 : 0) + ((s & fsItalic) ? 2 : 0); }

// Points of a font, the default font counting as its 9 pt.
int PointsOf(const TFont& f) {
  const int s = f.Size();
  if (s > 0) return s;
  // Without a positive size, the line height is reduced to the em height in pixels and then
  // converted to points. An em of 12 pixels at 96 pixels per inch gives 12 * 72 / 96 = 9.
  return int(std::nearbyint(f.PixelHeight() / TFont::DefaultLineToEm * 72.0 / f.PixelsPerInch()));
}
} // namespace

const std::vector<std::string>& FontFamilies() {
  // The list is built on the first call and kept for the life of the process, so fonts installed
  // later do not appear.
  static const std::vector<std::string> families = [] {
    // The set sorts the names and drops duplicates, since several fonts can share a family.
    std::set<std::string> names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        // The returned string belongs to the font set, so it is copied into names before the set
        // is destroyed. Index 0 takes just the first family name of each entry.
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
          names.insert(reinterpret_cast<const char*>(family));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return std::vector<std::string>(names.begin(), names.end());
  }();
  return families;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

// A limit of 0 or less means none, and reversed limits are swapped. For a 13 pt font with limits
// 10 and 15, the standard sizes give 10, 11, 12 and 14; then 13 and 15 are added, while the lower
// limit 10 is already there.
std::vector<int> TFontDialog::OfferedSizes() const {
  int lo = m_minFontSize > 0 ? m_minFontSize : 1;
  int hi = m_maxFontSize > 0 ? m_maxFontSize : 1000;
  if (lo > hi) std::swap(lo, hi);
  std::vector<int> out;
  for (int s : kStandardSizes)
    if (s >= lo && s <= hi) out.push_back(s);
  // The font's own size and the limits themselves are offered too.
  for (int extra : {PointsOf(m_font), lo == 1 ? 0 : lo, hi == 1000 ? 0 : hi})
    if (extra >= lo && extra <= hi && std::find(out.begin(), out.end(), extra) == out.end()) out.push_back(extra);
  // The extra sizes were appended at the end, so the list has to be put back in order.
  std::sort(out.begin(), out.end());
  return out;
}

bool TFontDialog::Execute() {
  TForm& f = NewDialogForm(520, 380, "Font");
  const int top = 12, listTop = 32, listH = 200;
  AddDialogControl<TLabel>(f, "lblFamily", 12, top, 200, 17)->SetCaption("Family");
  AddDialogControl<TLabel>(f, "lblStyle", 264, top, 120, 17)->SetCaption("Style");
  AddDialogControl<TLabel>(f, "lblSize", 396, top, 100, 17)->SetCaption("Size");
  auto* family = AddDialogControl<TListBox>(f, "lbFamily", 12, listTop, 240, listH);
  auto* style = AddDialogControl<TListBox>(f, "lbStyle", 264, listTop, 120, listH);
  auto* size = AddDialogControl<TListBox>(f, "lbSize", 396, listTop, 112, listH);
  auto* frame = AddDialogControl<TPanel>(f, "pnlPreview", 12, listTop + listH + 12, 496, 80);
  // A one-pixel frame in the theme's border colour around a field-coloured preview.
  frame->SetBevelOuter(bvNone);
  // The label fills the panel except for this one pixel, through which the panel's own colour
  // shows as the frame.
  frame->SetBorderWidth(1);
  frame->SetColor(StockTheme().Border);
  frame->SetCaption("");
  auto* preview = AddDialogControl<TLabel>(*frame, "lblPreview", 1, 1, 494, 78);
  preview->SetAutoSize(false);
  preview->SetAlign(alClient);
  preview->SetTransparent(false);
  preview->SetParentColor(false);
  preview->SetColor(clWindow);
  preview->SetAlignment(taCenter);
  preview->SetLayout(tlCenter);
  preview->SetCaption(m_previewText.empty() ? std::string("AaBbYyZz") : m_previewText);
  // Positions count back from the right and bottom edges: OK starts at 324 and ends at 412, then
  // come 8 pixels of gap, and Cancel runs from 420 to 508, 12 short of the edge.
  auto* ok = AddDialogControl<TButton>(f, "btnOK", 520 - 12 - 88 - 8 - 88, 380 - 12 - 25, 88, 25);
  ok->SetCaption("OK");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  auto* cancel = AddDialogControl<TButton>(f, "btnCancel", 520 - 12 - 88, 380 - 12 - 25, 88, 25);
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);

  family->Items().Assign(FontFamilies());
  for (const char* s : kStyleNames) style->Items().Add(s);
  const std::vector<int> sizes = OfferedSizes();
  for (int s : sizes) size->Items().Add(std::to_string(s));

  // Start from the current font: its family (the default name resolves to the family drawn).
  std::string current = m_font.Name();
  if (current.empty() || SameText(current, "default")) current = KestoFont(m_font.ToKestoFontSettings()).Face().Family;
  family->SetItemIndex(family->Items().IndexOf(current));
  style->SetItemIndex(StyleIndex(m_font.Style()));
  const int points = PointsOf(m_font);
  // Limits can exclude the font's own size, so the closest offered one is selected. With a maximum
  // of 30, a 40 pt font starts at 30. On a tie the smaller size wins, because min_element keeps
  // the first.
  auto nearest = std::min_element(sizes.begin(), sizes.end(),
                                  [&](int a, int b) { return std::abs(a - points) < std::abs(b - points); });
  size->SetItemIndex(nearest == sizes.end() ? -1 : int(nearest - sizes.begin()));

  // The controls and points are captured by value because copies of this lambda are stored in the
  // three lists' events.
  auto updatePreview = [=, this](TObject*, bool) {
    TFont& pf = preview->Font();
    pf.BeginUpdate();
    pf.SetName(family->ItemIndex() >= 0 ? family->SelectedText() : m_font.Name());
    // Only bold and italic are replaced; other style bits of m_font survive. With no style
    // selected, index 0 stands in and gives Regular.
    pf.SetStyle(TFontStyles((m_font.Style() & ~(fsBold | fsItalic)) | kStyleBits[std::max(0, style->ItemIndex())]));
    pf.SetSize(size->ItemIndex() >= 0 ? std::stoi(size->SelectedText()) : points);
    pf.SetColor(PreviewColor(m_font.Color()));
    pf.EndUpdate();
  };
  // The preview needs a font of its own before it is styled, or it would go on following its
  // parent's.
  preview->SetParentFont(false);
  // The selections were made before the events were attached, so the first preview has to be drawn
  // by hand.
  updatePreview(nullptr, false);
  family->OnSelectionChange = updatePreview;
  style->OnSelectionChange = updatePreview;
  size->OnSelectionChange = updatePreview;
  SetInitialFocus(family);

  const bool confirmed = RunDialogForm() == mrOk;
  if (confirmed) {
    m_font.BeginUpdate();
    // A list without a selection leaves that part of the font as it was. Otherwise the listed name
    // is stored, so a font named "default" takes on the real family name after OK.
    if (family->ItemIndex() >= 0) m_font.SetName(family->SelectedText());
    m_font.SetStyle(TFontStyles((m_font.Style() & ~(fsBold | fsItalic)) | kStyleBits[std::max(0, style->ItemIndex())]));
    if (size->ItemIndex() >= 0) m_font.SetSize(std::stoi(size->SelectedText()));
    m_font.EndUpdate();
  }
  ReleaseDialogForm();
  return confirmed;
}

} // namespace kesto
