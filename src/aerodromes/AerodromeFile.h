#pragma once
// The aerodrome file of one AIRAC cycle (APT<cycle>.txt), read once into memory and indexed by
// ICAO and IATA code. A record is an "li" line and the lines after it up to the next line that
// starts with "li"; lines before the first record are the header.
#include "common/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orb {

// The fields of an "li" line, in the order they stand:
// li<ICAO>[weight]ia<IATA>cy<cycle>no<name>@<variation>al<elevation>'ho<type,zone>lr<ft>[na<id>]po<pos>
// A tag that is missing leaves its field empty.
struct AerodromeRecord {
    std::string icao;              // characters 3 to 6 of the line
    std::string weight;            // digits between the code and "ia", often empty
    std::string iata;              // 3 characters, empty when the aerodrome has none
    std::string cycle;             // 4 digits
    std::string name;              // in capitals, up to the "@"
    std::string magneticVariation; // as written, e.g. "1°W"
    std::string elevation;         // feet with the "'" kept, e.g. "392'"
    std::string ho;                // type letter, zone letter, zone minutes (2), daylight-saving flag
    std::string longestRunwayFt;   // digits
    std::string navaid;            // recommended navaid, optional
    std::string position;          // ARINC position text after "po"
    std::uint32_t firstLine = 0;   // index into the file's lines of the "li" line
    std::uint32_t lineCount = 0;   // lines of the record, the "li" line included
};

// A line the reader could not use, with its 1-based number in the file.
struct SkippedLine {
    std::size_t lineNumber = 0;
    std::string reason;
    // The record is kept (shown, searched, compared), placed nowhere: its position is absent or
    // does not read. Otherwise the line has no readable code and its record is left out.
    bool recordKept = false;
};

class AerodromeIndex {
public:
    AerodromeIndex() = default;

    // Parses the raw bytes of an aerodrome file (the text reader: each line UTF-8 or Windows-1252).
    static AerodromeIndex parse(std::string_view fileBytes);
    // Indexes a file read by the text reader; the index keeps its text and hands out views into it.
    static AerodromeIndex read(TextFile file);
    // Reads and parses a file; a missing or unreadable file gives an empty index with loadError().
    static AerodromeIndex load(const std::filesystem::path& file);

    const std::vector<AerodromeRecord>& records() const { return records_; }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    // The first record with that ICAO code (exact, case-sensitive); nullptr when absent.
    const AerodromeRecord* find(std::string_view icao) const;
    // The last record with that ICAO code, for the lookups that read to the end of the file.
    const AerodromeRecord* findLast(std::string_view icao) const;
    // The first record carrying that IATA code; nullptr when absent.
    const AerodromeRecord* findByIata(std::string_view iata) const;

    // The record's lines (without line ends), the "li" line first.
    std::vector<std::string_view> recordLines(const AerodromeRecord& record) const;
    // The record as the display reads it: every line followed by CR LF.
    std::string recordText(const AerodromeRecord& record) const;
    // The first line of the record that starts with `tag`; empty when there is none.
    std::string_view recordLineStartingWith(const AerodromeRecord& record, std::string_view tag) const;

    // Lines before the first record.
    std::vector<std::string_view> headerLines() const;
    // Lines of the file, the last one counted even without a line end.
    std::size_t lineCount() const { return file_.lineCount(); }
    // The data version: the last four characters of the first line when it holds "Fichier" or
    // "Initial file"; empty otherwise.
    std::string version() const;

    // The "li" lines of records left out (no readable code) or kept without a place (a position
    // absent, or one readArincPosition does not read), in file order.
    const std::vector<SkippedLine>& skipped() const { return skipped_; }
    // The encodings the file's lines were read in (TextFile::encodings).
    const LineEncodings& encodings() const { return file_.encodings(); }
    const std::string& loadError() const { return loadError_; }

private:
    std::string_view line(std::size_t i) const { return file_.line(i); }
    void addRecord(std::size_t firstLine, std::size_t endLine);

    TextFile file_; // the whole file, decoded to UTF-8, with its lines
    std::size_t headerLineCount_ = 0;
    std::vector<AerodromeRecord> records_;
    // The first and last record of each code, keyed by views into the file's text.
    struct CodeRecords {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };
    std::unordered_map<std::string_view, CodeRecords> byIcao_;
    std::unordered_map<std::string_view, std::uint32_t> byIata_;
    std::vector<SkippedLine> skipped_;
    std::string loadError_;
};

// Parses the fields of one "li" line; nullopt when the line does not start with "li" and a
// four-character code.
std::optional<AerodromeRecord> parseLiLine(std::string_view line);

// The aerodrome file name of a cycle: "APT" + cycle + ".txt".
std::string aerodromeFileName(std::string_view cycle);

} // namespace orb
