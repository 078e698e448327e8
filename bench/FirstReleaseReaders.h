/*
 * Turns the bytes or text of the data files into value types holding vectors of rows and hash maps
 * from a code to a position in them. The aerodrome and navaid parsers take raw bytes and decode
 * them first; the others work on text or lines as given, so decoding is the caller's step, as
 * MinimaFiles::index does before MinimaIndex::parse. Lines are then cut at LF and read one by one,
 * and several readers note unreadable ones with their one-based number instead of stopping.
 * MinimaFiles keeps state between calls; the parsers build a fresh result each time.
 */
#pragma once
// The readers of the first release, before every file went through the one text reader, kept
// here literally so that one run measures each of today's readers against the way it read then:
// the file decoded whole from Windows-1252, split into line copies at LF (a CR before it
// dropped), the fields copied out of the lines. Only what reading a file did is kept; the
// lookups on the result are today's. The aerodrome, minima, status, studies and FMS content
// readers had these very value types; the others keep their own here.
#include "aerodromes/Abbreviations.h"
#include "aerodromes/AerodromeFile.h"
#include "common/Airac.h"
#include "common/DataFiles.h"
#include "common/Numbers.h"
#include "common/VbText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orb::bench::firstrelease {

// --- The text: decoded whole, split at LF into copies.

inline void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Three bytes are the longest form needed, because codePointOfByte yields nothing above
        // 0xFFFF. 0x20AC becomes E2 82 AC, while 0xE9 takes the two-byte branch and becomes C3 A9.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Every byte has a code point, so decoding cannot fail. Only 0x80 to 0x9F go through the table;
// the rest keep their own value, as in Latin-1.
inline char32_t codePointOfByte(unsigned char byte) {
    static constexpr std::array<char32_t, 32> kHighControls = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

inline std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    // The extra eighth leaves room for bytes from 0x80 up, which grow to two or three. It is only
    // a starting capacity; the string still grows if accents are denser.
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = i;
        // ASCII is the same in both encodings, so a whole run is measured here and appended in one
        // copy. Only the byte that ends the run is converted.
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) {
            ++run;
        }
        out.append(bytes.data() + i, run - i);
        if (run < bytes.size()) {
            appendUtf8(out, codePointOfByte(static_cast<unsigned char>(bytes[run])));
            ++run;
        }
        // The run has either reached the end or been moved past the converted byte, so each pass
        // advances and the loop ends.
        i = run;
    }
    return out;
}

