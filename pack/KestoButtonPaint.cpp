// Paint and the two prepare routines: paint blends cached bitmaps and rebuilds only a stale one that
// is about to be shown.
#include "pack/KestoButton.h"
#include "pack/KestoFocusRing.h"

namespace kesto {

namespace {
void Grey(TKestoBitmap& bmp) {
  // Only the drawn area: the transparent corners stay exactly as they are.
  const TRect r = bmp.GetImageBounds();
  if (!r.IsEmpty()) bmp.InplaceGrayscale(r);
}

TCustomKestoButtonState Look(TKestoButtonPointerState s, bool dropDown) {
  const int base = dropDown ? bstPrepareNormalA : bstPrepareNormal;
  return TCustomKestoButtonState(base + int(s));
}
} // namespace

void TCustomKestoButton::BuildFace(size_t s, TKestoBitmap& bmp) {
  const TBody* bodies[] = {m_bodyNormal.get(), m_bodyHover.get(), m_bodyClicked.get()};
  const TBody& body = *bodies[s % 3];
  const auto state = TCustomKestoButtonState(s);
  if (state > bstPrepareClick) {
    PrepareDropDownBitmap(&bmp, body, state);
    return;
  }
  PrepareBitmap(bmp, body, state);
  if (!m_faceFocused || Building()) return;
  TRect r = m_bodyRect;
  if (m_style == bbtDropDown) r.Right -= m_borderWidth + m_dropDownWidth;
  DrawFocusRing(bmp, r, m_borderWidth + FocusRingWidth(), float(m_roundX), float(m_roundY),
                m_borderStyle->RoundRectangleOptions(), FocusRingColor(body.Font().Color()));
}

void TCustomKestoButton::Paint() {
  if (Building()) return;
  const auto corners = std::make_pair(m_borderStyle->Values(), m_borderStyleDropDown->Values());
  if (corners != m_faceCorners) {
    m_faceCorners = corners;
    m_faces.MarkAllStale();
  }
  if (Change(m_faceFocused, Focused())) m_faces.MarkAllStale();
  const auto [main, dropDown] = ShownLooks();
  const TKestoBitmap* m = m_faces.Ensure(main);
  Canvas().DrawKesto(0, 0, *m, &m_faces.Opaque(main));
  if (m_style != bbtDropDown) return;
  const TKestoBitmap* d = m_faces.Ensure(dropDown);
  if (!d) return;
  // Placed after the main part as just drawn (fresh), overlapping it by the border width. The normal
  // bitmap may still have an old width when another look was shown since the last resize.
  Canvas().DrawKesto(m->Width() - m_borderWidth, 0, *d, &m_faces.Opaque(dropDown));
}

std::pair<TCustomKestoButtonState, TCustomKestoButtonState> TCustomKestoButton::ShownLooks() const {
  TKestoButtonPointerState main = bpsNormal, dropDown = bpsNormal;
  if (m_staticButton) {
  } else if (m_activePart == bapMain && m_down) {
    main = bpsClicked;
  } else if (m_activePart == bapMain) {
    main = m_pointerState;
  } else {
    dropDown = m_pointerState;
  }
  return {Look(main, false), Look(dropDown, true)};
}

// The main face's opaque core, when the next Paint will draw that face as it is now (the drop-down part
// drawn over it only blends onto those opaque pixels).
TRect TCustomKestoButton::OpaqueRect() const {
  if (Building() || m_faceFocused != Focused() ||
      std::make_pair(m_borderStyle->Values(), m_borderStyleDropDown->Values()) != m_faceCorners)
    return {};
  const TCustomKestoButtonState main = ShownLooks().first;
  if (m_faces.IsStale(main)) return {};
  return IntersectRect(m_faces.Opaque(main).Core(), ClientRect());
}

void TCustomKestoButton::PrepareBitmap(TKestoBitmap& Bitmap, const TBody& Body, TCustomKestoButtonState State) {
  if (Building()) return;
  ++m_rebuildCount;
  const bool dropDown = m_style == bbtDropDown;
  TRect r = m_bodyRect;
  if (dropDown) r.Right -= m_borderWidth + m_dropDownWidth;
  Bitmap.SetSize(Width() - (dropDown ? m_borderWidth + m_dropDownWidth : 0), Height());
  DrawBody(Bitmap, Body, r, m_borderStyle->RoundRectangleOptions());
  // By default only the body fades; caption, shadow and glyph keep their alpha.
  if (m_textApplyGlobalOpacity) {
    DrawCaption(Bitmap, Body.Font().Color(), Body.Font().Style(), Body.Font().Name());
    Bitmap.ApplyGlobalOpacity(m_globalOpacity);
  } else {
    Bitmap.ApplyGlobalOpacity(m_globalOpacity);
    DrawCaption(Bitmap, Body.Font().Color(), Body.Font().Style(), Body.Font().Name());
  }
  if (!Enabled()) Grey(Bitmap);
  Fire(OnAfterPrepareKestoButton, this, Bitmap, r, State);
}

void TCustomKestoButton::PrepareDropDownBitmap(TKestoBitmap* Bitmap, const TBody& Body, TCustomKestoButtonState State) {
  if (!Bitmap || m_updateCount > 0) return;
  ++m_rebuildCount;
  const int w = 2 * m_borderWidth + m_dropDownWidth;
  Bitmap->SetSize(w, Height());
  const TRect r = InsetBody(Rect(0, 0, w, Height()));
  DrawBody(*Bitmap, Body, r, m_borderStyleDropDown->RoundRectangleOptions());
  DrawArrow(*Bitmap, r);
  if (!Enabled()) Grey(*Bitmap);
  Fire(OnAfterPrepareKestoButton, this, *Bitmap, Rect(0, 0, w, Height()), State);
}

} // namespace kesto
