/*
 * Runs a whole corridor analysis: it checks the typed input, walks the route point by point,
 * searches around the two ends, then fills in the caption, the names and the KML text. runCorridor
 * returns at the first refusal, before any search; from there a CorridorScan holds the results and
 * a Walk the moving values. At each point both walks choose a step, run the ETOPS counts if asked,
 * search, draw, and only then call nextWidth, which depends on what that search found. The
 * remaining functions read typed distances and compose messages and file names.
 */
#include "corridor/CorridorWalk.h"

#include "aerodromes/AerodromeFileReport.h"
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "corridor/CorridorScan.h"
#include "kml/RouteKml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace orb {
namespace {

// The casts matter for accented text: isupper and isdigit are undefined for a negative char.
bool isCodeCharacter(char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)); }

bool isCode(const std::string& code) {
    return code.size() == 4 && std::all_of(code.begin(), code.end(), isCodeCharacter);
}

// Gives "_Etops" or, for a width typed as "100 NM", "_100Nm": the typed unit is removed first so
// that it does not appear twice.
std::string sizeSuffix(bool etopsCriteria, const std::string& widthNm) {
    return etopsCriteria ? "_Etops" : "_" + std::string(typedNauticalMilesText(widthNm)) + "Nm";
}

// The walk's working values that both walks share.
struct Walk {
    double depLat = 0, depLon = 0, destLat = 0, destLon = 0;
    double total = 0;
    double remaining = 0;
    // The half-width in use, in metres, which grows over empty stretches; baseHalfWidth is the
    // value it returns to once an aerodrome is found.
    float halfWidth = 0;
    double baseHalfWidth = 0;
    // Position in the ETOPS half-widths, from 1 to 4; a fifth step means the exit.
    int stage = 1;
    double lastBoxEnd = 0;
    // The criteria as the walk applies them. They can be dropped on the way while the options keep
    // the user's choice.
    bool etops = false;

    // The step base of a point: a quarter of the half-width, an eighth with the ETOPS criteria,
    // and a metre (the widened search of the same place) while an evolving width grows.
    double stepBase(const CorridorScan& scan, bool evolving) const {
        // A corridor of 100 Nm has a half-width of 50 Nm and a base of 12.5 Nm; the ETOPS width of
        // 840 Nm gives 420 / 8 = 52.5 Nm.
        if (!etops) {
            return halfWidth / 4.0;
        }
        // terrainFound() tells about the previous point and starts true, so the first step has its
        // full length. Returning coef() cancels the division by coef() in greatCircleWalk, which
        // leaves exactly one metre.
        return scan.terrainFound() || !evolving ? halfWidth / 8.0 : scan.coef();
    }

    double searchRadius(double travelled, double step) const {
        double r = 0;
        // Near the departure the circle grows with the distance covered. With a half-width of
        // 92600 m and a step of 23150 m, the radius is 23200 m at the start, 46350 m one step
        // later, and 115750 m once 92600 m are covered. The floor of 50 m holds even if the
        // distance covered comes out below zero.
        if (travelled + step - 2 < halfWidth) {
            r = etops ? travelled + 50 : travelled + 50 + step;
        } else {
            r = etops ? halfWidth : halfWidth + step;
        }
        return std::max(r, 50.0);
    }

