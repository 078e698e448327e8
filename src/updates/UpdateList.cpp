/*
 * Turns the bytes of the update list into entries and refused lines, picks the entries one target
 * needs, then judges and reports what was fetched. parseUpdateList keeps a line only when its
 * fields pass their checks; the plans select entries by target and compare their dates with those
 * of the local copies. decideInstall and the two content checks work on a digest or on first bytes
 * handed to them, and the report functions word the final counts. Nothing here downloads, writes a
 * file or keeps state between calls.
 */
#include "updates/UpdateList.h"

#include "common/TextFile.h"
#include "common/VbText.h"
#include "updates/ProtectedFiles.h"

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

// A slash, backslash, colon or space fails the character test, so an accepted name cannot lead
// into another folder. "." and ".." would pass that test and are refused by name.
bool bareName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

// Reads exactly `count` digits from `at`: in "05/03/2024", position 3 and count 2 give 3. A sign,
// a blank or a text too short gives false; `value` may then be half built and must not be used.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast matters: isdigit is undefined for a negative char, which an accented byte can
        // be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::string_view trimField(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool hexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

} // namespace

std::optional<LocalDateTime> parseUpdateDate(std::string_view text) {
    text = trimField(text);
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The length is checked before text[2] and text[5] are read, so these tests must keep their
    // order.
    if (!digits(text, 0, 2, day) || text.size() < 10 || text[2] != '/' || !digits(text, 3, 2, month) ||
        text[5] != '/' || !digits(text, 6, 4, year)) {
        return std::nullopt;
    }
    if (text.size() > 10) {
        const bool withSeconds = text.size() == 19;
        // With a time the text is 16 or 19 characters long, so "05/03/2024 9:30" (15) is refused.
        // A date alone leaves the time at midnight.
        if ((text.size() != 16 && !withSeconds) || text[10] != ' ' || !digits(text, 11, 2, hour) || text[13] != ':' ||
            !digits(text, 14, 2, minute) || (withSeconds && (text[16] != ':' || !digits(text, 17, 2, second)))) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses what the digit tests let through, such as 31/02 or month 00.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return makeLocalDateTime(year, month, day, hour, minute, second);
}

UpdateList parseUpdateList(std::string_view bytes) {
    UpdateList list;
    // The list's names are plain ASCII; a name that is not is named in the refusal as written.
    const std::string text = decodeTextFile(bytes);
    int number = 0;
    for (std::size_t start = 0, end = text.find("\r\n"); end != std::string_view::npos;
         start = end + 2, end = text.find("\r\n", start)) {
        // Counted before blank lines are skipped, so the number in a refusal is the line's place
        // in the whole list.
        ++number;
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (trimField(line).empty()) {
            continue;
        }
        std::vector<std::string_view> fields;
        // Empty fields are kept and a line without a bar still gives one field, so fields[0]
        // exists whenever `reject` runs.
        for (std::size_t from = 0;;) {
            const std::size_t bar = line.find('|', from);
            fields.push_back(line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
            if (bar == std::string_view::npos) {
                break;
            }
            from = bar + 1;
        }
        // The name is cut at 80 bytes to keep the message short. With fewer than three fields the
        // target stays empty, and refusedLinesFor then reports the line for every target.
        const auto reject = [&](const char* reason) {
            std::string name(trimField(fields[0]).substr(0, 80));
            list.problems.push_back(
                {"ligne " + std::to_string(number) + (name.empty() ? "" : " (" + name + ")") + " : " + reason,
                 fields.size() < 3 ? std::string() : toUpperAscii(trimField(fields[2]).substr(0, 2))});
        };
        if (fields.size() < 3) {
            reject("moins de trois champs");
            continue;
        }
        const std::string_view name = trimField(fields[0]);
        if (!bareName(name)) {
            reject("nom de fichier refusé");
            continue;
        }
        const std::optional<LocalDateTime> date = parseUpdateDate(fields[1]);
        if (!date) {
            reject("date illisible");
            continue;
        }
        UpdateEntry entry;
        entry.name = std::string(name);
        entry.date = *date;
        // Two characters decide, in either letter case: " qvx" gives "QV".
        entry.target = toUpperAscii(trimField(fields[2]).substr(0, 2));
        // A blank fourth field counts as no digest. A malformed one drops the whole line;
        // otherwise the entry would reach decideInstall as if the list gave no digest.
        if (fields.size() > 3 && !trimField(fields[3]).empty()) {
            const std::string_view digest = trimField(fields[3]);
            if (!hexDigest(digest)) {
                reject("empreinte SHA-256 illisible");
                continue;
            }
            entry.sha256 = toLowerAscii(digest);
        }
        entry.softwarePackage = toLowerAscii(entry.name).find("soft") != std::string::npos;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

std::vector<std::string> refusedLinesFor(const UpdateList& list, std::string_view target) {
    std::vector<std::string> lines;
    for (const RefusedLine& line : list.problems) {
        if (line.target.empty() || line.target == target) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

std::string reservedNameLine(std::string_view name) {
    return std::string(name) + " : nom réservé au programme, jamais téléchargé";
}

UpdatePlan planUpdate(const UpdateList& list, std::string_view target, bool forceAll,
                      const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate) {
    UpdatePlan plan;
    plan.refusedLines = refusedLinesFor(list, target);
    for (const UpdateEntry& entry : list.entries) {
        if (entry.target != target) {
            continue;
        }
        // Tested before the date lookup, so a reserved name is not counted as present and
        // `forceAll` cannot bring it in.
        if (isProgramStateFile(entry.name)) {
            plan.refused.push_back(entry.name);
            continue;
        }
        const std::optional<LocalDateTime> local = localDate(entry.name);
        if (local) {
            ++plan.present;
        }
        // Equal dates mean the local copy is current. A forced run still counts in `present` the
        // files it downloads again.
        if (!local || forceAll || entry.date > *local) {
            plan.downloads.push_back(entry);
        }
    }
    return plan;
}

std::string updateReport(int installed, int present, int failed) {
    if (failed > 0) {
        const std::string notInstalled = std::to_string(failed) + " fichier(s) non mis à jour";
        // The inner call leaves `failed` at 0 and words the success part: 2 installed and 1 failed
        // give "2 fichiers mis à jours, 1 fichier(s) non mis à jour".
        return installed > 0 ? updateReport(installed, present) + ", " + notInstalled : notInstalled;
    }
    if (installed + present == 0) {
        return "Problèmes à la mise à jour !";
    }
    if (installed > 0) {
        return std::to_string(installed) + (installed > 1 ? " fichiers" : " fichier") + " mis à jours";
    }
    return "Fichiers à jour";
}

// Tests the counts in the same order as updateReport, so that text and colour agree. Red is the
// low byte: 33023 is 0x0080FF, red 255 with green 128.
int updateReportColour(int installed, int present, int failed) {
    if (failed > 0) {
        return installed > 0 ? 33023 : 255;
    }
    return installed + present == 0 ? 255 : installed > 0 ? 65280 : 0xFFFFFF;
}

// The names are filtered before planUpdate runs, so a file left out is neither counted as present
// nor listed as refused, even when forced. The refused lines are copied whole because planUpdate
// sorts them by target itself.
UpdatePlan planDecoderUpdate(const UpdateList& list, bool forceAll,
                             const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate) {
    UpdateList decoder;
    decoder.problems = list.problems;
    for (const UpdateEntry& entry : list.entries) {
        const std::string name = toLowerAscii(entry.name);
        if (name.find("file") == std::string::npos && name.find("firs") == std::string::npos) {
            decoder.entries.push_back(entry);
        }
    }
    return planUpdate(decoder, "QW", forceAll, localDate);
}

std::string decoderReport(int installed) {
    return (installed > 0 ? std::to_string(installed) : std::string()) + " fichier(s) installés !";
}

InstallDecision decideInstall(const UpdateEntry& entry, bool isProgram, std::string_view downloadedSha256) {
    if (!entry.sha256.empty()) {
        // The entry's digest must already be in lower case, as parseUpdateList stores it; only the
        // other side is converted here. An empty downloaded digest cannot match and gives Refuse.
        return toLowerAscii(downloadedSha256) == entry.sha256 ? InstallDecision::Install : InstallDecision::Refuse;
    }
    return isProgram ? InstallDecision::Ask : InstallDecision::Install;
}

bool looksLikeZipArchive(std::string_view head) {
    return head.starts_with(std::string_view("PK\x03\x04", 4)) ||
           head.starts_with(std::string_view("PK\x05\x06", 4));
}

bool looksLikeWebPage(std::string_view text) {
    // Only the first 512 bytes are searched, and the tags are left open so that one with
    // attributes, such as "<html lang", still matches.
    const std::string head = toLowerAscii(text.substr(0, 512));
    return head.find("<!doctype") != std::string::npos || head.find("<html") != std::string::npos ||
           head.find("<head") != std::string::npos || head.find("<body") != std::string::npos;
}

} // namespace orb
