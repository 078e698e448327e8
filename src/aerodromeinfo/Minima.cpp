/*
 * Indexes a cycle's minima file by aerodrome and answers questions about one runway: its lines,
 * the panel captions of a line, and a short summary. MinimaFiles::sharedIndex finds the file and
 * gets its index through a cache, MinimaIndex::read builds that index, and runwayMinima and
 * shortMinimaText walk the lines that linesOf gives. Lines are handed out as views or pointers
 * into the index, so its owner must outlive them. A runway matches when the line's designator
 * occurs in the runway text asked about, not the other way round.
 */
#include "aerodromeinfo/Minima.h"

#include "common/Airac.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/TextReplace.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orb {
namespace {

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The fallback: the first word of the order found in the text gives its short name.
struct Fallback {
    std::string_view word;
    std::string_view result;
    // The lowest rank wins. No two rows share a rank within one order, so the sequence of the rows
    // does not affect the result.
    int documentationRank;
    int otherRank;
};
constexpr Fallback kFallbacks[] = {
    {"ILS", "ILS", 1, 1},  {"Loc", "LOC", 2, 2},  {"Back-CRS", "Back", 3, 8}, {"V/D", "V-D", 4, 5},
    {"VOR", "VOR", 5, 6},  {"Tac", "TAC", 6, 7},  {"NDB", "NDB", 7, 9},       {"LDA", "LDA", 8, 10},
    {"Rnav", "RNV", 9, 3}, {"GPS", "GPS", 10, 4},
};

// Goes through the whole table and keeps the best-ranked word found. "VOR Rnav" gives "VOR" in the
// documentation order (5 against 9) and "RNV" in the other (3 against 6).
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

MinimaIndex MinimaIndex::parse(std::string_view text) {
    // The text is copied because the index holds views of its lines, which must not depend on the
    // caller's buffer.
    return read(TextFile::ofText(std::string(text)));
}

namespace {

// Field `i` of `text` split at "|": one walk to the end of the field (the fields asked for are
// short and near the front).
std::string_view fieldOf(std::string_view text, std::size_t i) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '|') {
            if (i == 0) {
                return text.substr(start, at - start);
            }
            --i;
            start = at + 1;
        }
    }
    // The last field has no bar after it. i has come down to 0 only if the text has enough fields;
    // otherwise the answer is empty.
    return i == 0 ? text.substr(start) : std::string_view();
}

// The first eight fields of `text` split at "|" in one walk; empty past the last.
std::array<std::string_view, 8> firstFields(std::string_view text) {
    std::array<std::string_view, 8> fields;
    std::size_t start = 0;
    std::size_t i = 0;
    for (std::size_t at = 0; at < text.size() && i < fields.size(); ++at) {
        if (text[at] == '|') {
            fields[i++] = text.substr(start, at - start);
            start = at + 1;
        }
    }
    // With fewer than eight bars, the rest of the text is the last field; with eight or more, what
    // follows the eighth is ignored.
    if (i < fields.size()) {
        fields[i] = text.substr(start);
    }
    return fields;
}

} // namespace

std::string_view MinimaLine::field(std::size_t i) const {
    // Field 1 was cut out when the index was built, so runway lookups need not walk the line
    // again.
    return i == 1 ? runway : fieldOf(text, i);
}

MinimaIndex MinimaIndex::read(TextFile file) {
    MinimaIndex index;
    // The file must be in the index before its lines are taken, since the line views and the map's
    // keys point into its text.
    index.file_ = std::move(file);
    const std::span<const std::string_view> lines = index.file_.lines();
    // Each line's aerodrome first, the lines of each counted; then the lines laid out aerodrome
    // after aerodrome, each aerodrome's in file order.
    constexpr std::uint32_t kNoAerodrome = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> groupOf(lines.size(), kNoAerodrome);
    std::vector<Group> groups;
    index.byIcao_.reserve(lines.size() / 8 + 1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() < 4) {
            continue; // no aerodrome code: no aerodrome's line
        }
        // While the index is being built, `first` in the map holds the number of the aerodrome's
        // group, not yet a place in lines_; the last loop replaces it.
        const auto [it, added] =
            index.byIcao_.try_emplace(lines[i].substr(0, 4), Group{static_cast<std::uint32_t>(groups.size()), 0});
        if (added) {
            groups.push_back({});
        }
        ++groups[it->second.first].count;
        groupOf[i] = it->second.first;
        ++kept;
    }
    // A running total turns counts into starting places: counts of 3, 2 and 4 give 0, 3 and 5. The
    // count is reset because the next loop uses it as the write position, which brings it back to
    // its full value.
    std::uint32_t next = 0;
    for (Group& g : groups) {
        g.first = next;
        next += g.count;
        g.count = 0;
    }
    index.lines_.resize(kept);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (groupOf[i] != kNoAerodrome) {
            Group& g = groups[groupOf[i]];
            MinimaLine& line = index.lines_[g.first + g.count++];
            line.text = lines[i];
            line.runway = fieldOf(lines[i], 1);
        }
    }
    for (auto& [icao, group] : index.byIcao_) {
        // The group number is read on the right before the real range overwrites it.
        group = groups[group.first];
    }
    return index;
}

