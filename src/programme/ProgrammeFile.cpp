/*
 * Turns the text of a programme file into rows of fields, stored end to end as views into text the
 * object owns, and into an index from codes to the fields that hold them. Reading goes in a fixed
 * order: the header, the rows with unusable ones dropped and noted, then the index in a counting
 * pass and a filling pass. The index comes last because it refers to fields by row and position,
 * which are settled once rows have been dropped or shifted. Lookups afterwards go through these
 * tables and never back to the lines.
 */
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

// The fields of a line, split at ";".
void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    // One more field than there are semicolons: "a;;b" gives three, the middle one empty, and an
    // empty line gives one empty field. The caller can therefore read a row's first field without
    // a size check.
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

// A row of the full layout with more than 12 alternates: its last ten fields are the flights,
// the type, six empty fields, the first-flight date and the sister mark. The alternates beyond
// the twelfth are dropped so that every later field stands at its place.
void putBackInPlace(std::vector<std::string_view>& fields, std::size_t rowStart) {
    // The size is everything from rowStart to the end, so the row must be the last one in
    // `fields`.
    const std::size_t size = fields.size() - rowStart;
    if (size <= kRowFields) {
        return;
    }
    const auto at = [&](std::size_t f) -> std::string_view { return fields[rowStart + f]; };
    // Every alternate field, the extra ones included, holds a code, the type stands after the
    // count, and the six fields before the date are empty; anything else is read as it stands.
    const std::size_t extra = size - kRowFields;
    // With 26 fields, extra is 2: fields 2 to 15 must all hold a code, and the type is then looked
    // for in field 17.
    for (std::size_t f = kFirstAlternate; f < kFlights + extra; ++f) {
        if (at(f).empty()) {
            return;
        }
    }
    if (at(kType + extra).empty()) {
        return;
    }
    for (std::size_t f = kType + 1; f < kFirstFlight; ++f) {
        if (!at(f + extra).empty()) {
            return;
        }
    }
    // The cut starts at field 14 of the row. With 26 fields, 14 and 15 go, and the flights move
    // from 16 to 14.
    const auto first =
        fields.begin() + static_cast<std::ptrdiff_t>(rowStart + kFirstAlternate + kAlternateCount);
    fields.erase(first, first + static_cast<std::ptrdiff_t>(extra));
}

} // namespace

std::string programmeFileName(std::string_view cycle) { return "Programme" + std::string(cycle) + ".csv"; }

ProgrammeFile ProgrammeFile::parse(std::string_view text) {
    return read(TextFile::ofText(std::string(text)));
}

ProgrammeFile ProgrammeFile::parseBytes(std::string_view bytes) {
    return read(TextFile(std::string(bytes)));
}

