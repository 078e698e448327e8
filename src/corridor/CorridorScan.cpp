/*
 * Searches around one route point at a time and gathers what it finds in a single CorridorResult.
 * The constructor turns the aerodromes and the point list into two trees whose indexes match
 * places_ and data_.pointList; selectAround and etopsAt take candidates from them and confirm each
 * by its distance. selectAround leaves found_ and lastPointCodes behind for the walk and for
 * circle(), so a point's circle has to be drawn after its search. circle() appends to text buffers
 * that kmlFile() finally wraps into one document.
 */
#include "corridor/CorridorScan.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/Numbers.h"
#include "common/VbText.h"
#include "corridor/CircleRing.h"
#include "fleetstatus/AdequateAerodromes.h"
#include "kml/KmlText.h"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

constexpr std::string_view kCrlf = "\r\n";

// A pair for which DistVincenty gives no result counts as 0 m apart.
double vincentyM(double lat1, double lon1, double lat2, double lon2) {
    const auto d = DistVincenty(lat1, lon1, lat2, lon2);
    return d ? d->distanceM : 0.0;
}

struct Band {
    double upToM; // both bounds included, tested in order
    int swatch;
    int icon;
};
// The bounds are 420, 840, 1260 and 1449 Nm at 1852 m each. They must stay in rising order,
// because circle() stops at the first one that fits.
constexpr std::array<Band, 4> kBands = {{{777840, 1, 4}, {1555680, 2, 6}, {2333520, 3, 3}, {2683548, 4, 1}}};

} // namespace

int COULL33(int count) {
    if (count == 0) return 255;
    if (count >= 1 && count <= 5) return 0x80FF;
    if (count >= 6 && count <= 15) return 65535;
    if (count >= 16 && count <= 30) return 0xFFFF00;
    if (count > 30) return 65280;
    return 0;
}

bool strictlyWithin(double distanceM, double limitM, double lat1, double lon1, double lat2, double lon2) {
    // For a limit of 777840 m, a distance of 777839.5 m is measured again, while 777800 m is
    // accepted as it is. A distance equal to the limit is outside.
    if (std::fabs(distanceM - limitM) <= 1.0) {
        distanceM = vincentyM(lat1, lon1, lat2, lon2);
    }
    return distanceM < limitM;
}

// Box 5, which fleetBoxReleased ticks together with 9 or 10, therefore has no effect on the
// search.
bool CorridorScan::countsForFilter(int box) { return box != 1 && box != 5 && box != 6 && box != 7; }

// Both arguments are kept by reference, and each Place points to its record, so the options and
// the data must outlive the scan.
CorridorScan::CorridorScan(const CorridorOptions& options, const CorridorData& data)
    : options_(options), data_(data) {
    std::vector<UnitVector> vectors;
    if (data.aerodromes) {
        places_.reserve(data.aerodromes->size());
        for (const AerodromeRecord& record : data.aerodromes->records()) {
            auto position = readArincPosition(record.position);
            if (!position) {
                continue;
            }
            // Braced values are evaluated left to right, so the two coordinates are read before
            // the position is moved away.
            Place place{record.icao, position->latSingle, position->lonSingle, &record, std::move(*position)};
            // Pushed together with the place, after unreadable positions were skipped: point i of
            // the tree must be places_[i].
            vectors.push_back(unitVectorOf(place.latDeg, place.lonDeg));
            places_.push_back(std::move(place));
        }
    }
    placeTree_ = UnitVectorTree(std::move(vectors));
    std::vector<UnitVector> points;
    points.reserve(data.pointList.size());
    for (const CachedPosition& p : data.pointList) {
        // No entry is skipped here, as etopsAt uses the tree's index directly in data_.pointList.
        points.push_back(unitVectorOf(p.latDeg, p.lonDeg));
        pointListCodes_.insert(p.icao);
    }
    pointTree_ = UnitVectorTree(std::move(points));
}

// The two outputs are left untouched when the answer is false.
bool CorridorScan::positionOf(const std::string& icao, double& latDeg, double& lonDeg) const {
    const AerodromeRecord* record = data_.aerodromes ? data_.aerodromes->find(icao) : nullptr;
    const auto position = record ? readArincPosition(record->position) : std::nullopt;
    if (!position) {
        return false;
    }
    latDeg = position->latSingle;
    lonDeg = position->lonSingle;
    return true;
}

// The answer goes into found_scratch_, which both searches share, so it must be used up before the
// next call. It is a first selection: the callers still test each distance.
void CorridorScan::candidates(const UnitVectorTree& tree, const UnitVector& centre, double radiusM) {
    if (!data_.linearScan) {
        tree.within(centre, radiusM, found_scratch_);
        return;
    }
    found_scratch_.resize(tree.size());
    for (std::uint32_t i = 0; i < tree.size(); ++i) {
        found_scratch_[i] = i;
    }
}

