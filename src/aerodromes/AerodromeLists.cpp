#include "aerodromes/AerodromeLists.h"

#include "common/FileNumbers.h"
#include "common/StatusLineIata.h"
#include "common/VbText.h"

namespace orb {
namespace {

bool hasDigit(std::string_view code) {
    for (char c : code) {
        if (c >= '0' && c <= '9') {
            return true;
        }
    }
    return false;
}

bool categoryKept(char type, const std::array<int, 9>& filter) {
    switch (type) {
    case 'C': return filter[0] == 1;
    case 'M': return filter[1] == 1;
    case 'P': return filter[2] == 1;
    case ' ':
    case 'U': return filter[3] == 1;
    case 'B':
    case 'J': return filter[4] == 1;
    case 'A': return filter[7] == 1;
    default: return false;
    }
}

} // namespace

bool listableRecord(const AerodromeRecord& record) {
    return !record.ho.empty();
}

long listRunwayMetres(const AerodromeRecord& record) {
    return static_cast<long>(fileNumber(record.longestRunwayFt, kLengthFtRange).value_or(0) * 0.31);
}

AerodromeListsState buildAllAerodromeLists(const AerodromeIndex& index, const Options& options) {
    AerodromeListsState lists;
    for (std::string_view line : index.headerLines()) {
        lists.listsSource.append(line);
        lists.listsSource += "\r\n";
    }
    const double minimumM = Val(options.filterMinRunwayM);
    const auto& filter = options.categoryFilter;
    std::string previousCode;
    lists.icaoCodes.reserve(index.size());
    lists.iataCodes.reserve(index.size());
    lists.byWeight.reserve(index.size());
    for (const AerodromeRecord& r : index.records()) {
        // A line without "ho" has no type: the original read the line's "i" there, kept here so
        // that such a record is always left out, under the same letter.
        const char type = listableRecord(r) ? r.ho[0] : 'i';
        const long runwayM = listRunwayMetres(r);
        bool listed = false;
        if (runwayM > minimumM || filter[6] == 0) {
            listed = categoryKept(type, filter);
            if (!listed) {
                lists.leftOutByFilter.push_back(std::string(1, type) + " - " + r.icao);
            }
            if (filter[5] == 0 && hasDigit(r.icao)) {
                listed = false;
                lists.leftOutByFilter.push_back(std::string(1, type) + " - " + r.icao);
            }
        } else {
            lists.leftOutByFilter.push_back(" " + formatNumber(static_cast<double>(runwayM), "0000") + " m " + r.icao);
            lists.countOrange = true;
        }
        if (listed && !trim(r.icao).empty() && r.icao != previousCode) {
            ++lists.count;
            lists.icaoCodes.push_back(r.icao);
            lists.byWeight.push_back(formatNumber(Val(r.weight), "0000") + r.icao);
            if (!r.iata.empty() && Val(r.iata) == 0) {
                lists.iataCodes.push_back(r.iata);
            }
        }
        previousCode = r.icao;
    }
    sortListBox(lists.icaoCodes);
    sortListBox(lists.iataCodes);
    sortListBox(lists.leftOutByFilter);
    sortListBox(lists.byWeight);
    return lists;
}

AerodromeListsState buildCompanyLists(const std::vector<std::string>& statusLines,
                                      const std::function<std::string(std::string_view icao)>& iataOf) {
    AerodromeListsState lists;
    lists.companyMode = true;
    lists.listsSource = "Orbelins présents dans la documentation compagnie.";
    for (const std::string& line : statusLines) {
        if (line.empty()) {
            continue;
        }
        const std::string icao = Left(line, 4);
        lists.icaoCodes.push_back(icao);
        std::string iata = statusLineIata(line);
        if (iata.empty() && iataOf) {
            iata = iataOf(icao);
        }
        // The aerodrome file's lookup reads "---" for an aerodrome without IATA code: no entry,
        // as for a status line whose field reads "---".
        if (!iata.empty() && iata != "---") {
            lists.iataCodes.push_back(std::move(iata));
        }
        ++lists.count;
    }
    sortListBox(lists.icaoCodes);
    sortListBox(lists.iataCodes);
    return lists;
}

int entryToRestore(const std::vector<std::string>& icaoCodes, std::string_view lastCode) {
    if (icaoCodes.empty()) {
        return -1;
    }
    if (!lastCode.empty()) {
        for (std::size_t i = 0; i < icaoCodes.size(); ++i) {
            if (std::string_view(icaoCodes[i]).substr(0, lastCode.size()) == lastCode) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

} // namespace orb
