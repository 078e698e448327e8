#pragma once
// The header fields of the aerodrome panel (T(0) to T(13), the title, the line counter) read
// from the first line's tags of an aerodrome record, and the position of the aerodrome.
#include "common/Arinc.h"
#include "cycles/CycleIndicator.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Use letter and time zone of the "ho" field: use letter, zone letter, zone minutes (2 digits),
// summer-time flag.
struct UseAndZone {
    std::string use;            // T(9): "Civil", "Militaire"...; empty for an unknown letter
    std::string useColourTag;   // T(9).Tag: the colour number as decimal text, empty with `use`
    std::string zoneText;       // T(11): "TU+1", "TU+5.30", "TU-5"
    double zoneOffsetHours = 0; // the aerodrome's standard offset from UTC, east positive
    bool summerTime = false;    // fifth character "Y"
    std::string summerTimeText; // T(12): "Oui" or "Non"
};

// Decodes the five characters of "ho". A shorter text decodes what it has (a missing zone letter
// reads as no offset). Zone letters: A..I +1..+9, J +9, K..M +10..+12, N..Y -1..-12, Z 0; the
// minutes carry the sign of the hours (P30 is -3.5 h), and Z keeps 0 h whatever its minutes.
UseAndZone decodeUseAndZone(std::string_view ho);

// Longest runway "lr" in feet to whole metres (the whole part of ft x 0.3048) and its colour:
// green when the threshold in metres is below it, orange otherwise (a runway exactly at the
// threshold is orange).
struct LongestRunway {
    int lengthM = 0;
    std::string text;   // T(13): CR LF "Piste la plus longue: " CR LF n " mètres."
    std::string tag;    // T(13).Tag: n as decimal text
    int backColour = 0; // T(13) back colour and the swatch Shape5(2)
};
LongestRunway longestRunway(double lengthFt, double minipisteM);

// The record name rebuilt word by word: every word (split at each blank, so two blanks give an
// empty word) gets a leading blank, its first character unchanged and the rest in lower case.
// "PARIS CHARLES" gives " Paris Charles".
std::string nameInTitleCase(std::string_view name);

// The position in degrees, minutes and seconds: "N49°00' 53.50''     E002°32' 51.00''", built
// from the fixed places of its two fields.
std::string positionDms(const ArincPosition& position);

// The record line counter: the weight digits between the code and "ia" (or "cy") & " Lignes".
struct LineCounter {
    std::string text;   // Label2(6)
    bool alert = false; // above 1000 lines: bold, red
    int foreColour = 0; // 255 when alert, &H808080 otherwise
};

// The aerodrome reference point: T(0).Tag, the text of the "li" line after its first "po", as the
// record gives it. Where it is, if anywhere, is for readArincPosition (common/Arinc.h) to say:
// every reader calls it on this text.
struct AerodromePosition {
    std::string arinc;    // T(0).Tag: the text after "po", as the record gives it
    bool present = false; // the "li" line holds "po"
};

// The position from the record's "li" line; absent when the line has no "po".
AerodromePosition readPosition(std::string_view liLine);

// All the header fields of one aerodrome, named after the boxes that show them.
struct AerodromeHeader {
    std::string icao;                  // T(0): characters 3 to 6 of the record
    std::string iata;                  // T(1): IATA code, or "---"
    std::string name;                  // T(2): name in title case, beginning with one blank
    std::string cycle;                 // T(3): AIRAC cycle of the record, 4 characters
    std::string variationText;         // T(4): magnetic variation as written, "1.0°W"
    bool variationTrueNorth = false;   // T(4) text contains "T": true-north reference
    int variationBackColour = 0;       // T(4) back colour: red when true north, white otherwise
    std::string elevationText;         // T(5): "392'" (empty in export mode)
    std::optional<double> elevationFt; // the figure of T(5)
    std::string mainNavaid;            // T(6): main navaid identifier (empty in export mode)
    // T(7) is not written by the display (emptied).
    std::string country;                        // T(8): country name, empty when unknown
    UseAndZone useAndZone;                      // T(9) and its Tag, T(11), T(12), the zone offset
    bool hasUseAndZone = false;                 // the record holds "ho"
    std::string positionText;                   // T(10): position in degrees, minutes, seconds
    std::optional<LongestRunway> longestRunway; // T(13), its Tag and colour; none without "lr"
    // T(14) belongs to the fleet status panel (emptied by the display).
    std::string title;             // Label15: name and country in brackets
    LineCounter lineCounter;       // Label2(6)
    CycleIndicator cycleIndicator; // the cycle panel InfoCYC, from T(3)
};

// Texts of T(0) to T(14) by index, for a painter that fills the text-box array.
std::array<std::string, 15> headerTexts(const AerodromeHeader& header);

// Reads the header fields that come from the tags of the record's first line (all but the cycle
// indicator and the line counter); the lines after it are not searched. `full` false is the
// export mode: elevation and main navaid stay empty.
AerodromeHeader readHeaderFields(std::string_view recordText, double minipisteM, bool full);

// The line counter of the record; empty when its first line has neither "ia" nor "cy".
LineCounter lineCounter(std::string_view recordText);

} // namespace orb
