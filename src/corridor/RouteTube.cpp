/*
 * Lists the aerodromes whose influence radius reaches a flight-plan point or a sample point
 * between two of them. runRouteTube() joins the candidates of the status file with the positions
 * of the aerodrome list, then walks the plan from the departure. legSamples() supplies the extra
 * points of a leg, and TubeSearch::select() tests each point and writes new finds straight into
 * the result. TubeSearch keeps a reference to that result, which must therefore outlive it, and
 * remembers the listed codes across all calls.
 */
#include "corridor/RouteTube.h"

#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/VbText.h"
#include "corridor/CorridorScan.h"
#include "corridor/CorridorWalk.h"
#include "corridor/UnitVectorTree.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orb {
namespace {

struct Located {
    std::string icao;
    double radiusM = 0;
    double latDeg = 0;
    double lonDeg = 0;
};

DistanceCourse measure(double lat1, double lon1, double lat2, double lon2) {
    // A measurement without a value becomes a default DistanceCourse, so callers need no failure
    // branch.
    return DistVincenty(lat1, lon1, lat2, lon2).value_or(DistanceCourse{});
}

class TubeSearch {
public:
    TubeSearch(std::vector<Located> candidates, CorridorResult& result, double depLat, double depLon)
        : candidates_(std::move(candidates)), result_(result), depLat_(depLat), depLon_(depLon) {
        std::vector<UnitVector> vectors;
        for (const Located& c : candidates_) {
            // Vectors are added in candidate order, so an index returned by the tree also
            // addresses candidates_; neither may be reordered afterwards.
            vectors.push_back(unitVectorOf(c.latDeg, c.lonDeg));
            // A tree query takes a single radius, so it uses the largest one and select() then
            // applies each candidate's own. With radii of 50 and 300 km the query reaches 300 km,
            // and the 50 km candidate lying 100 km away is dropped there.
            maxRadiusM_ = std::max(maxRadiusM_, c.radiusM);
        }
        tree_ = UnitVectorTree(std::move(vectors));
    }

    void select(double lat, double lon) {
        const UnitVector centre = unitVectorOf(lat, lon);
        tree_.within(centre, maxRadiusM_, found_);
        for (std::uint32_t i : found_) {
            const Located& c = candidates_[i];
            const double d = sphereDistanceM(centre, tree_.point(i));
            if (!strictlyWithin(d, c.radiusM, lat, lon, c.latDeg, c.lonDeg) || listed_.count(c.icao)) {
                continue;
            }
            listed_.insert(c.icao);
            // rows and codes grow in order of discovery, whereas keys and lastPointCodes below are
            // kept sorted.
            result_.rows.push_back({c.icao, c.icao});
            result_.codes.push_back(c.icao);
            // The distance runs from the sample point to the departure, not to the aerodrome.
            // Eight digits let the text sort by distance: 85,000 m gives 00085000 followed by the
            // code.
            const std::string key = formatNumber(measure(lat, lon, depLat_, depLon_).distanceM, "00000000") + c.icao;
            // The binary search relies on the list already being sorted by listBoxLess, so every
            // insertion must use this same comparison.
            result_.keys.insert(std::upper_bound(result_.keys.begin(), result_.keys.end(), key, listBoxLess), key);
            result_.lastPointCodes.insert(
                std::upper_bound(result_.lastPointCodes.begin(), result_.lastPointCodes.end(), c.icao, listBoxLess),
                c.icao);
        }
    }

private:
    std::vector<Located> candidates_;
    CorridorResult& result_;
    double depLat_, depLon_;
    double maxRadiusM_ = 0;
    UnitVectorTree tree_;
    std::vector<std::uint32_t> found_;
    std::unordered_set<std::string> listed_;
};

} // namespace

