// Construction, the property setters that do more than store, Assign and the update bracket.
#include "pack/KestoButton.h"

#include "platform/layout/dpi_scale.h"

namespace kesto {

// The creating flag and the open update bracket hold back reactions until the bodies, corner
// options and glyph exist. SetSizeMetrics, for one, returns after storing while m_creating is set,
// because a geometry refresh would come too early.
TCustomKestoButton::TCustomKestoButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  DisableAutoSizing();
  m_creating = true;
  SetControlState(ControlState() | csCreating);
  SetSizeMetrics(8, 16, 8, 24);
  BeginUpdate();
  SetBounds(0, 0, 123, 33);
  SetControlStyle(ControlStyle() | csAcceptsControls);
  // Only the three main faces are created here; the drop-down faces follow when SetStyle selects
  // bbtDropDown.
  for (int i = bstPrepareNormal; i <= bstPrepareClick; ++i) m_faces.Create(size_t(i), 123, 33);
  m_borderStyle = std::make_unique<TKestoBorderStyleOptions>(this);
  m_borderStyleDropDown = std::make_unique<TKestoBorderStyleOptions>(this);
  SetParentColor(false);
  SetColor(clNone);
  m_bodyNormal = std::make_unique<TBody>(this);
  m_bodyHover = std::make_unique<TBody>(this);
  m_bodyClicked = std::make_unique<TBody>(this);
  m_glyph = std::make_unique<TBitmap>();
  m_glyph->OnChange = [this](TObject*) { GlyphChanged(); };
  // Light at the top and the bottom, darkest where the two gradients meet.
  for (TBody* b : {m_bodyNormal.get(), m_bodyHover.get(), m_bodyClicked.get()}) {
    b->Gradient2().SetStartColor(TKestoGradient::DefaultEndColor);
    b->Gradient2().SetEndColor(TKestoGradient::DefaultStartColor);
  }
  // This writes the stored value directly and so skips the setter's notification. None is needed,
  // as the EndUpdate below marks the faces stale.
  m_bodyHover->m_v.BorderColor = 0x00D7B697;
  m_creating = false;
  SetControlState(ControlState() & ~csCreating);
  EnableAutoSizing();
  EndUpdate();
}

TCustomKestoButton::~TCustomKestoButton() {
  m_bodyNormal.reset();
  m_bodyHover.reset();
  m_bodyClicked.reset();
  m_faces.ReleaseAll();
  m_borderStyle.reset();
  m_borderStyleDropDown.reset();
  m_glyph.reset();
}

void TCustomKestoButton::SetSizeMetrics(int ArrowSize, int DropDownWidth, int AutoSizeExtraHeight,
                                        int AutoSizeExtraWidth) {
  m_arrowSize = ArrowSize;
  m_dropDownWidth = DropDownWidth;
  m_autoSizeExtraHeight = AutoSizeExtraHeight;
  m_autoSizeExtraWidth = AutoSizeExtraWidth;
  if (m_creating) return;
  Invalidate();
  RefreshGeometry();
}

// --- update bracket and the cache ---------------------------------------------------------------

void TCustomKestoButton::BeginUpdate() { ++m_updateCount; }

void TCustomKestoButton::EndUpdate() {
  // The count never drops below zero. After two BeginUpdate calls the first EndUpdate goes from 2
  // to 1 and marks nothing; the second reaches 0 and marks all faces. An unmatched EndUpdate also
  // marks them.
  if (m_updateCount > 0) --m_updateCount;
  if (m_updateCount == 0) MarkAllStale();
}

void TCustomKestoButton::MarkAllStale() {
  // The outermost EndUpdate marks everything anyway.
  if (m_updateCount > 0) return;
  m_faces.MarkAllStale();
}

void TCustomKestoButton::CMChanged(TMessage& Message) {
  TGraphicControl::CMChanged(Message);
  // Here a control-changed message turns into stale faces; nothing is drawn until a face is
  // needed.
  if (m_updateCount <= 0) MarkAllStale();
}

void TCustomKestoButton::CreateDropDownBitmaps() {
  // The arrow faces are as wide as the drop-down part and as high as the client area.
  for (int i = bstPrepareNormalA; i <= bstPrepareClickA; ++i)
    m_faces.Create(size_t(i), m_dropDownWidth, ClientHeight());
}

void TCustomKestoButton::ReleaseDropDownBitmaps() {
  for (int i = bstPrepareNormalA; i <= bstPrepareClickA; ++i) m_faces.Release(size_t(i));
}

// --- setters ------------------------------------------------------------------------------------

