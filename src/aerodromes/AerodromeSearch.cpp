/*
 * Finds aerodromes by typed code, by exact code or by part of a name, and prepares the text for
 * it. Typed text goes through searchCapitals, then routeFreeText picks a box by length. The name
 * search keeps no state of its own: the caller holds the shown codes and passes them back on each
 * call.
 */
#include "aerodromes/AerodromeSearch.h"

#include "common/VbText.h"

namespace orb {

int firstEntryStartingWith(const std::vector<std::string>& list, std::string_view typed, std::size_t minimumLength) {
    // The empty test matters when minimumLength is 0: an empty text would match the first entry.
    if (typed.size() < minimumLength || typed.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::string_view(list[i]).substr(0, typed.size()) == typed) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

FoundAerodrome foundAerodrome(const AerodromeRecord& record) {
    return {record.icao, record.icao + " (" + (record.iata.empty() ? std::string("---") : record.iata) + ")",
            record.name};
}

std::optional<FoundAerodrome> findInFileByIcao(const AerodromeIndex& index, std::string_view icao) {
    const AerodromeRecord* r = index.find(icao);
    if (!r) {
        return std::nullopt;
    }
    return foundAerodrome(*r);
}

std::optional<FoundAerodrome> findInFileByIata(const AerodromeIndex& index, std::string_view iata) {
    const AerodromeRecord* r = index.findByIata(iata);
    if (!r) {
        return std::nullopt;
    }
    return foundAerodrome(*r);
}

std::optional<std::string> nextNameMatch(const AerodromeIndex& index, std::string_view text, std::string& shown) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The second pass runs only after the first found no unshown match and emptied the list.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AerodromeRecord& r : index.records()) {
            if (r.name.find(text) == std::string::npos || shown.find(r.icao + "|") != std::string::npos) {
                continue;
            }
            shown += r.icao + "|";
            return r.icao;
        }
        if (shown.empty()) {
            return std::nullopt; // no name holds the text
        }
        // Codes left by a search for another text are dropped here as well, even if no name
        // matches.
        shown.clear(); // every match was shown: start again from the first
    }
    return std::nullopt;
}

SearchBox routeFreeText(std::string_view text) {
    switch (text.size()) {
    case 0:
    case 1:
    case 2: return SearchBox::None;
    case 3: return SearchBox::Iata;
    case 4: return SearchBox::Icao;
    default: return SearchBox::Name;
    }
}

std::string searchCapitals(std::string_view text) {
    std::string out = toUpperAscii(trim(text));
    // Latin small letters of two bytes (U+00E0..U+00FE but the division sign) to capitals.
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(out[i]);
        const auto b1 = static_cast<unsigned char>(out[i + 1]);
        // Only the second byte changes: C3 A9 (é) becomes C3 89 (É). B7 is the division sign, and
        // BF (ÿ) has its capital outside this block.
        if (b0 == 0xC3 && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {
            out[i + 1] = static_cast<char>(b1 - 0x20);
            ++i;
        }
    }
    return out;
}

} // namespace orb
