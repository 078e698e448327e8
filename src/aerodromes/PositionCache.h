#pragma once
// The position cache Info.txt: one line per aerodrome of the aerodrome list, "CODE|lat|lon" in
// decimal degrees ("00.00" and "000.00", South and West negative, always a full stop), in the
// order of the aerodrome file. The point lists that maps and analyses read are built from it.
#include "aerodromes/AerodromeFile.h"
#include "common/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

inline constexpr const char* kPositionCacheFileName = "Info.txt";
// The point list is built only for lists of at most this many aerodromes.
inline constexpr std::size_t kMaxSketchListSize = 2000;

// The text of Info.txt for the aerodromes of `listCodes` (List1), in aerodrome-file order.
// Aerodromes whose position cannot be read are left out.
std::string buildInfoTxt(const AerodromeIndex& index, const std::vector<std::string>& listCodes);

// Writes Info.txt anew, whole and atomically, in `dataFolder`. False with `error` on failure.
bool CreeInfoTxt(const std::filesystem::path& dataFolder, const AerodromeIndex& index,
                 const std::vector<std::string>& listCodes, std::string* error = nullptr);

// True when the cache written at `writtenAt` is more than 15 days old at `now`.
bool infoTxtIsStale(LocalDateTime writtenAt, LocalDateTime now);

// The point list ListeSketches: for each code of the list, in list order, every cache line of
// that code followed by "*". nullopt when the list is longer than kMaxSketchListSize (the
// caller keeps its previous list).
std::optional<std::string> buildListeSketches(std::string_view infoTxt, const std::vector<std::string>& listCodes);

// ListeSketchesINF: for each status-file line that does not hold the key of `kind` ("PPV0", or a
// fleet type such as "773" for the key "ST773-0"), the line's code, the four characters after
// its "|CI" (characters 3 to 6 when there is none) and "|".
std::string buildListeSketchesINF(const std::vector<std::string>& statusLines, std::string_view kind);

// Brings Info.txt up to date (written anew when missing or stale at `now`) and builds the point
// list of `listCodes`. nullopt when the list is too long (the caller keeps its previous list) or
// when the cache cannot be written or read (`error` says why).
std::optional<std::string> RenseigneSketches(const std::filesystem::path& dataFolder, const AerodromeIndex& index,
                                             const std::vector<std::string>& listCodes, LocalDateTime now,
                                             std::string* error = nullptr);

// The codes of a point list (each element's first four characters).
std::unordered_set<std::string> pointListCodes(std::string_view points);

struct CachedPosition {
    std::string icao;
    double latDeg = 0;
    double lonDeg = 0; // East positive
};

// One line of Info.txt, or one element of a point list (which holds the same lines): the line as
// written, its first four characters (the code the point list matches) and its position when
// the line reads as "CODE|lat|lon" (a four-character code, either decimal separator).
struct PositionLine {
    std::string text;
    std::string code;
    std::optional<CachedPosition> position;
};

// The one reader of Info.txt: every line (CR LF, LF or lone CR), in file order, empty ones too.
std::vector<PositionLine> readInfoTxt(std::string_view infoTxt);

// The elements of a point list ("line*line*"), read as Info.txt lines; the empty text after the
// last "*" is no element.
std::vector<PositionLine> readPointList(std::string_view points);

// The positions of the lines that read, in order.
std::vector<CachedPosition> positionsOf(const std::vector<PositionLine>& lines);

} // namespace orb
