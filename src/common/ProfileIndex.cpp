/*
 * Parses a profile text once into nested hash maps and answers lookups from them. Parsing and
 * lookup fold names through the same foldedName, so a change to it affects both sides alike.
 */
#include "common/ProfileIndex.h"

#include "common/IniFile.h"

#include <unordered_set>

namespace orb {
namespace {

std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

} // namespace

ProfileIndex ProfileIndex::parse(std::string_view iniText) {
    ProfileIndex index;
    std::unordered_map<std::string, std::size_t> firstNumber; // a later section of a name is ignored
    readProfileEntries(iniText, [&](std::string_view section, std::size_t number, std::string_view key,
                                    std::string_view value) {
        std::string name = foldedName(section);
        // try_emplace keeps the number of the section that first bore the name: if [Data] is
        // numbered 0 and a later [DATA] 2, "data" stays at 0 and the entries numbered 2 are
        // dropped.
        const auto first = firstNumber.try_emplace(name, number).first;
        if (first->second == number) {
            index.sections_[name].try_emplace(foldedName(key), value);
        }
        return true;
    });
    return index;
}

const std::string& ProfileIndex::value(std::string_view section, std::string_view key) const {
    // Static, so that the reference returned on a miss outlives the call.
    static const std::string kNone;
    const auto s = sections_.find(foldedName(section));
    if (s == sections_.end()) {
        return kNone;
    }
    const auto k = s->second.find(foldedName(key));
    return k == s->second.end() ? kNone : k->second;
}

} // namespace orb