    // The width for the next point; true when it grew. The stage past 1449 Nm is the ETOPS exit:
    // the criteria are dropped for the rest of the walk.
    bool nextWidth(CorridorScan& scan) {
        // Must follow selectAround for the same point, because terrainFound() holds the answer of
        // the last search.
        CorridorResult& result = scan.result();
        if (scan.terrainFound()) {
            stage = 1;
            halfWidth = static_cast<float>(baseHalfWidth);
            return false;
        }
        if (!etops) {
            stage = 1;
            const float before = halfWidth;
            // Doubles over an empty stretch, 50, 100, 200 Nm and so on, up to 1449 Nm. That cap is
            // exact in a float, so at the cap the comparison below gives false and flightPlanWalk
            // stops repeating the point.
            halfWidth = static_cast<float>(std::min(static_cast<double>(halfWidth) * 2, kEtopsLimitM));
            return halfWidth > before;
        }
        // Without the evolving width the ETOPS corridor keeps its size, and an empty point is
        // simply passed.
        if (!scan.options().evolvingWidth) {
            halfWidth = static_cast<float>(baseHalfWidth);
            return false;
        }
        ++stage;
        if (stage <= 4) {
            halfWidth = static_cast<float>(kEtopsStageHalfWidthM[stage - 1]);
            return true;
        }
        etops = false;
        // The report title and name read these two values after the run, so they describe the
        // corridor without the criteria.
        result.etopsCriteriaAtEnd = false;
        result.widthNmAtEnd = scan.options().storedWidthNm;
        result.rows.push_back({" ** Sortie ETOPS ** ", " "});
        return false;
    }

    void progressBox(CorridorScan& scan, double fraction) {
        CorridorResult& result = scan.result();
        // Both walks call this before etopsAt, so a box takes the colour found at the preceding
        // point, or the initial one for the first box.
        result.progress.push_back({lastBoxEnd, fraction, scan.segmentColour()});
        lastBoxEnd = fraction;
        result.percent = static_cast<int>(std::floor(fraction * 100));
    }
};

double distanceM(double lat1, double lon1, double lat2, double lon2, float* course = nullptr) {
    const auto d = DistVincenty(lat1, lon1, lat2, lon2);
    // The course is left as it was when there is no solution or no distance, so the caller keeps
    // its last usable heading.
    if (d && course && d->distanceM > 0) {
        *course = static_cast<float>(d->courseDeg);
    }
    return d ? d->distanceM : 0.0;
}

// The search circles around the destination, then the departure; a radius of 0 is no circle (no
// search, nothing drawn). Both radii were checked before the walk.
void endCircles(CorridorScan& scan, const Walk& walk) {
    const CorridorOptions& o = scan.options();
    const struct {
        double latDeg, lonDeg;
        const std::string& radiusNm;
    } ends[] = {{walk.destLat, walk.destLon, o.destinationRadiusNm},
                {walk.depLat, walk.depLon, o.departureRadiusNm}};
    for (const auto& end : ends) {
        const double radiusM = endCircleRadiusNm(end.radiusNm).value_or(0) * kMetresPerNm;
        if (radiusM <= 0) {
            continue;
        }
        scan.result().searches.push_back({end.latDeg, end.lonDeg, radiusM, true});
        // The reference is the departure for both ends, so the keys of the destination's
        // aerodromes sort with those found along the route.
        scan.selectAround(end.latDeg, end.lonDeg, radiusM, walk.depLat, walk.depLon);
        if (o.writeKml && o.drawCircles) {
            scan.circle(end.latDeg, end.lonDeg, radiusM, true);
        }
    }
}

