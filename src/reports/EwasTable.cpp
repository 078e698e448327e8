/*
 * Writes the status records as a semicolon-separated table. ewasRow builds one row from the record
 * and the two lookups, and ewasTable puts the rows under the header, skipping empty ones. The
 * order of kColumnKeys must match the status columns of kEwasHeader.
 */
#include "reports/EwasTable.h"

#include "common/CsvField.h"
#include "common/Numbers.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "reports/FleetStatusFields.h"

namespace orb {
namespace {

// The keys of the status columns, in column order.
constexpr const char* kColumnKeys[] = {"ST318", "ST319", "ST320", "ST321", "ST330", "ST340",
                                       "ST350", "ST380", "ST772", "ST773", "ST77F", "ST787"};

} // namespace

std::string ewasFileName(std::string_view cycle) {
    return "eWAS-" + std::string(cycle) + ".csv";
}

std::string ewasRow(const StatusRecord& record, const AerodromeNameLookup& nameOf,
                    const AerodromeNameLookup& iataOf) {
    const std::string code(trim(Left(record.line, 4)));
    if (code.empty()) {
        return {};
    }
    // Either lookup may be an empty std::function, which would throw if called; the column then
    // stays blank unless the record has its own IATA code.
    std::string name = nameOf ? nameOf(code) : std::string();
    if (!name.empty()) {
        name = Replace(PolonaiseSimple(name), ";", " ");
    }
    std::string iata = record.iata;
    if (iata.empty() && iataOf) {
        iata = iataOf(code);
    }
    std::string row = spreadsheetCsvField(code) + ";" + spreadsheetCsvField(name) + ";" +
                      spreadsheetCsvField(Replace(iata, ";", " "));
    for (const char* key : kColumnKeys) {
        // The separator is written before the status is looked up, so a missing status leaves an
        // empty cell and later columns keep their place.
        row += ";";
        if (auto status = fleetStatusCode(record, key)) {
            if (*status == 'R' || *status == 'E') {
                status = '2';
            }
            // Adding 2 to the key skips "ST": "ST320" with status 'E' gives "320-2".
            row += std::string(key + 2) + "-" + *status;
        }
    }
    return row;
}

std::string ewasTable(const std::vector<const StatusRecord*>& records, const AerodromeNameLookup& nameOf,
                      const AerodromeNameLookup& iataOf) {
    std::string text = std::string(kEwasHeader) + "\r\n";
    for (const StatusRecord* record : records) {
        const std::string row = ewasRow(*record, nameOf, iataOf);
        if (!row.empty()) {
            text += row + "\r\n";
        }
    }
    return text;
}

} // namespace orb
