/*
 * Pairs the text of each listed enumerator with its value, so that published properties can be
 * stored and read by name. The tables are inline constexpr, so all files that include the header
 * share one definition of each.
 */
#pragma once
// Identifier tables of the drawing library's enumerations that the pack's controls publish.
#include "kestobitmap/resample.h"
#include "kestobitmap/shapes_pen.h"
#include "platform/stream/property_info.h"

namespace kesto {

// The text is matched as it stands, so changing a string changes which stored names are
// recognised, even if the enumerator keeps its value.
inline constexpr TIdent kKestoResampleFilterIdents[] = {{"rfLinear", rfLinear},          {"rfHalfCosine", rfHalfCosine},
                                                        {"rfCosine", rfCosine},          {"rfBicubic", rfBicubic},
                                                        {"rfMitchell", rfMitchell},      {"rfSpline", rfSpline},
                                                        {"rfBestQuality", rfBestQuality}};
// Each row carries its own value, so the order of the rows need not follow the enumeration's
// numbering.
inline constexpr TIdent kKestoResampleModeIdents[] = {{"rmSimpleStretch", rmSimpleStretch},
                                                      {"rmFineResample", rmFineResample}};
// Written as form designers write them ("psinsideFrame" included).
inline constexpr TIdent kKestoPenStyleIdents[] = {{"psSolid", psSolid},
                                                  {"psDash", psDash},
                                                  {"psDot", psDot},
                                                  {"psDashDot", psDashDot},
                                                  {"psDashDotDot", psDashDotDot},
                                                  {"psinsideFrame", psInsideFrame},
                                                  {"psPattern", psPattern},
                                                  {"psClear", psClear}};

} // namespace kesto
