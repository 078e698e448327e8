#pragma once
// The layers of the runway chart, one painter each: the frame (background, the message of an
// aerodrome without runway, the reference point mark), the runways, the ILS arrows and navaids,
// and the threshold labels. Each gets the per-paint context and the data it draws.
#include "aerodromeinfo/NearbyNavaids.h"
#include "charts/Canvas.h"
#include "charts/ChartProjection.h"
#include "charts/RunwayChart.h"
#include "charts/RunwayChartLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct ChartPaint {
    Canvas& canvas;
    const ChartProjection& projection;
    const ChartSettings& settings;

    // The point drawn for a position: its projection plus the settings' shift.
    PointTw drawn(const GeoPoint& p) const;
};

// Frame: the cleared picture and, without runway, "Pas de piste publiée".
void paintBackground(const ChartPaint& paint, bool noRunway);
// Frame: the red disc on the reference point and the ICAO code above it.
void paintReferenceMark(const ChartPaint& paint, const GeoPoint& reference, std::string_view icao);

// Runways: the runway line in its base shade and the stretch before a displaced threshold.
void paintRunway(const ChartPaint& paint, const ChartRunway& runway);
// ILS: the arrow in the category colour, its shaft solid when an ILS approach is published.
void paintIlsArrow(const ChartPaint& paint, const IlsArrow& arrow);
// Labels: the yellow threshold disc and the designator at its offset.
void paintThreshold(const ChartPaint& paint, const ChartRunway& runway, const DesignatorOffset& offset);

// Navaids: the symbol and identifier of every navaid inside the picture and the disc pair of
// every DME position, inside or not. Records of fewer than five fields are left out.
void paintNavaids(const ChartPaint& paint, const std::vector<NearbyNavaid>& navaids);
// List12: the lines of the navaids inside the picture, each followed by its DME line when its
// DME lies inside and no line yet holds "DME", the identifier and the value.
std::vector<std::string> chartNavaidList(const ChartProjection& projection,
                                         const std::vector<NearbyNavaid>& navaids);

} // namespace orb
