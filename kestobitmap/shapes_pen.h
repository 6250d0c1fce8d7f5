#pragma once
// How a line is drawn: width, end caps, joins and dashes. A value type handed to every stroking routine,
// so lines, outlines and the 2D canvas share one description of the pen.
#include <cstdint>
#include <vector>

namespace kesto {

enum TPenEndCap : uint8_t { pecRound, pecSquare, pecFlat };
enum TPenJoinStyle : uint8_t { pjsRound, pjsBevel, pjsMiter };
// The platform pen styles in their stored order; psInsideFrame and psPattern draw as solid.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psInsideFrame, psPattern, psClear };

// Dash pattern of a pen style as alternating on/off lengths in pen widths; empty for solid and clear.
std::vector<float> PenStyleToDashes(TPenStyle style);

struct TKestoPen {
  float Width{1};
  TPenEndCap EndCap{pecRound};
  TPenJoinStyle JoinStyle{pjsRound};
  float MiterLimit{10};
  TPenStyle Style{psSolid};
  // When not empty, replaces the style's pattern; lengths in pen widths like PenStyleToDashes.
  std::vector<float> CustomDashes;
};

} // namespace kesto
