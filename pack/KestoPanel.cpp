/*
 * Draws a panel from a kept face: background, bevel frame and caption are rendered into m_bitmap,
 * and painting only copies it. Resizing, loading, the control-changed message and the end of an
 * update rebuild the face; font and enabled changes get there by sending that message. The
 * construction mark and an open update, counted in m_updateCount, hold back both rebuilding and
 * painting. The registration at the end describes the panel's properties to designed-window files.
 */
#include "pack/KestoPanel.h"

#include "kestobitmap/blur.h"
#include "kestobitmap/text.h"
#include "pack/KestoBevelFrame.h"
#include "pack/KestoSurfaceIdents.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
constexpr TKestoBevelColors kOuterColors{{255, 255, 255, 180}, {0, 0, 0, 160}};
constexpr TKestoBevelColors kInnerColors{{255, 255, 255, 160}, {0, 0, 0, 160}};
// A disabled caption is drawn twice: this light copy one pixel right and down, then the dark one
// over it.
constexpr TKestoPixel kEngraveLight{255, 255, 255, 160};
constexpr TKestoPixel kEngraveDark{0, 0, 0, 160};

TRect Moved(const TRect& r, int dx, int dy) { return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy); }
} // namespace

TKestoPanel::TKestoPanel(TComponent* AOwner)
    : TCustomPanel(AOwner), m_gradient(std::make_unique<TKestoGradient>(this)) {
  SetControlState(ControlState() | csCreating);
  SetDoubleBuffered(true);
  // Asks for a rebuild that the construction mark turns down: the face stays empty until a trigger.
  EndUpdate();
  SetControlState(ControlState() & ~uint32_t(csCreating));
}

TKestoPanel::~TKestoPanel() = default;

// Copies the values into the owned gradient, so the caller keeps its object; null and the panel's
// own gradient are ignored.
void TKestoPanel::SetGradient(const TKestoGradient* v) {
  if (!v || v == m_gradient.get()) return;
  m_gradient->Assign(*v);
  NotifyControlChanged(this);
}

// Calls nest, and each needs its own EndUpdate. After two calls the first EndUpdate takes the
// count from 2 to 1 and returns; the second reaches 0 and renders.
void TKestoPanel::BeginUpdate() { ++m_updateCount; }

void TKestoPanel::EndUpdate() {
  // The count never drops below zero, so an EndUpdate without a BeginUpdate simply forces a
  // rebuild.
  if (m_updateCount > 0) --m_updateCount;
  if (m_updateCount != 0) return;
  RenderBackground();
  // Painting was held while the update was open; show the new face.
  Invalidate();
}

void TKestoPanel::CMChanged(TMessage& Message) {
  TCustomPanel::CMChanged(Message);
  if (m_updateCount <= 0) RenderBackground();
}

void TKestoPanel::FontChanged() {
  TCustomPanel::FontChanged();
  // Redraws the caption into the face with the new font; a repaint alone would copy the old one.
  Perform(CM_CONTROLCHANGED);
  Invalidate();
}

void TKestoPanel::EnabledChanged() {
  TCustomPanel::EnabledChanged();
  // The caption's colours depend on Enabled and are baked into the face.
  Perform(CM_CONTROLCHANGED);
}

void TKestoPanel::Resize() {
  TCustomPanel::Resize();
  // The face has the panel's size, so a new size needs a new face.
  RenderBackground();
}

void TKestoPanel::Loaded() {
  TCustomPanel::Loaded();
  RenderBackground();
}

void TKestoPanel::Paint() {
  if (Constructing() || m_updateCount > 0) return;
  CopyKestoOpaque(Canvas(), 0, 0, m_bitmap);
  TCustomControl::Paint(); // OnPaint; the panel's own bevels and caption are in the face already
}

// The order matters: the background overwrites old pixels, the frame goes on top and returns the
// rectangle left inside it, and the caption is laid out there.
void TKestoPanel::RenderBackground() {
  if (Constructing() || m_updateCount > 0) return;
  m_bitmap.SetSize(Width(), Height());
  // With no width or height there is nothing to draw, and the event does not fire either.
  if (m_bitmap.Empty()) return;
  if (m_backgroundStyle == bpsGradient) {
    std::unique_ptr<TKestoGradientScanner> scanner = m_gradient->CreateGradientScanner(ClientRect());
    m_bitmap.FillRect(m_bitmap.BoundsRect(), *scanner, dmSet);
  } else {
    m_bitmap.Fill(ColorToKestoPixel(ResolveDefaultColor(Color(), DefaultColor())));
  }
  const TRect r = DrawKestoFrame(m_bitmap, ClientRect(), BevelOuter(), BevelInner(), BevelWidth(), BorderWidth(),
                                 kOuterColors, kInnerColors);
  if (!Caption().empty()) DrawCaption(r);
  // Fired last, so what a handler draws lies over the caption and stays until the next rebuild.
  Fire(OnAfterPrepareKestoPanel, this, m_bitmap, r);
}

