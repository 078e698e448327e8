/*
 * Compares two status texts record by record and builds the list the user reads. Each text is cut
 * into records, these are brought to the layout with the IATA code as field 1, and side 1 is
 * indexed by its first four characters. Two records that differ go through compareStatusLines,
 * which holds the fields of each against the other line under the ticked options; its joined
 * answer is split again and formatted for the list. The layout step has to come before the
 * comparison, which knows the IATA code by its position alone.
 */
#include "comparison/StatusComparison.h"

#include "common/StatusLineIata.h"
#include "common/TextFile.h"
#include "common/TextNotices.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "fleetstatus/StatusFile.h"

#include <unordered_map>

namespace orb {
namespace {

bool startsWithAny(std::string_view field, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes) {
        if (field.starts_with(p)) {
            return true;
        }
    }
    return false;
}

std::string remarkText(std::string_view field, bool side0) {
    std::string text = Replace(field, "REM", "");
    text = Replace(text, "£", side0 ? " " : "");
    return Replace(text, "  ", " ");
}

// The changed fields of `line` that `other` does not hold, each followed by ";".
std::string changedFieldsOf(std::string_view line, std::string_view other, const StatusOptions& o, bool side0) {
    // With the adequate-only option a fleet field must open with its type and "-0", as "ST320-0"
    // (7 characters); otherwise the five characters "ST320" are enough.
    const bool adequateOnly = o[kOptionAdequateOnly];
    const std::string suffix = adequateOnly ? "-0" : "";
    const std::size_t tagLength = adequateOnly ? 7 : 5;
    std::string out;
    const auto fields = Split(line, "|");
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const std::string& field = fields[n];
        // Searched in the whole other line, so a field that merely moved counts as unchanged, and
        // an empty field, found in any text, is skipped.
        if (other.find(field) != std::string_view::npos) {
            continue;
        }
        const std::string tag = field.substr(0, tagLength);
        const auto fleet = [&](std::initializer_list<std::string_view> types, int option) {
            if (!o[static_cast<std::size_t>(option)]) {
                return;
            }
            for (std::string_view type : types) {
                if (tag == std::string(type) + suffix) {
                    out += field + ";";
                    return;
                }
            }
        };
        if (field.starts_with("REM") && o[1]) {
            out += remarkText(field, side0) + ";";
        }
        fleet({"ST787"}, 2);
        fleet({"ST320", "ST319", "ST321", "ST318"}, 3);
        fleet({"ST340"}, 5);
        fleet({"ST350"}, 15);
        fleet({"ST330"}, 4);
        fleet({"ST380"}, 0);
        fleet({"ST772"}, 6);
        fleet({"ST773"}, 8);
        fleet({"ST77F"}, 9);
        if (field.starts_with("CI") && o[11]) {
            out += field + ";";
        }
        if (field.starts_with("PPV") && o[10]) {
            out += field + ";";
        }
        // Field 1 is taken for the IATA code by position, so both lines must already be in the
        // layout withIataField gives.
        if (n == 1 && o[7]) {
            out += "IATA : " + field + ";";
        }
        // These prefixes have an option of their own and stay out of "other information" even when
        // that option is off. "ST32" covers the 320 and 321, "ST31" the 318 and 319.
        const bool known = startsWithAny(field, {"REM", "ST787", "ST32", "ST31", "ST330", "ST340", "ST350", "ST380",
                                                 "ST772", "ST773", "ST77F", "CI", "PPV"});
        if (o[12] && n != 1 && !known) {
            out += Replace(field, "ETOY", "ETOPS") + ";";
        }
    }
    return out;
}

// A fleet-status field ("ST<fleet>-<code>") is listed without its "ST".
bool isFleetStatusField(std::string_view entry) {
    // "ST320-1" has 7 characters and a hyphen at index 5, so it is listed as "320-1"; the size
    // test comes first because entry[5] needs six characters.
    return entry.size() >= 6 && entry.starts_with("ST") && entry[5] == '-';
}

// One side of a changed aerodrome as the list shows it: the code, a blank, the fields with a
// blank for each ";", fleet fields without their "ST", then the cycle in brackets.
std::string listLine(std::string_view side, const std::string& cycle) {
    // Only the first blank ends the code, so blanks inside a remark stay in the fields.
    const auto space = side.find(' ');
    std::string line(side.substr(0, space));
    line += " ";
    if (space != std::string_view::npos) {
        const auto parts = Split(side.substr(space + 1), ";");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            line += (i > 0 ? " " : "") + (isFleetStatusField(parts[i]) ? parts[i].substr(2) : parts[i]);
        }
    }
    return line + " (" + cycle + ")";
}

// The records of a status file's text as the status file reader cuts them, each with its IATA
// field, and the text after the last line end as one more piece (empty for a text that ends with
// a line end).
std::vector<std::string> statusPieces(std::string_view text, const CycleIataLookup& iataOf) {
    std::vector<std::string> pieces = statusRecordLines(text);
    for (std::string& piece : pieces) {
        piece = withIataField(piece, iataOf);
    }
    // Two records closed by a line end give three pieces, the last one empty. Empty last pieces on
    // both sides match each other in compareStatusFiles and add no entry.
    if (text.empty() || text.back() == '\n' || text.back() == '\r') {
        pieces.emplace_back();
    }
    return pieces;
}

} // namespace

