#pragma once
// One corridor run's searches over indexed data: the aerodromes within a search circle that pass
// the fleet filter (added to the result lists once each), the ETOPS counts of a route point, and
// the circles of the corridor KML file. Built once per run; k-d trees over unit vectors replace
// the rereading of the aerodrome file at every point.
#include "common/Arinc.h"
#include "corridor/CorridorTypes.h"
#include "corridor/UnitVectorTree.h"
#include "kml/KmlBuilder.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace orb {

inline constexpr std::array<double, 4> kEtopsRadiiNm = {420, 840, 1260, 1449};
inline constexpr std::array<int, 4> kEtopsTimes = {60, 120, 180, 207};
inline constexpr double kEtopsLimitM = 2683548; // 1449 Nm

// The colour of an ETOPS count (Windows &HBBGGRR): 0 red, 1..5 orange, 6..15 yellow, 16..30
// cyan, above 30 green; a negative count gives 0.
int COULL33(int count);

// Whether `distanceM`, measured from unit vectors, lies strictly below `limitM`; within a metre of
// the edge the iterative distance between the two positions decides.
bool strictlyWithin(double distanceM, double limitM, double lat1, double lon1, double lat2, double lon2);

class CorridorScan {
public:
    // The fleet boxes that count: every box but the hidden 777, ZQ5, Doc and dummy.
    static bool countsForFilter(int box);

    CorridorScan(const CorridorOptions& options, const CorridorData& data);

    CorridorResult& result() { return result_; }
    const CorridorOptions& options() const { return options_; }
    // The widening factor of the track (1.15, 1.10 or 1.0).
    float coef() const { return coef_; }
    void setCoef(float coef) { coef_ = coef; }
    bool terrainFound() const { return found_; }
    int segmentColour() const { return segmentColour_; }
    // The position of a code as the aerodrome file gives it (single precision); false when the
    // file has no such code or no readable position.
    bool positionOf(const std::string& icao, double& latDeg, double& lonDeg) const;

    // SelectTerrainsCouloir: the aerodromes strictly within radius × coef of the point that pass
    // the filter; new ones are listed with their key (whole Nm from the reference, 8 digits).
    void selectAround(double latDeg, double lonDeg, double radiusM, double refLatDeg, double refLonDeg);
    // AnalyseSortieETOPS: the counts of the point list within the four ETOPS radii, the segment
    // colour and the ETOPS rows and caption.
    void etopsAt(double latDeg, double lonDeg);
    // EcritKMLCouloir: one circle, its colour from radius / coef; route circles also add a centre
    // placemark naming the codes of the last search. A radius of 0 draws nothing.
    void circle(double latDeg, double lonDeg, double radiusM, bool endCircle);

    // The whole corridor KML file: circles, aerodromes and centres.
    std::string kmlFile() const;

private:
    struct Place {
        std::string icao;
        double latDeg = 0; // single precision, as the search has always taken the positions
        double lonDeg = 0;
        const AerodromeRecord* record = nullptr;
        ArincPosition position; // the record's position, as it reads
    };
    bool passesFilter(const std::string& icao) const;
    // The indexes of the points of `tree` that may lie within the radius (all in the linear way).
    void candidates(const UnitVectorTree& tree, const UnitVector& centre, double radiusM);
    void addListed(const Place& place, double refLatDeg, double refLonDeg);

    const CorridorOptions& options_;
    const CorridorData& data_;
    CorridorResult result_;
    float coef_ = 1.0f;
    bool found_ = true;
    int segmentColour_ = 65535;
    std::string lastEtops_;
    int circleNumber_ = 0;
    std::string circles_;
    std::string feet_;
    kml::PlacemarkList aerodromePlacemarks_;
    std::unordered_set<std::string> listed_;
    std::unordered_set<std::string> pointListCodes_;
    std::vector<Place> places_;
    UnitVectorTree placeTree_;
    UnitVectorTree pointTree_;
    std::vector<std::uint32_t> found_scratch_;
};

} // namespace orb