// Steps towards the destination, taking a new course at each point and turning it by the deviation
// angle on a deviated track. It needs a total above 0, by which it divides.
void greatCircleWalk(CorridorScan& scan, Walk& walk, ProgressSink& sink) {
    const CorridorOptions& o = scan.options();
    CorridorResult& result = scan.result();
    const int startDeviation = o.wideAngle ? 25 : 10;
    float course = 0;
    walk.remaining = walk.total;
    distanceM(walk.depLat, walk.depLon, walk.destLat, walk.destLon, &course);
    double lat = walk.depLat, lon = walk.depLon;
    bool over = false;
    do {
        result.etops.names = {};
        const double base = walk.stepBase(scan, o.evolvingWidth);
        const double travelled = walk.total - walk.remaining;
        // The angle shrinks to 5° as the route is covered: from 25°, halfway gives 25 - floor(20 ×
        // 0.5) = 15°, and from 10° it gives 10 - floor(2.5) = 8°.
        const int angle = startDeviation - static_cast<int>(std::floor((startDeviation - 5) * travelled / walk.total));
        result.deviationDeg = std::to_string(angle);
        double heading = course;
        if (o.track == CorridorTrack::LeftDeviation) {
            heading -= angle;
        } else if (o.track == CorridorTrack::RightDeviation) {
            heading += angle;
        }
        // A widened track advances in shorter steps: a base of 12.5 Nm with a factor of 1.10 gives
        // about 11.4 Nm.
        const double step = base / scan.coef();
        const GeoPoint next = DestVincenty(lat, lon, heading, step);
        lat = next.latDeg;
        lon = next.lonDeg;
        // The progress and the radius below use the distance covered before this step.
        walk.progressBox(scan, travelled / walk.total);
        sink.progress(result.percent);
        if (o.etopsAnalysis) {
            scan.etopsAt(lat, lon);
        }
        const double r = walk.searchRadius(travelled, step);
        result.searches.push_back({lat, lon, r, false});
        scan.selectAround(lat, lon, r, walk.depLat, walk.depLon);
        if (o.writeKml && o.drawCircles && scan.terrainFound()) {
            // selectAround widens the radius by itself, whereas circle() expects it already
            // widened.
            scan.circle(lat, lon, r * scan.coef(), false);
        }
        // The result is not needed here: the walk moves on in any case, by one metre when an
        // evolving ETOPS width has found nothing.
        walk.nextWidth(scan);
        const double previousRemaining = walk.remaining;
        walk.remaining = distanceM(lat, lon, walk.destLat, walk.destLon, &course);
        if (sink.stopRequested()) {
            result.stopped = true;
            return;
        }
        // The walk ends when a step takes it farther from the destination, or once the destination
        // itself is among the listed aerodromes.
        over = previousRemaining < walk.remaining ||
               std::find(result.codes.begin(), result.codes.end(), result.destination) != result.codes.end();
    } while (!over && walk.remaining > 0);
}

// Searches at the points of the flight plan instead of computed steps, so the step only enters the
// radius. The walk ends with the last point, or earlier at a point that lies on the destination.
void flightPlanWalk(CorridorScan& scan, Walk& walk, ProgressSink& sink) {
    const CorridorOptions& o = scan.options();
    CorridorResult& result = scan.result();
    const std::vector<PlanPoint> points = flightPlanPoints(o.flightPlan);
    double prevLat = walk.depLat, prevLon = walk.depLon;
    double flown = 0;
    walk.remaining = walk.total;
    std::size_t i = 0;
    while (i < points.size() && walk.remaining > 0) {
        result.etops.names = {};
        const double step = walk.stepBase(scan, o.evolvingWidth);
        const PlanPoint q = points[i];
        // Adds up the legs as flown, so the fraction given to progressBox can pass 1 on a plan
        // longer than the great circle. A repeated point adds 0, as prevLat and prevLon already
        // hold it.
        flown += distanceM(prevLat, prevLon, q.latDeg, q.lonDeg);
        prevLat = q.latDeg;
        prevLon = q.lonDeg;
        walk.progressBox(scan, flown / walk.total);
        sink.progress(result.percent);
        ++i;
        if (o.etopsAnalysis) {
            scan.etopsAt(q.latDeg, q.lonDeg);
        }
        const double r = walk.searchRadius(flown, step);
        result.searches.push_back({q.latDeg, q.lonDeg, r, false});
        scan.selectAround(q.latDeg, q.lonDeg, r, walk.depLat, walk.depLon);
        if (o.writeKml && o.drawCircles) {
            scan.circle(q.latDeg, q.lonDeg, r * scan.coef(), false);
        }
        const bool grew = walk.nextWidth(scan);
        walk.remaining = distanceM(q.latDeg, q.lonDeg, walk.destLat, walk.destLon);
        if (sink.stopRequested()) {
            result.stopped = true;
            return;
        }
        // A point where nothing qualified is searched again, but only while its circle can grow.
        if (i < points.size() && !scan.terrainFound() && grew) {
            // Takes back the increment made above, so the next turn searches the same point with
            // the wider circle. After the last point i equals the size, and that point is not
            // repeated.
            --i;
        }
    }
    // Closes the bar from the last point to the full width. A stopped walk returned earlier and
    // keeps the percentage it had reached.
    result.progress.push_back({walk.lastBoxEnd, 1.0, scan.segmentColour()});
    result.percent = 100;
}

