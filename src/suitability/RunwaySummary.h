#pragma once
// The runway ends of the aerodrome shown, read once from its runway labels, and their summary
// "NN|MIN|RET": how many runways are usable, the shortest usable landing distance available
// (LDA) and the retained LDA (the best runway judged by its more limiting direction).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct AerodromeDisplay;

// One runway end (landing direction), all lengths in metres.
struct RunwayEnd {
    std::string caption;        // Piste(i): "RW09L 3200m X 45m [086°]"
    std::string designator;     // "09L", "27": from the caption's third character to its first blank
    double lengthM = 0;         // the number after the caption's first blank
    double displacedM = 0;      // displaced threshold: feet at the start of SD(i) x 0.3048, floored
    double ldaM = 0;            // length less a positive displaced threshold, else the length
    double widthM = 0;          // the number three characters after the caption's first " X"
    bool unpaved = false;       // the runway line holds LATERITE, GRASS, TURF or GRAVEL
    std::string lineUpper;      // the runway line (List8) in upper case
    // Why its figures cannot be judged (runwayFiguresRefusal): such an end is neither counted
    // nor paired, and no export writes it. Empty for an end that can be judged.
    std::string refusal;
    std::size_t recordLine =
        0; // the runway line's place in its record, 0 being the "li" line; 0 when unknown
};

// Reads one runway end; nullopt for an empty caption. A missing marker reads as 0 for the value
// that depends on it.
std::optional<RunwayEnd> readRunwayEnd(std::string_view caption, std::string_view thresholdCaption,
                                       std::string_view runwayLine);

// The runway labels of a display, in label order; an entry per label, empty captions skipped.
std::vector<RunwayEnd> runwayEnds(const AerodromeDisplay& display);

struct RunwaySummary {
    int usableRunways = 0;   // usable ends halved, fraction dropped
    double shortestLdaM = 9999; // 9999 when no end is usable
    double retainedLdaM = 0;    // 0 when no end finds its reciprocal
    // "02|2700|3200": the count with two digits at least.
    std::string text() const;
};

// An end is usable when wider than 29 m, its LDA above `thresholdM`, and paved. The retained LDA
// pairs every end with its reciprocal (18 with 36, 09L with 27R, 01C with 19C) and keeps the
// greatest of the smaller LDA of each pair; width, surface and threshold play no part there.
// At most 31 ends take part in the pairing. An end with a refusal takes no part at all.
RunwaySummary DescriptifPiste(const std::vector<RunwayEnd>& ends, double thresholdM);

} // namespace orb
