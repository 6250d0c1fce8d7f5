/*
 * Paints a walking figure once per frame into one wide bitmap, then fills the untouched pixels
 * with the key colour. DrawWalkerStrip turns the frame number into a phase angle and the frame
 * size into a scale; DrawWalker places hip and shoulder from these and paints from back to front,
 * with DrawLimb drawing each arm and leg. The key fill must come last, since it recognises
 * background by an alpha of zero.
 */
#include "tools/gauges/walker_strip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestobitmap/shapes.h"

namespace kesto {
namespace {

// Sizes in pixels, already scaled by the caller. `width` is that of the upper segment; the lower
// one is drawn at nine tenths of it.
struct TLimb {
  float upper, lower, width;
};

// A two-segment limb from `joint`, swung by `swing` radians from straight down, bent by `bend`.
TPointF DrawLimb(TKestoBitmap& b, TPointF joint, float swing, float bend, const TLimb& limb, TKestoPixel c) {
  const TKestoPaint paint = TKestoPaint::Solid(c);
  // y grows downwards, so a swing of 0 puts this joint straight below the first and a positive
  // swing moves it to the right.
  const TPointF knee{joint.x + limb.upper * std::sin(swing), joint.y + limb.upper * std::cos(swing)};
  const float lowerAngle = swing - bend;
  const TPointF end{knee.x + limb.lower * std::sin(lowerAngle), knee.y + limb.lower * std::cos(lowerAngle)};
  DrawLineAntialias(b, joint.x, joint.y, knee.x, knee.y, paint, limb.width);
  DrawLineAntialias(b, knee.x, knee.y, end.x, end.y, paint, limb.width * 0.9f);
  return end;
}

// `x0` is the left edge of a square box of side 48 * s, `phase` the place in the stride in
// radians. Every measure below is given for a 48-pixel box and multiplied by `s`.
void DrawWalker(TKestoBitmap& b, float x0, float phase, float s) {
  const TKestoPixel skin = KestoRGBA(241, 194, 150), shirt = KestoRGBA(52, 120, 220);
  const TKestoPixel shirtBack = KestoRGBA(36, 86, 168), legs = KestoRGBA(58, 62, 78);
  const TKestoPixel legsBack = KestoRGBA(38, 40, 52), shoe = KestoRGBA(30, 30, 34);
  // The body rises and falls twice per stride, once for each step: highest at phase 0, when the
  // legs pass each other, lowest at a quarter stride, when they are furthest apart.
  const float bob = 1.1f * s * std::cos(2 * phase);
  const float cx = x0 + 24 * s;
  const TPointF hip{cx, 28 * s - bob}, shoulder{cx + 1.2f * s, 17 * s - bob};
  const TLimb leg{8.5f * s, 8.5f * s, 4.2f * s}, arm{6.2f * s, 5.6f * s, 3.0f * s};

  // The shadow is painted first and leaves out `bob`, so it stays on the ground while the body
  // moves.
  FillEllipseAntialias(b, cx, 45.2f * s, 10 * s, 1.9f * s, TKestoPaint::Solid(KestoRGBA(0, 0, 0, 70)));
  // Far side first: the limbs half a stride behind, in darker cloth.
  auto legAt = [&](float p, TKestoPixel c) {
    const float swing = 0.5f * std::sin(p);
    const float bend = 0.75f * std::max(0.0f, -std::cos(p)) + 0.08f;
    const TPointF foot = DrawLimb(b, hip, swing, -bend, leg, c);
    DrawLineAntialias(b, foot.x - 0.5f * s, foot.y, foot.x + 3.2f * s, foot.y + 0.3f * s, TKestoPaint::Solid(shoe),
                      2.6f * s);
  };
  // The minus sign swings an arm against the leg of the same phase.
  auto armAt = [&](float p, TKestoPixel c) { DrawLimb(b, shoulder, -0.55f * std::sin(p), -0.45f, arm, c); };
  armAt(phase + std::numbers::pi_v<float>, shirtBack);
  legAt(phase + std::numbers::pi_v<float>, legsBack);
  legAt(phase, legs);
  // The torso covers the tops of the limbs drawn so far; the near arm waits until the end so that
  // it lies over the torso.
  DrawLineAntialias(b, hip.x, hip.y, shoulder.x, shoulder.y + 1 * s, TKestoPaint::Solid(shirt), 6.2f * s);
  FillEllipseAntialias(b, shoulder.x + 1.0f * s, shoulder.y - 6.6f * s, 4.4f * s, 4.6f * s, TKestoPaint::Solid(skin));
  // Hair and an eye, so the figure faces its way.
  FillEllipseAntialias(b, shoulder.x + 0.2f * s, shoulder.y - 9.4f * s, 4.2f * s, 2.2f * s,
                       TKestoPaint::Solid(KestoRGBA(92, 58, 34)));
  FillEllipseAntialias(b, shoulder.x + 3.2f * s, shoulder.y - 6.8f * s, 0.7f * s, 0.8f * s,
                       TKestoPaint::Solid(KestoRGBA(40, 30, 30)));
  armAt(phase, shirt);
}

} // namespace

TKestoBitmap DrawWalkerStrip(int frames, int frameWidth, int frameHeight) {
  // Zero or a negative count gives one frame, which also keeps the division below from dividing by
  // zero.
  frames = std::max(frames, 1);
  TKestoBitmap strip(frames * frameWidth, frameHeight);
  // The shorter side sets the scale: a 96 x 48 frame gives 1, and the figure is then shifted 24
  // pixels to stand in the middle.
  const float s = float(std::min(frameWidth, frameHeight)) / 48.0f;
  for (int k = 0; k < frames; ++k) {
    // k / frames stops short of 1, so the last frame does not repeat the first and the loop runs
    // on evenly; 8 frames are 45 degrees apart.
    const float phase = 2 * std::numbers::pi_v<float> * float(k) / float(frames);
    DrawWalker(strip, float(k * frameWidth) + (float(frameWidth) - 48 * s) / 2, phase, s);
  }
  // The key colour goes only where nothing was drawn.
  TKestoPixel* p = strip.Data();
  for (int i = 0; i < strip.PixelCount(); ++i)
    if (p[i].alpha == 0) p[i] = kWalkerKey;
  return strip;
}

} // namespace kesto
