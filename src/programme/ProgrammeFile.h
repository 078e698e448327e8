#pragma once
// The programme file of a cycle (Programme<cycle>.csv), the one reader of its rows: read once
// into rows, with an index from each code to the fields that hold it, so that the report, listing
// and summary of an aerodrome, the type lists, the family audits and the pavement window read no
// file and split no line, and all take the same rows by the same field positions.
#include "common/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

std::string programmeFileName(std::string_view cycle); // "Programme" + cycle + ".csv"

// Field positions of a data row, counted from 0: the layout the programme writer writes.
namespace programmefield {
inline constexpr std::size_t kDestination = 0;     // ICAO code of the station
inline constexpr std::size_t kIata = 1;            // its IATA code
inline constexpr std::size_t kFirstAlternate = 2;  // alternates 1 to 12 in fields 2 to 13
inline constexpr std::size_t kAlternateCount = 12;
inline constexpr std::size_t kFlights = 14;        // approximate number of flights of the type
inline constexpr std::size_t kType = 15;           // the programme type code ("772")
inline constexpr std::size_t kLastType = 19;       // further type codes of hand-made rows, 16 to 19
inline constexpr std::size_t kFirstFlight = 22;    // first-flight date, SSIM form ("05MAY24")
inline constexpr std::size_t kSisterAirline = 23;  // "DestiKivo" for a station of the sister airline
inline constexpr std::size_t kRowFields = 24;      // a full row
} // namespace programmefield

// A field of a data row that holds a code, fields counted from 0.
struct ProgrammeField {
    std::size_t row = 0;
    std::size_t field = 0;
};

// A line of the file that holds no usable row, with its 1-based number and the reason.
struct ProgrammeSkippedLine {
    std::size_t lineNumber = 0;
    std::string reason;
};

class ProgrammeFile {
public:
    // Parses the file's text (UTF-8, any line end). The first line is the header; each later
    // line is a data row. A row shorter than the full layout is read by the same positions, its
    // missing fields empty. A row written with more than 12 alternates (its later fields standing
    // further right) keeps its first 12 alternates and has its later fields put back in place. A
    // blank line is no row; a line with neither an ICAO nor an IATA code for its station, or
    // without the type field (fewer than 16 fields), is skipped and listed in skipped().
    static ProgrammeFile parse(std::string_view text);
    // Reads the file's bytes (the text reader: each line UTF-8 or Windows-1252, any line end) and
    // parses them.
    static ProgrammeFile parseBytes(std::string_view bytes);
    // Parses a file read by the text reader; the fields are views into its text, kept alive by
    // the ProgrammeFile and its copies.
    static ProgrammeFile read(TextFile file);

    const std::string& period() const { return period_; } // header field 1, "DD/MM/YYYYxDD/MM/YYYY"
    std::size_t rowCount() const { return rowStarts_.empty() ? 0 : rowStarts_.size() - 1; }
    std::size_t fieldCount(std::size_t row) const;
    // A field of a data row; empty when the row or the field does not exist.
    std::string_view field(std::size_t row, std::size_t index) const;
    // The row's type codes: field 15, then those of fields 16 to 19 that are not empty.
    std::vector<std::string_view> types(std::size_t row) const;
    // Whether the row's station belongs to the sister airline's network (field 23 "DestiKivo").
    bool sisterAirline(std::size_t row) const;
    // Every field among fields 0 to 11 (destination, IATA code, D1 to D10) equal to the code, by
    // row then field; nothing for an empty code.
    std::span<const ProgrammeField> fieldsHolding(std::string_view code) const;
    // The lines left out, in file order.
    const std::vector<ProgrammeSkippedLine>& skipped() const { return skipped_; }

private:
    static constexpr std::size_t kLastIndexedField = 11;
    struct CodeFields {
        std::uint32_t first = 0; // into byCode_
        std::uint32_t count = 0;
    };
    TextFile file_;
    std::string period_;
    std::vector<std::string_view> fields_; // the rows' fields, row after row
    std::vector<std::uint32_t> rowStarts_; // where each row's fields start in fields_, then the end
    std::unordered_map<std::string_view, CodeFields> codes_;
    std::vector<ProgrammeField> byCode_; // the fields holding each code, code after code
    std::vector<ProgrammeSkippedLine> skipped_;
};

// What a report says of the skipped lines: "" when there is none, else for instance
// "2 ligne(s) du fichier programme ignorée(s) (lignes 7, 12)." (at most ten line numbers).
std::string programmeSkippedNote(const ProgrammeFile& file);

} // namespace orb
