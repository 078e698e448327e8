#include "programme/ProgrammeFile.h"

#include "common/TextFile.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

using namespace programmefield;

bool blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A row of the full layout with more than 12 alternates: its last ten fields are the flights,
// the type, six empty fields, the first-flight date and the sister mark. The alternates beyond
// the twelfth are dropped so that every later field stands at its place.
void putBackInPlace(std::vector<std::string>& fields) {
    if (fields.size() <= kRowFields) {
        return;
    }
    // Every alternate field, the extra ones included, holds a code, the type stands after the
    // count, and the six fields before the date are empty; anything else is read as it stands.
    const std::size_t extra = fields.size() - kRowFields;
    for (std::size_t f = kFirstAlternate; f < kFlights + extra; ++f) {
        if (fields[f].empty()) {
            return;
        }
    }
    if (fields[kType + extra].empty()) {
        return;
    }
    for (std::size_t f = kType + 1; f < kFirstFlight; ++f) {
        if (!fields[f + extra].empty()) {
            return;
        }
    }
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(kFirstAlternate + kAlternateCount),
                 fields.begin() + static_cast<std::ptrdiff_t>(kFirstAlternate + kAlternateCount + extra));
}

} // namespace

std::string programmeFileName(std::string_view cycle) { return "Programme" + std::string(cycle) + ".csv"; }

ProgrammeFile ProgrammeFile::parse(std::string_view text) {
    ProgrammeFile out;
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty()) {
        return out;
    }
    out.period_ = fieldAt(Split(lines[0], ";"), 1);
    out.rows_.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (blank(lines[i])) {
            continue;
        }
        std::vector<std::string> fields = Split(lines[i], ";");
        if (fields.front().empty() && (fields.size() <= kIata || fields[kIata].empty())) {
            out.skipped_.push_back({i + 1, "pas de code de station"});
            continue;
        }
        if (fields.size() <= kType) {
            out.skipped_.push_back({i + 1, "pas de type avion (moins de 16 champs)"});
            continue;
        }
        putBackInPlace(fields);
        const std::size_t row = out.rows_.size();
        for (std::size_t f = 0; f < fields.size() && f <= kLastIndexedField; ++f) {
            if (!fields[f].empty()) {
                out.byCode_[fields[f]].push_back({row, f});
            }
        }
        out.rows_.push_back(std::move(fields));
    }
    return out;
}

ProgrammeFile ProgrammeFile::parseBytes(std::string_view bytes) { return parse(decodeTextFile(bytes)); }

std::size_t ProgrammeFile::fieldCount(std::size_t row) const { return row < rows_.size() ? rows_[row].size() : 0; }

const std::string& ProgrammeFile::field(std::size_t row, std::size_t index) const {
    static const std::string kEmpty;
    return row < rows_.size() && index < rows_[row].size() ? rows_[row][index] : kEmpty;
}

std::vector<std::string_view> ProgrammeFile::types(std::size_t row) const {
    std::vector<std::string_view> out;
    for (std::size_t f = kType; f <= kLastType; ++f) {
        const std::string& type = field(row, f);
        if (f == kType || !type.empty()) {
            out.push_back(type);
        }
    }
    return out;
}

bool ProgrammeFile::sisterAirline(std::size_t row) const { return field(row, kSisterAirline) == "DestiKivo"; }

std::span<const ProgrammeField> ProgrammeFile::fieldsHolding(std::string_view code) const {
    if (code.empty()) {
        return {};
    }
    const auto it = byCode_.find(std::string(code));
    return it == byCode_.end() ? std::span<const ProgrammeField>() : std::span<const ProgrammeField>(it->second);
}

std::string programmeSkippedNote(const ProgrammeFile& file) {
    const auto& skipped = file.skipped();
    if (skipped.empty()) {
        return {};
    }
    std::string numbers;
    for (std::size_t i = 0; i < skipped.size() && i < 10; ++i) {
        numbers += (i ? ", " : "") + std::to_string(skipped[i].lineNumber);
    }
    if (skipped.size() > 10) {
        numbers += "…";
    }
    return std::to_string(skipped.size()) + " ligne(s) du fichier programme ignorée(s) (ligne" +
           (skipped.size() > 1 ? "s " : " ") + numbers + ").";
}

} // namespace orb
