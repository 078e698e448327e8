#include "aerodromeinfo/Minima.h"

#include "common/Airac.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

const std::string kNoField;
const std::vector<MinimaLine> kNoLines;

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// The fallback: the first word of the order found in the text gives its short name.
struct Fallback {
    std::string_view word;
    std::string_view result;
    int documentationRank;
    int otherRank;
};
constexpr Fallback kFallbacks[] = {
    {"ILS", "ILS", 1, 1},  {"Loc", "LOC", 2, 2},  {"Back-CRS", "Back", 3, 8}, {"V/D", "V-D", 4, 5},
    {"VOR", "VOR", 5, 6},  {"Tac", "TAC", 6, 7},  {"NDB", "NDB", 7, 9},       {"LDA", "LDA", 8, 10},
    {"Rnav", "RNV", 9, 3}, {"GPS", "GPS", 10, 4},
};

std::string bestApproachType(std::string_view text, bool documentationOrder) {
    const Fallback* best = nullptr;
    for (const Fallback& f : kFallbacks) {
        const int rank = documentationOrder ? f.documentationRank : f.otherRank;
        const int bestRank = best ? (documentationOrder ? best->documentationRank : best->otherRank) : 0;
        if (contains(text, f.word) && (!best || rank < bestRank)) {
            best = &f;
        }
    }
    return best ? std::string(best->result) : "---";
}

} // namespace

std::string minimaFileName(std::string_view cycle, char category) {
    return "MINIMA" + std::string(cycle) + "-" + std::string(1, category) + "-.txt";
}

const std::string& MinimaLine::field(std::size_t i) const {
    return i < fields.size() ? fields[i] : kNoField;
}

MinimaIndex MinimaIndex::parse(std::string_view text) {
    MinimaIndex index;
    for (std::string& line : splitLines(text)) {
        if (line.size() < 4) {
            continue; // no aerodrome code: no aerodrome's line
        }
        MinimaLine entry;
        entry.fields = Split(line, "|");
        entry.text = std::move(line);
        index.byIcao_[entry.text.substr(0, 4)].push_back(std::move(entry));
        ++index.lineCount_;
    }
    return index;
}

const std::vector<MinimaLine>& MinimaIndex::linesOf(std::string_view icao) const {
    const auto it = byIcao_.find(std::string(icao));
    return it == byIcao_.end() ? kNoLines : it->second;
}

const MinimaIndex* MinimaFiles::index(const std::filesystem::path& dataFolder, std::string_view cycle, char category) {
    return sharedIndex(dataFolder, cycle, category).get();
}

std::shared_ptr<const MinimaIndex> MinimaFiles::sharedIndex(const std::filesystem::path& dataFolder,
                                                            std::string_view cycle, char category) {
    FileCache<MinimaIndex>& cache = category == 'D' ? categoryD_ : categoryC_;
    if (!isCycleCode(cycle)) {
        return cache.share(std::nullopt, {});
    }
    return cache.share(resolveDataFile(dataFolder, minimaFileName(cycle, category)),
                       [](std::string_view bytes) { return MinimaIndex::parse(decodeTextFile(bytes)); });
}

std::vector<const MinimaLine*> runwayMinima(const MinimaIndex& index, std::string_view icao,
                                            std::string_view runway) {
    std::vector<const MinimaLine*> lines;
    for (const MinimaLine& line : index.linesOf(icao)) {
        if (contains(runway, line.field(1))) {
            lines.push_back(&line);
        }
    }
    return lines;
}

MinimaBoxes minimaBoxes(const MinimaLine& line) {
    MinimaBoxes boxes;
    boxes.captions[0] = line.field(4);
    boxes.captions[1] = line.field(5);
    boxes.captions[2] = line.field(7);
    boxes.captions[3] = contains(line.field(2), "ILS3") ? "Company" : line.field(6);
    boxes.captions[4] = line.field(3);
    boxes.captions[5] = " -";
    boxes.captions[6] = line.field(2);
    boxes.captions[7] = "ft";
    boxes.emphasis = !line.field(4).empty() && line.field(4)[0] == 'C';
    return boxes;
}

std::string runwayOfApproachCaption(std::string_view caption) {
    const std::string_view c = trim(caption);
    const std::size_t colon = c.find(':');
    if (colon == std::string_view::npos || colon < 2) {
        return {};
    }
    return std::string(trim(c.substr(2, colon - 2)));
}

std::string shortMinimaText(const MinimaIndex* index, std::string_view icao, std::string_view text,
                            bool documentationOrder) {
    if (index) {
        // Characters 3 up to the first ":" (the first blank without one).
        const std::size_t colon = text.find(':');
        const std::size_t end =
            std::max<std::size_t>(2, colon != std::string_view::npos ? colon : text.find(' '));
        const std::string_view runway = text.size() < 2 ? std::string_view() : text.substr(2, end - 2);
        for (const MinimaLine& line : index->linesOf(icao)) {
            if (!contains(runway, line.field(1))) {
                continue;
            }
            const std::string h = lowerAscii(Replace(line.field(7), "Ft-", ""));
            const std::string v = Replace(Replace(line.field(5), "R", "RVR"), "C", "visi:");
            const std::string result =
                contains(line.field(2), "ILS3")
                    ? toUpperAscii(line.field(2)) + "-Company" + line.field(4) + "-" + v + "-" + h
                    : line.field(2) + "-" + line.field(4) + "ft-" + v + "-" + h;
            return withoutBlanks(result);
        }
    }
    return bestApproachType(text, documentationOrder);
}

} // namespace orb
