/*
 * Walks a latitude/longitude grid and writes the nearest aerodrome of each node to a CSV table
 * and, if asked, to a KML document, both built up in memory. walkNearestGrid() derives each
 * position from its row and column number, asks the index once per node and hands the same answer
 * to gridTableLine() and gridNodePlacemark(). gridBand() decides whether a node gets a placemark,
 * and with which colour and icon. The sink can pause or stop the walk at each node.
 */
#include "corridor/NearestGrid.h"

#include "common/CsvField.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "kml/KmlBuilder.h"
#include "kml/KmlText.h"

#include <cmath>
#include <limits>

namespace orb {
namespace {

constexpr double kSlack = 1e-9; // a step that lands on a limit within rounding counts as on it

// Counts nodes rather than intervals: 80 down to -80 in steps of 1 is 160 spans and 161 nodes.
std::size_t stepsBetween(double high, double low, double step) {
    // The comparisons are negated so that a NaN limit or step, for which every comparison is
    // false, also ends here with 0.
    if (!(step > 0) || !(high > low) || !std::isfinite(high) || !std::isfinite(low)) {
        return 0;
    }
    const double spans = (high - low) / step;
    // Tested before the cast, since converting a double that does not fit the integer type is
    // undefined. A tiny step whose quotient is huge or infinite gets a large fixed count instead.
    if (!(spans < 1e12)) {
        return std::numeric_limits<std::size_t>::max() / 4;
    }
    // 0.3 divided by 0.1 gives 2.9999999999999996 in doubles; without the slack the floor would be
    // 2 and the node on the lower limit would be lost, with it the count is 4.
    return static_cast<std::size_t>(std::floor(spans + kSlack)) + 1;
}

std::string lonText(double lonDeg) { return formatNumber(lonDeg, "000"); }
std::string latText(double latDeg) { return formatNumber(latDeg, "00"); }

std::string pointText(const GeoPoint& p) { return kml::decimalText(p.lonDeg) + "," + kml::decimalText(p.latDeg); }

} // namespace

std::size_t gridRows(const GridLimits& l) { return stepsBetween(l.upperLatDeg, l.lowerLatDeg, l.stepDeg); }
std::size_t gridColumns(const GridLimits& l) { return stepsBetween(l.eastLonDeg, l.westLonDeg, l.stepDeg); }

std::size_t gridNodeCount(const GridLimits& limits) {
    const std::size_t rows = gridRows(limits);
    const std::size_t columns = gridColumns(limits);
    if (rows == 0 || columns == 0) {
        return 0;
    }
    // Dividing the maximum finds an overflow without performing it; columns cannot be 0 here
    // because that case has returned above.
    if (rows > std::numeric_limits<std::size_t>::max() / columns) {
        return std::numeric_limits<std::size_t>::max();
    }
    return rows * columns;
}

std::optional<GridBand> gridBand(long distanceNm) {
    if (distanceNm <= 420) {
        return std::nullopt;
    }
    // The edges are uneven: 500 already belongs to the next band, while 1000 and 2000 both belong
    // to the third. KML writes colours as alpha, blue, green, red, so FFFF0000 is opaque blue,
    // FF00FFFF yellow and FF0000FF red.
    if (distanceNm < 500) {
        return GridBand{"FFFFFFFF", 0};
    }
    if (distanceNm < 1000) {
        return GridBand{"FFFF0000", 1};
    }
    if (distanceNm <= 2000) {
        return GridBand{"FF00FFFF", 2};
    }
    return GridBand{"FF0000FF", 3};
}

std::string gridTableHeader() { return "Lon;Lat;OACI;Distance;TrueTrk\r\n"; }

std::string gridTableLine(double lonDeg, double latDeg, const NearestAerodrome& nearest) {
    return lonText(lonDeg) + ";" + latText(latDeg) + "; " + spreadsheetCsvField(nearest.code) + ";" +
           formatNumber(static_cast<double>(nearest.distanceNm), "##0") + ";" + spreadsheetCsvField(nearest.courseText);
}

std::string gridNodePlacemark(double lonDeg, double latDeg, const NearestAerodrome& nearest,
                              const GridKmlOptions& options) {
    const auto band = gridBand(nearest.distanceNm);
    if (!band) {
        return {};
    }
    const std::string distance = std::to_string(nearest.distanceNm);
    // The description rounds the position to whole degrees while the coordinates keep the
    // fraction, so with a step below 1 neighbouring nodes can show the same Lon and Lat text.
    std::string out = "<Placemark><name>" + kml::escapeText(" " + nearest.code) + "</name><description>Lon:" +
                      lonText(lonDeg) + " Lat:" + latText(latDeg) + " (" + distance +
                      "nm)</description><Style id='WPT'> <IconStyle id='WPT'><scale>0.5</scale><Icon><href>" +
                      kml::escapeText(options.icons[band->icon]) +
                      "</href></Icon></IconStyle></Style><Point><coordinates>" + kml::decimalText(lonDeg) + "," +
                      kml::decimalText(latDeg) + "</coordinates></Point></Placemark>";
    out += kml::kCrlf;
    if (options.arcs) {
        // Read back from the rounded text, so the line is square to the course printed in the
        // table. Course 045 gives bearings -45 and 135, each end 150 km from the node; the
        // bearings are not wrapped into 0 to 360 here.
        const double course = Val(nearest.courseText);
        const std::string colour = band->colour;
        out += "<Placemark><name>LINE</name><visibility>1</visibility><open>0</open><Style><LineStyle><color>" +
               colour + "</color><width>4</width></LineStyle><PolyStyle><color>" + colour +
               "</color></PolyStyle></Style><LineString><extrude>1</extrude><altitudeMode>clampToGround"
               "</altitudeMode><tessellate>1</tessellate><coordinates>";
        out += kml::kCrlf;
        out += pointText(DestVincenty(latDeg, lonDeg, course - 90.0, 150000.0));
        out += kml::kCrlf;
        out += pointText(DestVincenty(latDeg, lonDeg, course + 90.0, 150000.0));
        out += kml::kCrlf;
        out += "</coordinates> </LineString></Placemark>";
        out += kml::kCrlf;
    }
    return out;
}

GridFiles walkNearestGrid(const NearestAerodromeIndex& index, const GridLimits& limits,
                          const std::optional<GridKmlOptions>& kml, ProgressSink& sink,
                          const std::function<void(double lonDeg, double latDeg)>& atNode) {
    GridFiles files;
    files.table = gridTableHeader();
    if (kml) {
        files.kml = kml::fileHeader();
        *files.kml += kml::kCrlf;
        *files.kml += "<Document><name>" + kml::escapeText(kml->tag) + "</name>";
        *files.kml += kml::kCrlf;
    }
    const std::size_t rows = gridRows(limits);
    const std::size_t columns = gridColumns(limits);
    const std::size_t total = gridNodeCount(limits);
    int lastPercent = -1;
    for (std::size_t row = 0; row < rows && !files.stopped; ++row) {
        // Computed from the row number instead of subtracting the step repeatedly, so that
        // rounding errors do not add up over a long grid. The longitude below is done the same
        // way.
        const double lat = limits.upperLatDeg - static_cast<double>(row) * limits.stepDeg;
        for (std::size_t column = 0; column < columns; ++column) {
            const double lon = limits.eastLonDeg - static_cast<double>(column) * limits.stepDeg;
            const auto nearest = index.nearest(lat, lon);
            // With an empty set of aerodromes no node gets a line or a placemark, yet the walk
            // still calls atNode and counts the nodes.
            if (nearest) {
                files.table += gridTableLine(lon, lat, *nearest);
                files.table += "\r\n";
            }
            sink.waitWhilePaused();
            if (sink.stopRequested()) {
                files.stopped = true;
                break;
            }
            if (atNode) {
                atNode(lon, lat);
            }
            if (kml && nearest) {
                *files.kml += gridNodePlacemark(lon, lat, *nearest, *kml);
            }
            // nodesDone does not include the current node yet, so the first report is 0 and the
            // last stays below 100: for 200 nodes, 199 / 200 gives 99. Inside this loop there is
            // at least one row and one column, so total is not 0.
            const int percent = static_cast<int>(static_cast<double>(files.nodesDone) / static_cast<double>(total) * 100.0);
            if (percent != lastPercent) {
                lastPercent = percent;
                sink.progress(percent);
            }
            ++files.nodesDone;
        }
        if (!files.stopped) {
            files.table += "\r\n";
        }
    }
    if (kml) {
        *files.kml += "</Document></kml>";
        *files.kml += kml::kCrlf;
    }
    return files;
}

} // namespace orb
