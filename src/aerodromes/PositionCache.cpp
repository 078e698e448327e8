/*
 * Builds and reads the Info.txt position cache and the "*"-separated point lists made from it.
 * Aerodrome records become decimal lines in the cache; those lines are then grouped by code and
 * put out again in the order of the requested list. RenseigneSketches runs the whole chain, from
 * checking the cache's age to returning the point list. Cache lines and point list elements share
 * one line parser, so both are read by the same rules.
 */
#include "aerodromes/PositionCache.h"

#include "common/Arinc.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

#include <unordered_map>
#include <unordered_set>

namespace orb {

std::string buildInfoTxt(const AerodromeIndex& index, const std::vector<std::string>& listCodes) {
    // The set only answers whether a code is wanted: output order comes from the index, and a code
    // repeated in the list adds no second line.
    const std::unordered_set<std::string> wanted(listCodes.begin(), listCodes.end());
    std::string out;
    out.reserve(index.size() * 22);
    for (const AerodromeRecord& r : index.records()) {
        // Positions are read only for wanted codes; unwanted and unreadable ones both end as
        // nullopt and are skipped.
        const auto position = wanted.count(r.icao) ? readArincPosition(r.position) : std::nullopt;
        if (!position) {
            continue;
        }
        const std::string decimal = ConvertCooARINC2Dec(position->text());
        const auto bar = decimal.find('|');
        const double lat = parseDecimal(decimal.substr(0, bar));
        const double lonEastNegative = parseDecimal(decimal.substr(bar + 1));
        // The converted longitude counts East as negative, so it is negated for the file: -2.55 is
        // written as 002.55.
        out += r.icao + "|" + formatNumber(lat, "00.00") + "|" + formatNumber(-lonEastNegative, "000.00") + "\r\n";
    }
    return out;
}

// Writes whatever the age of the present file; the age test belongs to RenseigneSketches.
bool CreeInfoTxt(const std::filesystem::path& dataFolder, const AerodromeIndex& index,
                 const std::vector<std::string>& listCodes, std::string* error) {
    return writeFileAtomically(dataFilePath(dataFolder, kPositionCacheFileName),
                               encodeWindows1252(buildInfoTxt(index, listCodes)), error);
}

bool infoTxtIsStale(LocalDateTime writtenAt, LocalDateTime now) {
    // Exactly 15 days is still fresh, and a file dated after `now` is too, as the difference is
    // negative.
    return now - writtenAt > std::chrono::hours(24 * 15);
}

std::optional<std::string> RenseigneSketches(const std::filesystem::path& dataFolder, const AerodromeIndex& index,
                                             const std::vector<std::string>& listCodes, LocalDateTime now,
                                             std::string* error) {
    const std::filesystem::path cache = dataFilePath(dataFolder, kPositionCacheFileName);
    const auto writtenAt = fileModifiedLocal(cache);
    if (!writtenAt || infoTxtIsStale(*writtenAt, now)) {
        if (!writeFileAtomically(cache, encodeWindows1252(buildInfoTxt(index, listCodes)), error)) {
            // The writer's own message is kept after the file name, so the cause still reaches the
            // user.
            if (error) {
                *error = std::string(kPositionCacheFileName) + " n'a pas pu être écrit : " + *error;
            }
            return std::nullopt;
        }
    }
    // The length is tested after the refresh, so a list that is too long still brings the cache up
    // to date. This return leaves `error` untouched, unlike the failures around it.
    if (listCodes.size() > kMaxSketchListSize) {
        return std::nullopt;
    }
    const auto bytes = readTextBytes(cache);
    if (!bytes) {
        if (error) {
            *error = "Lecture impossible de " + cache.string();
        }
        return std::nullopt;
    }
    return buildListeSketches(decodeTextFile(*bytes), listCodes);
}

std::optional<std::string> buildListeSketches(std::string_view infoTxt, const std::vector<std::string>& listCodes) {
    // Tested again here because this function can be called without RenseigneSketches.
    if (listCodes.size() > kMaxSketchListSize) {
        return std::nullopt;
    }
    std::unordered_map<std::string, std::vector<std::string>> linesByCode;
    for (PositionLine& line : readInfoTxt(infoTxt)) {
        // Only the text is moved out; the code is a separate string and still serves as the key. A
        // code with several cache lines keeps them in file order.
        linesByCode[line.code].push_back(std::move(line.text));
    }
    std::string out;
    // The list sets the order: with LFPG before LFBO in the cache, a list of LFBO then LFPG puts
    // the LFBO lines first. A code listed twice gives its lines twice, and one absent from the
    // cache gives nothing.
    for (const std::string& code : listCodes) {
        const auto it = linesByCode.find(code);
        if (it == linesByCode.end()) {
            continue;
        }
        for (const std::string& line : it->second) {
            out += line;
            out += '*';
        }
    }
    return out;
}

std::string buildListeSketchesINF(const std::vector<std::string>& statusLines, std::string_view kind) {
    // The key may stand anywhere in a line for that line to be left out.
    const std::string key = kind == "PPV0" ? std::string("PPV0") : "ST" + std::string(kind) + "-0";
    std::string out;
    for (const std::string& line : statusLines) {
        if (line.find(key) != std::string::npos) {
            continue;
        }
        // InStr counts from 1, so adding 3 steps past "|CI". In "LFPG|CI1234" it gives 5, Mid
        // starts at 8, and the result is "LFPG1234|".
        const std::size_t ci = InStr(line, "|CI");
        // Without "|CI", InStr gives 0 and the four characters from position 3 are taken.
        out += Left(line, 4) + Mid(line, static_cast<long>(ci) + 3, 4) + "|";
    }
    return out;
}

std::unordered_set<std::string> pointListCodes(std::string_view points) {
    std::unordered_set<std::string> codes;
    for (PositionLine& element : readPointList(points)) {
        // Two "*" in a row make an empty element, which would otherwise add an empty code.
        if (!element.text.empty()) {
            codes.insert(std::move(element.code));
        }
    }
    return codes;
}

namespace {

PositionLine readPositionLine(std::string line) {
    PositionLine out;
    out.code = Left(line, 4);
    const auto parts = Split(line, "|");
    // A line that fails this test keeps its text and code but has no position. Fields after the
    // third are ignored.
    if (parts.size() >= 3 && parts[0].size() == 4 && !parts[1].empty() && !parts[2].empty()) {
        out.position = CachedPosition{parts[0], ValLocale(std::string_view(parts[1])), ValLocale(std::string_view(parts[2]))};
    }
    // The line is moved last, since the code and the parts are read from it first.
    out.text = std::move(line);
    return out;
}

} // namespace

std::vector<PositionLine> readInfoTxt(std::string_view infoTxt) {
    std::vector<PositionLine> out;
    for (std::string& line : splitLines(infoTxt)) {
        out.push_back(readPositionLine(std::move(line)));
    }
    return out;
}

std::vector<PositionLine> readPointList(std::string_view points) {
    std::vector<PositionLine> out;
    std::vector<std::string> elements = Split(points, "*");
    // Only one empty element is dropped: "A*B*" gives A and B, while "A**" keeps an empty element
    // after A.
    if (!elements.empty() && elements.back().empty()) {
        elements.pop_back();
    }
    for (std::string& element : elements) {
        out.push_back(readPositionLine(std::move(element)));
    }
    return out;
}

// Lines without a position are left out, so an index in the result does not match the one in
// `lines`.
std::vector<CachedPosition> positionsOf(const std::vector<PositionLine>& lines) {
    std::vector<CachedPosition> out;
    out.reserve(lines.size());
    for (const PositionLine& line : lines) {
        if (line.position) {
            out.push_back(*line.position);
        }
    }
    return out;
}

} // namespace orb
