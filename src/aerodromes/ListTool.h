#pragma once
// The multi-aerodrome list tool: one code translated in the selected mode (IATA to ICAO, ICAO to
// IATA, either to the aerodrome's name, or the "total" label), a whole list translated with
// progress and a stop, and the list sorted.
#include "aerodromes/AerodromeFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// The modes; the values are the indexes of the window's options.
enum class ListToolMode {
    IataToIcao = 0, // " IATA --> OACI"
    IcaoToName = 1, // "OACI --> Nom Complet", the default
    IcaoToIata = 2, // "OACI --> IATA"
    IataToName = 3, // " IATA --> Nom Complet"
    Total = 4,      // " total": "LFPG (CDG) Paris Charles De Gaulle", chosen only by other windows
};

// The option's caption, blanks included.
std::string_view listToolModeCaption(ListToolMode mode);

// One code in `mode`, compared exactly (case-sensitive). IATA modes and "OACI --> Nom Complet"
// answer from the last aerodrome that matches; "OACI --> IATA" and " total" from the first.
// Not found: "----" (IATA to ICAO), "-" (names), "---" (to IATA), "CODE (---) -" (total). Names
// come in capitalised words. An empty code matches nothing.
std::string listToolAnswer(const AerodromeIndex& index, std::string_view code, ListToolMode mode);

// The same answers for many codes: the codes, IATA codes and names of the index copied once and
// indexed, so a lookup costs a hash probe and the copy stays valid when the index goes away.
class ListToolLookup {
public:
    explicit ListToolLookup(const AerodromeIndex& index);
    std::string answer(std::string_view code, ListToolMode mode) const;

private:
    struct Entry {
        std::string icao;
        std::string iata;
        std::string name;
    };
    const Entry* first(const std::unordered_map<std::string, std::uint32_t>& map, std::string_view code) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::uint32_t> firstByIcao_;
    std::unordered_map<std::string, std::uint32_t> lastByIcao_;
    std::unordered_map<std::string, std::uint32_t> lastByIata_;
};

// What a translation writes back.
struct ListTranslation {
    std::string answers;      // one answer per code, CR LF between lines
    std::string codedAnswers; // "code:answer" per code, CR LF between lines
    // The codes of the list: its non-empty lines, as every tool of the window counts the codes it
    // puts there (so a list without a final line end, or an empty one, is counted right).
    std::size_t codes = 0;
    bool stopped = false;  // the progress sink asked to stop before the end
};

// Told the percentage done after each line but the first; answers true to stop the translation.
using TranslationProgress = std::function<bool(int percentDone)>;

// Translates the list `text` (lines separated by CR LF), line by line. The first line is always
// translated, even empty; further empty lines give no output line. A stop keeps the lines done.
ListTranslation translateList(const ListToolLookup& lookup, std::string_view text, ListToolMode mode,
                              const TranslationProgress& progress = {});

struct SortedList {
    std::string sortedLines; // every non-empty line in list-box order, each followed by CR LF
    std::size_t count = 0; // lines kept
};

// Sorts the lines of `text` as a sorted list box does (without regard to case, duplicates kept).
SortedList sortCodeList(std::string_view text);

} // namespace orb