// Empty lines are kept, so index + 1 is the line number in the file. A final LF does not add an
// empty last line, and empty text gives no lines: "a\r\n\r\nb" gives "a", "" and "b".
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) {
            end = text.size();
        }
        std::size_t lineEnd = end;
        // Only a CR directly before an LF is dropped. A last line without LF keeps its CR.
        if (!lastLine && lineEnd > start && text[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        lines.emplace_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

// Calls `visit(lineNumber, line)` for each line split at LF, a CR before it dropped.
template <typename Visit> std::size_t forEachLine(std::string_view text, Visit visit) {
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) {
            end = text.size();
        }
        std::size_t lineEnd = end;
        if (!lastLine && lineEnd > start && text[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        // The numbers start at 1 and count empty lines too, with the same line ends as splitLines.
        // The view points into `text`, so a visitor that keeps the line has to copy it.
        visit(++number, text.substr(start, lineEnd - start));
        start = end + 1;
    }
    return number;
}

// Gives nullopt when the path is not a regular file, cannot be opened or hits a read error. An
// empty file gives an empty string instead, so callers can tell the two apart.
inline std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    char chunk[65536];
    while (in && in.read(chunk, sizeof chunk), in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// --- Aerodrome file: the text decoded whole, line spans, the records' fields copied.

struct AerodromeIndex {
    // Offsets into `text` rather than views, so they still hold after the index is moved or
    // copied. Being 32-bit, they reach only the first 4 GiB of decoded text.
    struct LineSpan {
        std::uint32_t begin;
        std::uint32_t length;
    };
    // The decoded text that `lines` points into; changing it after parse would shift every span.
    std::string text;
    std::vector<LineSpan> lines;
    // The number of lines before the first "li" line, or of all lines when there is none.
    std::size_t headerLineCount = 0;
    std::vector<AerodromeRecord> records;
    // For a code that occurs twice, this map keeps the first record and byIcaoLast the last one.
    // Both hold positions in `records`, so that vector must not be reordered.
    std::unordered_map<std::string, std::uint32_t> byIcao;
    std::unordered_map<std::string, std::uint32_t> byIcaoLast;
    std::unordered_map<std::string, std::uint32_t> byIata;
    std::vector<SkippedLine> skipped;

    std::string_view line(std::size_t i) const {
        return std::string_view(text).substr(lines[i].begin, lines[i].length);
    }

    // Takes the zero-based lines from firstLine up to, but not including, endLine. Problems are
    // reported with firstLine + 1, the number a reader of the file would count.
    void addRecord(std::size_t firstLine, std::size_t endLine) {
        auto record = parseLiLine(line(firstLine));
        if (!record) {
            skipped.push_back({firstLine + 1, "ligne li sans code OACI lisible, enregistrement ignoré"});
            return;
        }
        // A missing position is only noted: the record is still indexed and stored, unlike one
        // whose "li" line cannot be read. An entry in `skipped` therefore does not always mean a
        // lost record.
        if (record->position.empty()) {
            skipped.push_back({firstLine + 1, "position absente"});
        }
        record->firstLine = static_cast<std::uint32_t>(firstLine);
        record->lineCount = static_cast<std::uint32_t>(endLine - firstLine);
        // Taken before the push_back, so it is the position the record is about to get.
        const auto n = static_cast<std::uint32_t>(records.size());
        byIcao.try_emplace(record->icao, n);
        byIcaoLast[record->icao] = n;
        if (!record->iata.empty()) {
            byIata.try_emplace(record->iata, n);
        }
        records.push_back(std::move(*record));
    }

    static AerodromeIndex parse(std::string_view fileBytes) {
        AerodromeIndex index;
        index.text = decodeWindows1252(fileBytes);
        const std::string_view text(index.text);
        index.lines.reserve(text.size() / 40);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            const bool last = end == std::string_view::npos;
            if (last) {
                end = text.size();
            }
            std::size_t lineEnd = end;
            if (!last && lineEnd > start && text[lineEnd - 1] == '\r') {
                --lineEnd;
            }
            index.lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(lineEnd - start)});
            start = end + 1;
        }
        std::size_t recordStart = std::string_view::npos;
        for (std::size_t i = 0; i < index.lines.size(); ++i) {
            if (!index.line(i).starts_with("li")) {
                continue;
            }
            if (recordStart == std::string_view::npos) {
                index.headerLineCount = i;
            } else {
                index.addRecord(recordStart, i);
            }
            recordStart = i;
        }
        if (recordStart == std::string_view::npos) {
            index.headerLineCount = index.lines.size();
        } else {
            // No later "li" line closes the last record, so it is added here and runs to the end
            // of the file.
            index.addRecord(recordStart, index.lines.size());
        }
        return index;
    }
};

// --- Navaid file: line copies, each split into field copies.

struct NavaidIndex {
    // Only the lines with a readable position, in file order. The numbers in bySquare are
    // positions in this vector, not line numbers of the file.
    std::vector<std::string> lines;
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> bySquare;
    std::vector<SkippedLine> skipped;

