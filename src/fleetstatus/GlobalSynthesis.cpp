/*
 * Turns what is known of each aerodrome into one semicolon-separated row, and marks the rows that
 * also belong in a short second list. globalRow does the work: it finds the status record, has
 * statusBlock reduce it to cell values and counts, asks fmsCode for each FMS column, and appends
 * everything in the order the header constants name. The caller collects the rows and passes the
 * same vector to globalTableText and singleRunwayText. No state is kept between calls. Headings
 * and cells are tied together only by their order, so a column added, moved or removed must change
 * in both places.
 */
#include "fleetstatus/GlobalSynthesis.h"

#include "common/Arinc.h"
#include "common/CsvField.h"
#include "common/VbText.h"
#include "fleetstatus/SynthesisFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orb {
namespace {

constexpr const char* kUsualHeader =
    "OACI;Nom;IATA;LAT;LON;787;320;340;350;380;772;773;Nb-Pistes;Min LDA;LDA Retenue;Longuest(m);ETOPS;PPV;318;319;"
    "320;321;330;340;350;380;787;772;773;77F;CptAdqMC;CptAdqLC;O2;Reco;Remarque;IGO318;IGO319;IGO320;IGO321;IGO332;"
    "IGO343;IGO388;IGO744;IGO74Y;IGO772;IGO77W;IGO77X;RED_SURETE;Cercle Influence;Utilisation;PROG 330;PROG 340;"
    "PROG 350;PROG 380;PROG 772;PROG 773;PROG 77F;PROG 787;PROG 318;PROG 319;PROG 320;PROG 321;PROG 32A";

// Used twice: as the last fifteen headings of the map layout and, word for word, as the last
// fifteen cells of each map row.
constexpr const char* kMapWords =
    "OACI_only_Atlantic_Mercator;OACI_only_mercator;OACI_only_Lambert;OACI_only_stereo;Placement_Atlantic_mercator;"
    "Placement_mercator;Placement_lambert;Placement_Stereo;letter_spacing;word_spacing;one_line;"
    "Small_atlantic_mercator;Small_mercator;Small_lambert;Small_stereo";

constexpr const char* kMapHeaderStart =
    "OACI;Nom;Carto_name;IATA;LAT;LON;B787;A320;A340;A350;A380;B772;B773;Nb-Pistes;Min LDA;LDA Retenue;Longuest(m);"
    "ETOPS;PPV;A318;A319;A320;A321;A330;A340;A350;A380;B787;B772;B773;B77F;CptAdqMC;CptAdqLC;O2;Reco;Remarque;IGO318;"
    "IGO319;IGO320;IGO321;IGO332;IGO343;IGO388;IGO744;IGO74Y;IGO772;IGO77W;IGO77X;RED_SURETE;";

struct FmsSection {
    const char* section;
    const char* code;
};

// The seven FMS columns in row order (787, 320, 340, 350, 380, 772, 773); the last section of a
// column that holds the aerodrome gives its code.
const std::array<std::vector<FmsSection>, 7> kFmsColumns = {{
    {{"787-Desti", "787Des"}, {"787-DestiAR", "787AR"}},
    {{"320-All", "32All"}, {"320-Rwy", "32Rwy"}},
    {{"340-All", "34All"}, {"340-Rwy", "34Rwy"}, {"340-Div", "34Div"}},
    {{"350-Desti", "350Des"}, {"350-DestiAR", "350AR"}},
    {{"380-All", "38All"}, {"380-Rwy", "38Rwy"}},
    {{"772-Des", "772Des"}, {"772-De1", "772De1"}, {"772-De4", "772De4"}, {"772-TecDiv1", "772TD1"},
     {"772-TecDiv2", "772TD2"}, {"772-TecDiv3", "772TD3"}, {"772-SpeNeed1", "772SN1"}, {"772-DestiRCF", "772RCF"}},
    {{"773-Des", "773Des"}, {"773-De1", "773De1"}, {"773-De4", "773De4"}, {"773-TecDiv1", "773TD1"},
     {"773-TecDiv2", "773TD2"}, {"773-TecDiv3", "773TD3"}, {"773-SpeNeed1", "773SN1"}, {"773-DestiRCF", "773RCF"}},
}};

// Status keys in row order; the first four are medium haul.
constexpr std::array<const char*, 12> kStatusKeys = {"ST318", "ST319", "ST320", "ST321", "ST330", "ST340",
                                                     "ST350", "ST380", "ST787", "ST772", "ST773", "ST77F"};
// Depends on the order of kStatusKeys: indexes 0 to 3 count as medium haul, 4 to 11 as long haul.
constexpr std::size_t kMediumHaulKeys = 4;
// The index of "ST773" in kStatusKeys; it must follow any change of that order.
constexpr std::size_t k773 = 10;

// Status values that make a single-runway aerodrome worth listing at level 3.
constexpr std::array<const char*, 12> kSingleRunwayStatuses = {"330-3", "350-3", "787-3", "772-3", "773-3", "77F-3",
                                                               "330-R", "350-R", "787-R", "772-R", "773-R", "77F-R"};

// Decides on the last character alone: "320-3", "320-R" and "320-E" count, while "320-0", "320-X"
// and an empty value (no such tag) do not.
bool usable(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    const char last = value.back();
    return (last >= '1' && last <= '9') || last == 'R' || last == 'E';
}

struct StatusBlock {
    std::string etops, ppv = "No", o2, reco, remark;
    std::array<std::string, kStatusKeys.size()> values;
    int mediumHaul = 0, longHaul = 0;
};

// A null record returns the defaults, so an aerodrome without status still fills its columns:
// blank cells, "No" for PPV and two zero counts.
StatusBlock statusBlock(const StatusRecord* record) {
    StatusBlock block;
    if (!record) {
        return block;
    }
    if (record->has("|ETOY")) {
        block.etops = "ETOPS";
    }
    if (record->has("|O2")) {
        block.o2 = "O2";
    }
    // Goes upwards without stopping, so the highest level wins: a record with both PPV1 and PPV3
    // gives "3".
    for (int level = 0; level <= 4; ++level) {
        if (record->has("|PPV" + std::to_string(level))) {
            block.ppv = std::to_string(level);
        }
    }
    if (record->has("|RECOB")) {
        block.reco = "B";
    }
    // Tested after RECOB so that "C" replaces "B" when the record has both.
    if (record->has("|RECOC")) {
        block.reco = "C";
    }
    if (const auto remark = record->remark()) {
        block.remark = *remark;
        for (char& c : block.remark) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
    }
    // The status tags the reader kept: a key inside a remark or with an unknown code is none.
    for (std::size_t k = 0; k < kStatusKeys.size(); ++k) {
        if (const auto code = record->firstCodeOf(kStatusKeys[k])) {
            // Skips the "ST" of the key: "ST320" with the code Destination becomes "320-3", the
            // form that usable and kSingleRunwayStatuses expect.
            block.values[k] = std::string(kStatusKeys[k] + 2) + "-" + statusCodeChar(*code);
            if (usable(block.values[k])) {
                ++(k < kMediumHaulKeys ? block.mediumHaul : block.longHaul);
            }
        }
    }
    // One usable long-haul status is enough to set the count to 8, unless the 773 value is exactly
    // "773-0". "330-3" alone gives 8, because a missing 773 tag leaves an empty text; "330-3"
    // beside "773-0" stays at 1.
    if (block.longHaul > 0 && block.values[k773] != "773-0") {
        block.longHaul = 8;
    }
    return block;
}

// Tries every section without stopping, so the table order is the precedence: an aerodrome coded
// in both "787-Desti" and "787-DestiAR" gives "787AR". Without FMS content, or when no section
// holds the code, the cell is empty.
std::string fmsCode(const FmsContent* fms, const std::vector<FmsSection>& sections, const std::string& icao) {
    std::string code;
    if (fms) {
        for (const FmsSection& s : sections) {
            if (fms->isCoded(s.section, icao)) {
                code = s.code;
            }
        }
    }
    return code;
}

// The separator goes before the field, so an empty field still takes up its column. The first
// field of a row must therefore be written without this function.
void add(std::string& row, std::string_view field) {
    row += ';';
    row += field;
}

// Text read from a file (names, codes, remarks, studies) goes through the spreadsheet guard.
void addText(std::string& row, std::string_view field) { add(row, spreadsheetCsvField(field)); }

} // namespace

