#pragma once
// The nearest-aerodrome grid: for every node of a latitude/longitude grid the nearest aerodrome of
// a set, as the table "TableauQMT.csv" and, when asked, a KML layer of the nodes lying more than
// 420 Nm from any of them, optionally with a short line across the direction of that aerodrome.
#include "common/JobRunner.h"
#include "corridor/NearestAerodromes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orb {

inline constexpr const char* kGridTableFile = "TableauQMT.csv";
inline constexpr std::size_t kMaxGridNodes = 2'000'000;

// Limits in degrees and the step between nodes. Latitudes go from the upper limit down to the
// lower one, longitudes from east to west, both limits included when a step lands on them.
struct GridLimits {
    double upperLatDeg = 80.0;
    double lowerLatDeg = -80.0;
    double eastLonDeg = 180.0;
    double westLonDeg = -180.0;
    double stepDeg = 1.0;
};

// Rows (latitudes) and columns (longitudes) of the grid; 0 when a limit pair or the step is not
// usable (step not above 0, lower not below upper, east not above west).
std::size_t gridRows(const GridLimits& limits);
std::size_t gridColumns(const GridLimits& limits);
// rows x columns, saturated rather than overflowing.
std::size_t gridNodeCount(const GridLimits& limits);

struct GridKmlOptions {
    std::string tag; // the document name
    bool arcs = false;
    // Icon file names, relative to the KML file: above 420 Nm, from 500, from 1000, above 2000.
    std::array<std::string, 4> icons{"PTG.bmp", "PTB.bmp", "PTJ.bmp", "PTR.bmp"};
};

// The KML colour and icon band of a node D whole Nm from its nearest aerodrome; nullopt up to 420.
struct GridBand {
    const char* colour;
    std::size_t icon;
};
std::optional<GridBand> gridBand(long distanceNm);

// One CSV line (without line end): "002;45; LFXX;123;045".
std::string gridTableLine(double lonDeg, double latDeg, const NearestAerodrome& nearest);
// The placemark of a node (and, with arcs, its line), ending with CR LF; empty up to 420 Nm.
std::string gridNodePlacemark(double lonDeg, double latDeg, const NearestAerodrome& nearest,
                              const GridKmlOptions& options);

struct GridFiles {
    std::string table;             // the whole CSV, CR LF lines
    std::optional<std::string> kml; // the whole KML when asked
    std::size_t nodesDone = 0;
    bool stopped = false;
};

// The CSV holding only its header line.
std::string gridTableHeader();

// Walks the grid. After each node's table line the sink is asked whether to stop: a stop ends the
// walk there (that node gets no placemark, its row no closing empty line) and both files are
// closed as at the normal end. Progress is reported when the percentage changes; `atNode`, when
// given, is told each node walked past that test. Limits that give no node yield the header alone.
GridFiles walkNearestGrid(const NearestAerodromeIndex& index, const GridLimits& limits,
                          const std::optional<GridKmlOptions>& kml, ProgressSink& sink,
                          const std::function<void(double lonDeg, double latDeg)>& atNode = {});

} // namespace orb
