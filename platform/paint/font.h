#pragma once
// TFont: the class layer's font description, a persistent object that notifies its owner on every
// effective change (setters compare, store, then notify; BeginUpdate/EndUpdate fold a batch of changes
// into one notification). Height follows the classic convention:
//   Height > 0  full line height in pixels (ascent + descent), what the drawing library calls Height;
//   Height < 0  character (em) height in pixels; the line height is em * DefaultLineToEm, rounded;
//   Height == 0 the default UI font, 9 pt: em 12 px and line height 14 px at 96 dpi, em 24 px at 192.
// Size is in points and derived from Height through PixelsPerInch: Height = -round(Size * ppi / 72) and
// Size = -round(Height * 72 / ppi), so a line-height font (Height > 0) has a negative Size.
// A new font's PixelsPerInch is the screen's (see SetFontResolutionSource), so the default font and
// sizes in points come out at the size the desktop asks for.
#include <cstdint>
#include <functional>
#include <string>

#include "kestobitmap/bitmap.h"
#include "platform/core/change.h"
#include "platform/paint/color.h"
#include "platform/core/object.h"

namespace kesto {

enum TFontQuality : uint8_t {
  fqDefault,
  fqDraft,
  fqProof,
  fqNonAntialiased,
  fqAntialiased,
  fqCleartype,
  fqCleartypeNatural
};
enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

class TFont : public TPersistent {
public:
  KESTO_CLASS(TFont)
  static constexpr int DefaultEmHeight = 12;        // pixels at DefaultPixelsPerInch, for Height == 0
  static constexpr double DefaultLineToEm = 1.1641; // line height / em of the default sans family
  static constexpr int DefaultPixelsPerInch = 96;

  TFont();
  TFont(const TFont&) = delete; // copy with Assign; a copy would also copy OnChange
  TFont& operator=(const TFont&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(const std::string& v); // empty means "default"
  int Height() const { return m_height; }
  void SetHeight(int v);
  int Size() const;         // points; 0 for the default font
  void SetSize(int points); // 0 restores the default height
  TFontStyles Style() const { return m_style; }
  void SetStyle(TFontStyles v);
  TColor Color() const { return m_color; }
  void SetColor(TColor v);
  TFontQuality Quality() const { return m_quality; }
  void SetQuality(TFontQuality v);
  TFontPitch Pitch() const { return m_pitch; }
  void SetPitch(TFontPitch v);
  // Screen resolution used by Size and the default font; changing it keeps Height, so an explicit
  // height keeps its pixels (and Size reads differently) while the default font is resized.
  int PixelsPerInch() const { return m_ppi; }
  void SetPixelsPerInch(int v); // values < 1 are ignored

  // Full line height in pixels that text drawing uses (see the Height convention above).
  int PixelHeight() const;
  // Color with clDefault replaced by `defaultColor`, resolved to RGB.
  TColor ResolvedColor(TColor defaultColor = clWindowText) const { return ResolveDefaultColor(m_color, defaultColor); }
  // Name, pixel line height, style and quality for the drawing library.
  TKestoFontSettings ToKestoFontSettings() const;

  // True when every property is at its construction value (name, height, style, colour, quality, pitch).
  bool IsDefault() const;
  // Copies name, height, style, colour, quality and pitch (not PixelsPerInch); one notification at most.
  void Assign(const TPersistent& Source) override;

  void BeginUpdate() { ++m_updateCount; }
  void EndUpdate(); // notifies once if anything changed since the first BeginUpdate
  bool Updating() const { return m_updateCount > 0; }

  std::function<void(TObject*)> OnChange;

protected:
  virtual void Changed();

private:
  std::string m_name{"default"};
  int m_height{0};
  TFontStyles m_style{0};
  TColor m_color{clDefault};
  TFontQuality m_quality{fqDefault};
  TFontPitch m_pitch{fpDefault};
  int m_ppi;
  int m_updateCount{0};
  bool m_pendingChange{false};
};

// Where new fonts take their PixelsPerInch from; the backend installs the screen's vertical resolution.
// Without a source (or one answering < 1) fonts start at DefaultPixelsPerInch.
void SetFontResolutionSource(std::function<int()> source);

} // namespace kesto
