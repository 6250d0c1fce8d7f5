// The style procedures as data: a style is a list of button settings, then a list of body settings
// with one value per body (normal, hover, clicked). Bodies are set one after the other, each in the
// order of the list; kKeep leaves a body's value alone.
#include "pack/kestosamples_styles.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace kesto {

namespace {

// The smallest 64-bit value lies far outside the colours, sizes, percentages and enum values in
// the tables. Zero could not serve as the mark, since it is a real setting, for example a light
// width of 0.
constexpr int64_t kKeep = std::numeric_limits<int64_t>::min();
// Colours are widened to int64_t so that they share one table type with plain numbers, enum values
// and kKeep.
constexpr int64_t C(uint8_t r, uint8_t g, uint8_t b) { return RGBToColor(r, g, b); }
constexpr int64_t Grey(uint8_t v) { return C(v, v, v); }

// Tags for the button-wide settings. Apply turns each into a setter call through a switch without
// a default branch, so a new tag does nothing until it gets a case there.
enum TButtonField : uint8_t {
  bfTextCanvas,
  bfTextShadow,
  bfShadowColor,
  bfShadowX,
  bfShadowY,
  bfShadowRadius,
  bfRoundX,
  bfRoundY,
  bfSquareCorners,
  bfSquareDropDownCorners
};
// One setting of a head list. The square-corner tags need no value and leave it at 0.
struct TButtonStep {
  TButtonField field;
  int64_t value{0};
};

// Tags for the settings of one body. Those with G1 or G2 address Gradient1 or Gradient2, except
// bdG1EndPercent, which is set on the body itself and places the border between the two gradients.
enum TBodyField : uint8_t {
  bdBorderColor,
  bdBorderStyle,
  bdFontColor,
  bdFontBold,
  bdColor,
  bdStyle,
  bdLightOpacity,
  bdLightWidth,
  bdLightColor,
  bdG1Start,
  bdG1End,
  bdG1Point1Y,
  bdG1EndPercent,
  bdG2Start,
  bdG2End,
  bdG2Point1Y
};
// Column k is written to entry k of the bodies array in Apply, so the two orders must stay equal.
struct TBodyStep {
  TBodyField field;
  std::array<int64_t, 3> v; // normal, hover, clicked
};
// Gives the same value to the three bodies; the tables use it wherever the states do not differ.
constexpr TBodyStep All(TBodyField f, int64_t v) { return {f, {v, v, v}}; }

// Both spans merely view the tables. That is sound because the tables are constants at namespace
// scope and live as long as the program.
struct TStyleData {
  std::span<const TButtonStep> head;
  std::span<const TBodyStep> bodies;
};

// --- the styles ----------------------------------------------------------------------------------

constexpr TButtonStep kNoShadowRound2[] = {{bfTextCanvas, 1},   {bfTextShadow, 0}, {bfShadowX, 0}, {bfShadowY, 0},
                                           {bfShadowRadius, 0}, {bfRoundX, 2},     {bfRoundY, 2}};
constexpr TButtonStep kNoShadowRound3[] = {{bfTextCanvas, 1},   {bfTextShadow, 0}, {bfShadowX, 0}, {bfShadowY, 0},
                                           {bfShadowRadius, 0}, {bfRoundX, 3},     {bfRoundY, 3}};
// The same values as kNoShadowRound3, with the rounding set before the shadow is turned off.
constexpr TButtonStep kOfficeHead[] = {{bfTextCanvas, 1}, {bfRoundX, 3},  {bfRoundY, 3},      {bfTextShadow, 0},
                                       {bfShadowX, 0},    {bfShadowY, 0}, {bfShadowRadius, 0}};
// Moves the text shadow one pixel right and down with radius 1. Neither the shadow switch nor its
// colour is listed, so both stay as the button has them.
constexpr TButtonStep kSquareSoftShadow[] = {
    {bfTextCanvas, 1}, {bfShadowX, 1}, {bfShadowY, 1}, {bfShadowRadius, 1}, {bfSquareCorners}};
constexpr TButtonStep kBlackHead[] = {{bfTextCanvas, 1},   {bfTextShadow, 0}, {bfShadowX, 0},           {bfShadowY, 0},
                                      {bfShadowRadius, 0}, {bfSquareCorners}, {bfSquareDropDownCorners}};
// An offset of -1 puts the black shadow one pixel above the text, which makes the white captions
// of the blue and green styles look cut into the face.
constexpr TButtonStep kEngravedUp[] = {{bfShadowColor, clBlack}, {bfShadowX, 0}, {bfShadowY, -1},
                                       {bfShadowRadius, 0},      {bfRoundX, 3},  {bfRoundY, 3}};
// The opposite of kEngravedUp: a white shadow one pixel below the dark grey caption.
constexpr TButtonStep kSilverHead[] = {{bfShadowColor, clWhite}, {bfShadowX, 0}, {bfShadowY, 1},
                                       {bfShadowRadius, 0},      {bfRoundX, 3},  {bfRoundY, 3}};
// kSilverHead plus square corners on the button and on its drop-down part. Both silver styles
// share the body table kSilver, so this list is their whole difference.
constexpr TButtonStep kSilverSquaredHead[] = {{bfShadowColor, clWhite},
                                              {bfShadowX, 0},
                                              {bfShadowY, 1},
                                              {bfShadowRadius, 0},
                                              {bfRoundX, 3},
                                              {bfRoundY, 3},
                                              {bfSquareCorners},
                                              {bfSquareDropDownCorners}};

// Gradient1 starts and ends in the same grey, so the upper part is flat, while Gradient2 darkens
// downwards, from 103 to 71 in the normal body. The split between them is not listed and stays as
// the button has it.
constexpr TBodyStep kFlashPlayer[] = {
    All(bdBorderColor, Grey(24)),
    All(bdFontColor, clWhite),
    All(bdLightOpacity, 20),
    All(bdLightWidth, 1),
    {bdG1Start, {Grey(104), Grey(118), Grey(92)}},
    {bdG1End, {Grey(104), Grey(118), Grey(92)}},
    {bdG2Start, {Grey(103), Grey(117), Grey(91)}},
    {bdG2End, {Grey(71), Grey(81), Grey(62)}},
};

// The normal body repeats the toolbar background of the same smoothness: it shows no face of its own.
constexpr std::array<TBodyStep, 10> Win7ToolBarBodies(bool smooth) {
  // The smooth flag changes just the normal column of the four gradient colours. The normal body
  // also loses its border, while hover and clicked keep their border style and take a border
  // colour instead.
  return {{
      All(bdFontColor, C(30, 57, 91)),
      All(bdG1EndPercent, 55),
      {bdBorderStyle, {bboNone, kKeep, kKeep}},
      {bdBorderColor, {kKeep, C(187, 202, 219), C(187, 202, 219)}},
      {bdG1Start, {smooth ? C(245, 249, 255) : C(245, 250, 255), C(248, 251, 254), C(226, 236, 245)}},
      {bdG1End, {smooth ? C(222, 232, 245) : C(230, 240, 250), C(237, 242, 250), C(216, 228, 241)}},
      {bdG2Start, {smooth ? C(220, 230, 245) : C(220, 230, 244), C(215, 228, 244), C(207, 219, 236)}},
      {bdG2End, {smooth ? C(222, 230, 245) : C(221, 233, 247), C(193, 210, 232), C(207, 220, 237)}},
      {bdLightWidth, {kKeep, 1, kKeep}},
      {bdLightOpacity, {kKeep, 200, kKeep}},
  }};
}
constexpr auto kWin7ToolBar = Win7ToolBarBodies(false);
constexpr auto kWin7ToolBarSmooth = Win7ToolBarBodies(true);

// The pressed body gets a light width of 0, so there is no light line to show and its opacity can
// be left alone. kOffice2010 and kMacOSXLion do the same.
constexpr TBodyStep kWin7[] = {
    All(bdFontColor, clBlack),
    {bdG1EndPercent, {50, 50, 55}},
    {bdBorderColor, {Grey(112), C(60, 127, 177), C(44, 98, 139)}},
    {bdG1Start, {Grey(242), C(234, 246, 253), C(229, 244, 252)}},
    {bdG1End, {Grey(235), C(217, 240, 252), C(196, 229, 246)}},
    {bdG2Start, {Grey(221), C(190, 230, 253), C(152, 209, 239)}},
    {bdG2End, {Grey(207), C(167, 217, 245), C(104, 179, 219)}},
    {bdLightOpacity, {175, 175, kKeep}},
    {bdLightWidth, {1, 1, 0}},
};

// At 100 percent the first gradient fills the whole normal body, so its Gradient2 colours are kept
// as they are. Hover and clicked split at 50 percent and need all four colours.
constexpr TBodyStep kOffice2010[] = {
    {bdBorderColor, {C(207, 208, 210), C(244, 210, 81), C(194, 161, 63)}},
    All(bdFontColor, clBlack),
    {bdG1Start, {Grey(255), C(254, 241, 189), C(255, 229, 117)}},
    {bdG1End, {C(237, 239, 241), C(254, 228, 134), C(255, 216, 107)}},
    {bdG1EndPercent, {100, 50, 50}},
    {bdG2Start, {kKeep, C(254, 228, 134), C(255, 216, 107)}},
    {bdG2End, {kKeep, C(254, 248, 196), C(255, 239, 129)}},
    {bdLightOpacity, {175, 175, kKeep}},
    {bdLightWidth, {1, 1, 0}},
};

// The iOS styles use this table too, so a change here shows in four styles.
constexpr TBodyStep kMacOSXLion[] = {
    All(bdFontColor, clBlack),
    {bdG1EndPercent, {50, 50, 55}},
    {bdBorderColor, {Grey(154), C(86, 87, 143), C(86, 87, 143)}},
    {bdG1Start, {Grey(255), C(204, 229, 252), C(144, 195, 241)}},
    {bdG1End, {Grey(243), C(161, 209, 249), C(113, 180, 239)}},
    {bdG2Start, {Grey(236), C(143, 202, 251), C(97, 173, 240)}},
    {bdG2End, {Grey(235), C(207, 245, 253), C(147, 206, 241)}},
    {bdLightOpacity, {175, 175, kKeep}},
    {bdLightWidth, {1, 1, 0}},
};

// The split lies at 40 percent in all three bodies. The first gradient's starting point moves to 5
// percent for hover and clicked alone, the second's to 70 percent for each body.
constexpr TBodyStep kWin7Cristal[] = {
    {bdBorderColor, {C(93, 111, 136), C(81, 94, 108), C(81, 94, 108)}},
    All(bdFontColor, clWhite),
    {bdLightOpacity, {150, 150, 75}},
    All(bdLightWidth, 1),
    All(bdG1EndPercent, 40),
    {bdG1Start, {C(195, 212, 231), C(170, 213, 243), C(127, 154, 172)}},
    {bdG1End, {C(190, 211, 232), C(134, 194, 235), C(97, 122, 144)}},
    {bdG1Point1Y, {kKeep, 5, 5}},
    {bdG2Start, {C(156, 181, 207), C(45, 117, 167), C(32, 62, 84)}},
    {bdG2End, {C(183, 208, 233), C(36, 198, 235), C(39, 201, 200)}},
    All(bdG2Point1Y, 70),
};

// bbsColor makes the body a plain colour, so no gradient is listed. Border and fill are equal in
// each state, which leaves no visible outline.
constexpr TBodyStep kBlack[] = {
    {bdFontColor, {clSilver, clWhite, clWhite}},
    {bdBorderColor, {Grey(23), Grey(23), clBlack}},
    {bdColor, {Grey(23), Grey(23), clBlack}},
    All(bdStyle, bbsColor),
};

// Blue and green: one colour set on all three bodies; only the pressed light line is black.
constexpr std::array<TBodyStep, 8> FlatGlossBodies(int64_t border, int64_t top, int64_t bottom) {
  // One gradient over the full height needs no Gradient2 colours. The light line keeps its
  // opacity, and kKeep leaves its colour alone in the normal and hover bodies.
  return {{
      All(bdFontColor, clWhite),
      All(bdFontBold, 1),
      All(bdBorderColor, border),
      All(bdG1Start, top),
      All(bdG1End, bottom),
      All(bdG1EndPercent, 100),
      All(bdLightWidth, 1),
      {bdLightColor, {kKeep, kKeep, clBlack}},
  }};
}
// The arguments are border, top and bottom colour, in that order.
constexpr auto kBlue = FlatGlossBodies(C(0, 68, 135), C(82, 136, 189), C(47, 101, 154));
constexpr auto kGreen = FlatGlossBodies(C(45, 82, 0), C(131, 184, 66), C(98, 151, 33));

// Built like FlatGlossBodies, but it also sets the light opacity to 175 for normal and hover; the
// pressed body keeps its own opacity and gets a black line.
constexpr TBodyStep kSilver[] = {
    All(bdFontColor, C(91, 99, 106)),
    All(bdFontBold, 1),
    All(bdBorderColor, C(163, 166, 168)),
    All(bdG1Start, C(235, 239, 242)),
    All(bdG1End, C(213, 217, 220)),
    All(bdG1EndPercent, 100),
    All(bdLightWidth, 1),
    {bdLightOpacity, {175, 175, kKeep}},
    {bdLightColor, {kKeep, kKeep, clBlack}},
};

// --- applying ------------------------------------------------------------------------------------

void SquareCorners(TKestoBorderStyleOptions& o) {
  // Each corner has its own setter, so all four are written and no earlier corner shape remains.
  o.SetBottomLeft(bsSquare);
  o.SetBottomRight(bsSquare);
  o.SetTopLeft(bsSquare);
  o.SetTopRight(bsSquare);
}

void Apply(TKestoButton& b, const TButtonStep& s) {
  // The values read through i are flags and small sizes from -1 to 3, so nothing is lost in the
  // conversion. The colour case reads the full value instead.
  const auto i = int(s.value);
  switch (s.field) {
    case bfTextCanvas: b.SetTextCanvas(i != 0); break;
    case bfTextShadow: b.SetTextShadow(i != 0); break;
    case bfShadowColor: b.SetTextShadowColor(TColor(s.value)); break;
    case bfShadowX: b.SetTextShadowOffsetX(i); break;
    case bfShadowY: b.SetTextShadowOffsetY(i); break;
    case bfShadowRadius: b.SetTextShadowRadius(i); break;
    case bfRoundX: b.SetRoundX(i); break;
    case bfRoundY: b.SetRoundY(i); break;
    // The options object is changed in place through the reference, so nothing has to be assigned
    // back to the button.
    case bfSquareCorners: SquareCorners(b.BorderStyle()); break;
    case bfSquareDropDownCorners: SquareCorners(b.BorderStyleDropDown()); break;
  }
}

void Apply(TBody& body, TBodyField field, int64_t v) {
  // Converted up front for the colour cases; the others read v itself and ignore c. Callers filter
  // out kKeep beforehand, since here it would be written as an ordinary value.
  const auto c = TColor(v);
  switch (field) {
    case bdBorderColor: body.SetBorderColor(c); break;
    case bdBorderStyle: body.SetBorderStyle(TKestoButtBorderStyle(v)); break;
    case bdFontColor: body.Font().SetColor(c); break;
    // The value is not read: listing the field is what makes the font bold.
    case bdFontBold: body.Font().SetStyle(fsBold); break;
    case bdColor: body.SetColor(c); break;
    case bdStyle: body.SetStyle(TKestoButtBodyStyle(v)); break;
    // The tables use opacities from 20 to 200, which fit the eight bits.
    case bdLightOpacity: body.SetLightOpacity(uint8_t(v)); break;
    case bdLightWidth: body.SetLightWidth(int(v)); break;
    case bdLightColor: body.SetLightColor(c); break;
    case bdG1Start: body.Gradient1().SetStartColor(c); break;
    case bdG1End: body.Gradient1().SetEndColor(c); break;
    case bdG1Point1Y: body.Gradient1().SetPoint1YPercent(float(v)); break;
    case bdG1EndPercent: body.SetGradient1EndPercent(float(v)); break;
    case bdG2Start: body.Gradient2().SetStartColor(c); break;
    case bdG2End: body.Gradient2().SetEndColor(c); break;
    case bdG2Point1Y: body.Gradient2().SetPoint1YPercent(float(v)); break;
  }
}

void Apply(TKestoButton& b, const TStyleData& d) {
  // The head is applied in list order before any body is touched.
  for (const TButtonStep& s : d.head) Apply(b, s);
  // This order gives the columns of TBodyStep::v their meaning.
  TBody* bodies[] = {&b.BodyNormal(), &b.BodyHover(), &b.BodyClicked()};
  // Finishes one body before starting the next. For kWin7 at k = 2 the opacity step holds kKeep
  // and is skipped, and the width step then writes 0.
  for (size_t k = 0; k < 3; ++k)
    for (const TBodyStep& s : d.bodies)
      if (s.v[k] != kKeep) Apply(*bodies[k], s.field, s.v[k]);
}

} // namespace