std::span<const MinimaLine> MinimaIndex::linesOf(std::string_view icao) const {
    // Keys are exactly four bytes long, so a code of another length finds nothing and gives an
    // empty span.
    const auto it = byIcao_.find(icao);
    return it == byIcao_.end()
               ? std::span<const MinimaLine>()
               : std::span<const MinimaLine>(lines_).subspan(it->second.first, it->second.count);
}

std::shared_ptr<const MinimaIndex> MinimaFiles::sharedIndex(const std::filesystem::path& dataFolder,
                                                            std::string_view cycle, char category) {
    // Each of the two has its own slot, so going back and forth between C and D does not discard
    // the other's index.
    Category& files = category == 'D' ? categoryD_ : categoryC_;
    if (!isCycleCode(cycle)) {
        return files.cache.share(std::nullopt, {});
    }
    const auto parse = [](TextFile file) { return MinimaIndex::read(std::move(file)); };
    const auto resolve = [&] { return resolveDataFile(dataFolder, minimaFileName(cycle, category)); };
    // The folder is searched here only after a change of folder or cycle; the path found is
    // remembered for later calls.
    if (files.folder != dataFolder || files.cycle != cycle) {
        files.folder = dataFolder;
        files.cycle = std::string(cycle);
        files.file = resolve();
    }
    std::shared_ptr<const MinimaIndex> index = files.cache.shareText(files.file, parse);
    if (!index) {
        // Gone, or not there when looked for: it may be there now, under another case too.
        if (auto again = resolve(); again != files.file) {
            files.file = std::move(again);
            index = files.cache.shareText(files.file, parse);
        }
    }
    return index;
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
    // Box numbers do not follow field numbers. "LFPG|09L|ILS|ILS RWY 09L|200|R550|...|Ft-250" puts
    // "200", "R550" and "Ft-250" in boxes 0 to 2, "ILS RWY 09L" in box 4 and "ILS" in box 6.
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
    // A colon before place 2 would make the length colon - 2 wrap round, as it is unsigned.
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
        // The minimum of 2 keeps end - 2 from wrapping when the colon or blank comes first. With
        // neither in the text, the runway runs to its end.
        const std::size_t end =
            std::max<std::size_t>(2, colon != std::string_view::npos ? colon : text.find(' '));
        const std::string_view runway = text.size() < 2 ? std::string_view() : text.substr(2, end - 2);
        for (const MinimaLine& line : index->linesOf(icao)) {
            if (!contains(runway, line.runway)) {
                continue;
            }
            const std::array<std::string_view, 8> field = firstFields(line.text);
            const std::string h = toLowerAscii(Replace(field[7], "Ft-", ""));
            // "R550" becomes "RVR550" and "C800" becomes "visi:800". Neither replacement brings in
            // the letter the other looks for, so they do not disturb each other.
            const std::string v = Replace(Replace(field[5], "R", "RVR"), "C", "visi:");
            const std::string approach(field[2]);
            const std::string height(field[4]);
            const std::string result = contains(approach, "ILS3")
                                           ? toUpperAscii(approach) + "-Company" + height + "-" + v + "-" + h
                                           : approach + "-" + height + "ft-" + v + "-" + h;
            // The first matching line decides, even if incomplete: with "ILS" in field 2 and the
            // later fields empty, the result is "ILS-ft--".
            return withoutBlanks(result);
        }
    }
    return bestApproachType(text, documentationOrder);
}

} // namespace orb