void TKestoPanel::DrawCaption(const TRect& frameInterior) {
  const TKestoFontSettings font = Font().ToKestoFontSettings();
  // A separate layer lets the blur soften the shadow without smearing the background and frame.
  TKestoBitmap layer(Width(), Height());
  layer.Font() = font;
  TTextStyle style{};
  style.Alignment = m_captionAlignment;
  style.Layout = m_captionLayout;
  style.Clipping = false;
  auto text = [&](const TRect& r, TKestoPixel c) {
    TextRect(layer, font, r, r.Left, r.Top, Caption(), style, TKestoPaint::Solid(c));
  };
  // Offsets move the whole rectangle: with offset (3, 0), an interior of (2, 2, 168, 48) becomes
  // (5, 2, 171, 48), so a centred caption shifts by 3.
  const TRect r = Moved(frameInterior, m_captionOffsetX, m_captionOffsetY);
  if (m_captionShadow) {
    text(Moved(r, m_captionShadowX, m_captionShadowY), ColorToKestoPixel(m_captionShadowColor));
    // Blurred before the caption is drawn, which keeps the caption sharp. The lambda holds the
    // layer by reference, so later text lands on the blurred result.
    layer = FastRadialBlur(layer, m_captionShadowRadius);
  }
  TKestoPixel color = ColorToKestoPixel(Font().ResolvedColor());
  if (!Enabled()) {
    text(Moved(r, 1, 1), kEngraveLight);
    color = kEngraveDark;
  }
  text(r, color);
  m_bitmap.PutImage(0, 0, layer, dmDrawWithTransparency, 255);
}

void RegisterKestoPanel() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoPanel")) return;
  RegisterKestoControlsTypes();
  static constexpr TIdent kBackStyleIdents[] = {{"bpsColor", bpsColor}, {"bpsGradient", bpsGradient}};
  using P = TKestoPanel;
  // Gradient is reached through the owned object, so reading a file does not go through
  // SetGradient.
  RegisterClass<P>("TKestoPanel", "TCustomPanel")
      .Defaults("DoubleBuffered", true, true)
      .Enum("BorderStyle", &P::BorderStyle, &P::SetBorderStyle, bsNone, bsNone, kKestoBorderStyleIdents)
      .Int(
          "ClientHeight", [](P& p) { return p.ClientHeight(); }, [](P& p, int h) { p.SetClientHeight(h); }, 50)
      .Int(
          "ClientWidth", [](P& p) { return p.ClientWidth(); }, [](P& p, int w) { p.SetClientWidth(w); }, 170)
      .Enum("BackgroundStyle", &P::BackgroundStyle, &P::SetBackgroundStyle, bpsGradient, bpsGradient, kBackStyleIdents)
      .Enum("CaptionAlignment", &P::CaptionAlignment, &P::SetCaptionAlignment, taCenter, taCenter, kAlignmentIdents)
      .Enum("CaptionLayout", &P::CaptionLayout, &P::SetCaptionLayout, tlCenter, tlCenter, kTextLayoutIdents)
      .Int("CaptionOffsetX", &P::CaptionOffsetX, &P::SetCaptionOffsetX, 0, 0)
      .Int("CaptionOffsetY", &P::CaptionOffsetY, &P::SetCaptionOffsetY, 0, 0)
      .Bool("CaptionShadow", &P::CaptionShadow, &P::SetCaptionShadow, false, false)
      .Color("CaptionShadowColor", &P::CaptionShadowColor, &P::SetCaptionShadowColor, clBlack, clBlack)
      .Int("CaptionShadowRadius", &P::CaptionShadowRadius, &P::SetCaptionShadowRadius, 3, 3)
      .Int("CaptionShadowX", &P::CaptionShadowX, &P::SetCaptionShadowX, 1, 1)
      .Int("CaptionShadowY", &P::CaptionShadowY, &P::SetCaptionShadowY, 1, 1)
      .Object("Gradient", [](P& p) -> TKestoGradient& { return p.Gradient(); })
      .Event("OnAfterPrepareKestoPanel", &P::OnAfterPrepareKestoPanel);
}

} // namespace kesto