// One ticked box that accepts the aerodrome is enough. With no counting box ticked nothing passes,
// which is why runCorridor ticks "Tout" in that case.
bool CorridorScan::passesFilter(const std::string& icao) const {
    for (int box = 0; box < kFleetBoxCount; ++box) {
        if (options_.fleetBoxes[box] && countsForFilter(box) && StatutPPVPositif(data_.status, icao, box)) {
            return true;
        }
    }
    return false;
}

void CorridorScan::selectAround(double latDeg, double lonDeg, double radiusM, double refLatDeg, double refLonDeg) {
    // The route point is held in single precision, as the search has always taken it.
    const double lat = static_cast<float>(latDeg);
    const double lon = static_cast<float>(lonDeg);
    result_.lastPointCodes.clear();
    found_ = false;
    // The widening factor is applied here, so callers pass the radius without it.
    const double limitM = radiusM * coef_;
    const UnitVector centre = unitVectorOf(lat, lon);
    candidates(placeTree_, centre, limitM);
    // The company restriction holds only while "Tout" is unticked; it keeps the aerodromes whose
    // code is in the point list.
    const bool everyAerodrome = !options_.companyOnly || options_.fleetBoxes[kAllFleetsBox];
    for (std::uint32_t i : found_scratch_) {
        const Place& place = places_[i];
        if (!everyAerodrome && !pointListCodes_.count(place.icao)) {
            continue;
        }
        const double d = data_.linearScan ? vincentyM(lat, lon, place.latDeg, place.lonDeg)
                                          : sphereDistanceM(centre, placeTree_.point(i));
        if (!strictlyWithin(d, limitM, lat, lon, place.latDeg, place.lonDeg) || !passesFilter(place.icao)) {
            continue;
        }
        // Set before the test for aerodromes already listed: a known aerodrome still covers this
        // point, and the walk must not widen its search for it.
        found_ = true;
        if (listed_.count(place.icao)) {
            continue;
        }
        addListed(place, refLatDeg, refLonDeg);
    }
}

// Codes and rows keep the order of discovery, while the keys and the codes of the last point are
// inserted in list-box order.
void CorridorScan::addListed(const Place& place, double refLatDeg, double refLonDeg) {
    listed_.insert(place.icao);
    aerodromePlacemarks_.addIconPoint(place.icao, place.position.latitude, place.position.longitude,
                                      options_.icons[0]);
    result_.codes.push_back(place.icao);
    std::string name = place.record->name;
    result_.rows.push_back({"     " + place.icao, Polonaise(name, false)});
    // The zero padding makes text order follow distance: an aerodrome LFPG at 850 Nm gives
    // "00000850LFPG", which sorts before "00001200" and any code.
    const std::string key =
        formatNumber(vincentyM(refLatDeg, refLonDeg, place.latDeg, place.lonDeg) / kMetresPerNm, "00000000") +
        place.icao;
    result_.keys.insert(std::upper_bound(result_.keys.begin(), result_.keys.end(), key, listBoxLess), key);
    result_.lastPointCodes.insert(std::upper_bound(result_.lastPointCodes.begin(), result_.lastPointCodes.end(),
                                                   place.icao, listBoxLess),
                                  place.icao);
    result_.countCaption = std::to_string(result_.keys.size()) + " Terrains listés.";
}

