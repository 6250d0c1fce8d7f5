#pragma once
// TLabel: a windowless caption. It draws its text laid out in its client area by Alignment and
// Layout (wrapping between words when WordWrap is on); with Transparent off it first fills its
// Color. AutoSize keeps it at the size of its text (the width stays with WordWrap on, only the
// height follows). A disabled label draws its text in the theme's grey.
#include "kestobitmap/text.h"
#include "platform/controls/graphic_control.h"

namespace kesto {

class TLabel : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TLabel)
  explicit TLabel(TComponent* AOwner);

  TTextAlign Alignment() const { return m_alignment; }
  void SetAlignment(TTextAlign v);
  TTextLayout Layout() const { return m_layout; }
  void SetLayout(TTextLayout v);
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool v);
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool v);

  TSize GetControlClassDefaultSize() const override { return {65, 17}; }

protected:
  void Paint() override;
  void BoundsChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;

private:
  TTextStyle Style() const;
  void LookChanged();

  TTextAlign m_alignment{taLeftJustify};
  TTextLayout m_layout{tlTop};
  bool m_transparent{true};
  bool m_wordWrap{false};
  int m_wrapWidth{-1}; // the width the cached preferred size was wrapped to
};

} // namespace kesto
