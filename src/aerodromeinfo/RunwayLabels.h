#pragma once
// The runways of the aerodrome shown: one descriptor per "RW" line of the record (List8), and
// the runway labels Piste(i) and SD(i) with their colours and the legend Ex(0..4).
// Runway line: "RW08L 4215X45ILSC3poN48594452E002330986[086°]sd0revtASPHALTpcn85/F/B/W/T".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Everything one runway line says, decoded once for the chart, the exports and the reports.
struct RunwayDescriptor {
    std::string line;             // the List8 item, unchanged
    std::string designatorWithRw; // first five characters, trimmed: "RW08L", "RW27"
    std::string designator;       // characters 3 to 5, trimmed: "08L", "27"
    std::string dimensionsText;   // the text before "po" less the ILS class: "RW08L 4215X45"
    double lengthM = 0;           // figure after the first blank (0 without a blank)
    double widthM = 0;            // figure after the first "X" (0 without one)
    int ilsClass = 0;             // 1, 2 or 3 for ILSC1..ILSC3 (the last that the line holds); 0 none
    bool hasIls = false;          // the line contains "ILSC" (the chart draws an ILS arrow)
    std::string thresholdArinc;   // the 19 characters between "po" and "[": Piste(i).Tag
    double thresholdLatDeg = 0;   // North and East positive; 0 without a position
    double thresholdLonDeg = 0;
    std::string bearingGroup;        // from "[" to the first "]", both included: "[086°]"
    double bearingDeg = 0;           // its figure; magnetic, or true when the aerodrome's
                                     // variation text holds "T"
    std::string runwayData;          // SD(i): the text after the first "sd"
    double displacedThresholdFt = 0; // the figure at the start of the runway data
    std::string surface;             // from after "revt" up to "pcn" (to the end without "pcn")
    std::string pcn;                 // after "pcn": "85/F/B/W/T", empty when unpaved
};

// Decodes one runway line. A marker that is missing leaves the fields that depend on it empty
// (no "po": no threshold, and the dimensions end at "[" or "sd"; no "sd": no runway data).
RunwayDescriptor describeRunway(std::string_view line);

// The panel has 20 runway labels; lines beyond the 20th stay in List8 without a label.
inline constexpr std::size_t kRunwayLabelCount = 20;

// One label Piste(i) with its companion SD(i).
struct RunwayLabel {
    std::string caption; // Piste(i).Caption: "RW08L 4215m X 45m [086°]"
    std::string tag;     // Piste(i).Tag: the threshold position text
    std::string toolTip; // Piste(i).ToolTipText: displaced-threshold note, or empty
    int foreColour = 0;  // Piste(i).ForeColor: grey, the ILS class colour, or light grey
    bool bold = false;   // Piste(i).FontBold: the runway reaches the short-runway threshold
    std::string sdText;  // SD(i).Caption and SD(i).Tag
    // Why the label's figures cannot be judged (runwayFiguresRefusal); empty when they can.
    std::string figureRefusal;
};

// Why the figures of a runway label cannot be judged, in French naming the value: the length
// (the number after the caption's first blank) or the width (the number three characters after
// its first " X") outside 0 to 20 000 m, or a displaced threshold (the feet at the start of the
// SD caption, in whole metres) that is not below the length. Empty when they can be judged, and
// for an empty caption; a negative threshold is no threshold.
std::string runwayFiguresRefusal(std::string_view caption, std::string_view thresholdCaption);

// runwayFiguresRefusal of a runway line as its label on the panel reads it (describeRunway, then
// the label's caption and SD text): the one check for every window that judges a runway line.
std::string runwayLineFiguresRefusal(std::string_view line);

// The log line of a runway whose figures are refused: "LFPG RW09 : longueur 99999999 m hors
// limites (0 à 20000 m) : piste non jugée".
std::string refusedRunwayLogLine(std::string_view icao, std::string_view caption, std::string_view refusal);

// Ex(0..4): "Piste > n m", "  ILS Class 1", "  ILS Class 2", "  ILS Class 3", "Piste < n m".
using RunwayLegend = std::array<bool, 5>;

// The label of one runway against the threshold in whole metres; shows the legend entries that
// the label's bold type and colour use.
RunwayLabel runwayLabel(const RunwayDescriptor& runway, int SeuilMinipiste, RunwayLegend& legend);

// A displaced threshold in feet as the runway's texts show it in metres: to the nearest whole
// metre, no leading zeros (984 ft -> "300"; 99999 ft -> "30480").
std::string displacedThresholdMetres(double thresholdFt);

// "Seuil décalé: 305 m" for a label with a caption and a displaced threshold above 0 ft;
// empty otherwise.
std::string displacedThresholdToolTip(const RunwayLabel& label);

} // namespace orb