void CorridorScan::etopsAt(double latDeg, double lonDeg) {
    EtopsCounts panel;
    const UnitVector centre = unitVectorOf(latDeg, lonDeg);
    candidates(pointTree_, centre, kEtopsLimitM);
    for (std::uint32_t i : found_scratch_) {
        const CachedPosition& p = data_.pointList[i];
        const double d = data_.linearScan ? vincentyM(latDeg, lonDeg, p.latDeg, p.lonDeg)
                                          : sphereDistanceM(centre, pointTree_.point(i));
        // A point counts in each radius that contains it: at 500 Nm it adds one to the 840, 1260
        // and 1449 Nm counts and none to the first.
        for (std::size_t k = 0; k < kEtopsRadiiNm.size(); ++k) {
            if (!strictlyWithin(d, kEtopsRadiiNm[k] * kMetresPerNm, latDeg, lonDeg, p.latDeg, p.lonDeg)) {
                continue;
            }
            ++panel.counts[k];
            // The count was just raised, so names stop after the fourth point; a code already
            // present is counted but not written twice.
            if (panel.counts[k] < 5 && panel.names[k].find(p.icao) == std::string::npos) {
                panel.names[k] += " " + p.icao;
            }
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        panel.colours[k] = COULL33(panel.counts[k]);
    }
    result_.etops = panel;
    result_.etopsShown = true;

    int time = 0;
    segmentColour_ = 65535;
    // Later tests overrule earlier ones, so the largest empty radius decides. Counts of 0, 0, 3, 9
    // give 120, then 180, and the grey segment.
    if (panel.counts[0] == 0) {
        time = 120;
        segmentColour_ = 65280;
    }
    if (panel.counts[1] == 0) {
        time = 180;
        segmentColour_ = 200 + 200 * 256 + 200 * 65536;
    }
    if (panel.counts[2] == 0) {
        time = 207;
        segmentColour_ = 0xFFFF00;
    }
    if (panel.counts[3] == 0) {
        time = 999;
        segmentColour_ = 255;
        // The exit is kept as state: the caption says so whatever the times before it.
        result_.etopsExitReached = true;
        result_.etopsCaption = "Sortie ETOPS";
        result_.etopsCaptionRed = true;
    }
    // A point with an aerodrome inside the first radius leaves the caption, etopsPrevious and
    // lastEtops_ as they were.
    if (time == 0) {
        return;
    }
    // The comparison is with the last point that needed a time: going from 120 to 180 writes
    // "ETOPS 180'", and going back to 120 leaves that caption.
    if (time > result_.etopsPrevious && time != 999) {
        result_.etopsCaption = "ETOPS " + std::to_string(time) + "'";
        result_.etopsCaptionRed = true;
    }
    result_.etopsPrevious = time;
    const std::string timeText = std::to_string(time);
    // A run of points with the same time gives one row, even if points needing no time lie between
    // them.
    if (timeText != lastEtops_) {
        result_.rows.push_back({"- ETOPS " + timeText + "' - ", " "});
        lastEtops_ = timeText;
    }
}

void CorridorScan::circle(double latDeg, double lonDeg, double radiusM, bool endCircle) {
    // Counted before the zero radius returns, so such a call uses up a number without drawing.
    ++circleNumber_;
    const std::string number = std::to_string(circleNumber_);
    std::string colour = kml::lineColour(5);
    std::string icon;
    if (endCircle) {
        colour = kml::lineColour(6);
    } else {
        // The route walks pass a widened radius; dividing by coef_ compares the plain radius with
        // the bands. Past the last band the colour of swatch 5 and icon 5 remain.
        const double q = radiusM / coef_;
        icon = options_.icons[5];
        for (const Band& band : kBands) {
            if (q <= band.upToM) {
                colour = kml::lineColour(band.swatch);
                icon = options_.icons[band.icon];
                break;
            }
        }
    }
    if (radiusM == 0) {
        return;
    }
    std::string text = "<Placemark><name>Cercle" + number + "</name><visibility>0</visibility><open>0</open><Style>";
    text += "<LineStyle><color>" + colour + "</color><width>3</width></LineStyle>";
    text += "<PolyStyle><color>FF00FFFF</color></PolyStyle></Style>";
    text += "<LineString><extrude>1</extrude><altitudeMode>clampToGround</altitudeMode>";
    text += "<tessellate>1</tessellate><coordinates>";
    text += kCrlf;
    text += circleRingCoordinates(latDeg, lonDeg, radiusM);
    text += kCrlf;
    text += "</coordinates> </LineString></Placemark>";
    if (!endCircle) {
        std::string codes;
        // These are the aerodromes newly listed by the last search; one listed at an earlier point
        // is not named again.
        for (const std::string& code : result_.lastPointCodes) {
            codes += " " + kml::escapeText(code);
        }
        for (const std::string& piece :
             {std::string("<Placemark><name>"), number, std::string("</name>"), std::string("<visibility>0</visibility>"),
              std::string("<description>"), codes, std::string("</description>"),
              std::string("<Style id='WPT'> <IconStyle id='WPT'><scale>0.5</scale>"),
              "<Icon><href>" + kml::escapeText(icon) + "</href></Icon>", std::string("</IconStyle>"),
              std::string("</Style>"), std::string("<styleUrl>#placemark-green</styleUrl>"),
              std::string("<Point><altitudeMode>clampToGround</altitudeMode>"),
              "<coordinates>" + kml::decimalText(lonDeg) + "," + kml::decimalText(latDeg) +
                  "</coordinates></Point></Placemark>"}) {
            feet_ += piece;
            feet_ += kCrlf;
        }
    }
    circles_ += text;
    circles_ += kCrlf;
}

// Reads the buffers without changing them, so it gives whatever has been drawn so far, including
// after a stopped run.
std::string CorridorScan::kmlFile() const {
    std::string out = kml::fileHeader();
    out += kCrlf;
    out += "<Document><Folder><name>Cercles</name>";
    out += kCrlf;
    out += circles_;
    out += "</Folder><Folder><name>Aeroports</name>" + aerodromePlacemarks_.text() +
           "</Folder><Folder><visibility>0</visibility><name>Pieds</name>" + feet_ + "</Folder></Document>";
    out += kCrlf;
    out += "</kml>";
    return out;
}

} // namespace orb
