#include "programme/ProgrammeFile.h"

#include "common/TextFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"

namespace orb {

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
        out.rows_.push_back(Split(lines[i], ";"));
        const auto& fields = out.rows_.back();
        for (std::size_t f = 0; f < fields.size() && f <= kLastIndexedField; ++f) {
            if (!fields[f].empty()) {
                out.byCode_[fields[f]].push_back({i - 1, f});
            }
        }
    }
    return out;
}

ProgrammeFile ProgrammeFile::parseBytes(std::string_view bytes) { return parse(decodeWindows1252(bytes)); }

std::size_t ProgrammeFile::fieldCount(std::size_t row) const { return row < rows_.size() ? rows_[row].size() : 0; }

const std::string& ProgrammeFile::field(std::size_t row, std::size_t index) const {
    static const std::string kEmpty;
    return row < rows_.size() && index < rows_[row].size() ? rows_[row][index] : kEmpty;
}

std::span<const ProgrammeField> ProgrammeFile::fieldsHolding(std::string_view code) const {
    if (code.empty()) {
        return {};
    }
    const auto it = byCode_.find(std::string(code));
    return it == byCode_.end() ? std::span<const ProgrammeField>() : std::span<const ProgrammeField>(it->second);
}

} // namespace orb
