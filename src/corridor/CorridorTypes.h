#pragma once
// What a corridor run is asked (the panel's choices), what it reads (the cycle's aerodromes, the
// fleet status, the point list of the aerodrome list) and what it gives back (the result lists,
// the ETOPS panel, the progress boxes, the KML pieces).
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/PositionCache.h"
#include "fleetstatus/StatusFile.h"

#include <array>
#include <string>
#include <vector>

namespace orb {

enum class CorridorTrack { RightDeviation, LeftDeviation, GreatCircle, FlightPlan, Tube };

inline constexpr int kFleetBoxCount = 13; // cbfms(0..12)
// The full width the ETOPS criteria (Check18) force, in Nm.
inline constexpr const char* kEtopsCorridorWidthNm = "840";
inline constexpr int kAllFleetsBox = 0;   // "Tout"

// The panel's choices as the run starts.
struct CorridorOptions {
    std::string departureCode;   // Text4(0), as typed
    std::string destinationCode; // Text4(1), as typed
    CorridorTrack track = CorridorTrack::GreatCircle;
    bool wideAngle = false;               // Option6(1) "25°" (else "10°")
    std::string widthNm = "100";          // TCouloir: the full width; the ETOPS criteria take 840
    std::string storedWidthNm = "100";    // the stored width TCouloir gets back when the criteria drop
    bool etopsCriteria = false;           // Check18 "Critères ETOPS"
    bool evolvingWidth = false;           // Check16 "Largeur évolutive"
    std::array<bool, kFleetBoxCount> fleetBoxes{}; // cbfms ticked
    std::string departureRadiusNm = "50";   // CerclDep
    std::string destinationRadiusNm = "150"; // CerclDes
    bool writeKml = false;    // Check19 "Google Earth "
    bool drawCircles = false; // Check(8) "Afficher les cercles"
    bool companyOnly = false; // Check8(8): the lists hold the company's aerodromes only
    bool etopsAnalysis = false; // Image7 shown: the ETOPS counts run at every point
    bool companyListsShown = false; // Image7 shown (the lists hold the company's aerodromes),
                                    // whatever fleet box is ticked: the route tube selects
    std::vector<std::string> flightPlan; // List27(1): "identifier|position" lines
    std::array<std::string, 7> icons;    // PT(0..6): the placemark icon files
};

// What a run reads; the run indexes it once.
struct CorridorData {
    const AerodromeIndex* aerodromes = nullptr;
    const StatusFileIndex* status = nullptr;  // nullptr: no status file
    std::vector<CachedPosition> pointList;    // ListeSketches, in list order
    // The reference way: every aerodrome measured at every point, no index (tests, benchmark).
    bool linearScan = false;
};

// One line of the two parallel result lists List24(0) and List24(1).
struct CorridorRow {
    std::string left;  // "     CODE", the distance line or an ETOPS line
    std::string right; // the aerodrome's name, or " "
};

// One box of the progress bar, from and to fractions of its width (beyond 1 when the route is
// longer than the great circle), in a Windows colour (&HBBGGRR).
struct ProgressBox {
    double from = 0;
    double to = 0;
    int colour = 0;
};

// One search of the walk: its centre and its radius in metres before the widening factor.
struct SearchCircle {
    double latDeg = 0;
    double lonDeg = 0;
    double radiusM = 0;
    bool endCircle = false;
};

// The ETOPS panel of the last point examined: counts within 420, 840, 1260, 1449 Nm, their
// colours and the first four codes of each.
struct EtopsCounts {
    std::array<int, 4> counts{};
    std::array<int, 4> colours{};
    std::array<std::string, 4> names;
};

struct CorridorResult {
    std::string refusal; // a French message when the run was refused before anything was done
    std::string departure, destination; // the checked codes
    double totalDistanceM = 0;
    std::vector<CorridorRow> rows;              // List24(0) / List24(1)
    std::vector<std::string> keys;              // List25(0): 8-digit key and code, list-box order
    std::vector<std::string> lastPointCodes;    // List25(1)
    std::vector<std::string> codes;             // Text7
    std::string countCaption = "0 Terrain listé."; // Label27
    std::string etopsCaption;                   // Label21(6)
    bool etopsCaptionRed = false;
    bool etopsShown = false;                    // the counts ran at least once
    EtopsCounts etops;
    int etopsPrevious = 0;                      // the ETOPS time of the last point that needed one
    bool etopsExitReached = false;              // a point had nothing within 1449 Nm
    bool etopsCriteriaAtEnd = false;            // Check18 once the run is over
    std::string widthNmAtEnd;                   // TCouloir once the run is over
    std::vector<SearchCircle> searches;         // every search, in order
    std::vector<ProgressBox> progress;
    int percent = 0;
    std::string deviationDeg;                   // Text16
    bool stopped = false;
    std::string kmlName;  // "<A>_<B><S><D>" (no extension); empty without Check19
    std::string kmlText;  // the whole KML file; empty without Check19
    std::string reportName; // "Couloir<A>_<B><S>.html"
    // The route tube: its aerodromes and the document name of their influence circles.
    std::vector<std::string> tubeCodes;
    std::string tubeName;
};

} // namespace orb
