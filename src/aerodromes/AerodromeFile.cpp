#include "aerodromes/AerodromeFile.h"

#include "common/Arinc.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"

#include <algorithm>
#include <limits>
#include <span>

namespace orb {
namespace {

bool isCodeChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Position of `tag` at or after `from`, npos when absent.
std::size_t findTag(std::string_view line, std::string_view tag, std::size_t from) {
    return from > line.size() ? std::string_view::npos : line.find(tag, from);
}

} // namespace

std::string aerodromeFileName(std::string_view cycle) { return "APT" + std::string(cycle) + ".txt"; }

namespace {

// The fields of an "li" line as views into the line (see AerodromeRecord).
struct LiFields {
    std::string_view icao, weight, iata, cycle, name, magneticVariation, elevation, ho, longestRunwayFt,
        navaid, position;
};

std::optional<LiFields> liFields(std::string_view line) {
    if (line.size() < 6 || !startsWith(line, "li")) {
        return std::nullopt;
    }
    for (std::size_t i = 2; i < 6; ++i) {
        if (!isCodeChar(line[i])) {
            return std::nullopt;
        }
    }
    LiFields r;
    r.icao = line.substr(2, 4);
    std::size_t pos = 6;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
        ++pos;
    }
    r.weight = line.substr(6, pos - 6);
    if (line.substr(pos, 2) == "ia") {
        r.iata = line.substr(pos + 2, 3);
        pos += 5;
    }
    if (const std::size_t cy = findTag(line, "cy", pos); cy != std::string_view::npos && cy <= pos + 1) {
        r.cycle = line.substr(cy + 2, 4);
        pos = std::min(line.size(), cy + 6);
    }
    // The name runs from "no" to the first "@"; the variation from there to "al".
    std::optional<std::size_t> alAfterName; // "al" looked for after the "@"
    const std::size_t no = findTag(line, "no", pos);
    if (no != std::string_view::npos) {
        const std::size_t at = line.find('@', no + 2);
        if (at != std::string_view::npos) {
            r.name = line.substr(no + 2, at - no - 2);
            pos = at + 1;
            alAfterName = findTag(line, "al", pos);
            r.magneticVariation = line.substr(pos, *alAfterName == std::string_view::npos ? 0 : *alAfterName - pos);
        } else {
            pos = no + 2;
        }
    }
    const std::size_t al = alAfterName ? *alAfterName : findTag(line, "al", pos);
    const std::size_t ho = findTag(line, "ho", al == std::string_view::npos ? pos : al + 2);
    if (al != std::string_view::npos) {
        // Up to "ho"; a line cut short keeps what follows "al".
        r.elevation = line.substr(al + 2, ho == std::string_view::npos ? std::string_view::npos : ho - al - 2);
        pos = al + 2;
    }
    if (ho != std::string_view::npos) {
        r.ho = line.substr(ho + 2, 5);
        pos = std::min(line.size(), ho + 7);
    }
    const std::size_t po = findTag(line, "po", pos);
    const std::size_t lr = findTag(line, "lr", pos);
    if (lr != std::string_view::npos && (po == std::string_view::npos || lr < po)) {
        const std::size_t na = findTag(line, "na", lr + 2);
        const std::size_t end = (na != std::string_view::npos && (po == std::string_view::npos || na < po)) ? na : po;
        r.longestRunwayFt = line.substr(lr + 2, end == std::string_view::npos ? 0 : end - lr - 2);
        if (end == na && na != std::string_view::npos) {
            r.navaid = line.substr(na + 2, po == std::string_view::npos ? 0 : po - na - 2);
        }
    }
    if (po != std::string_view::npos) {
        r.position = line.substr(po + 2);
    }
    return r;
}

// The fields into a record made empty: appended to its empty strings (the shortest way into a
// string; an assignment takes a general one), an empty field left alone (most records have no
// weight or navaid). Every record of a file is filled so as the file is read.
void fillRecord(AerodromeRecord& r, const LiFields& f) {
    const auto put = [](std::string& to, std::string_view from) {
        if (!from.empty()) {
            to.append(from);
        }
    };
    put(r.icao, f.icao);
    put(r.weight, f.weight);
    put(r.iata, f.iata);
    put(r.cycle, f.cycle);
    put(r.name, f.name);
    put(r.magneticVariation, f.magneticVariation);
    put(r.elevation, f.elevation);
    put(r.ho, f.ho);
    put(r.longestRunwayFt, f.longestRunwayFt);
    put(r.navaid, f.navaid);
    put(r.position, f.position);
}

} // namespace

std::optional<AerodromeRecord> parseLiLine(std::string_view line) {
    const auto fields = liFields(line);
    if (!fields) {
        return std::nullopt;
    }
    AerodromeRecord r;
    fillRecord(r, *fields);
    return r;
}

AerodromeIndex AerodromeIndex::parse(std::string_view fileBytes) {
    return read(TextFile::ofBytes(fileBytes));
}