// The value of a typed number of nautical miles (typedNauticalMilesText); nullopt for anything
// else. Never below 0.
std::optional<double> typedNumber(std::string_view text) {
    const std::string_view t = typedNauticalMilesText(text);
    int points = 0;
    int digits = 0;
    for (char c : t) {
        // Either decimal sign is accepted, once: "12,5 Nm" gives 12.5, while "1.2.3", "-5", "1e3",
        // a lone "." and digits with a space between them give nullopt.
        if (c == '.' || c == ',') {
            ++points;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    std::string normal(t);
    std::replace(normal.begin(), normal.end(), ',', '.');
    return parseDecimal(normal);
}

} // namespace

// Zero is refused here, unlike in endCircleRadiusNm, where it means that no circle is wanted.
std::optional<double> typedNauticalMiles(std::string_view text, double maxNm) {
    const std::optional<double> value = typedNumber(text);
    return value && *value > 0 && *value <= maxNm ? value : std::nullopt;
}

std::string_view withoutNauticalMileUnit(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.size() >= 2 && toUpperAscii(t.substr(t.size() - 2)) == "NM") {
        // The difference of the pointers is the number of leading blanks trimmed, so the blanks
        // around the number stay: " 50 Nm" gives " 50 ". The result is a view into the caller's
        // text and must not outlive it.
        return text.substr(0, static_cast<std::size_t>(t.data() - text.data()) + t.size() - 2);
    }
    return text;
}

std::string_view typedNauticalMilesText(std::string_view text) {
    std::string_view t = trim(withoutNauticalMileUnit(text));
    // One plus sign is dropped, after the unit and the blanks: "+50 Nm" gives "50". A second sign
    // stays and makes typedNumber refuse the text.
    if (t.starts_with('+')) {
        t.remove_prefix(1);
    }
    return t;
}

std::optional<double> endCircleRadiusNm(std::string_view text) {
    const std::optional<double> value = typedNumber(text);
    return value && *value <= kMaxCircleRadiusNm ? value : std::nullopt;
}

std::optional<double> corridorWidthNm(const std::string& text) {
    // No upper limit applies to the width; a text that is not a number above 0 gives nullopt,
    // which runCorridor turns into a refusal.
    return typedNauticalMiles(text, std::numeric_limits<double>::infinity());
}

std::string endCircleRadiusRefusal(std::string_view place, const std::string& radiusNm) {
    if (endCircleRadiusNm(radiusNm)) {
        return {};
    }
    return "Le rayon du cercle " + std::string(place) + " « " + radiusNm +
           " » n'est pas un nombre de milles nautiques de 0 (pas de cercle) à " +
           formatDoubleShort(kMaxCircleRadiusNm) + " : le couloir n'est pas calculé.";
}

std::string checkRouteCodes(const std::string& departure, const std::string& destination, const AerodromeIndex& index,
                            std::string& checkedDeparture, std::string& checkedDestination) {
    // Filled before any check, so a refused run can still return the codes in their normal form, "
    // lfpg" as "LFPG".
    checkedDeparture = toUpperAscii(trim(departure));
    checkedDestination = toUpperAscii(trim(destination));
    if (checkedDeparture.empty() || checkedDestination.empty()) {
        return "Veuillez entrer les codes OACI du départ et de l'arrivée.";
    }
    for (const std::string* code : {&checkedDeparture, &checkedDestination}) {
        if (!isCode(*code)) {
            return "« " + *code + " » n'est pas un code OACI (quatre lettres ou chiffres).";
        }
    }
    if (checkedDeparture == checkedDestination) {
        return "Le départ et l'arrivée sont le même terrain : choisissez deux terrains différents.";
    }
    // Looks up both aerodromes and their positions in advance; runCorridor relies on this when it
    // calls positionOf without testing the answer.
    for (const std::string* code : {&checkedDeparture, &checkedDestination}) {
        const AerodromeRecord* record = index.find(*code);
        if (!record) {
            return "Le terrain " + *code + " est absent du fichier des terrains du cycle.";
        }
        if (!readArincPosition(record->position)) {
            return unreadablePositionMessage(*code);
        }
    }
    return {};
}