ComparedStatusText comparedStatusText(std::string_view fileName, std::string_view bytes) {
    const std::string name(fileName);
    ComparedStatusText read;
    LineByLineText decoded = decodeStatusFile(bytes);
    if (const std::optional<StatusFileProblem> mixed = encodingProblemOf(decoded)) {
        read.note = statusProblemsNote(name, {*mixed});
    }
    read.text = std::move(decoded.text);
    // The status file's own index decides: a text in which it keeps no record is refused, whatever
    // else the text holds.
    if (!StatusFileIndex::parse(read.text).records().empty()) {
        return read;
    }
    std::string why;
    // The decoder's reason goes before what the text looks like, and a text of blanks and line
    // ends alone is reported as empty.
    if (decoded.refused()) {
        why = refusalReason(decoded);
    } else if (read.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "le fichier est vide";
    } else {
        why = "aucune ligne n'y commence par un code OACI";
    }
    read.refusal = name + " n'est pas comparé : " + why + ".";
    // A refused file gets the refusal alone; the encoding note set above belongs to a comparison
    // that now does not take place.
    read.note.clear();
    return read;
}

std::string withIataField(std::string_view line, const CycleIataLookup& iataOf) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos || !statusLineIata(line).empty()) {
        return std::string(line);
    }
    const std::string_view code = line.substr(0, bar);
    std::string_view rest = line.substr(bar); // "|" and the fields after the code
    // "---" stands for an aerodrome without IATA code in the IATA layout: the aerodrome file's
    // code takes its place, as for a line without the field.
    if (rest == "|---" || rest.starts_with("|---|")) {
        // "LFXX|---|ST320-1" keeps "|ST320-1" and becomes "LFXX|ABC|ST320-1" for a looked-up
        // "ABC", or "LFXX||ST320-1" without one: field 1 exists either way, so the later fields
        // keep their numbers.
        rest.remove_prefix(4);
    }
    const std::string iata = iataOf ? iataOf(code) : std::string();
    return std::string(code) + "|" + iata + std::string(rest);
}

StatusOptions defaultStatusOptions() {
    StatusOptions options;
    options.fill(true);
    // The one option that narrows the fleet fields instead of adding a kind of field, hence off by
    // default.
    options[kOptionAdequateOnly] = false;
    return options;
}

std::string compareStatusLines(std::string_view line0, std::string_view line1, const StatusOptions& options) {
    const std::string out0 = changedFieldsOf(line0, line1, options, true);
    const std::string out1 = changedFieldsOf(line1, line0, options, false);
    if (out0.empty() && out1.empty()) {
        return {};
    }
    const auto code = [](std::string_view line) { return std::string(line.substr(0, line.find('|'))); };
    // Fields come from a split at "|" and hold none themselves, so this bar is the only one and
    // compareStatusFiles can cut the two sides apart at it.
    return code(line0) + " " + out0 + "|" + code(line1) + " " + out1;
}

StatusComparisonResult compareStatusFiles(std::string_view text0, std::string_view text1,
                                          const std::string& cycle0, const std::string& cycle1,
                                          const StatusOptions& options, const CycleIataLookup& iataOf0,
                                          const CycleIataLookup& iataOf1) {
    const auto lines0 = statusPieces(text0, iataOf0);
    const auto lines1 = statusPieces(text1, iataOf1);
    std::unordered_map<std::string, std::vector<std::size_t>> byCode1;
    for (std::size_t j = 0; j < lines1.size(); ++j) {
        // A code that occurs several times on side 1 keeps all its lines, in file order, and each
        // is compared.
        byCode1[std::string(lines1[j].substr(0, 4))].push_back(j);
    }
    // Side 0's last line (the text after its final line break) is not searched in the second pass.
    std::unordered_map<std::string, std::size_t> firstByCode0;
    for (std::size_t i = 0; i + 1 < lines0.size(); ++i) {
        firstByCode0.try_emplace(std::string(lines0[i].substr(0, 4)), i);
    }

    StatusComparisonResult result;
    for (std::string_view line0 : lines0) {
        const auto matches = byCode1.find(std::string(line0.substr(0, 4)));
        if (matches == byCode1.end()) {
            // An ABSENT aerodrome is listed but not counted in changes, unlike a NEW one.
            result.entries.push_back(std::string(line0.substr(0, 4)) + "  *********** ABSENT ********** ");
            result.entries.push_back("--");
            continue;
        }
        for (std::size_t j : matches->second) {
            const std::string_view line1 = lines1[j];
            if (line1 == line0) {
                continue;
            }
            const std::string changed = compareStatusLines(line0, line1, options);
            // The lines differ, but in nothing the ticked options cover: no entry and no count.
            if (changed.empty()) {
                continue;
            }
            ++result.changes;
            const auto bar = changed.find('|');
            result.entries.push_back(listLine(std::string_view(changed).substr(0, bar), cycle0));
            result.entries.push_back(listLine(std::string_view(changed).substr(bar + 1), cycle1));
            result.entries.push_back("--");
        }
    }
    for (std::string_view line1 : lines1) {
        // The size test passes over the empty last piece, which is no aerodrome.
        if (line1.size() > 1 && !firstByCode0.contains(std::string(line1.substr(0, 4)))) {
            result.entries.push_back(std::string(line1.substr(0, 4)) + "  *********** NEW ********** ");
            ++result.changes;
        }
    }
    return result;
}

} // namespace orb
