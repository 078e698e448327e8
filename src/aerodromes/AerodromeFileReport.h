#pragma once
// What the user is told about an aerodrome file that holds no aerodrome: which file, and what
// its reader found in it instead.
#include "aerodromes/AerodromeFile.h"
#include "common/ListedText.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct AerodromeListsState;

// The first `shown` lines a reader skipped, one per line of text, each after a line break:
// "\nligne 12 : position absente"; "\n..." after them when there are more.
std::string skippedLinesText(const std::vector<SkippedLine>& skipped, std::size_t shown = 5);

// "Le fichier <file> ne contient aucun terrain" and why: it could not be read, the text reader
// refuses its bytes (NUL bytes only, or no UTF-16 unit forming a character), it is empty, its lines start no record, or its records were skipped (how
// many, and the first few with their line numbers). Meant for an index with no record; `file` is
// the path read.
std::string noAerodromeMessage(const std::filesystem::path& file, const AerodromeIndex& index);

// What a file that does hold aerodromes says of the "li" lines its reader could not wholly use,
// one sentence per kind, each only when it counts some, one a line: "400 terrains sans position
// lisible sont gardés : montrés, cherchés et comparés, ils ne sont placés nulle part." (a record
// kept, its position absent or unreadable, that the lists show), "2 terrains sans type (ho) ni
// position lisible sont gardés : cherchés et comparés, ils ne sont dans aucune liste ni placés nulle
// part." (such a record no list shows, listableRecord) and "3 lignes li sans code OACI lisible : ces
// enregistrements sont ignorés et comptent comme absents." (a record left out), "absents du cycle
// 2613" when `absentFrom` names the cycle. Empty when there is none.
std::string skippedRecordsSentences(const AerodromeIndex& index, std::string_view absentFrom = {});

// The same in a few words, alike for every file of its kind: "terrains sans position lisible",
// "lignes li sans code lisible", or both joined by " et "; empty when there is none.
std::string skippedRecordsSummary(const AerodromeIndex& index);

// "Le fichier <file> :", the sentences above, then the lines themselves, each with its line number
// and the record's code, one a line ("ligne 12 : position illisible pour EIDW : « … »"), bounded
// by listedText: the first 20, then how many more, every one in the details; empty when there is
// none.
ListedText skippedRecordsMessage(const std::filesystem::path& file, const AerodromeIndex& index,
                                 std::string_view absentFrom = {});

// What a reader of a position says of a record whose position does not read (readArincPosition):
// "Le terrain EINN n'a pas de position lisible dans le fichier des terrains."
std::string unreadablePositionMessage(std::string_view icao);

// A file that holds aerodromes none of which passes the list rules (categories and minimum runway
// length of the preferences): says so and points to the list of those left out; empty otherwise.
std::string emptyListsMessage(const std::filesystem::path& file, const AerodromeIndex& index,
                              const AerodromeListsState& lists);

} // namespace orb
