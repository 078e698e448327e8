#pragma once
// The programme file of a cycle (Programme<cycle>.csv) read once into rows, with an index from
// each code to the fields that hold it, so that the report, listing and summary of an aerodrome
// read no file and split no line.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

std::string programmeFileName(std::string_view cycle); // "Programme" + cycle + ".csv"

// A field of a data row that holds a code, fields counted from 0.
struct ProgrammeField {
    std::size_t row = 0;
    std::size_t field = 0;
};

class ProgrammeFile {
public:
    // Parses the file's text (UTF-8, CR LF or LF). The first line is the header; the later lines
    // are data rows, the empty last line of the file included as a row without fields.
    static ProgrammeFile parse(std::string_view text);
    // Decodes the file's Windows-1252 bytes and parses them.
    static ProgrammeFile parseBytes(std::string_view bytes);

    const std::string& period() const { return period_; } // header field 1, "DD/MM/YYYYxDD/MM/YYYY"
    std::size_t rowCount() const { return rows_.size(); }
    std::size_t fieldCount(std::size_t row) const;
    // A field of a data row; empty when the row or the field does not exist.
    const std::string& field(std::size_t row, std::size_t index) const;
    // Every field among fields 0 to 11 (destination, IATA code, D1 to D10) equal to the code, by
    // row then field; nothing for an empty code.
    std::span<const ProgrammeField> fieldsHolding(std::string_view code) const;

private:
    static constexpr std::size_t kLastIndexedField = 11;
    std::string period_;
    std::vector<std::vector<std::string>> rows_;
    std::unordered_map<std::string, std::vector<ProgrammeField>> byCode_;
};

} // namespace orb
