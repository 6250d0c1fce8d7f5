#pragma once
// TKestoSpriteAnimation: plays a sprite strip (frames of one size side by side in one picture), one
// frame per tick of its own timer. The frame shown is keyed, faded, flipped, turned, tiled and fitted
// into the control at every paint; nothing is cached, so a property change shows at the next tick.
// A stopped animation (AnimStatic, or stopped by its lap count) has no running timer.
#include <cstdint>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/resample.h"
#include "pack/KestoControlsTypes.h"
#include "platform/core/change.h"
#include "platform/controls/graphic_control.h"
#include "platform/paint/picture.h"
#include "platform/core/timer.h"

namespace kesto {

enum TFlipMode : uint8_t { flNone, flHorizontal, flVertical, flBoth };
enum TRotationMode : uint8_t { rtNone, rtClockWise, rtCounterClockWise };

// Where a picture of pw x ph lands in a client area of cw x ch: stretched (or shrunk when proportional
// and too large), proportionally or not, then optionally centred.
TRect SpriteDestRect(int pw, int ph, int cw, int ch, bool stretch, bool proportional, bool center);

class TKestoSpriteAnimation : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TKestoSpriteAnimation)
  explicit TKestoSpriteAnimation(TComponent* AOwner);
  ~TKestoSpriteAnimation() override;

  bool AnimInvert() const { return m_animInvert; }
  void SetAnimInvert(bool v) { Store(m_animInvert, v); }
  // 1 ... SpriteCount; any other value stores 1. Raises OnPositionChanged on every change.
  uint32_t AnimPosition() const { return m_animPosition; }
  void SetAnimPosition(uint32_t v);
  // Laps after which the animation stops by itself (0: never).
  uint32_t AnimRepeat() const { return m_animRepeat; }
  void SetAnimRepeat(uint32_t v) { m_animRepeat = v; }
  // Laps counted so far; reaching AnimRepeat exactly stops the animation. Raises OnLapChanged.
  uint32_t AnimRepeatLap() const { return m_animRepeatLap; }
  void SetAnimRepeatLap(uint32_t v);
  // Milliseconds per frame.
  uint32_t AnimSpeed() const { return m_animSpeed; }
  void SetAnimSpeed(uint32_t v);
  bool AnimStatic() const { return m_animStatic; }
  void SetAnimStatic(bool v);
  bool Center() const { return m_center; }
  void SetCenter(bool v) { Store(m_center, v); }
  bool Proportional() const { return m_proportional; }
  void SetProportional(bool v) { Store(m_proportional, v); }
  // The strip; the control keeps its own copy. Null, or the control's own picture, is ignored.
  TBitmap& Sprite() { return *m_sprite; }
  const TBitmap& Sprite() const { return *m_sprite; }
  void SetSprite(const TBitmap* v);
  // 1 ... the strip's width; any other value stores 1.
  uint32_t SpriteCount() const { return m_spriteCount; }
  void SetSpriteCount(uint32_t v);
  uint8_t SpriteFillOpacity() const { return m_spriteFillOpacity; }
  void SetSpriteFillOpacity(uint8_t v) { Store(m_spriteFillOpacity, v); }
  TFlipMode SpriteFlipMode() const { return m_spriteFlipMode; }
  void SetSpriteFlipMode(TFlipMode v) { Store(m_spriteFlipMode, v); }
  // clNone: no colour is made transparent.
  TColor SpriteKeyColor() const { return m_spriteKeyColor; }
  void SetSpriteKeyColor(TColor v) { Store(m_spriteKeyColor, v); }
  TResampleFilter SpriteResampleFilter() const { return m_spriteResampleFilter; }
  void SetSpriteResampleFilter(TResampleFilter v) { Store(m_spriteResampleFilter, v); }
  // rmFineResample resamples the frame to the control's size first (with Stretch only).
  TResampleMode SpriteResampleMode() const { return m_spriteResampleMode; }
  void SetSpriteResampleMode(TResampleMode v) { Store(m_spriteResampleMode, v); }
  TRotationMode SpriteRotation() const { return m_spriteRotation; }
  void SetSpriteRotation(TRotationMode v) { Store(m_spriteRotation, v); }
  bool Stretch() const { return m_stretch; }
  void SetStretch(bool v) { Store(m_stretch, v); }
  bool Tile() const { return m_tile; }
  void SetTile(bool v) { Store(m_tile, v); }

  // The animation's timer (owned); enabled exactly while the animation runs.
  const TTimer& Timer() const { return *m_timer; }

  // One step of the animation, as a timer tick makes it: invalidate, then the next position, and a lap
  // on arrival at the last frame.
  void Tick();
  // The current frame taken out of the strip (empty when the strip or the frame has no pixels).
  TKestoBitmap CurrentFrame() const;
  // Draws the current frame with every transformation onto a canvas of the control's size, as Paint does.
  void DrawFrame(TCanvas& canvas);

  TNotifyEvent OnPositionChanging, OnPositionChanged, OnLapChanging, OnLapChanged;
  // The frame image as taken out of the strip (before) and after keying, fading, flipping, turning and
  // tiling (after); application code may draw on it.
  TKestoRedrawEvent OnRedrawBefore, OnRedrawAfter;

protected:
  void Paint() override;
  // AutoSize is stored with the window only; it never changes the size.
  void DoAutoSize() override {}

private:
  bool Designing() const { return HasState(csDesigning); }
  // Stores a look value; only the designer repaints at once (a running animation shows it next tick).
  template <class T>
  void Store(T& field, T v) {
    if (Change(field, v) && Designing()) Invalidate();
  }
  void UpdateTimer();
  void TransformFrame(TKestoBitmap& frame) const;

  bool m_animInvert{false};
  uint32_t m_animPosition{1};
  uint32_t m_animRepeat{0};
  uint32_t m_animRepeatLap{0};
  uint32_t m_animSpeed{1000};
  bool m_animStatic{false};
  bool m_center{true};
  bool m_proportional{true};
  uint32_t m_spriteCount{1};
  uint8_t m_spriteFillOpacity{255};
  TFlipMode m_spriteFlipMode{flNone};
  TColor m_spriteKeyColor{clNone};
  TResampleFilter m_spriteResampleFilter{rfLinear};
  TResampleMode m_spriteResampleMode{rmSimpleStretch};
  TRotationMode m_spriteRotation{rtNone};
  bool m_stretch{true};
  bool m_tile{false};
  std::unique_ptr<TBitmap> m_sprite;
  std::unique_ptr<TTimer> m_timer;
};

// Designed-window registration (safe to call more than once).
void RegisterKestoSpriteAnimation();

} // namespace kesto