void TCustomKestoButton::StoreBody(TBody& owned, const TBody& v) {
  // Passing the button its own body is a no-op.
  if (&owned == &v) return;
  owned.Assign(v);
  NotifyControlChanged(this);
}

void TCustomKestoButton::StoreCorners(TKestoBorderStyleOptions& owned, const TKestoBorderStyleOptions& v) {
  // Equal corner values end here too, so storing them again costs no rebuild.
  if (&owned == &v || owned.Values() == v.Values()) return;
  owned.CopyCorners(v);
  NotifyControlChanged(this);
}

void TCustomKestoButton::SetDown(bool v) {
  if (!Change(m_down, v)) return;
  Invalidate(); // the clicked bitmap is only chosen, not rebuilt
}

void TCustomKestoButton::SetGlyph(const TBitmap& v) {
  if (&v == m_glyph.get()) return;
  m_glyph->Assign(v);
  NotifyControlChanged(this);
  RefreshGeometry();
}

// Runs when the glyph is edited in place. It sends no control-changed message, since
// RefreshGeometry marks the faces stale itself.
void TCustomKestoButton::GlyphChanged() {
  Invalidate();
  RefreshGeometry();
}

void TCustomKestoButton::SetStyle(TKestoButtStyle v) {
  if (!Change(m_style, v)) return;
  // The arrow faces are created or released before the message and the geometry refresh, so both
  // already see the set of faces that fits the new style.
  if (v == bbtDropDown) CreateDropDownBitmaps();
  else ReleaseDropDownBitmaps();
  NotifyControlChanged(this);
  RefreshGeometry();
}

void TCustomKestoButton::SetEnabled(bool v) {
  if (Enabled() == v) return;
  TGraphicControl::SetEnabled(v);
  NotifyControlChanged(this);
}

void TCustomKestoButton::ScaleFontsFromDPI(int toDPI, int fromDPI) {
  TGraphicControl::ScaleFontsFromDPI(toDPI, fromDPI);
  // The bracket folds the three font changes into a single marking of the faces at EndUpdate.
  BeginUpdate();
  for (TBody* body : {m_bodyNormal.get(), m_bodyHover.get(), m_bodyClicked.get()})
    ScaleFontFromDPI(body->Font(), toDPI, fromDPI);
  EndUpdate();
}

void TCustomKestoButton::TextChanged() {
  TGraphicControl::TextChanged();
  Invalidate();
  RefreshGeometry();
}

// --- Assign -------------------------------------------------------------------------------------

void TCustomKestoButton::Assign(const TPersistent& Source) {
  // A source of another kind is left to the base class.
  const auto* s = dynamic_cast<const TCustomKestoButton*>(&Source);
  if (!s) {
    TGraphicControl::Assign(Source);
    return;
  }
  // Most fields are copied directly, without a notification each. The glyph and the style go
  // through their setters, because the glyph is an owned object and the style decides which
  // drop-down faces exist.
  m_borderWidth = s->m_borderWidth;
  SetGlyph(*s->m_glyph);
  m_glyphMargin = s->m_glyphMargin;
  m_roundX = s->m_roundX;
  m_roundY = s->m_roundY;
  m_textAlign = s->m_textAlign;
  m_textCanvas = s->m_textCanvas;
  m_textVAlign = s->m_textVAlign;
  m_textShadow = s->m_textShadow;
  m_textShadowColor = s->m_textShadowColor;
  m_textShadowColorOpacity = s->m_textShadowColorOpacity;
  m_textShadowOffsetX = s->m_textShadowOffsetX;
  m_textShadowOffsetY = s->m_textShadowOffsetY;
  m_textShadowRadius = s->m_textShadowRadius;
  SetStyle(s->m_style);
  m_flipArrow = s->m_flipArrow;
  m_staticButton = s->m_staticButton;
  m_globalOpacity = s->m_globalOpacity;
  m_textApplyGlobalOpacity = s->m_textApplyGlobalOpacity;
  m_borderStyle->CopyCorners(*s->m_borderStyle);
  m_borderStyleDropDown->CopyCorners(*s->m_borderStyle);
  m_bodyNormal->Assign(*s->m_bodyNormal);
  m_bodyHover->Assign(*s->m_bodyHover);
  m_bodyClicked->Assign(*s->m_bodyClicked);
  // One repaint request and one geometry refresh cover all the direct copies above. They come last
  // so that the body rectangle and preferred size are computed from the complete new look. Inside
  // an update bracket, marking the faces is left to the outermost EndUpdate.
  Invalidate();
  RefreshGeometry();
}

} // namespace kesto
