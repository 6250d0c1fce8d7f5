// Construction, the property setters and copying one image button onto another.
#include "pack/CustomKestoImageButton.h"

namespace kesto {

namespace {
// Sets a component state flag for the lifetime of the guard.
class TStateFlag {
public:
  TStateFlag(TComponent& c, TComponentStateFlag f) : m_c(c), m_f(f) { m_c.SetComponentState(m_f, true); }
  ~TStateFlag() { m_c.SetComponentState(m_f, false); }
  TStateFlag(const TStateFlag&) = delete;
  TStateFlag& operator=(const TStateFlag&) = delete;

private:
  TComponent& m_c;
  TComponentStateFlag m_f;
};
} // namespace

TCustomKestoImageButton::TCustomKestoImageButton(TComponent* AOwner)
    : TGraphicControl(AOwner),
      m_images([this](size_t k, TKestoBitmap& b) {
        if (m_cut) b = m_cut->GetFrame(Width(), Height(), int(k), m_bitmapOptions->Values().Frame);
      }),
      m_bitmapOptions(std::make_unique<TCustomResizeBitmap>(this)),
      m_bitmap(std::make_unique<TBitmap>()),
      m_shadow(std::make_unique<TKestoTextEffectShadow>(this)) {
  const TSize size = GetControlClassDefaultSize();
  SetBounds(0, 0, size.cx, size.cy);
  m_bitmap->OnChange = [this](TObject* Sender) {
    if (!m_quietBitmap) RebuildStateImages(Sender);
  };
  m_fadeTimer = new TTimer(this);
  m_fadeTimer->SetEnabled(false);
  m_fadeTimer->SetInterval(FadeInterval);
  m_fadeTimer->OnTimer = [this](TObject*) { FadeStep(); };
  Font().SetColor(clBlack);
  Font().SetHeight(18);
}

TCustomKestoImageButton::~TCustomKestoImageButton() {
  // The timer is freed with the owned components, after this object: it must not call back.
  m_fadeTimer->SetEnabled(false);
  m_fadeTimer->OnTimer = nullptr;
  m_bitmap->OnChange = nullptr;
}

void TCustomKestoImageButton::RefreshAutoSize() {
  InvalidatePreferredSize();
  AdjustSize();
}

void TCustomKestoImageButton::SetAnimation(bool v) {
  if (Change(m_animation, v)) m_fadeLevel = 0;
}

void TCustomKestoImageButton::SetAutoSizeExtraHorizontal(int v) {
  if (Change(m_autoSizeExtraHorizontal, v)) RefreshAutoSize();
}

void TCustomKestoImageButton::SetAutoSizeExtraVertical(int v) {
  if (Change(m_autoSizeExtraVertical, v)) RefreshAutoSize();
}

void TCustomKestoImageButton::SetBitmapOptions(const TCustomResizeBitmap& v) {
  // The copy notifies: the button rebuilds and repaints.
  if (&v != m_bitmapOptions.get()) m_bitmapOptions->Assign(v);
}

void TCustomKestoImageButton::SetBitmap(const TBitmap& v) {
  if (&v == m_bitmap.get()) return;
  {
    // One rebuild, at the size the automatic sizing settles on, instead of one before and one after.
    m_quietBitmap = true;
    struct TLoud {
      bool& f;
      ~TLoud() { f = false; }
    } loud{m_quietBitmap};
    m_bitmap->Assign(v);
  }
  RefreshAutoSize();
  Perform(CM_CHANGED);
  Invalidate();
}

void TCustomKestoImageButton::SetChecked(bool v) {
  if (!Change(m_checked, v)) return;
  AccessibleChanged(acState);
  if (!v) {
    m_state = bsUp;
    Invalidate();
  } else if (m_state != m_checkedState) {
    m_state = m_checkedState;
    Invalidate();
  }
}

void TCustomKestoImageButton::SetTextVisible(bool v) {
  if (!Change(m_textVisible, v)) return;
  RefreshAutoSize();
  Invalidate();
}

void TCustomKestoImageButton::Assign(const TPersistent& Source) {
  const auto* B = dynamic_cast<const TCustomKestoImageButton*>(&Source);
  if (!B) {
    TGraphicControl::Assign(Source);
    return;
  }
  if (B == this) return;
  {
    // Nothing is rebuilt while the values arrive; everything once at the end.
    TStateFlag updating(*this, csUpdating);
    m_bitmap->Assign(*B->m_bitmap);
    m_bitmapFile = B->m_bitmapFile;
    m_animation = B->m_animation;
    m_checked = B->m_checked;
    m_sound = B->m_sound;
    m_soundEnter = B->m_soundEnter;
    m_soundClick = B->m_soundClick;
    m_modalResult = B->m_modalResult;
    m_toggle = B->m_toggle;
    m_autoSizeExtraVertical = B->m_autoSizeExtraVertical;
    m_autoSizeExtraHorizontal = B->m_autoSizeExtraHorizontal;
    m_textVisible = B->m_textVisible;
    m_shadow->SetValues(B->m_shadow->Values());
    m_bitmapOptions->SetValues(B->m_bitmapOptions->Values());
    Font().Assign(B->Font());
  }
  RebuildStateImages(nullptr);
  if (m_textVisible) RenderCaptionLayer();
  Invalidate();
}

} // namespace kesto