    // Reads the hemisphere letter and the whole degrees after it, and ignores what follows. The
    // result is the lower edge of a one-degree band, or nullopt for a short field, a non-digit or
    // another letter.
    static std::optional<int> band(std::string_view field, char positive, char negative, std::size_t digits) {
        if (field.size() < 1 + digits) {
            return std::nullopt;
        }
        int degrees = 0;
        for (std::size_t i = 1; i <= digits; ++i) {
            if (field[i] < '0' || field[i] > '9') {
                return std::nullopt;
            }
            degrees = degrees * 10 + (field[i] - '0');
        }
        if (field[0] == positive) {
            return degrees;
        }
        if (field[0] == negative) {
            // The extra -1 rounds towards the south or west, so the bands on either side of zero
            // stay apart: N00 gives 0 and S00 gives -1, and S33 gives -34.
            return -degrees - 1;
        }
        return std::nullopt;
    }
    static std::int32_t squareKey(int latBand, int lonBand) {
        // Longitude is wrapped into -180 to 179, so both spellings of the antimeridian work: E180
        // becomes -180, and W180, read as band -181, becomes 179. The step of 1000 per latitude
        // band is wider than that range, so two squares cannot share a key. Bands 48 and 2 give
        // 48002.
        return latBand * 1000 + (((lonBand + 180) % 360 + 360) % 360 - 180);
    }

    static NavaidIndex parse(std::string_view fileBytes) {
        NavaidIndex index;
        const std::vector<std::string> lines = splitLines(decodeWindows1252(fileBytes));
        index.lines.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty()) {
                continue;
            }
            const std::vector<std::string> fields = Split(line, "|");
            if (fields.size() < 3) {
                index.skipped.push_back({i + 1, "moins de trois champs"});
                continue;
            }
            const auto lat = band(fields[1], 'N', 'S', 2);
            const auto lon = band(fields[2], 'E', 'W', 3);
            if (!lat || !lon) {
                index.skipped.push_back({i + 1, "position illisible"});
                continue;
            }
            // Skipped and empty lines take no number here, so this falls behind the file's line
            // index as soon as one is passed over.
            const auto n = static_cast<std::uint32_t>(index.lines.size());
            index.lines.push_back(line);
            index.bySquare[squareKey(*lat, *lon)].push_back(n);
        }
        return index;
    }
};

// --- Minima file: line copies and field copies, grouped by aerodrome; read again from the disk
// when the file changed (a cache of one value per category).

struct MinimaIndex {
    struct Line {
        std::string text;
        std::vector<std::string> fields;
    };
    std::unordered_map<std::string, std::vector<Line>> byIcao;
    std::size_t lineCount = 0;

    // Expects decoded text. Lines under four bytes are dropped without a note and are not in
    // lineCount; the others are grouped by their first four bytes, in file order within a group.
    static MinimaIndex parse(std::string_view text) {
        MinimaIndex index;
        for (std::string& line : splitLines(text)) {
            if (line.size() < 4) {
                continue;
            }
            Line entry;
            // The fields are copied out before the next statement moves the line away; in the
            // other order there would be nothing left to split.
            entry.fields = Split(line, "|");
            entry.text = std::move(line);
            index.byIcao[entry.text.substr(0, 4)].push_back(std::move(entry));
            ++index.lineCount;
        }
        return index;
    }
};

class MinimaFiles {
  public:
    // The pointer belongs to this object and holds only until a later call replaces the value. A
    // malformed cycle code gives null and leaves the cached value as it was.
    const MinimaIndex* index(const std::filesystem::path& dataFolder, std::string_view cycle, char category) {
        if (!isCycleCode(cycle)) {
            return nullptr;
        }
        const auto path = resolveDataFile(dataFolder, "MINIMA" + std::string(cycle) + "-" + category + "-.txt");
        Stamp stamp;
        if (path) {
            std::error_code ec;
            stamp.path = *path;
            stamp.size = std::filesystem::file_size(*path, ec);
            stamp.modified = std::filesystem::last_write_time(*path, ec);
            stamp.exists = !ec;
        }
        // There is one slot, and the path is part of the stamp, so asking the same object for
        // another cycle or category reads and parses again. An unchanged file costs only the path
        // lookup and the size and time queries.
        if (!(stamp == stamp_)) {
            // Stored before the read, so a file that could not be read keeps giving null until its
            // stamp changes.
            stamp_ = stamp;
            value_.reset();
            // A file that is not found has the default stamp, which matches the initial stamp_;
            // either way value_ is empty and the caller gets null.
            if (stamp.exists) {
                if (const auto bytes = readFileBytes(*path)) {
                    value_.emplace(MinimaIndex::parse(decodeWindows1252(*bytes)));
                }
            }
        }
        return value_ ? &*value_ : nullptr;
    }

