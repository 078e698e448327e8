#pragma once
// The lists of the aerodrome panel that come straight from the record's lines: the frequencies
// of the "co" line (List7), the ILS and localizer lines (List10) and the MSA records with their
// centres (List3, List4).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// One frequency entry of the "co" line: "TWR 118.70" and, when it ends with "H", " (H24)".
struct FrequencyEntry {
    std::string text;         // the List7 item
    std::string service;      // the text before the first blank, "TWR"
    std::string frequencyMHz; // the text after it, without the "H"
    bool h24 = false;
};

// The entries of the rest of a "co" line (every part before the last "|"), in order.
std::vector<FrequencyEntry> frequencyEntries(std::string_view coLine);

// One "[ils" line: "[ils RW08L|IZFG|086|3.00|111.50".
struct IlsLine {
    std::string text;                   // the List10 item: "ILS RW08L (111.50/IZFG) - 086° GP = 3.00°"
    std::string runway;                 // "RW08L": field 0 from its sixth character
    std::string ident;                  // field 1
    double courseMagDeg = 0;            // field 2 read as a number; 0 when it is not one
    std::optional<double> glidePathDeg; // field 3; none for a localizer alone
    std::string frequencyMHz;           // field 4, as written
};

// The display line of one "[ils" record line; none when the line has fewer than five fields.
std::optional<IlsLine> ilsLine(std::string_view line);

// One MSA record of the aerodrome: the text that follows "msa" on its line, and its centre.
struct MsaRecord {
    std::string text;   // List3 item: the ARINC 424 MSA record, column c = character c
    std::string centre; // List4 item: columns 14 to 18, 5 characters untrimmed
};

// The MSA records of a record text, one per line that begins with "msa", in record order, at
// most 7 (the panel lists no more).
inline constexpr std::size_t kMaxMsaRecords = 7;
std::vector<MsaRecord> msaRecords(std::string_view recordText);

// The centre to select in List4: the first whose trimmed text equals the trimmed main navaid;
// 0 when none does or the navaid is empty; none when there is no centre.
std::optional<std::size_t> msaCentreToSelect(const std::vector<MsaRecord>& records,
                                             std::string_view mainNavaid);

} // namespace orb