void StyleFlashPlayer(TKestoButton& Button) { Apply(Button, {kSquareSoftShadow, kFlashPlayer}); }
void StyleWin7ToolBar(TKestoButton& Button, bool Smooth) {
  // Both branches yield a span, so the chosen table is viewed and not copied.
  Apply(Button, {kNoShadowRound2, Smooth ? std::span<const TBodyStep>(kWin7ToolBarSmooth) : kWin7ToolBar});
}
void StyleWin7(TKestoButton& Button) { Apply(Button, {kNoShadowRound3, kWin7}); }
void StyleOffice2010(TKestoButton& Button) { Apply(Button, {kOfficeHead, kOffice2010}); }
void StyleMacOSXLion(TKestoButton& Button) { Apply(Button, {kNoShadowRound3, kMacOSXLion}); }
void StyleWin7Cristal(TKestoButton& Button) { Apply(Button, {kSquareSoftShadow, kWin7Cristal}); }
void StyleBlack(TKestoButton& Button) { Apply(Button, {kBlackHead, kBlack}); }
void StyleSilverSquared(TKestoButton& Button) { Apply(Button, {kSilverSquaredHead, kSilver}); }
void StyleSilver(TKestoButton& Button) { Apply(Button, {kSilverHead, kSilver}); }
void StyleGreen(TKestoButton& Button) { Apply(Button, {kEngravedUp, kGreen}); }
void StyleBlue(TKestoButton& Button) { Apply(Button, {kEngravedUp, kBlue}); }

