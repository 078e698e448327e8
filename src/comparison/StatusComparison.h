#pragma once
// The fleet-status comparison of two cycles: for every aerodrome whose status line changed, the
// changed fields of both lines that the ticked options cover; aerodromes of one file only are
// named ABSENT (side 0 only) or NEW (side 1 only).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The option boxes, by index: 0 A380, 1 remarks, 2 B787, 3 A320 family, 4 A330, 5 A340, 6 B772,
// 7 IATA code, 8 B773, 9 B77F, 10 global PPV level, 11 influence circle, 12 other information,
// 13 all aircraft (a click copies it to the type boxes), 14 entry into or exit from the adequate
// status only, 15 A350.
using StatusOptions = std::array<bool, 16>;
inline constexpr int kOptionAllAircraft = 13;
inline constexpr int kOptionAdequateOnly = 14;
StatusOptions defaultStatusOptions();
// The type boxes that "Tous Avions" sets, in the order it sets them (A350 is not among them).
inline constexpr std::array<int, 8> kAllAircraftBoxes = {0, 2, 3, 4, 5, 8, 9, 6};

// The changed fields of one aerodrome's two lines: "<code> <fields of side 0, each followed by
// ;>|<code> <fields of side 1, each followed by ;>", or empty when no ticked option covers a change.
std::string compareStatusLines(std::string_view line0, std::string_view line1, const StatusOptions& options);

// The IATA code of an aerodrome in a cycle's aerodrome file; empty when it has none.
using CycleIataLookup = std::function<std::string(std::string_view icao)>;

// The line in the layout whose field 1 is the IATA code: a line whose field 1 is a tag (the layout
// without IATA code) gets `iataOf` of its code inserted as field 1, and a field 1 "---" (no IATA
// code) is replaced by it (empty without lookup or code).
std::string withIataField(std::string_view line, const CycleIataLookup& iataOf);

// A status file's bytes as the comparison reads them: as every reader reads them
// (decodeStatusFile), and what the user is told of them before the count. A text in which the
// status file reader keeps no record (NUL bytes, as UTF-16 saved without its mark holds, an empty
// file, lines without code) is not compared.
struct ComparedStatusText {
    std::string text; // UTF-8
    // Said before the count when the file's lines mix UTF-8 and Windows-1252, as the status
    // file's readers say it (statusProblemsNote of encodingProblemOf); empty otherwise.
    std::string note;
    // Why the file is not compared, naming it: "StatusPPV2613.txt n'est pas comparé : aucune ligne
    // n'y commence par un code OACI (le fichier contient des octets nuls : …)."; empty when it is
    // compared.
    std::string refusal;
};
ComparedStatusText comparedStatusText(std::string_view fileName, std::string_view bytes);

struct StatusComparisonResult {
    std::vector<std::string> entries; // the result list, line by line
    std::size_t changes = 0;          // changed aerodromes plus NEW ones
};

// Compares two status files' texts (lines cut at CR LF). Lines are matched by their first four
// characters: every side-1 line of an aerodrome is held against its side-0 line. Each line is read
// with its IATA code as field 1 (withIataField, from the side's own aerodrome file).
StatusComparisonResult compareStatusFiles(std::string_view text0, std::string_view text1,
                                          const std::string& cycle0, const std::string& cycle1,
                                          const StatusOptions& options, const CycleIataLookup& iataOf0 = {},
                                          const CycleIataLookup& iataOf1 = {});

} // namespace orb
