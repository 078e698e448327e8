/*
 * Builds the lists of the country browser and turns a chosen entry back into a code or prefix. A
 * country picked from ListPAYS goes through countryPrefix, whose result TerrainsDuPays uses to
 * filter the index records. Entries written by countryListEntry are read back by
 * codeOfCountryEntry, so both must be given the same order. The functions keep no state between
 * calls.
 */
#include "aerodromes/CountryBrowser.h"

#include "aerodromes/CountryTable.h"
#include "common/Numbers.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {


bool holdsDigit(std::string_view code) {
    return std::any_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string countryDisplayName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 1);
    for (const std::string& piece : Split(name, " ")) {
        // The blank goes in before the empty test, so "A  B" keeps both its blanks and gives " A
        // B".
        out.push_back(' ');
        if (piece.empty()) {
            continue;
        }
        out += capitalisedWord(piece);
    }
    return out;
}

std::string countryListEntry(std::string_view icao, std::string_view name, CountryOrder order) {
    const std::string shown = countryDisplayName(name);
    if (order == CountryOrder::Code) {
        return std::string(icao) + " - " + shown;
    }
    return shown + " - " + std::string(icao);
}

std::string codeOfCountryEntry(std::string_view entry, CountryOrder order) {
    // Relies on the entry holding a four-character code at its start or end, where
    // countryListEntry puts it.
    return order == CountryOrder::Code ? Left(entry, 4) : Right(entry, 4);
}

std::string ChargeStatuts(const std::vector<std::string>& statusLines) {
    std::string prefixes;
    for (const std::string& line : statusLines) {
        const std::string prefix = Left(line, 2);
        if (prefix.empty() || prefixes.find(prefix) != std::string::npos) {
            continue;
        }
        // The bar keeps neighbours apart: without it "LF" and "EG" would join as "LFEG" and "FE"
        // would seem present, here and in ListPAYS.
        prefixes += "|" + prefix;
    }
    return prefixes + "|";
}

std::vector<std::string> ListPAYS(bool companyMode, std::string_view prefixesStatut) {
    std::vector<std::string> countries;
    countries.reserve(kCountryRowCount);
    for (const std::string_view row : TabPays()) {
        const CountryRow cut = cutCountryRow(row);
        if (!companyMode || prefixesStatut.find(cut.prefix) != std::string_view::npos) {
            countries.emplace_back(cut.country);
        }
    }
    sortListBox(countries);
    return countries;
}

std::string countryPrefix(std::string_view country) {
    for (const std::string_view row : TabPays()) {
        const CountryRow cut = cutCountryRow(row);
        // Only the table's text is trimmed; `country` must come without outer blanks.
        if (trim(cut.country) == country) {
            return std::string(cut.prefix);
        }
    }
    return {};
}

std::vector<std::string> TerrainsDuPays(const AerodromeIndex& index, std::string_view prefix, CountryOrder order,
                                        const std::string* pointList) {
    std::vector<std::string> entries;
    // Without this test an empty prefix would match every code.
    if (prefix.empty()) {
        return entries;
    }
    for (const AerodromeRecord& record : index.records()) {
        const std::string_view code = record.icao;
        if (code.substr(0, prefix.size()) != prefix || holdsDigit(code)) {
            continue;
        }
        if (pointList && pointList->find(code) == std::string::npos) {
            continue;
        }
        entries.push_back(countryListEntry(code, record.name, order));
    }
    sortListBox(entries);
    return entries;
}

// Cuts each entry four characters from its end, sorts on the number before the cut and keeps the
// codes. "0042LFPG" gives 42 and "LFPG". Comparing numbers puts 9999 before 10000, which a text
// sort would reverse.
std::vector<std::string> codesByWeight(const std::vector<std::string>& List16) {
    struct Weighted {
        double weight;
        std::string code;
    };
    std::vector<Weighted> weighted;
    weighted.reserve(List16.size());
    for (const std::string& entry : List16) {
        if (entry.size() < 4) {
            continue;
        }
        const std::string_view text(entry);
        weighted.push_back({Val(text.substr(0, text.size() - 4)), std::string(text.substr(text.size() - 4))});
    }
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const Weighted& a, const Weighted& b) { return a.weight < b.weight; });
    std::vector<std::string> codes;
    codes.reserve(weighted.size());
    for (auto& w : weighted) {
        codes.push_back(std::move(w.code));
    }
    return codes;
}

} // namespace orb
