#pragma once
// The MSA diagram of the aerodrome panel: the decoded MSA entry (aerodromeinfo/MsaSectors.h)
// drawn on a 2910 x 2070 twip picture, one ring per distinct radius (outer black, middle blue,
// inner red), each sector's arc and bounding radials on its ring at the reciprocal bearings
// (the bearings of the entry are towards the centre), the sector altitudes, the radii, the
// centre and a north caption at the top left.
//
// The picture holds only what is drawn here. The window lays two labels over it that the
// picture does not contain: the centre caption at the diagram's centre and a white label that
// hides the "Centré sur" captions on the right.
#include "aerodromeinfo/MsaSectors.h"
#include "charts/Canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// The picture's design size, in twips.
inline constexpr double kMsaDiagramWidthTw = 2910;
inline constexpr double kMsaDiagramHeightTw = 2070;

struct MsaDiagramResult {
    // The caption of the centre label: the MSA centre once a sector has been drawn, or when the
    // entry has a centre but no sector to draw; nothing without an entry (no centre and no sector
    // drawn: the label keeps its caption).
    std::optional<std::string> centreCaption;
};

// TraceMSA: clears `canvas` and draws `msa` on it, sectors 7 to 1 then the altitudes and the
// north caption. With `magneticNorth` (the "Nord Magnétique" box) the bearings are turned by the
// variation written in `variationText` (T(4), "10°W": the number before the first "°", west
// negative) and the caption reads "N Mag"; otherwise bearings are as written and it reads
// "N Vrai". A sector whose radius is not among the last three distinct radii has no ring and is
// not drawn (its line stays in the numeric frame).
MsaDiagramResult TraceMSA(Canvas& canvas, const MsaSectorList& msa, bool magneticNorth,
                          std::string_view variationText);

} // namespace orb
