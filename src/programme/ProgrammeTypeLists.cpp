/*
 * Builds aerodrome lists per aircraft type and role, and merges a chosen one into a working list.
 * programmeTypeLists first gathers the codes of all rows, then sorts and deduplicates them into CR
 * LF text, the form applyProgrammeList splits and counts. typeSlotCode and typeSlotOf tie the slot
 * index of those lists to a type code and to the text typed by the user.
 */
#include "programme/ProgrammeTypeLists.h"

#include "common/VbText.h"

#include <cmath>
#include <vector>

namespace orb {

std::string_view typeSlotCode(std::size_t slot) {
    static constexpr std::array<std::string_view, kTypeSlotCount> kCodes = {
        "77W", "77X", "772", "789", "", "318", "319", "320", "321", "332", "343", "388", "359"};
    return slot < kCodes.size() ? kCodes[slot] : std::string_view();
}

ProgrammeTypeLists programmeTypeLists(const ProgrammeFile& file) {
    // Fields of each role: destination 0; 1-2 fields 2-3; 3-4 fields 4-5; 5+ fields 6-11.
    static constexpr std::array<std::pair<std::size_t, std::size_t>, kRoleCount> kRoleFields = {
        {{0, 0}, {2, 3}, {4, 5}, {6, 11}}};
    std::array<std::array<std::vector<std::string>, kRoleCount>, kTypeSlotCount> sorted;
    for (std::size_t row = 0; row < file.rowCount(); ++row) {
        for (const std::string_view type : file.types(row)) {
            for (std::size_t slot = 0; slot < kTypeSlotCount; ++slot) {
                // Slot 4 has an empty code, so without the empty test a blank type field would
                // match it and fill its lists.
                if (type.empty() || type != typeSlotCode(slot)) {
                    continue;
                }
                for (std::size_t role = 0; role < kRoleCount; ++role) {
                    // Both bounds are inclusive: {0, 0} reads the destination field alone, {6, 11}
                    // reads six fields.
                    for (std::size_t f = kRoleFields[role].first; f <= kRoleFields[role].second; ++f) {
                        if (!file.field(row, f).empty()) {
                            sorted[slot][role].emplace_back(file.field(row, f));
                        }
                    }
                }
            }
        }
    }
    ProgrammeTypeLists lists;
    for (std::size_t slot = 0; slot < kTypeSlotCount; ++slot) {
        for (std::size_t role = 0; role < kRoleCount; ++role) {
            sortListBox(sorted[slot][role]);
            for (const std::string& code : sorted[slot][role]) {
                bool listed = false;
                // The search includes the current role, which removes repeats within it. Roles
                // must be built in rank order, because the higher lists have to be complete by
                // now.
                for (std::size_t higher = 0; higher <= role && !listed; ++higher) {
                    listed = lists[slot][higher].find(code) != std::string::npos;
                }
                if (!listed) {
                    lists[slot][role] += code + "\r\n";
                }
            }
        }
    }
    return lists;
}

WorkingList applyProgrammeList(const std::string& old, const std::string* chosen, bool add) {
    WorkingList out;
    out.text = chosen ? *chosen : old;
    // Without a chosen list, out.text is the old list itself, so nothing is new and only the
    // joining line end is added.
    if (add && !old.empty()) {
        std::string added;
        for (const std::string& piece : Split(out.text, "\r\n")) {
            if (!piece.empty() && old.find(piece) == std::string::npos) {
                added += piece + "\r\n";
            }
        }
        // The old list normally ends with its own CR LF, so the join leaves a blank line:
        // "LFPG\r\n" plus a new EGLL becomes "LFPG\r\n\r\nEGLL\r\n", a count of 3.
        out.text = old + "\r\n" + added;
    }
    // The count is the number of line ends: every code of a ready-made list ends its line, and an
    // empty line added by a second "GO" with "Ajouter" counts too.
    for (std::size_t at = out.text.find("\r\n"); at != std::string::npos; at = out.text.find("\r\n", at + 2)) {
        ++out.count;
    }
    return out;
}

std::size_t typeSlotOf(std::string_view text) {
    // Under the default rounding mode halves go to the even number: "2.5" gives slot 2, "3.5" slot
    // 4. The range is tested on the double because converting an out-of-range value to an integer
    // is undefined.
    const double value = std::nearbyint(Val(text));
    return value >= 0 && value < static_cast<double>(kTypeSlotCount) ? static_cast<std::size_t>(value) : 0;
}

} // namespace orb
