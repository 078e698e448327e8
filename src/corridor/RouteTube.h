#pragma once
// The route tube: the aerodromes whose influence circle (the radius after "|CI" of their status
// line) contains a point of the entered flight plan, a point in the middle of a leg of 200 to
// 500 km, or one of the quarter points of a longer leg. Each is listed once, keyed by the whole
// metres from the departure to the sample point that found it first.
#include "common/Geodesy.h"
#include "common/JobRunner.h"
#include "corridor/CorridorTypes.h"

#include <string>
#include <vector>

namespace orb {

// The icon of the row PT whose file the tube's influence circles give their aerodromes' points.
inline constexpr std::size_t kTubeCircleIcon = 4;

// The status key of the fleet filter: "787", "320", "330", "340", "772", "773", "380" or "PPV0"
// (the last ticked of these in that order wins); empty when none of them is ticked.
std::string tubeFleetKey(const std::array<bool, kFleetBoxCount>& boxes);

struct TubeCandidate {
    std::string icao;
    double radiusNm = 0;
};
// The candidates of a fleet key, in status-file order: every record without "ST<key>-0" (or
// without "PPV0" for that key), with its influence radius (0 without one).
std::vector<TubeCandidate> tubeCandidates(const StatusFileIndex& status, const std::string& key);

// The sample points of one leg after its start (the end point excluded): none below 200,000 m,
// the middle up to 500,000 m, else the four quarter points (the last one at the end).
struct TubeSample {
    double latDeg = 0;
    double lonDeg = 0;
};
std::vector<TubeSample> legSamples(double fromLat, double fromLon, double toLat, double toLon);
// The same for a leg already measured (its length in metres and initial course).
std::vector<TubeSample> legSamples(double fromLat, double fromLon, double toLat, double toLon, DistanceCourse leg);

// The whole run; `result.tubeCodes` and `result.tubeName` ("CerclesInfluence_<A>_<B>") are what
// the influence-circle writer gets.
CorridorResult runRouteTube(const CorridorOptions& options, const CorridorData& data, ProgressSink& sink);

} // namespace orb
