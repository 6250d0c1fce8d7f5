#pragma once
// TKestoPanel: a panel whose face is a colour or a TKestoGradient, with the panel's bevels and a
// caption that may carry a blurred drop shadow (engraved when disabled). Unlike the lazy surfaces it
// rebuilds eagerly, at the moment of a trigger (resize, own property or gradient change, font or
// enabled change, the last EndUpdate); Paint only copies the face. Color, Caption, bevels and border
// alone do not rebuild: they show at the next trigger. BeginUpdate/EndUpdate bundle many changes into
// one rebuild and hold painting meanwhile. A new panel has an empty face until its first trigger.
#include <functional>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "pack/KestoControlsTypes.h"
#include "platform/controls/panel.h"

namespace kesto {

enum TKestoPanelBackStyle : uint8_t { bpsColor, bpsGradient };

using TOnAfterPrepareKestoPanel = std::function<void(TObject* Sender, TKestoBitmap& AKesto, TRect ARect)>;

class TKestoPanel : public TCustomPanel {
public:
  KESTO_CLASS(TKestoPanel)
  explicit TKestoPanel(TComponent* AOwner);
  ~TKestoPanel() override;

  TKestoPanelBackStyle BackgroundStyle() const { return m_backgroundStyle; }
  void SetBackgroundStyle(TKestoPanelBackStyle v) {
    if (Change(m_backgroundStyle, v)) NotifyControlChanged(this);
  }
  TAlignment CaptionAlignment() const { return m_captionAlignment; }
  void SetCaptionAlignment(TAlignment v) {
    if (Change(m_captionAlignment, v)) NotifyControlChanged(this);
  }
  TTextLayout CaptionLayout() const { return m_captionLayout; }
  void SetCaptionLayout(TTextLayout v) {
    if (Change(m_captionLayout, v)) NotifyControlChanged(this);
  }
  int CaptionOffsetX() const { return m_captionOffsetX; }
  void SetCaptionOffsetX(int v) {
    if (Change(m_captionOffsetX, v)) NotifyControlChanged(this);
  }
  int CaptionOffsetY() const { return m_captionOffsetY; }
  void SetCaptionOffsetY(int v) {
    if (Change(m_captionOffsetY, v)) NotifyControlChanged(this);
  }
  bool CaptionShadow() const { return m_captionShadow; }
  void SetCaptionShadow(bool v) {
    if (Change(m_captionShadow, v)) NotifyControlChanged(this);
  }
  TColor CaptionShadowColor() const { return m_captionShadowColor; }
  void SetCaptionShadowColor(TColor v) {
    if (Change(m_captionShadowColor, v)) NotifyControlChanged(this);
  }
  int CaptionShadowRadius() const { return m_captionShadowRadius; }
  void SetCaptionShadowRadius(int v) {
    if (Change(m_captionShadowRadius, v)) NotifyControlChanged(this);
  }
  int CaptionShadowX() const { return m_captionShadowX; }
  void SetCaptionShadowX(int v) {
    if (Change(m_captionShadowX, v)) NotifyControlChanged(this);
  }
  int CaptionShadowY() const { return m_captionShadowY; }
  void SetCaptionShadowY(int v) {
    if (Change(m_captionShadowY, v)) NotifyControlChanged(this);
  }

  // The panel's own gradient (used with bpsGradient); setting copies the given one into it.
  TKestoGradient& Gradient() { return *m_gradient; }
  const TKestoGradient& Gradient() const { return *m_gradient; }
  void SetGradient(const TKestoGradient* v);

  // The cached face (not published).
  const TKestoBitmap& Bitmap() const { return m_bitmap; }

  // Bundle changes: rebuilds and paints wait until the matching EndUpdate. An EndUpdate with no
  // BeginUpdate open rebuilds at once.
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return m_updateCount; }

  // Called at the end of every rebuild with the face and the client rectangle inside bevels and border.
  TOnAfterPrepareKestoPanel OnAfterPrepareKestoPanel;

  // A panel read from a window file is sized without Resize (loading holds it): build the face once here.
  void Loaded() override;

protected:
  void Resize() override;
  void FontChanged() override;
  void EnabledChanged() override;
  void CMChanged(TMessage& Message) override;
  // Copies the face, unless an update is open; never rebuilds.
  void Paint() override;

private:
  bool Constructing() const { return HasControlState(csCreating); }
  void RenderBackground();
  void DrawCaption(const TRect& frameInterior);

  TKestoBitmap m_bitmap;
  TKestoPanelBackStyle m_backgroundStyle{bpsGradient};
  TAlignment m_captionAlignment{taCenter};
  TTextLayout m_captionLayout{tlCenter};
  int m_captionOffsetX{0};
  int m_captionOffsetY{0};
  bool m_captionShadow{false};
  TColor m_captionShadowColor{clBlack};
  int m_captionShadowRadius{3};
  int m_captionShadowX{1};
  int m_captionShadowY{1};
  std::unique_ptr<TKestoGradient> m_gradient;
  int m_updateCount{0};
};

// Designed-window registration (safe to call more than once).
void RegisterKestoPanel();

} // namespace kesto
