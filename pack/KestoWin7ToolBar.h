#pragma once
// TCustomKestoWin7ToolBar / TKestoWin7ToolBar: a virtual screen that holds gradient buttons in a row
// (along the top or bottom of its parent) or a column (left or right), paints a background of its
// sample style with separator lines facing the content beside it, and restyles its buttons to the
// same style. CycleAlign walks it clockwise around its parent.
#include "pack/KestoVirtualScreen.h"
#include "pack/kestosamples_names.h"

namespace kesto {

class TCustomKestoWin7ToolBar : public TCustomKestoVirtualScreen {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TCustomKestoWin7ToolBar)
  explicit TCustomKestoWin7ToolBar(TComponent* AOwner);

  TKestoSampleStyle Style() const { return m_style; }
  // A different style restyles every gradient button inside (any depth), then redraws at once.
  void SetStyle(TKestoSampleStyle v);

  // Top, right, bottom, left, top; any other alignment goes to the top. Columns on the sides.
  void CycleAlign();

protected:
  void RestyleButtons();
  // The style's background for the current alignment, then OnRedraw.
  void DrawBitmapContent() override;
  // The background depends on the side, also when the size stays the same.
  void AlignChanged() override { ResetBitmap(); }

private:
  TKestoSampleStyle m_style{ssDefault};
};

class TKestoWin7ToolBar : public TCustomKestoWin7ToolBar {
public:
  KESTO_CLASS(TKestoWin7ToolBar)
  using TCustomKestoWin7ToolBar::TCustomKestoWin7ToolBar;
};

// The background of a toolbar in Style aligned by Align (values outside the enumeration: the first).
void PaintWin7ToolBarStyle(TKestoBitmap& Bitmap, TKestoSampleStyle Style, TAlign Align);

// Designed-window registration (safe to call more than once).
void RegisterKestoWin7ToolBar();

} // namespace kesto