std::vector<PlanPoint> flightPlanPoints(const std::vector<std::string>& routeList) {
    std::vector<PlanPoint> points;
    for (const std::string& line : routeList) {
        // Takes the second field of "identifier|position"; a line whose position cannot be read
        // gives no point, so the result may be shorter than the list.
        if (const auto position = kml::readPlanPosition(trim(fieldAt(Split(line, "|"), 1)))) {
            points.push_back({position->latDeg, position->lonDeg});
        }
    }
    return points;
}

// A left deviation of 100 Nm gives "LFPG_KJFK_100Nm_GX"; the great circle and the tube add no last
// part.
std::string corridorKmlName(const std::string& departure, const std::string& destination, bool etopsCriteria,
                            const std::string& widthNm, CorridorTrack track) {
    std::string d;
    if (track == CorridorTrack::RightDeviation) d = "_DX";
    if (track == CorridorTrack::LeftDeviation) d = "_GX";
    if (track == CorridorTrack::FlightPlan) d = "_Brevanta";
    return departure + "_" + destination + sizeSuffix(etopsCriteria, widthNm) + d;
}

std::string corridorReportName(const std::string& departure, const std::string& destination, bool etopsCriteria,
                               const std::string& widthNm) {
    return "Couloir" + departure + "_" + destination + sizeSuffix(etopsCriteria, widthNm) + ".html";
}

std::string checkRun(const CorridorOptions& options, const CorridorData& data, bool needsFlightPlan,
                     std::string& checkedDeparture, std::string& checkedDestination) {
    // Stands in for an absent index, so the codes are reported as missing from the file and no
    // null pointer is followed.
    static const AerodromeIndex kNoAerodromes;
    const AerodromeIndex& index = data.aerodromes ? *data.aerodromes : kNoAerodromes;
    std::string refusal =
        checkRouteCodes(options.departureCode, options.destinationCode, index, checkedDeparture, checkedDestination);
    if (refusal.empty() && needsFlightPlan) {
        if (const std::string unreadable = kml::unreadablePlanPosition(options.flightPlan); !unreadable.empty()) {
            refusal = unreadable + " : le couloir n'est pas calculé.";
        } else if (flightPlanPoints(options.flightPlan).empty()) {
            refusal = kNoFlightPlanMessage;
        }
    }
    return refusal;
}

std::string listedCaption(std::size_t count) {
    // French keeps the singular for 0 as well as for 1.
    return std::to_string(count) + (count < 2 ? " Terrain listé." : " Terrains listés.");
}

bool listsEveryFleet(const CorridorOptions& options) {
    if (options.fleetBoxes[kAllFleetsBox]) {
        return true;
    }
    // A box left out of the filter does not restrict the lists: with only box 1 ticked the answer
    // is still true.
    for (int box = 0; box < kFleetBoxCount; ++box) {
        if (options.fleetBoxes[box] && CorridorScan::countsForFilter(box)) {
            return false;
        }
    }
    return true;
}

std::string listCaption(const CorridorOptions& options) {
    if (options.track == CorridorTrack::Tube) {
        return " Cercles d'influence inscrits";
    }
    return listsEveryFleet(options) ? "Terrains :" : "Terrains adéquats:";
}

// Gives a result with no rows and no distance, but with the captions a panel needs after a
// refusal.
CorridorResult refusedRun(const CorridorOptions& options, std::string refusal, std::string departure,
                          std::string destination) {
    CorridorResult result;
    result.refusal = std::move(refusal);
    result.departure = std::move(departure);
    result.destination = std::move(destination);
    result.etopsCaption = listCaption(options);
    result.countCaption = listedCaption(0);
    return result;
}