  private:
    struct Stamp {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp_;
    std::optional<MinimaIndex> value_;
};

// --- Status file: line copies, the tags read from each.

struct StatusIndex {
    struct Tag {
        std::string key;
        char code = 0;
    };
    struct Record {
        std::string line;
        std::size_t lineNumber = 0;
        std::vector<Tag> statuses;
        std::vector<int> levels;
    };
    struct Problem {
        std::size_t lineNumber = 0;
        std::string reason;
    };
    std::vector<Record> records;
    // Maps the four-character code to the position of its first record. Later records of the same
    // code stay in `records` but cannot be reached through this map.
    std::unordered_map<std::string, std::size_t> byKey;
    std::vector<Problem> problems;

    static bool isCodeCharacter(char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
    }
    static bool isStatusCode(char c) {
        return c == '0' || c == '1' || c == '2' || c == '3' || c == 'R' || c == 'E' || c == 'X';
    }

    static StatusIndex parse(std::string_view text) {
        StatusIndex index;
        std::size_t number = 0;
        for (std::string& line : splitLines(text)) {
            // Counted before the line is tested, so empty and rejected lines still advance the
            // number used in the problem list.
            ++number;
            if (line.empty()) {
                continue;
            }
            if (line.size() < 4 || !std::all_of(line.begin(), line.begin() + 4, isCodeCharacter)) {
                index.problems.push_back({number, "pas de code OACI en tête de ligne"});
                continue;
            }
            Record record;
            record.line = std::move(line);
            record.lineNumber = number;
            const std::string& l = record.line;
            // A tag is eight characters long: "|ST320-R" gives key "ST320" and code 'R'. A tag
            // that is cut short or lacks the dash is passed over silently, whereas an unknown code
            // after the dash is reported.
            for (std::size_t at = l.find("|ST"); at != std::string::npos; at = l.find("|ST", at + 3)) {
                if (at + 8 > l.size() || l[at + 6] != '-') {
                    continue;
                }
                if (!isStatusCode(l[at + 7])) {
                    index.problems.push_back({record.lineNumber, "code de statut inconnu : " + l.substr(at + 1, 7)});
                    continue;
                }
                record.statuses.push_back({l.substr(at + 1, 5), l[at + 7]});
            }
            // One digit from 0 to 4 must follow the mark, so "|PPV3" adds level 3; anything else
            // is ignored. Levels keep the order of the line, repeats included.
            for (std::size_t at = l.find("|PPV"); at != std::string::npos; at = l.find("|PPV", at + 4)) {
                if (at + 4 < l.size() && l[at + 4] >= '0' && l[at + 4] <= '4') {
                    record.levels.push_back(l[at + 4] - '0');
                }
            }
            const std::string key = record.line.substr(0, 4);
            // try_emplace leaves an existing entry alone, which is what makes the first record
            // win. The duplicate is reported and still stored below.
            if (!index.byKey.try_emplace(key, index.records.size()).second) {
                index.problems.push_back({number, "second enregistrement de " + key + " (le premier est gardé)"});
            }
            index.records.push_back(std::move(record));
        }
        return index;
    }
};

// --- Schedule: the group's flight legs, each read whole into copies of its columns.

struct FlightLeg {
    std::string record, airline, flightNumber, firstDateText, lastDateText;
    std::chrono::year_month_day firstDate{}, lastDate{};
    std::string daysOfOperation, departure, departureTime;
    // Signed minutes, as variationMinutes works them out from the record.
    int departureVariationMin = 0;
    std::string arrival, arrivalTime;
    int arrivalVariationMin = 0;
    std::string aircraftType, owner;
};

struct ScheduleRead {
    std::vector<FlightLeg> legs;
    std::vector<SkippedLine> skipped;
};

// Accepts digits only: empty text, a sign or a space gives nullopt. There is no overflow check;
// the callers here pass at most two characters.
inline std::optional<int> digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The sign is at signColumn, counted from 1, and the four digits follow it: "-0530" gives -(5 * 60
// + 30) = -330. Any sign but "-" counts as positive, and an unreadable hour or minute part counts
// as 0.
inline int variationMinutes(std::string_view record, long signColumn) {
    const std::string hhmm = Mid(record, signColumn + 1, 4);
    const int minutes = digits(Left(hhmm, 2)).value_or(0) * 60 + digits(Mid(hhmm, 3, 2)).value_or(0);
    return Mid(record, signColumn, 1) == "-" ? -minutes : minutes;
}

// Reads two digits of day, an upper-case English month and two digits of year, always in the
// 2000s: "24MAR26" is 24 March 2026.
inline std::optional<std::chrono::year_month_day> parseSsimDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (text.size() != 7) {
        return std::nullopt;
    }
    const auto day = digits(text.substr(0, 2));
    const auto year = digits(text.substr(5, 2));
    unsigned month = 0;
    for (unsigned m = 0; m < kMonths.size(); ++m) {
        if (text.substr(2, 3) == kMonths[m]) {
            month = m + 1;
        }
    }
    if (!day || !year || month == 0) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{2000 + *year}, std::chrono::month{month},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // The parts can be readable and the day still not exist, as in "30FEB26"; ok() turns that into
    // nullopt.
    return date.ok() ? std::optional(date) : std::nullopt;
}

inline ScheduleRead readScheduleLegs(std::string_view text) {
    // Record type 3, a space and the airline code. Lines that start otherwise are left out without
    // a note in `skipped`.
    static constexpr std::array<std::string_view, 3> kGroupPrefixes = {"3 ZQ", "3 QX", "3 Z7"};
    ScheduleRead out;
    forEachLine(text, [&out](std::size_t lineNumber, std::string_view line) {
        bool kept = false;
        for (std::string_view prefix : kGroupPrefixes) {
            kept = kept || line.starts_with(prefix);
        }
        if (!kept) {
            return;
        }
        FlightLeg leg;
        leg.record = std::string(line);
        // Mid counts columns from 1, so for a line starting "3 ZQ" this takes "ZQ".
        leg.airline = Mid(line, 3, 2);
        leg.flightNumber = Mid(line, 6, 4);
        leg.firstDateText = Mid(line, 15, 7);
        leg.lastDateText = Mid(line, 22, 7);
        const auto first = parseSsimDate(leg.firstDateText);
        const auto last = parseSsimDate(leg.lastDateText);
        // Both ends of the period must be readable, otherwise the whole leg is dropped and its two
        // date texts are reported.
        if (!first || !last) {
            out.skipped.push_back({lineNumber, "dates de période illisibles: " + leg.firstDateText + " " + leg.lastDateText});
            return;
        }
        leg.firstDate = *first;
        leg.lastDate = *last;
        leg.daysOfOperation = Mid(line, 29, 7);
        leg.departure = Mid(line, 37, 3);
        leg.departureTime = Mid(line, 40, 4);
        // Column 48 holds the sign and 49 to 52 the digits; the arrival has the same layout from
        // column 66.
        leg.departureVariationMin = variationMinutes(line, 48);
        leg.arrival = Mid(line, 55, 3);
        leg.arrivalTime = Mid(line, 58, 4);
        leg.arrivalVariationMin = variationMinutes(line, 66);
        leg.aircraftType = Mid(line, 73, 3);
        leg.owner = Mid(line, 129, 2);
        out.legs.push_back(std::move(leg));
    });
    return out;
}

// --- Programme file: every row split into field copies, codes of fields 0 to 11 indexed.

struct ProgrammeFile {
    struct Field {
        std::size_t row = 0;
        std::size_t field = 0;
    };
    std::string period;
    // Rows start after the header, so row r is line r + 2 of the file counted from 1. Empty lines
    // keep their row.
    std::vector<std::vector<std::string>> rows;
    // Each code lists all its places in fields 0 to 11, in file order, so one code can have
    // several entries even within a row.
    std::unordered_map<std::string, std::vector<Field>> byCode;