// There is no default branch, so a value outside the enumeration leaves the button unchanged.
void ApplyStyleProcedure(TKestoButton& Button, TKestoSampleStyle Style) {
  switch (Style) {
    // Sets nothing. Through ApplySampleStyle this still has an effect: the untouched template is
    // copied onto the buttons and brings back the construction look.
    case ssDefault: break;
    case ssFlashPlayer: StyleFlashPlayer(Button); break;
    case ssWin7ToolBar: StyleWin7ToolBar(Button, false); break;
    case ssWin7ToolBarSmooth: StyleWin7ToolBar(Button, true); break;
    case ssWin7: StyleWin7(Button); break;
    case ssOffice2010: StyleOffice2010(Button); break;
    // The three iOS styles have no button table of their own and fall through to the Lion look.
    case ssMacOSXLion:
    case ssiOSBar:
    case ssiOSToolBar:
    case ssiOSBackground: StyleMacOSXLion(Button); break;
    case ssWin7Cristal: StyleWin7Cristal(Button); break;
    case ssBlack: StyleBlack(Button); break;
    case ssSilverSquared: StyleSilverSquared(Button); break;
    case ssSilver: StyleSilver(Button); break;
    case ssGreen: StyleGreen(Button); break;
    case ssBlue: StyleBlue(Button); break;
  }
}

} // namespace kesto
