/*
 * Steps through the frames of a picture strip on a timer and draws the current one. Tick advances
 * the position and counts laps, raising events on the way; Paint goes through DrawFrame, which
 * cuts out the frame, transforms it and fits it to the client area. Event handlers may end a step
 * early: where Fire returns false, the method leaves without touching the control again.
 */
#include "pack/KestoSpriteAnimation.h"

#include <cstdint>

#include "pack/KestoBitmapIdents.h"
#include "platform/paint/color.h"
#include "platform/stream/class_registry.h"

namespace kesto {

// 100 x 50 in 80 x 80, proportional and centred, takes the full width, height 40 and top 20. 50 x
// 100 would need height 160, so the height becomes 80 and the width 40. The products are 64-bit so
// that large sizes cannot overflow. With neither flag the size is kept, and centring a larger
// picture gives negative offsets.
TRect SpriteDestRect(int pw, int ph, int cw, int ch, bool stretch, bool proportional, bool center) {
  int w = pw, h = ph;
  if (stretch || (proportional && (pw > cw || ph > ch))) {
    if (proportional && pw > 0 && ph > 0) {
      w = cw;
      h = int(int64_t(cw) * ph / pw);
      if (h > ch) {
        h = ch;
        w = int(int64_t(ch) * pw / ph);
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  const int dx = center ? (cw - w) / 2 : 0, dy = center ? (ch - h) / 2 : 0;
  return TRect{dx, dy, dx + w, dy + h};
}

TKestoSpriteAnimation::TKestoSpriteAnimation(TComponent* AOwner)
    : TGraphicControl(AOwner), m_sprite(std::make_unique<TBitmap>()), m_timer(std::make_unique<TTimer>(nullptr)) {
  const TSize size = GetControlClassDefaultSize();
  SetBounds(0, 0, size.cx, size.cy);
  m_timer->SetInterval(m_animSpeed);
  m_timer->OnTimer = [this](TObject*) { Tick(); };
  // A strip loaded or drawn into in place shows at the next paint.
  m_sprite->OnChange = [this](TObject*) { Invalidate(); };
  UpdateTimer();
}

// Handlers are detached first because they capture this; m_sprite itself is destroyed only after
// this body has run.
TKestoSpriteAnimation::~TKestoSpriteAnimation() {
  m_timer->OnTimer = nullptr;
  m_timer.reset();
  m_sprite->OnChange = nullptr;
}

void TKestoSpriteAnimation::UpdateTimer() { m_timer->SetEnabled(!m_animStatic && !Designing()); }

// The test for no change precedes the range check: with one frame, asking for 2 stores 1 again and
// still raises OnPositionChanged.
void TKestoSpriteAnimation::SetAnimPosition(uint32_t v) {
  if (v == m_animPosition) return;
  m_animPosition = v >= 1 && v <= m_spriteCount ? v : 1;
  if (!Fire(OnPositionChanged, this)) return;
  if (Designing()) Invalidate();
}

void TKestoSpriteAnimation::SetAnimRepeatLap(uint32_t v) {
  if (v == m_animRepeatLap) return;
  m_animRepeatLap = v;
  // Only an exact match stops the animation. The timer is already off when OnLapChanged runs, so a
  // handler can start it again.
  if (v == m_animRepeat && v != 0) {
    if (Designing()) return;
    SetAnimStatic(true);
  }
  Fire(OnLapChanged, this);
}

void TKestoSpriteAnimation::SetAnimSpeed(uint32_t v) {
  if (Change(m_animSpeed, v)) m_timer->SetInterval(v);
}

void TKestoSpriteAnimation::SetAnimStatic(bool v) {
  if (Change(m_animStatic, v)) UpdateTimer();
}

void TKestoSpriteAnimation::SetSprite(const TBitmap* v) {
  if (!v || v == m_sprite.get()) return;
  m_sprite->Assign(*v); // notifies, which repaints
}

// The limit leaves each frame at least one pixel wide, measured on the strip present now; a later,
// narrower strip does not change the count.
void TKestoSpriteAnimation::SetSpriteCount(uint32_t v) {
  if (v == m_spriteCount) return;
  m_spriteCount = v >= 1 && int64_t(v) <= m_sprite->Width() ? v : 1;
  if (m_animPosition > m_spriteCount) SetAnimPosition(1);
  Invalidate();
}

// This Invalidate is what repaints a running animation, as SetAnimPosition does so only in the
// designer. A lap counts on arrival at the last frame, not on the wrap: with 4 frames from
// position 1 the third tick counts it and the fourth asks for 5, which stores 1. With AnimRepeat 2
// it stops on frame 4 at the seventh tick.
void TKestoSpriteAnimation::Tick() {
  Invalidate();
  if (!Fire(OnPositionChanging, this)) return;
  // SetAnimPosition returns nothing, so this token tells whether a handler destroyed the control.
  std::weak_ptr<void> alive = AliveToken();
  SetAnimPosition(m_animPosition + 1);
  if (alive.expired() || m_animPosition != m_spriteCount) return;
  if (!Fire(OnLapChanging, this)) return;
  SetAnimRepeatLap(m_animRepeatLap + 1);
}

TKestoBitmap TKestoSpriteAnimation::CurrentFrame() const {
  const TKestoBitmap& strip = m_sprite->AsKestoBitmap();
  // A strip 320 wide with 8 frames gives w 40; position 3 is x 80 to 120, or 200 to 240 when
  // inverted. Fewer pixels than frames gives w 0 and an empty result.
  const int w = strip.Width() / int(m_spriteCount), h = strip.Height();
  if (w <= 0 || h <= 0) return {};
  const int index = m_animInvert ? int(m_spriteCount - m_animPosition) : int(m_animPosition - 1);
  return strip.GetPart(TRect{index * w, 0, index * w + w, h}, false);
}

// The order matters: keying needs the unfaded colours, flips act on the strip's own axes before
// turning, and tiling comes last to fill the client area with the finished frame.
void TKestoSpriteAnimation::TransformFrame(TKestoBitmap& frame) const {
  if (m_spriteKeyColor != clNone) frame.ReplaceColor(ColorToKestoPixel(m_spriteKeyColor), KestoTransparent);
  if (m_spriteFillOpacity != 255) frame.ApplyGlobalOpacity(m_spriteFillOpacity);
  if (m_spriteFlipMode == flHorizontal || m_spriteFlipMode == flBoth) frame.FlipHorizontal();
  if (m_spriteFlipMode == flVertical || m_spriteFlipMode == flBoth) frame.FlipVertical();
  if (m_spriteRotation == rtClockWise) frame = frame.RotateCW();
  if (m_spriteRotation == rtCounterClockWise) frame = frame.RotateCCW();
  if (m_tile) frame = frame.GetPart(TRect{0, 0, ClientWidth(), ClientHeight()}, true);
}

void TKestoSpriteAnimation::DrawFrame(TCanvas& canvas) {
  const int cw = ClientWidth(), ch = ClientHeight();
  if (cw <= 0 || ch <= 0) return;
  TKestoBitmap frame = CurrentFrame();
  if (frame.Empty()) return;
  frame.SetResampleFilter(m_spriteResampleFilter);
  if (!Fire(OnRedrawBefore, this, frame)) return;
  TransformFrame(frame);
  // Measured after the transformation, since a quarter turn swaps width and height and tiling
  // changes the size.
  const TRect dest = SpriteDestRect(frame.Width(), frame.Height(), cw, ch, m_stretch, m_proportional, m_center);
  if (!Fire(OnRedrawAfter, this, frame)) return;
  // Checked for emptiness again because the OnRedrawAfter handler was given the frame.
  if (m_stretch && m_spriteResampleMode == rmFineResample && !frame.Empty())
    frame = Resample(frame, cw, ch, rmFineResample, m_spriteResampleFilter);
  canvas.StretchDrawKesto(dest, frame, false);
}

void TKestoSpriteAnimation::Paint() {
  if (Designing()) {
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Pen().SetStyle(psDash);
    Canvas().Pen().SetColor(clBlack);
    Canvas().Rectangle(0, 0, Width(), Height());
  }
  DrawFrame(Canvas());
}

namespace {
constexpr TIdent kFlipModeIdents[] = {
    {"flNone", flNone}, {"flHorizontal", flHorizontal}, {"flVertical", flVertical}, {"flBoth", flBoth}};
constexpr TIdent kRotationModeIdents[] = {
    {"rtNone", rtNone}, {"rtClockWise", rtClockWise}, {"rtCounterClockWise", rtCounterClockWise}};
} // namespace

// Keep Sprite ahead of SpriteCount: the count is checked against the strip's width when it is
// read.
void RegisterKestoSpriteAnimation() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoSpriteAnimation")) return;
  RegisterKestoControlsTypes();
  using S = TKestoSpriteAnimation;
  // Every property is stored, in this order: the position is read before the frame count, so a stored
  // position above 1 loads as 1.
  RegisterClass<S>("TKestoSpriteAnimation", "TGraphicControl")
      .Bool("AnimInvert", &S::AnimInvert, &S::SetAnimInvert, false)
      .Int("AnimPosition", &S::AnimPosition, &S::SetAnimPosition, 1)
      .Int("AnimRepeat", &S::AnimRepeat, &S::SetAnimRepeat, 0)
      .Int("AnimRepeatLap", &S::AnimRepeatLap, &S::SetAnimRepeatLap, 0)
      .Int("AnimSpeed", &S::AnimSpeed, &S::SetAnimSpeed, 1000)
      .Bool("AnimStatic", &S::AnimStatic, &S::SetAnimStatic, false)
      .Bool(
          "AutoSize", [](S& s) { return s.AutoSize(); }, [](S& s, bool v) { s.SetAutoSize(v); }, false)
      .Bool("Center", &S::Center, &S::SetCenter, true)
      .Bool("Proportional", &S::Proportional, &S::SetProportional, true)
      .Picture("Sprite", [](S& s) -> TBitmap& { return s.Sprite(); })
      .Int("SpriteCount", &S::SpriteCount, &S::SetSpriteCount, 1)
      .Int("SpriteFillOpacity", &S::SpriteFillOpacity, &S::SetSpriteFillOpacity, 255)
      .Enum("SpriteFlipMode", &S::SpriteFlipMode, &S::SetSpriteFlipMode, flNone, AlwaysStored, kFlipModeIdents)
      .Color("SpriteKeyColor", &S::SpriteKeyColor, &S::SetSpriteKeyColor, clNone)
      .Enum("SpriteResampleFilter", &S::SpriteResampleFilter, &S::SetSpriteResampleFilter, rfLinear, AlwaysStored,
            kKestoResampleFilterIdents)
      .Enum("SpriteResampleMode", &S::SpriteResampleMode, &S::SetSpriteResampleMode, rmSimpleStretch, AlwaysStored,
            kKestoResampleModeIdents)
      .Enum("SpriteRotation", &S::SpriteRotation, &S::SetSpriteRotation, rtNone, AlwaysStored, kRotationModeIdents)
      .Bool("Stretch", &S::Stretch, &S::SetStretch, true)
      .Bool("Tile", &S::Tile, &S::SetTile, false)
      .Event("OnPositionChanging", &S::OnPositionChanging)
      .Event("OnPositionChanged", &S::OnPositionChanged)
      .Event("OnLapChanging", &S::OnLapChanging)
      .Event("OnLapChanged", &S::OnLapChanged)
      .Event("OnRedrawBefore", &S::OnRedrawBefore)
      .Event("OnRedrawAfter", &S::OnRedrawAfter);
}

} // namespace kesto
