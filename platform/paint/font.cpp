/*
 * Keeps a font's properties, converts between points and pixels, and builds the drawing library's
 * settings. Setters report effective changes through Changed, which either calls OnChange or,
 * inside an update batch, records one pending notification for EndUpdate.
 */
#include "platform/paint/font.h"

#include <cmath>

namespace kesto {
namespace {

// A function-local static is built on first use, so fonts constructed during static initialisation
// can already ask for it.
std::function<int()>& ResolutionSource() {
  static std::function<int()> source;
  return source;
}

int NewFontResolution() {
  const auto& source = ResolutionSource();
  const int ppi = source ? source() : 0;
  return ppi > 0 ? ppi : TFont::DefaultPixelsPerInch;
}

} // namespace

// Affects fonts constructed afterwards; existing ones keep their resolution.
void SetFontResolutionSource(std::function<int()> source) { ResolutionSource() = std::move(source); }

TFont::TFont() : m_ppi(NewFontResolution()) {}

void TFont::SetName(const std::string& v) {
  if (Change(m_name, v.empty() ? std::string("default") : v)) Changed();
}
void TFont::SetHeight(int v) {
  if (Change(m_height, v)) Changed();
}
void TFont::SetStyle(TFontStyles v) {
  // Unknown style bits are dropped before comparing, so they cannot cause a notification.
  if (Change(m_style, TFontStyles(v & (fsBold | fsItalic | fsUnderline | fsStrikeOut)))) Changed();
}
void TFont::SetColor(TColor v) {
  if (Change(m_color, v)) Changed();
}
void TFont::SetQuality(TFontQuality v) {
  if (Change(m_quality, v)) Changed();
}
void TFont::SetPitch(TFontPitch v) {
  if (Change(m_pitch, v)) Changed();
}

void TFont::SetPixelsPerInch(int v) {
  if (v < 1) return;
  if (Change(m_ppi, v)) Changed(); // Size reads differently now, the default font has another size
}

int TFont::Size() const {
  // Same rule both ways, so a negative height (character height) gives a positive size and a
  // positive height (line height) a negative one.
  return -int(std::lround(double(m_height) * 72.0 / m_ppi));
}

void TFont::SetSize(int points) {
  if (points == 0) {
    SetHeight(0);
    return;
  }
  // 9 points at 96 dpi give 9 * 96 / 72 = 12, stored as -12; Size turns that back into 9.
  SetHeight(-int(std::lround(double(points) * m_ppi / 72.0)));
}

int TFont::PixelHeight() const {
  if (m_height > 0) return m_height;
  // The default em scales with resolution: 12 at 96 dpi gives round(13.97) = 14 pixels, 24 at 192
  // dpi gives 28.
  const long em = m_height < 0 ? -long(m_height) : std::lround(double(DefaultEmHeight) * m_ppi / DefaultPixelsPerInch);
  const long line = std::lround(em * DefaultLineToEm);
  return line < 1 ? 1 : int(line);
}

TKestoFontSettings TFont::ToKestoFontSettings() const {
  TKestoFontSettings s;
  s.Name = m_name.empty() ? std::string("default") : m_name;
  s.Height = PixelHeight();
  s.Style = m_style;
  switch (m_quality) {
    case fqCleartype:
    case fqCleartypeNatural: s.Quality = fqSystemClearType; break;
    case fqNonAntialiased:
    case fqDraft: s.Quality = fqSystem; break;
    default: s.Quality = fqFineAntialiasing; break;
  }
  return s;
}

bool TFont::IsDefault() const {
  return m_name == "default" && m_height == 0 && m_style == 0 && m_color == clDefault && m_quality == fqDefault &&
         m_pitch == fpDefault;
}

void TFont::Assign(const TPersistent& Source) {
  const auto* src = dynamic_cast<const TFont*>(&Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  if (src == this) return;
  // The batch folds up to six setter notifications into one.
  BeginUpdate();
  SetName(src->m_name);
  SetHeight(src->m_height);
  SetStyle(src->m_style);
  SetColor(src->m_color);
  SetQuality(src->m_quality);
  SetPitch(src->m_pitch);
  EndUpdate();
}

void TFont::EndUpdate() {
  // An unmatched call is ignored, keeping the count from going negative.
  if (m_updateCount == 0) return;
  if (--m_updateCount == 0 && m_pendingChange) {
    // Cleared before notifying, so a handler that starts its own batch begins without a stale
    // flag.
    m_pendingChange = false;
    Changed();
  }
}

void TFont::Changed() {
  if (m_updateCount > 0) {
    m_pendingChange = true;
    return;
  }
  if (OnChange) {
    auto handler = OnChange; // the handler may replace itself
    handler(this);
  }
}

} // namespace kesto