ProgrammeFile ProgrammeFile::read(TextFile file) {
    ProgrammeFile out;
    // The file moves into the result before its lines are taken, so the views made below point
    // into text that the result owns.
    out.file_ = std::move(file);
    const std::span<const std::string_view> lines = out.file_.lines();
    if (lines.empty()) {
        return out;
    }
    {
        std::vector<std::string_view> header;
        splitFields(lines[0], header);
        out.period_ = header.size() > 1 ? std::string(header[1]) : std::string();
    }
    std::vector<std::string_view>& fields = out.fields_;
    fields.reserve(lines.size() * kRowFields);
    out.rowStarts_.reserve(lines.size());
    // The leading 0 makes one entry more than there are rows, so a row's length is the difference
    // of two neighbours, the last row included.
    out.rowStarts_.push_back(0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (blank(lines[i])) {
            continue;
        }
        const std::size_t rowStart = fields.size();
        splitFields(lines[i], fields);
        const std::size_t size = fields.size() - rowStart;
        const char* reason = nullptr;
        // The size is tested before the IATA field is read, since a row may have a single field. A
        // short row without a station gets this reason, not the missing type.
        if (fields[rowStart].empty() && (size <= kIata || fields[rowStart + kIata].empty())) {
            reason = "pas de code de station";
        } else if (size <= kType) {
            reason = "pas de type avion (moins de 16 champs)";
        }
        if (reason) {
            out.skipped_.push_back({i + 1, reason});
            // Removes the rejected row's fields, so the next row starts where the last accepted
            // one ended.
            fields.resize(rowStart);
            continue;
        }
        // Has to run before the row's end is recorded, as it may shorten the row.
        putBackInPlace(fields, rowStart);
        out.rowStarts_.push_back(static_cast<std::uint32_t>(fields.size()));
    }
    // The fields holding each code: counted per code first, then laid out code after code, each
    // code's fields by row then field.
    std::vector<std::uint32_t> codeOf; // per indexed field, the code's number
    std::vector<CodeFields> counts;
    const std::size_t rows = out.rowCount();
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t f = 0; f < out.fieldCount(row) && f <= kLastIndexedField; ++f) {
            const std::string_view code = out.fields_[out.rowStarts_[row] + f];
            if (code.empty()) {
                continue;
            }
            // During these passes `first` in codes_ holds the code's number, in order of first
            // appearance, and not yet a place in byCode_.
            const auto [it, added] =
                out.codes_.try_emplace(code, CodeFields{static_cast<std::uint32_t>(counts.size()), 0});
            if (added) {
                counts.push_back({});
            }
            ++counts[it->second.first].count;
            codeOf.push_back(it->second.first);
        }
    }
    std::uint32_t next = 0;
    // Counts of 3, 1 and 2 give starts 0, 3 and 4. The count goes back to zero to serve as the
    // write position while byCode_ is filled.
    for (CodeFields& c : counts) {
        c.first = next;
        next += c.count;
        c.count = 0;
    }
    out.byCode_.resize(next);
    std::size_t k = 0;
    // Must visit the same fields in the same order as the counting pass, because codeOf is
    // consumed one entry per non-empty field.
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t f = 0; f < out.fieldCount(row) && f <= kLastIndexedField; ++f) {
            if (!out.fields_[out.rowStarts_[row] + f].empty()) {
                CodeFields& c = counts[codeOf[k++]];
                out.byCode_[c.first + c.count++] = {row, f};
            }
        }
    }
    // Swaps the code's number for its final start and count.
    for (auto& [code, where] : out.codes_) {
        where = counts[where.first];
    }
    return out;
}

std::size_t ProgrammeFile::fieldCount(std::size_t row) const {
    return row < rowCount() ? rowStarts_[row + 1] - rowStarts_[row] : 0;
}

std::string_view ProgrammeFile::field(std::size_t row, std::size_t index) const {
    return index < fieldCount(row) ? fields_[rowStarts_[row] + index] : std::string_view();
}

// The main type is kept even when empty, so the list has at least one entry.
std::vector<std::string_view> ProgrammeFile::types(std::size_t row) const {
    std::vector<std::string_view> out;
    for (std::size_t f = kType; f <= kLastType; ++f) {
        const std::string_view type = field(row, f);
        if (f == kType || !type.empty()) {
            out.push_back(type);
        }
    }
    return out;
}

bool ProgrammeFile::sisterAirline(std::size_t row) const { return field(row, kSisterAirline) == "DestiKivo"; }

// The span points into byCode_, so it must not outlive this object.
std::span<const ProgrammeField> ProgrammeFile::fieldsHolding(std::string_view code) const {
    if (code.empty()) {
        return {};
    }
    const auto it = codes_.find(code);
    return it == codes_.end()
               ? std::span<const ProgrammeField>()
               : std::span<const ProgrammeField>(byCode_).subspan(it->second.first, it->second.count);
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
    // Twelve skipped lines give the total 12, ten numbers and then the ellipsis.
    if (skipped.size() > 10) {
        numbers += "…";
    }
    return std::to_string(skipped.size()) + " ligne(s) du fichier programme ignorée(s) (ligne" +
           (skipped.size() > 1 ? "s " : " ") + numbers + ").";
}

} // namespace orb
