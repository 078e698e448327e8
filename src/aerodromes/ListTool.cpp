/*
 * Translates aerodrome codes between ICAO, IATA and names, one at a time or as a CR LF list, and
 * sorts such lists. A single code is searched directly in the index, while a list goes through a
 * lookup object that holds its own copy and hash maps. Both paths end in the same formatting
 * function, so their wording agrees. Which of several matching records wins depends on the mode,
 * and the two paths must keep the same choice.
 */
#include "aerodromes/ListTool.h"

#include "common/Numbers.h"
#include "common/VbText.h"

namespace orb {
namespace {

constexpr const char* kNoIcao = "----";
constexpr const char* kNoIata = "---";
constexpr const char* kNoName = "-";

// The answer of `mode` for a found aerodrome (any field may be empty), or for none.
std::string answerFor(std::string_view code, ListToolMode mode, const std::string* icao, const std::string* iata,
                      const std::string* name) {
    // A null icao alone marks "not found"; iata and name are then null too and must not be read.
    const bool found = icao != nullptr;
    switch (mode) {
    case ListToolMode::IataToIcao:
        return found ? *icao : std::string(kNoIcao);
    case ListToolMode::IcaoToName:
    case ListToolMode::IataToName:
        return found ? PolonaiseSimple(*name) : std::string(kNoName);
    case ListToolMode::IcaoToIata:
        // A known aerodrome without an IATA code gives the same dashes as an unknown one.
        return found && !iata->empty() ? *iata : std::string(kNoIata);
    case ListToolMode::Total:
        return std::string(code) + " (" + (found && !iata->empty() ? *iata : std::string(kNoIata)) + ") " +
               (found ? PolonaiseSimple(*name) : std::string(kNoName));
    }
    // Reached only for a value outside the enumeration.
    return {};
}

bool looksUpIata(ListToolMode mode) { return mode == ListToolMode::IataToIcao || mode == ListToolMode::IataToName; }

} // namespace

std::string_view listToolModeCaption(ListToolMode mode) {
    switch (mode) {
    case ListToolMode::IataToIcao: return " IATA --> OACI";
    case ListToolMode::IcaoToName: return "OACI --> Nom Complet";
    case ListToolMode::IcaoToIata: return "OACI --> IATA";
    case ListToolMode::IataToName: return " IATA --> Nom Complet";
    case ListToolMode::Total: return " total";
    }
    return {};
}

std::string listToolAnswer(const AerodromeIndex& index, std::string_view code, ListToolMode mode) {
    const AerodromeRecord* record = nullptr;
    if (looksUpIata(mode)) {
        if (!code.empty()) {
            const auto& records = index.records();
            // Walking backwards and stopping at the first match yields the last record in file
            // order, as lastByIata_ does in the lookup.
            for (auto it = records.rbegin(); it != records.rend(); ++it) {
                if (it->iata == code) {
                    record = &*it;
                    break;
                }
            }
        }
    } else if (mode == ListToolMode::IcaoToName) {
        record = index.findLast(code);
    } else {
        record = index.find(code);
    }
    if (!record) {
        return answerFor(code, mode, nullptr, nullptr, nullptr);
    }
    return answerFor(code, mode, &record->icao, &record->iata, &record->name);
}

ListToolLookup::ListToolLookup(const AerodromeIndex& index) {
    const auto& records = index.records();
    entries_.reserve(records.size());
    firstByIcao_.reserve(records.size());
    lastByIcao_.reserve(records.size());
    lastByIata_.reserve(records.size());
    for (const AerodromeRecord& r : records) {
        // The number is taken before the push, so it is the position the new entry will have in
        // entries_.
        const auto n = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({r.icao, r.iata, r.name});
        // try_emplace keeps the number already there, while the assignment below overwrites it. If
        // records 0 and 5 share a code, firstByIcao_ holds 0 and lastByIcao_ holds 5.
        firstByIcao_.try_emplace(r.icao, n);
        lastByIcao_[r.icao] = n;
        // Records without an IATA code stay out of the map, or they would all share the empty key.
        if (!r.iata.empty()) {
            lastByIata_[r.iata] = n;
        }
    }
}

// Looks the code up in whichever map it is given; which duplicate comes back was settled when that
// map was filled. The pointer goes into entries_, which does not change after construction.
const ListToolLookup::Entry* ListToolLookup::first(const std::unordered_map<std::string, std::uint32_t>& map,
                                                   std::string_view code) const {
    if (code.empty()) {
        return nullptr;
    }
    const auto it = map.find(std::string(code));
    return it == map.end() ? nullptr : &entries_[it->second];
}

std::string ListToolLookup::answer(std::string_view code, ListToolMode mode) const {
    // This choice of map must match the search order in listToolAnswer.
    const Entry* entry = looksUpIata(mode)                  ? first(lastByIata_, code)
                         : mode == ListToolMode::IcaoToName ? first(lastByIcao_, code)
                                                            : first(firstByIcao_, code);
    if (!entry) {
        return answerFor(code, mode, nullptr, nullptr, nullptr);
    }
    return answerFor(code, mode, &entry->icao, &entry->iata, &entry->name);
}

ListTranslation translateList(const ListToolLookup& lookup, std::string_view text, ListToolMode mode,
                              const TranslationProgress& progress) {
    ListTranslation out;
    const std::vector<std::string> pieces = Split(text, "\r\n");
    if (pieces.empty()) {
        return out;
    }
    const auto add = [&](const std::string& code) {
        const std::string answer = lookup.answer(code, mode);
        out.answers += answer;
        out.codedAnswers += code;
        out.codedAnswers += ':';
        out.codedAnswers += answer;
    };
    // The first line goes in without a separator and later ones put CR LF before themselves, so
    // the output has no final line end. An empty first line still gets a "not found" answer but is
    // not counted as a code.
    add(pieces[0]);
    out.codes = pieces[0].empty() ? 0 : 1;
    const std::size_t n = pieces.size() - 1;
    // With one piece n is 0 and the loop does not run, so the division by n is never by zero. Five
    // pieces report 25, 50, 75 and 100.
    for (std::size_t i = 1; i <= n; ++i) {
        if (!pieces[i].empty()) {
            out.answers += "\r\n";
            out.codedAnswers += "\r\n";
            add(pieces[i]);
        }
        // Empty lines report progress too, so the percentage follows lines read, not codes
        // translated.
        if (progress && progress(static_cast<int>(i * 100 / n))) {
            // A stop asked for at the last line leaves nothing undone and does not count as
            // stopped.
            out.stopped = i < n;
            break;
        }
    }
    // Counted apart from the translation, so that a stopped run still gives the number of codes in
    // the whole list.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        out.codes += pieces[i].empty() ? 0 : 1;
    }
    return out;
}

SortedList sortCodeList(std::string_view text) {
    std::vector<std::string> entries;
    for (std::string& piece : Split(text, "\r\n")) {
        if (!piece.empty()) {
            entries.push_back(std::move(piece));
        }
    }
    sortListBox(entries);
    SortedList out;
    out.count = entries.size();
    // Unlike a translation, the sorted text ends with CR LF after its last line; translateList
    // skips the empty piece this leaves.
    for (const std::string& e : entries) {
        out.sortedLines += e;
        out.sortedLines += "\r\n";
    }
    return out;
}

} // namespace orb