    static ProgrammeFile parse(std::string_view text) {
        ProgrammeFile out;
        const std::vector<std::string> lines = splitLines(text);
        if (lines.empty()) {
            return out;
        }
        out.period = fieldAt(Split(lines[0], ";"), 1);
        // The subtraction cannot wrap, because empty text has already returned above.
        out.rows.reserve(lines.size() - 1);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            out.rows.push_back(Split(lines[i], ";"));
            const auto& fields = out.rows.back();
            for (std::size_t f = 0; f < fields.size() && f <= 11; ++f) {
                if (!fields[f].empty()) {
                    out.byCode[fields[f]].push_back({i - 1, f});
                }
            }
        }
        return out;
    }
};

// --- FMS content: a profile text parsed into sections, lines and a lookup.

class IniProfile {
  public:
    struct Line {
        std::string text;
        bool isEntry = false;
        std::string key;
        std::string value;
        bool firstOfKey = false;
    };
    struct Section {
        std::string name;
        std::string header;
        // Set when an earlier section has the same name, ignoring ASCII case. Such a section keeps
        // its lines, but its entries do not reach the lookup.
        bool shadowed = false;
        std::vector<Line> lines;
    };

    static std::string_view trimProfile(std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            return {};
        }
        const std::size_t last = text.find_last_not_of(" \t\r");
        return text.substr(first, last - first + 1);
    }
    // Returns the byte length of the first `characters` characters by counting bytes that are not
    // UTF-8 continuations, so a cut never splits a character. For "été" and 2 it gives 3, the
    // bytes of "ét".
    static std::size_t utf8PrefixBytes(std::string_view text, std::size_t characters) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters) {
                return i;
            }
        }
        return text.size();
    }
    // Lowers only A to Z, so names that differ in the case of an accented letter stay distinct.
    static std::string lowerProfileName(std::string_view text) {
        std::string out(trimProfile(text));
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return out;
    }
    static std::string profileEntryValue(std::string_view raw) {
        std::string_view value = trimProfile(raw);
        // One pair of matching quotes is removed after trimming, so spaces inside the quotes
        // survive. The size test keeps a lone quote from being taken as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        // The limit of 254 counts characters, not bytes, and applies after the quotes are gone.
        return std::string(value.substr(0, utf8PrefixBytes(value, 254)));
    }

    static IniProfile parse(std::string_view text) {
        IniProfile profile;
        // Points at the entries of the section being read, or is null in a shadowed one. Adding
        // more sections does not invalidate it, since unordered_map keeps its elements in place
        // when it rehashes.
        Entries* current = nullptr;
        std::unordered_set<std::string> keysOfSection;
        for (std::string& rawLine : splitLines(text)) {
            const std::string_view line = trimProfile(rawLine);
            if (!line.empty() && line.front() == '[') {
                const std::size_t close = line.find(']');
                Section section;
                section.name = std::string(
                    trimProfile(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
                // `line` is a view into rawLine, so the name has to be copied out before this
                // move. The move of the entry text at the end of the loop waits for the same
                // reason.
                section.header = std::move(rawLine);
                const auto [it, added] = profile.lookup_.try_emplace(lowerProfileName(section.name));
                section.shadowed = !added;
                current = added ? &it->second : nullptr;
                // Repeated keys are judged within one section, so the same key in the next section
                // counts as first again.
                keysOfSection.clear();
                profile.sections_.push_back(std::move(section));
                continue;
            }
            if (profile.sections_.empty()) {
                profile.leading_.push_back(std::move(rawLine));
                continue;
            }
            Line entry;
            const std::size_t equals = line.find('=');
            // Blank lines, lines starting with ';' and lines without '=' are stored as text only,
            // with isEntry left false.
            if (!line.empty() && line.front() != ';' && equals != std::string_view::npos) {
                entry.isEntry = true;
                entry.key = std::string(trimProfile(line.substr(0, equals)));
                entry.value = profileEntryValue(line.substr(equals + 1));
                std::string lowered = lowerProfileName(entry.key);
                entry.firstOfKey = keysOfSection.insert(lowered).second;
                // The first value of a key wins. In a shadowed section firstOfKey is still set,
                // but nothing is added to the lookup.
                if (current && entry.firstOfKey) {
                    current->emplace(std::move(lowered), entry.value);
                }
            }
            entry.text = std::move(rawLine);
            profile.sections_.back().lines.push_back(std::move(entry));
        }
        return profile;
    }

    // Counts shadowed sections too, so it can exceed the number of distinct names.
    std::size_t sectionCount() const { return sections_.size(); }

  private:
    using Entries = std::unordered_map<std::string, std::string>;
    std::vector<Section> sections_;
    std::vector<std::string> leading_;
    std::unordered_map<std::string, Entries> lookup_;
};

// --- Studies: line copies split into field copies, each line classified.

struct StudiesFile {
    struct Line {
        std::vector<std::string> fields;
        std::string remark;
        std::string searched;
        bool favourable = true;
        std::vector<std::size_t> labels;
    };
    std::string menuToolTip;
    std::unordered_set<std::string> codes;
    std::vector<Line> lines;

    // Returns at least one field, even for an empty line, which is why parse can call
    // fields.front() unchecked. "a;;b" gives "a", "" and "b".
    static std::vector<std::string> split(const std::string& line) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t at = line.find(';'); at != std::string::npos; at = line.find(';', from)) {
            fields.push_back(line.substr(from, at - from));
            from = at + 1;
        }
        fields.push_back(line.substr(from));
        return fields;
    }
    // Expects text already in lower case; the words are compared as they stand, accents included.
    static bool unfavourable(std::string_view lowerText) {
        for (const char* word : {"aucune étude", "périmé", "défavorable"}) {
            if (lowerText.find(word) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    }
    static Line readLine(const std::string& text) {
        struct FleetCode {
            const char* code;
            std::size_t label;
        };
        // The codes are in lower case because they are sought in the lowered text. 787 and 789
        // share label 13, so a line naming both gets it twice.
        static constexpr FleetCode kFleetCodes[] = {{"318", 7},  {"319", 9}, {"320", 3},  {"321", 10}, {"744", 4},
                                                    {"332", 5},  {"220", 8}, {"74y", 11}, {"77x", 12}, {"77w", 2},
                                                    {"772", 0},  {"787", 13}, {"789", 13}, {"359", 14}};
        Line study;
        study.fields = split(text);
        study.remark = study.fields.size() > 3 ? study.fields[3] : std::string();
        if (!study.remark.empty() && study.remark.front() == '"') {
            study.remark.erase(0, 1);
        }
        std::string searched;
        for (std::size_t i = 0; i < study.fields.size(); ++i) {
            // The remark, field 3, stays out of the searched text, so a fleet code or an
            // unfavourable word in it changes neither the labels nor the verdict. Five fields A to
            // E give "A;B;C;E" before lowering, and the separators keep a code from forming across
            // two fields.
            if (i != 3) {
                searched += (i > 0 ? ";" : "") + study.fields[i];
            }
        }
        study.searched = toLowerLatin(searched);
        study.favourable = !unfavourable(study.searched);
        for (const FleetCode& fleet : kFleetCodes) {
            // A plain substring search, so the digits count wherever they occur in the searched
            // text. Labels come out in table order, not in the order of the line.
            if (study.searched.find(fleet.code) != std::string::npos) {
                study.labels.push_back(fleet.label);
            }
        }
        return study;
    }

    static StudiesFile parse(std::string_view text) {
        StudiesFile file;
        const std::vector<std::string> lines = splitLines(text);
        if (lines.empty()) {
            return file;
        }
        const std::vector<std::string> header = split(lines.front());
        // The fourth header cell doubles as the tooltip text; when it holds the plain column title
        // "Remarques", the tooltip stays empty.
        if (header.size() >= 4 && header[3] != "Remarques") {
            file.menuToolTip = header[3];
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].empty()) {
                continue;
            }
            Line study = readLine(lines[i]);
            if (!study.fields.front().empty()) {
                file.codes.insert(study.fields.front());
            }
            file.lines.push_back(std::move(study));
        }
        return file;
    }
};