std::string globalFileName(std::string_view cycle) { return "Global" + std::string(cycle) + ".csv"; }

std::string singleRunwayFileName(std::string_view cycle) { return "Monopistes" + std::string(cycle) + ".txt"; }

std::string globalHeader(GlobalLayout layout) {
    // kMapHeaderStart already ends with ";", so the map words follow it directly.
    return layout == GlobalLayout::Usual ? std::string(kUsualHeader) : std::string(kMapHeaderStart) + kMapWords;
}

std::string coordinateText(float degrees) {
    if (degrees == 0 || !std::isfinite(degrees)) {
        return "0";
    }
    // The digits before the point decide how many decimals make seven significant digits: 48.72333
    // has two, hence five decimals; 0.00001234 gives -4, hence eleven. The logarithm needs the
    // zero and non-finite values to have been returned above.
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(degrees)))) + 1;
    const int decimals = std::clamp(7 - integerDigits, 0, 20);
    // Large enough for any float in this form: at most 39 digits and a sign without decimals, or a
    // sign, "0." and 20 decimals.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Zeros are cut only after a decimal point; in a whole number such as 10000000 they are part
    // of the value.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative value that rounds to zero at 20 decimals is trimmed down to "-0".
    return text == "-0" ? "0" : text;
}

GlobalRow globalRow(const GlobalAerodrome& a, const GlobalSources& sources, GlobalLayout layout) {
    // A missing status file and an aerodrome absent from it both give a null record, which
    // statusBlock accepts.
    const StatusRecord* record = sources.status ? sources.status->find(a.icao) : nullptr;
    const StatusBlock block = statusBlock(record);

    // Fields 4 to 48 of the usual row: the part both layouts share after the IATA code.
    std::string shared;
    // A position that does not read is written as none is: "0;0".
    if (const auto position = readArincPosition(a.positionArinc)) {
        shared += coordinateText(position->latSingle) + ";" + coordinateText(position->lonSingle);
    } else {
        shared += "0;0";
    }
    for (const auto& column : kFmsColumns) {
        add(shared, fmsCode(sources.fms, column, a.icao));
    }
    // Three cells are written whatever the summary holds, so the later columns keep their place:
    // "02|2700|3200" fills them with 02, 2700 and 3200.
    const std::vector<std::string> summary = Split(a.runwaySummary, "|");
    for (std::size_t i = 0; i < 3; ++i) {
        addText(shared, fieldAt(summary, i));
    }
    // An unknown length leaves the cell empty rather than showing 0.
    add(shared, a.longestRunwayM ? std::to_string(*a.longestRunwayM) : std::string());
    add(shared, block.etops);
    add(shared, block.ppv);
    for (const std::string& value : block.values) {
        addText(shared, value);
    }
    add(shared, std::to_string(block.mediumHaul));
    add(shared, std::to_string(block.longHaul));
    add(shared, block.o2);
    add(shared, block.reco);
    addText(shared, block.remark);
    // Studies are looked up by IATA code, whereas status, FMS content and security go by ICAO
    // code.
    for (const std::string& study : studyFields(sources.studies, a.iata)) {
        addText(shared, study);
    }
    std::string security;
    // Without a security list the cell stays empty, just as for an aerodrome that is on neither
    // level.
    if (sources.security) {
        const SecurityLevel level = sources.security->levelOf(a.icao);
        security = level == SecurityLevel::Orange ? "o" : level == SecurityLevel::Red ? "x" : "";
    }
    add(shared, security);

    GlobalRow row;
    if (layout == GlobalLayout::Usual) {
        row.text = spreadsheetCsvField(a.icao) + ";" + spreadsheetCsvField(a.name) + ";" + spreadsheetCsvField(a.iata) + ";" +
                   shared;
        addText(row.text, a.radiusText);
        for (const std::string& field : programmeFields(a.programmeEntries)) {
            add(row.text, field);
        }
    } else {
        // The map layout has one more column after the name, filled with the fixed text
        // "CartoName", and closes with kMapWords in place of the radius and programme fields.
        row.text = spreadsheetCsvField(a.icao) + ";" + spreadsheetCsvField(a.name) + ";CartoName;" + spreadsheetCsvField(a.iata) +
                   ";" + shared + ";" + kMapWords;
    }

    bool longHaulLevel3 = false;
    // Whole values are compared, so "787-3" and "787-R" qualify, but "787-E", "787-1" and the
    // medium-haul "320-3" do not.
    for (const std::string& value : block.values) {
        for (const char* wanted : kSingleRunwayStatuses) {
            longHaulLevel3 = longHaulLevel3 || value == wanted;
        }
    }
    // All three conditions must hold: level 3 exactly, one qualifying long-haul status, and a
    // runway count below two. A summary starting with "01" passes, one starting with "02" does
    // not.
    row.singleRunway = block.ppv == "3" && longHaulLevel3 && Val(fieldAt(summary, 0)) < 2;
    if (row.singleRunway) {
        row.singleRunwayLine = a.iata + " (" + a.icao + ")";
    }
    return row;
}

std::string globalTableText(GlobalLayout layout, const std::vector<GlobalRow>& rows) {
    std::string text = globalHeader(layout) + "\r\n";
    for (const GlobalRow& row : rows) {
        text += row.text + "\r\n";
    }
    return text + "\r\n";
}

// Keeps the order of the rows; when none is marked, the text is a single CR LF.
std::string singleRunwayText(const std::vector<GlobalRow>& rows) {
    std::string text;
    for (const GlobalRow& row : rows) {
        if (row.singleRunway) {
            text += row.singleRunwayLine + "\r\n";
        }
    }
    return text + "\r\n";
}

std::string globalProgressText(std::size_t done, std::size_t count) {
    // Converted before dividing, since whole-number division would give 0 until the end. A count
    // of zero shows "00%" instead of dividing by it; 1 of 20 shows "05%".
    return formatNumber(count == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(count) * 100.0, "00") + "%";
}

} // namespace orb
