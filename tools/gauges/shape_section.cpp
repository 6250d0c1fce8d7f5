// Regular polygons, rotations, rounded corners, ellipses, gradients and dashed borders.
#include <vector>

#include "pack/KestoShape.h"
#include "tools/gauges/gauges_sections.h"

namespace kesto {
namespace {

// The inset leaves a 76 x 76 box for the shape inside a 96-pixel cell.
constexpr int kCell = kGaugesCell, kGap = kGaugesGap, kInset = 10;

// The defaults matter because Cells names just the fields that differ. Its designated initialisers
// must follow the declaration order, so moving a field here can stop them compiling.
struct TShapeLook {
  TKestoShapeType type{stRegularPolygon};
  int sides{4};
  float angle{0};
  int radius{0};
  TColor fill{clWhite};
  uint8_t fillOpacity{255};
  TColor fill2{clNone}; // set: a top-to-bottom gradient from fill to fill2
  TColor border{clBlack};
  int borderWidth{2};
  TPenStyle style{psSolid};
  TColor border2{clNone}; // set: a diagonal border gradient from border to border2
  float ratio{0};         // not 0: a fixed width-to-height ratio
};

// The start is fixed at the top left corner, so the end point sets the direction: (0, 100) runs
// straight down and (100, 100) runs diagonally.
void Gradient(TKestoGradient& g, TColor a, TColor b, float x2, float y2) {
  g.SetStartColor(a);
  g.SetEndColor(b);
  g.SetPoint1XPercent(0);
  g.SetPoint1YPercent(0);
  g.SetPoint2XPercent(x2);
  g.SetPoint2YPercent(y2);
}

// Applies one look to a new shape owned by the form. The plain colours are set in every case;
// gradients and the ratio are switched on just when their fields differ from clNone or 0.
void AddShape(TForm& form, const TRect& r, const TShapeLook& look) {
  auto* s = new TKestoShape(&form);
  s->SetParent(&form);
  s->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  s->SetShapeType(look.type);
  s->SetSideCount(look.sides);
  s->SetAngle(look.angle);
  s->SetRoundRadius(look.radius);
  s->SetFillColor(look.fill);
  s->SetFillOpacity(look.fillOpacity);
  s->SetBorderColor(look.border);
  s->SetBorderWidth(look.borderWidth);
  s->SetBorderStyle(look.style);
  if (look.fill2 != clNone) {
    Gradient(s->FillGradient(), look.fill, look.fill2, 0, 100);
    s->SetUseFillGradient(true);
  }
  if (look.border2 != clNone) {
    Gradient(s->BorderGradient(), look.border, look.border2, 100, 100);
    s->SetUseBorderGradient(true);
  }
  if (look.ratio != 0) {
    s->SetUseRatioXY(true);
    s->SetRatioXY(look.ratio);
  }
}

// The list needs at least one layer, since AddShapeSection reads the first one to choose the box.
struct TCell {
  const char* caption;
  std::vector<TShapeLook> layers; // drawn bottom to top in the same box
};

TColor C(uint8_t r, uint8_t g, uint8_t b) { return RGBToColor(r, g, b); }

// The order of the returned list is the order in the grid, filled row by row.
std::vector<TCell> Cells() {
  const TColor ink = C(44, 48, 60);
  TShapeLook triangle{.sides = 3, .fill = C(255, 184, 76), .fill2 = C(236, 96, 48), .border = C(170, 60, 30)};
  TShapeLook diamond{.fill = C(92, 200, 190), .fill2 = C(30, 140, 140), .border = C(20, 96, 100)};
  TShapeLook pentagon{.sides = 5, .fill = C(176, 132, 230), .fill2 = C(118, 70, 190), .border = C(80, 44, 140)};
  TShapeLook hexagon{
      .sides = 6, .angle = 30, .fill = C(150, 214, 110), .fill2 = C(70, 160, 70), .border = C(40, 110, 40)};
  TShapeLook square{.angle = 45, .fill = C(250, 90, 120), .fillOpacity = 110, .borderWidth = 0};
  TShapeLook rounded{
      .angle = 45, .radius = 14, .fill = C(110, 170, 250), .fill2 = C(40, 100, 210), .border = C(24, 70, 160)};
  TShapeLook ellipse{.type = stEllipse,
                     .fill = C(120, 120, 120),
                     .fill2 = C(77, 77, 77),
                     .border = C(250, 250, 250),
                     .borderWidth = 6,
                     .border2 = C(8, 8, 8)};
  TShapeLook circle{
      .type = stEllipse, .fill = C(255, 214, 90), .fill2 = C(240, 160, 40), .border = C(190, 110, 20), .ratio = 1};
  TShapeLook dashes{
      .type = stEllipse, .fill = C(232, 240, 255), .border = C(40, 100, 210), .borderWidth = 3, .style = psDash};
  // Eight sides put the corners 45 degrees apart, so 22.5 turns the shape by half a step.
  TShapeLook dots{
      .sides = 8, .angle = 22.5f, .fill = C(255, 240, 230), .border = C(236, 96, 48), .borderWidth = 3, .style = psDot};
  TShapeLook dashDot{
      .sides = 6, .fill = C(234, 248, 228), .border = C(40, 110, 40), .borderWidth = 3, .style = psDashDot};
  TShapeLook up{.sides = 3, .fill = C(118, 70, 190), .fillOpacity = 150, .border = ink, .borderWidth = 0};
  TShapeLook down = up;
  // Copied from the finished upward triangle, so size, opacity and missing border match and just
  // the angle and fill differ.
  down.angle = 180;
  down.fill = C(30, 140, 140);
  std::vector<TShapeLook> star;
  // A square looks the same after 90 degrees, so turns of 0, 30 and 60 space the corners evenly.
  // The angle given to the square above is overwritten here, and its partial opacity lets the
  // overlaps show.
  for (float a : {0.0f, 30.0f, 60.0f}) {
    square.angle = a;
    star.push_back(square);
  }
  return {{"triangle", {triangle}},       {"diamond", {diamond}},
          {"pentagon", {pentagon}},       {"hexagon, 30\xC2\xB0", {hexagon}},
          {"turned squares", star},       {"rounded, 45\xC2\xB0", {rounded}},
          {"gradient border", {ellipse}}, {"circle by ratio 1", {circle}},
          {"dashes", {dashes}},           {"dots", {dots}},
          {"dash dot", {dashDot}},        {"two triangles", {up, down}}};
}

} // namespace

int AddShapeSection(TForm& form, int left, int top) {
  int y = top + AddGaugesHeading(form, left, top, "Shapes") + 4;
  const std::vector<TCell> cells = Cells();
  constexpr int kPerRow = kGaugesCellsPerRow;
  for (size_t i = 0; i < cells.size(); ++i) {
    // With six cells to a row, index 7 gives column 1, row 1, which is 106 pixels right of and 126
    // below the first cell.
    const int col = int(i) % kPerRow, row = int(i) / kPerRow;
    const int x = left + col * (kCell + kGap), cy = y + row * (kCell + 30);
    // The ratio cell is wider than tall, so the constraint shows.
    const TRect box = cells[i].layers[0].ratio != 0
                          ? TRect{x, cy + kInset + 12, x + kCell, cy + kCell - kInset - 12}
                          : TRect{x + kInset, cy + kInset, x + kCell - kInset, cy + kCell - kInset};
    // The card is added before the layers so that they are drawn over it.
    AddGaugesCard(form, x, cy, kCell, kCell);
    for (const TShapeLook& layer : cells[i].layers) AddShape(form, box, layer);
    AddGaugesCaption(form, x, cy + kCell + 4, kCell, cells[i].caption);
  }
  // Rounds up so that a partly filled row counts: 12 cells give 17 / 6 = 2 rows, 13 give 3.
  const int rows = (int(cells.size()) + kPerRow - 1) / kPerRow;
  // A row step of 126 holds the cell, a 4-pixel gap, the 18-pixel caption and 8 spare pixels,
  // which are dropped after the last row. Two rows give 26 + 252 - 8 = 270.
  return y + rows * (kCell + 30) - 8 - top;
}

} // namespace kesto
