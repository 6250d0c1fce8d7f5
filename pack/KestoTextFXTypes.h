#pragma once
// Text shadow and text outline options: small persistent objects owned by a control and published as
// its sub-properties. Every effective change sends the font-changed message to the control and
// repaints it; the image button re-renders its caption layer on that message, the effect label simply
// repaints. No setter clamps: negative offsets and radii are accepted.
#include <cstdint>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "pack/KestoOptions.h"
#include "platform/paint/color.h"

namespace kesto {

struct TKestoTextEffectValues {
  uint8_t Alpha{255};
  TColor Color{clNone};
  int32_t OffsetX{0}, OffsetY{0};
  bool Visible{true};
  int32_t Radius{0}; // published by the shadow only
  friend bool operator==(const TKestoTextEffectValues&, const TKestoTextEffectValues&) = default;
};

class TKestoTextEffectBase : public TKestoOptions<TKestoTextEffectValues> {
public:
  KESTO_CLASS(TKestoTextEffectBase)
  explicit TKestoTextEffectBase(TControl* AOwner) : TKestoOptions(AOwner, CM_FONTCHANGED) {}

  uint8_t Alpha() const { return m_v.Alpha; }
  void SetAlpha(uint8_t v) { Set(m_v.Alpha, v); }
  TColor Color() const { return m_v.Color; }
  void SetColor(TColor v) { Set(m_v.Color, v); }
  int OffsetX() const { return m_v.OffsetX; }
  void SetOffsetX(int v) { Set(m_v.OffsetX, v); }
  int OffsetY() const { return m_v.OffsetY; }
  void SetOffsetY(int v) { Set(m_v.OffsetY, v); }
  bool Visible() const { return m_v.Visible; }
  void SetVisible(bool v) { Set(m_v.Visible, v); }

  // Copies another object of exactly this class; a shadow and an outline do not mix.
  void Assign(const TPersistent& Source) override;
};

class TKestoTextEffectShadow : public TKestoTextEffectBase {
public:
  KESTO_CLASS(TKestoTextEffectShadow)
  // Black, opaque, visible, offset (1, 1), radius 1.
  explicit TKestoTextEffectShadow(TControl* AOwner);

  int Radius() const { return m_v.Radius; }
  void SetRadius(int v) { Set(m_v.Radius, v); }
};

// An effect that may be painted with a texture; nothing fills the slot yet, so effects paint in Color.
class TKestoTextEffectBaseTex : public TKestoTextEffectBase {
public:
  KESTO_CLASS(TKestoTextEffectBaseTex)
  using TKestoTextEffectBase::TKestoTextEffectBase;

  const TKestoBitmap* Texture() const { return m_texture.get(); }

private:
  std::unique_ptr<TKestoBitmap> m_texture;
};

class TKestoTextEffectOutline : public TKestoTextEffectBaseTex {
public:
  KESTO_CLASS(TKestoTextEffectOutline)
  // White, opaque, visible, offset (0, 0).
  explicit TKestoTextEffectOutline(TControl* AOwner);
};

// Designed-window registration of the options (safe to call more than once).
void RegisterKestoTextFXTypes();

} // namespace kesto
