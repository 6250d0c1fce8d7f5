#pragma once
// TCustomPanel / TPanel: a windowed container with an outer and an inner bevel, a border between
// them and a one-line caption. Children are laid out inside the bevels and the border.
#include "platform/paint/bevel.h"
#include "platform/controls/custom_control.h"

namespace kesto {

using TAlignment = TTextAlign;

class TCustomPanel : public TCustomControl {
public:
  KESTO_CLASS(TCustomPanel)
  explicit TCustomPanel(TComponent* AOwner);

  // The bevels take room from the children (AdjustClientRect). A subclass that draws a frame of its
  // own sets both to bvNone or overrides AdjustClientRect.
  TPanelBevel BevelInner() const { return m_bevelInner; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return m_bevelOuter; }
  void SetBevelOuter(TPanelBevel v);
  int BevelWidth() const { return m_bevelWidth; }
  void SetBevelWidth(int v);
  // Horizontal placement of the caption; it is always centred vertically.
  TAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TAlignment v);

  TSize GetControlClassDefaultSize() const override { return {170, 50}; }
  // The client rect less the border and both bevels.
  void AdjustClientRect(TRect& ARect) const override;

protected:
  // Bevels and caption over the erased background, then OnPaint.
  void Paint() override;
  void TextChanged() override;

private:
  // The bevels change the room the children have.
  void FrameChanged();

  TPanelBevel m_bevelInner{bvNone};
  TPanelBevel m_bevelOuter{bvRaised};
  int m_bevelWidth{1};
  TAlignment m_alignment{taCenter};
};

class TPanel : public TCustomPanel {
public:
  KESTO_CLASS(TPanel)
  using TCustomPanel::TCustomPanel;
};

} // namespace kesto