AerodromeIndex AerodromeIndex::read(TextFile file) {
    AerodromeIndex index;
    if (file.text().size() >= std::numeric_limits<std::uint32_t>::max() ||
        file.lineCount() >= std::numeric_limits<std::uint32_t>::max()) {
        index.loadError_ = "fichier trop volumineux"; // records count their lines on 32 bits
        return index;
    }
    index.file_ = std::move(file);
    const std::span<const std::string_view> lines = index.file_.lines();
    std::vector<std::uint32_t> starts; // the "li" lines
    starts.reserve(lines.size() / 4 + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (startsWith(lines[i], "li")) {
            starts.push_back(static_cast<std::uint32_t>(i));
        }
    }
    index.headerLineCount_ = starts.empty() ? lines.size() : starts.front();
    index.records_.reserve(starts.size());
    index.byIcao_.reserve(starts.size());
    index.byIata_.reserve(starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        index.addRecord(starts[k], k + 1 < starts.size() ? starts[k + 1] : lines.size());
    }
    return index;
}

void AerodromeIndex::addRecord(std::size_t firstLine, std::size_t endLine) {
    const auto fields = liFields(line(firstLine));
    if (!fields) {
        skipped_.push_back({firstLine + 1, "ligne li sans code OACI lisible, enregistrement ignoré"});
        return;
    }
    // A record whose position does not read is kept (it is shown, searched, compared) and placed
    // nowhere: every reader of a position refuses it alike, and the start-up names it here.
    if (fields->position.empty()) {
        skipped_.push_back({firstLine + 1, "position absente pour " + std::string(fields->icao), true});
    } else if (!readArincPosition(fields->position)) {
        skipped_.push_back({firstLine + 1,
                            "position illisible pour " + std::string(fields->icao) + " : « " +
                                std::string(fields->position) + " »",
                            true});
    }
    const auto n = static_cast<std::uint32_t>(records_.size());
    AerodromeRecord& record = records_.emplace_back();
    fillRecord(record, *fields);
    record.firstLine = static_cast<std::uint32_t>(firstLine);
    record.lineCount = static_cast<std::uint32_t>(endLine - firstLine);
    // The keys are views into the file's text, which the index holds.
    const auto [icao, added] = byIcao_.try_emplace(fields->icao, CodeRecords{n, n});
    icao->second.last = n;
    if (!fields->iata.empty()) {
        byIata_.try_emplace(fields->iata, n);
    }
}

AerodromeIndex AerodromeIndex::load(const std::filesystem::path& file) {
    auto text = TextFile::read(file);
    if (!text) {
        AerodromeIndex index;
        const std::string refused = refusedFileMessage(file); // a file of NUL bytes, said so
        index.loadError_ = refused.empty() ? "Fichier introuvable ou illisible : " + file.string() : refused;
        return index;
    }
    return read(std::move(*text));
}

const AerodromeRecord* AerodromeIndex::find(std::string_view icao) const {
    const auto it = byIcao_.find(icao);
    return it == byIcao_.end() ? nullptr : &records_[it->second.first];
}

const AerodromeRecord* AerodromeIndex::findLast(std::string_view icao) const {
    const auto it = byIcao_.find(icao);
    return it == byIcao_.end() ? nullptr : &records_[it->second.last];
}

const AerodromeRecord* AerodromeIndex::findByIata(std::string_view iata) const {
    const auto it = byIata_.find(iata);
    return it == byIata_.end() ? nullptr : &records_[it->second];
}

std::vector<std::string_view> AerodromeIndex::recordLines(const AerodromeRecord& record) const {
    std::vector<std::string_view> out;
    out.reserve(record.lineCount);
    for (std::size_t i = record.firstLine; i < record.firstLine + record.lineCount && i < lineCount(); ++i) {
        out.push_back(line(i));
    }
    return out;
}

std::string AerodromeIndex::recordText(const AerodromeRecord& record) const {
    std::string out;
    for (std::string_view l : recordLines(record)) {
        out.append(l);
        out += "\r\n";
    }
    return out;
}

std::string_view AerodromeIndex::recordLineStartingWith(const AerodromeRecord& record, std::string_view tag) const {
    for (std::size_t i = record.firstLine; i < record.firstLine + record.lineCount && i < lineCount(); ++i) {
        if (startsWith(line(i), tag)) {
            return line(i);
        }
    }
    return {};
}

std::vector<std::string_view> AerodromeIndex::headerLines() const {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < headerLineCount_; ++i) {
        out.push_back(line(i));
    }
    return out;
}

std::string AerodromeIndex::version() const {
    if (lineCount() == 0 || headerLineCount_ == 0) {
        return {};
    }
    const std::string_view first = line(0);
    if (first.find("Fichier") == std::string_view::npos && first.find("Initial file") == std::string_view::npos) {
        return {};
    }
    return std::string(first.size() <= 4 ? first : first.substr(first.size() - 4));
}

} // namespace orb