CorridorResult runCorridor(const CorridorOptions& options, const CorridorData& data, ProgressSink& sink) {
    std::string refusal;
    std::string dep, dest;
    const bool plan = options.track == CorridorTrack::FlightPlan;
    refusal = checkRun(options, data, plan, dep, dest);
    // The ETOPS criteria take their own width, whatever the box holds: a rebuild of the lists puts
    // the stored width back into the hidden box while the criteria stay ticked.
    const std::string widthText = options.etopsCriteria ? kEtopsCorridorWidthNm : options.widthNm;
    const std::optional<double> width = corridorWidthNm(widthText);
    // Each check runs only if the earlier ones passed, so the user gets the first problem and no
    // later one replaces it.
    if (refusal.empty() && !width) {
        refusal = "La largeur du couloir « " + widthText + " » n'est pas un nombre positif de milles nautiques.";
    }
    if (refusal.empty()) {
        refusal = endCircleRadiusRefusal("au départ", options.departureRadiusNm);
    }
    if (refusal.empty()) {
        refusal = endCircleRadiusRefusal("à destination", options.destinationRadiusNm);
    }
    if (!refusal.empty()) {
        return refusedRun(options, std::move(refusal), dep, dest);
    }

    // A local copy, because the width and the boxes may change below. The scan keeps a reference
    // to it, so it must be declared first and must not be shortened in scope.
    CorridorOptions o = options;
    o.widthNm = widthText;
    // passesFilter looks only at ticked boxes, so an empty choice has to become "Tout" or the run
    // would list nothing.
    if (listsEveryFleet(o)) {
        o.fleetBoxes[kAllFleetsBox] = true;
    }
    CorridorScan scan(o, data);
    CorridorResult& result = scan.result();
    result.departure = dep;
    result.destination = dest;
    const bool deviated = o.track == CorridorTrack::LeftDeviation || o.track == CorridorTrack::RightDeviation;
    scan.setCoef(deviated ? (o.wideAngle ? 1.15f : 1.10f) : 1.0f);
    result.etopsCaption = listCaption(o);
    result.etopsCriteriaAtEnd = o.etopsCriteria;
    result.widthNmAtEnd = o.widthNm;
    if (o.writeKml) {
        // Named from the criteria at the start, while the report name below uses their state at
        // the end; after an ETOPS exit the two can differ.
        result.kmlName = corridorKmlName(dep, dest, o.etopsCriteria, o.widthNm, o.track);
    }

    Walk walk;
    scan.positionOf(dep, walk.depLat, walk.depLon);
    scan.positionOf(dest, walk.destLat, walk.destLon);
    walk.etops = o.etopsCriteria;
    walk.total = distanceM(walk.depLat, walk.depLon, walk.destLat, walk.destLon);
    result.totalDistanceM = walk.total;
    // Half the full width in metres: 100 Nm gives 50 × 1852 = 92600 m.
    walk.halfWidth = static_cast<float>(*width * kMetresPerNm / 2);
    walk.baseHalfWidth = *width * kMetresPerNm / 2;
    result.rows.push_back({"Distance: " + formatNumber(walk.total / kMetresPerNm, "0") + " Nm", " "});

    // Two different codes can share one position, and the walks divide by the total.
    if (walk.total > 0) {
        if (plan) {
            flightPlanWalk(scan, walk, sink);
        } else {
            greatCircleWalk(scan, walk, sink);
        }
    }
    // A stopped run gets no end circles and keeps its percentage, but what it listed still
    // receives a caption, a report name and, if asked, its KML text.
    if (!result.stopped) {
        if (!plan) {
            result.percent = 100;
        }
        // Comes after the walk, so an aerodrome found on the route keeps its place there and is
        // not listed again.
        endCircles(scan, walk);
    }
    // Replaces the caption addListed wrote, which is plural even for one aerodrome.
    result.countCaption = listedCaption(result.keys.size());
    result.reportName = corridorReportName(dep, dest, result.etopsCriteriaAtEnd, result.widthNmAtEnd);
    if (o.writeKml) {
        result.kmlText = scan.kmlFile();
    }
    return result;
}

} // namespace orb