std::string tubeFleetKey(const std::array<bool, kFleetBoxCount>& boxes) {
    std::string key;
    const std::pair<int, const char*> order[] = {{4, "787"},  {3, "320"},  {9, "330"}, {10, "340"},
                                                 {11, "772"}, {12, "773"}, {8, "380"}, {2, "PPV0"}};
    // The loop runs to the end on purpose of the order above: with boxes 4 and 9 ticked, "787" is
    // set first and then replaced by "330". The numbers index boxes, so kFleetBoxCount has to be
    // at least 13.
    for (const auto& [box, text] : order) {
        if (boxes[box]) {
            key = text;
        }
    }
    return key;
}

std::vector<TubeCandidate> tubeCandidates(const StatusFileIndex& status, const std::string& key) {
    std::vector<TubeCandidate> out;
    // Key "320" excludes records with "ST320-0". For an empty key this text is built but not used,
    // because the test below lets every record through.
    const std::string excluded = key == "PPV0" ? "PPV0" : "ST" + key + "-0";
    for (const StatusRecord& record : status.records()) {
        if (!key.empty() && record.has(excluded)) {
            continue;
        }
        // The code is the first four characters of the line. A missing radius becomes 0, which
        // runRouteTube() later drops.
        out.push_back({record.line.substr(0, 4), record.influenceRadiusNm().value_or(0)});
    }
    return out;
}

std::vector<TubeSample> legSamples(double fromLat, double fromLon, double toLat, double toLon) {
    return legSamples(fromLat, fromLon, toLat, toLon, measure(fromLat, fromLon, toLat, toLon));
}

std::vector<TubeSample> legSamples(double fromLat, double fromLon, double toLat, double toLon, DistanceCourse leg) {
    std::vector<TubeSample> samples;
    if (leg.distanceM < 200000) {
        return samples;
    }
    // Both limits belong to this case: legs of exactly 200 km and exactly 500 km get the middle
    // point alone.
    if (leg.distanceM <= 500000) {
        const GeoPoint p = DestVincenty(fromLat, fromLon, leg.courseDeg, leg.distanceM / 2);
        samples.push_back({p.latDeg, p.lonDeg});
        return samples;
    }
    double lat = fromLat, lon = fromLon, course = leg.courseDeg;
    // A 600 km leg gives points at 150, 300, 450 and 600 km.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const GeoPoint p = DestVincenty(lat, lon, course, leg.distanceM / 4);
        samples.push_back({p.latDeg, p.lonDeg});
        lat = p.latDeg;
        lon = p.lonDeg;
        if (quarter < 4) {
            // The course of a great circle changes along the way, so it is measured again from
            // each quarter point; keeping the first course would drift off the leg. After the
            // fourth point there is no further step to aim.
            course = measure(lat, lon, toLat, toLon).courseDeg;
        }
    }
    return samples;
}

