#pragma once
// The runways of an aerodrome as the pavement window lists them, and one runway line read into
// the pavement fields: surface, published PCN and its five parts, size.
#include "aerodromes/AerodromeFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// One runway of the list: the sort prefix (the three characters after "pcn", or characters 3
// to 5 of the line when it has none; a leading number sorts by its value), the designator (the line's first five characters,
// blanks trimmed) and the whole line.
struct PavementRunway {
    std::string sortPrefix;
    std::string designator;
    std::string line;
    bool operator==(const PavementRunway&) const = default;
};

struct PavementAerodrome {
    bool found = false;
    std::string icao;
    std::string iata;
    std::string name;                     // up to the "@" of the header line
    std::vector<PavementRunway> runways;  // "RW" lines sorted as a list box by prefix then line
    // The designators as the window shows them: the sorted runways in reverse order.
    std::vector<std::string> designatorList() const;
    bool operator==(const PavementAerodrome&) const = default;
};

// The aerodrome of `icao` (exact) or of `iata` in the cycle's index. A record runs to the next
// record: a line of the block that happens to hold "li" does not end it.
PavementAerodrome pavementAerodrome(const AerodromeIndex& index, std::string_view icao);
PavementAerodrome pavementAerodromeByIata(const AerodromeIndex& index, std::string_view iata);

// The runway fields of the window for one runway line.
struct RunwayPavementFields {
    std::string surface;      // between "revt" and "pcn", as written
    std::string publishedPcn; // after "pcn", trimmed
    std::string number;       // the PCN number: the text before the first "/", when in 1..200
                              // ("52,5" kept as written: readers use ValLocale)
    std::string pavement;     // "F" or "R", else empty
    std::string subgrade;     // "A".."D", else empty
    std::string tyre;         // "W".."Z", else empty
    std::string evaluation;   // "T" or "U", else empty
    std::string size;         // "3000m X 45m"; empty when the size cannot be read
    std::string sizeTag;      // "3000|45"; empty likewise
    double lengthM = 0;
    double widthM = 0;
    bool sizeWarning = false; // shorter than 2000 m, narrower than 45 m, or unreadable
    // Why the runway's figures cannot be judged, as the rest of the program says it
    // (runwayLineFiguresRefusal: a length or width outside 0 to 20 000 m, a displaced threshold not
    // below the length); empty when they can. Such a runway gets no PCN number nor letters, so
    // that nothing judges it, and no size (a size warning), as a size that cannot be read.
    std::string figureRefusal;
    // A French note when the runway's figures are refused ("Piste non jugée : longueur …"), when
    // the published number is unreadable or refused ("PCN illisible : «N/A»"), or when a letter is
    // missing or not of its set ("PCN incomplet : «45/F/A»"); empty else.
    std::string note;
};

RunwayPavementFields parseRunwayPavement(std::string_view runwayLine);

// The PCN number of a text: the whole text before the first "/", blanks trimmed, when it is
// unsigned digits with an optional full stop or comma and decimals ("80", "80/", "80.0", "52,5",
// and "52." as the user types it); absent for "8O", "80 R", "1E2", "PCN 80" or an empty text.
std::optional<double> pcnNumber(std::string_view text);
// The checks of the editable fields: a PCN number is read as above and lies from 1 to 200; each
// letter field takes one upper-case letter of its own set.
bool acceptedPcnNumber(std::string_view text);
// `field` 4 pavement, 5 subgrade, 6 tyre, 7 evaluation; the text already upper-cased.
bool acceptedPcnLetter(int field, std::string_view text);
// The note shown when a number is refused: "PCN illisible : «N/A»" quoting the whole text for a
// text that is no number, the range reminder for a number outside 1..200.
std::string refusedPcnNote(std::string_view number);

// The overload margin caption for a pavement type: "(10%)" flexible, "(5%)" rigid, empty else.
std::string overloadMarginCaption(std::string_view pavement);

} // namespace orb
