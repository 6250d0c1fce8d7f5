/*
 * Creates the headings, captions and cards that the gauges sections are laid out from. Each helper
 * makes one control with the form as both owner and parent.
 */
#include "tools/gauges/gauges_sections.h"

#include "pack/KestoShape.h"
#include "platform/stock/label.h"

namespace kesto {

int AddGaugesHeading(TForm& form, int left, int top, const char* text) {
  auto* l = new TLabel(&form);
  l->SetParent(&form);
  l->SetBounds(left, top, kGaugesColumnWidth, 22);
  l->SetCaption(text);
  return 22;
}

void AddGaugesCaption(TForm& form, int x, int y, int width, const char* text) {
  auto* l = new TLabel(&form);
  l->SetParent(&form);
  // Automatic sizing goes off before the bounds are set, so the label keeps the full cell width
  // that centring needs.
  l->SetAutoSize(false);
  l->SetAlignment(taCenter);
  l->Font().SetHeight(14);
  l->Font().SetColor(RGBToColor(186, 192, 202));
  l->SetBounds(x, y, width, 18);
  l->SetCaption(text);
}

void AddGaugesCard(TForm& form, int x, int y, int w, int h) {
  auto* card = new TKestoShape(&form);
  card->SetParent(&form);
  card->SetBounds(x, y, w, h);
  card->SetAngle(45);
  card->SetRoundRadius(10);
  card->SetBorderWidth(0);
  card->SetFillColor(RGBToColor(246, 247, 250));
}

} // namespace kesto