CorridorResult runRouteTube(const CorridorOptions& given, const CorridorData& data, ProgressSink& sink) {
    // This run is the tube's, whichever track the caller's options name: its captions are the tube's.
    CorridorOptions options = given;
    options.track = CorridorTrack::Tube;
    std::string dep, dest;
    // dep and dest go in empty and are used for every lookup below, so this call has to come
    // first. A non-empty text ends the run as refused.
    if (std::string refusal = checkRun(options, data, true, dep, dest); !refusal.empty()) {
        return refusedRun(options, std::move(refusal), dep, dest);
    }
    CorridorResult result;
    const AerodromeIndex& index = *data.aerodromes;
    const std::vector<PlanPoint> points = flightPlanPoints(options.flightPlan);
    result.departure = dep;
    result.destination = dest;
    result.etopsCaption = listCaption(options);
    result.etopsCriteriaAtEnd = options.etopsCriteria;
    result.widthNmAtEnd = options.widthNm;
    result.tubeName = "CerclesInfluence_" + dep + "_" + dest;

    // Candidates of the filter that stand in the aerodrome list, at the list's position.
    std::unordered_map<std::string, const CachedPosition*> listed;
    for (const CachedPosition& p : data.pointList) {
        // emplace keeps the first entry of a repeated code. The map stores pointers into
        // data.pointList, which must stay unchanged while they are used.
        listed.emplace(p.icao, &p);
    }
    std::vector<Located> candidates;
    if (data.status) {
        for (const TubeCandidate& c : tubeCandidates(*data.status, tubeFleetKey(options.fleetBoxes))) {
            const auto it = listed.find(c.icao);
            // A candidate without a listed position cannot be placed, and one with radius 0 has no
            // circle to contain a point.
            if (it != listed.end() && c.radiusNm > 0) {
                candidates.push_back(
                    {c.icao, c.radiusNm * kMetresPerNm, it->second->latDeg, it->second->lonDeg});
            }
        }
    }
    // Both read: checkRun refuses an end whose position does not.
    const ArincPosition depPosition = readArincPosition(index.find(dep)->position).value();
    const ArincPosition destPosition = readArincPosition(index.find(dest)->position).value();
    // Single precision, as the tube has always taken the ends.
    const double depLat = depPosition.latSingle, depLon = depPosition.lonSingle;
    const double destLat = destPosition.latSingle, destLon = destPosition.lonSingle;
    TubeSearch search(std::move(candidates), result, depLat, depLon);

    const double total = measure(depLat, depLon, destLat, destLon).distanceM;
    result.totalDistanceM = total;
    // This heading takes the first row, so a found aerodrome's place in rows is one above its
    // place in codes.
    result.rows.push_back({"Distance: " + formatNumber(total / kMetresPerNm, "0") + " Nm", " "});
    double lat = depLat, lon = depLon;
    double travelled = 0, lastBoxEnd = 0, remaining = total;
    // Besides running out of points, the walk ends once a point coincides with the destination. If
    // both ends coincide, remaining starts at 0 and no plan point is visited.
    for (std::size_t k = 0; k < points.size() && remaining > 0; ++k) {
        // Narrowed to float like the ends, so that a final point with the destination's
        // coordinates can bring the remaining distance to exactly 0.
        const double pLat = static_cast<float>(points[k].latDeg);
        const double pLon = static_cast<float>(points[k].lonDeg);
        const double leg = measure(lat, lon, pLat, pLon).distanceM;
        // Without the company lists the legs are still measured and progress reported, but no
        // aerodrome is searched.
        if (options.companyListsShown) {
            for (const TubeSample& s : legSamples(lat, lon, pLat, pLon)) {
                search.select(s.latDeg, s.lonDeg);
            }
        }
        lat = pLat;
        lon = pLon;
        travelled += leg;
        const double fraction = total > 0 ? travelled / total : 1.0;
        // Each box starts where the previous one ended: legs of 300 and 200 km on a total of 1000
        // km give 0 to 0.3 and 0.3 to 0.5.
        result.progress.push_back({lastBoxEnd, fraction, 65535});
        lastBoxEnd = fraction;
        result.percent = static_cast<int>(fraction * 100);
        sink.progress(result.percent);
        if (options.companyListsShown) {
            search.select(lat, lon);
        }
        remaining = measure(lat, lon, destLat, destLon).distanceM;
        // Asked after the point has been searched, so a stopped run keeps the finds of the point
        // just reached.
        if (sink.stopRequested()) {
            result.stopped = true;
            break;
        }
    }
    // Only a run that was not stopped gets the closing box up to 1.0; a stopped one keeps its last
    // percentage.
    if (!result.stopped) {
        result.progress.push_back({lastBoxEnd, 1.0, 65535});
        result.percent = 100;
    }
    result.countCaption = listedCaption(result.keys.size());
    result.reportName = corridorReportName(dep, dest, options.etopsCriteria, options.widthNm);
    // Copied after the walk, so it holds every code found, including those of a stopped run.
    result.tubeCodes = result.codes;
    return result;
}

} // namespace orb