// --- Alternates catalogue: line copies split into field copies.

struct AlternatesCatalogue {
    struct Line {
        std::string destination;
        std::string type;
        std::string alternate;
        double distanceNm = 0;
    };
    std::vector<Line> lines;
    // Distinct non-empty destinations in order of first appearance, as are the alternates below.
    // The sets in parse only detect repeats, since they keep no order.
    std::vector<std::string> destinations;
    std::vector<std::string> alternates;
    std::vector<SkippedLine> skipped;

    static AlternatesCatalogue parse(std::string_view text) {
        AlternatesCatalogue out;
        std::unordered_set<std::string> destinations;
        std::unordered_set<std::string> alternates;
        const std::vector<std::string> lines = splitLines(text);
        // Starts at 1 because the first line is taken as the header and is neither read nor
        // checked.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (trim(line).empty()) {
                continue;
            }
            const std::vector<std::string> fields = Split(line, ";");
            if (fields.size() < 4) {
                out.skipped.push_back({i + 1, "moins de quatre champs"});
                continue;
            }
            // Fields 1 and 4 are not kept. The destination is cut to its first four characters, so
            // the list of distinct destinations compares only those.
            Line entry{Left(fields[0], 4), fieldAt(fields, 2), fieldAt(fields, 3), parseDecimal(fieldAt(fields, 5))};
            if (!entry.destination.empty() && destinations.insert(entry.destination).second) {
                out.destinations.push_back(entry.destination);
            }
            if (!entry.alternate.empty() && alternates.insert(entry.alternate).second) {
                out.alternates.push_back(entry.alternate);
            }
            // The move comes last, because the two lists above copy their codes from the entry.
            out.lines.push_back(std::move(entry));
        }
        return out;
    }
};

// --- Abbreviations: line copies, each split into field copies.

inline AbbreviationGlossary parseAbbreviations(const std::vector<std::string>& lines) {
    AbbreviationGlossary glossary;
    const std::size_t count = std::min(lines.size(), kAbbreviationMaxLines);
    // One slot per line up to the limit, so an entry's position equals its line's position. An
    // empty line leaves its slot blank and is missing from `listed`, which carries the position
    // along for that reason.
    glossary.lines.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const auto fields = Split(lines[i], ";");
        Abbreviation& entry = glossary.lines[i];
        entry.abbreviation = fieldAt(fields, 0);
        entry.meaning = fieldAt(fields, 1);
        entry.source = fieldAt(fields, 2);
        glossary.listed.push_back({i, entry.abbreviation});
    }
    return glossary;
}

} // namespace orb::bench::firstrelease
