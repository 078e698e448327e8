/*
 * Words the age of the last update and compares the update list with the local files. The age
 * functions work on a number of seconds alone, while compareWithUpdateList takes a parsed list and
 * asks `localDate` for each usable "QV" entry. It first gathers counts and lines, then derives the
 * text, colour, question or notice from them, and adds the refused lines last because they alter a
 * text and colour already set.
 */
#include "updates/UpdateStatus.h"

#include "common/VbText.h"
#include "updates/ProtectedFiles.h"

#include <algorithm>

namespace orb {

namespace {
constexpr std::int64_t kDay = 86400;
}

// The label counts whole days, while the caption and the flag compare seconds with inclusive
// limits. At 216000 seconds (2.5 days) the label says 2 jours, the caption has three dots and no
// company update is due; that starts one second past 3 days.
UpdateAgeStatus describeUpdateAge(std::chrono::seconds age) {
    const std::int64_t seconds = std::max<std::int64_t>(age.count(), 0);
    const std::int64_t days = seconds / kDay;
    UpdateAgeStatus status;
    status.label = "Dernière MAJ il y a " + std::to_string(days) + " jour" + (days > 1 ? "s" : "");
    if (seconds <= kDay) {
        status.caption = "Orbelins.";
    } else if (seconds <= 2 * kDay) {
        status.caption = "Orbelins..";
    } else if (seconds <= 3 * kDay) {
        status.caption = "Orbelins...";
    } else if (seconds <= 4 * kDay) {
        status.caption = "Orbelins....";
    }
    if (days == 0) {
        status.label = "Fichiers à jour";
    }
    status.runCompanyUpdate = seconds > 3 * kDay;
    return status;
}

bool updateReminderDue(std::chrono::seconds stampAge) { return stampAge.count() > 10 * kDay; }

std::string updateStatusCaption(const std::string& label, bool networkAnswered) {
    // "Non connecté" holds the word too, so either network state already in the label stops a
    // second one from being added.
    const bool spoken = toLowerAscii(label).find("connecté") != std::string::npos;
    return "Orbelins. " + label + (spoken ? "" : networkAnswered ? ". Connecté !" : ". Non connecté !");
}

std::string refusedLinesCount(std::size_t count) {
    return std::to_string(count) + (count > 1 ? " lignes refusées" : " ligne refusée");
}

UpdateTestReport compareWithUpdateList(const UpdateList& list, bool companyNetwork,
                                       const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate) {
    UpdateTestReport report;
    for (const std::string& line : refusedLinesFor(list, "QV")) {
        report.refusedLines.push_back("Maj.txt, " + line);
    }
    std::vector<std::string> problemLines;
    for (const UpdateEntry& entry : list.entries) {
        if (entry.target != "QV") {
            continue;
        }
        // Tested before the lookup: a reserved name is never downloaded, so its absence must not
        // count as a problem.
        if (isProgramStateFile(entry.name)) {
            report.refusedLines.push_back("Maj.txt, " + reservedNameLine(entry.name));
            continue;
        }
        const std::optional<LocalDateTime> local = localDate(entry.name);
        if (!local) {
            ++report.problems;
            // On the company network a missing file is still counted, for the notice, but not
            // listed. With 2 missing and the others current, the text stays empty here while
            // `problems` is 2.
            if (!companyNetwork) {
                problemLines.push_back(entry.name + " (Inexistant)");
            }
            continue;
        }
        ++report.present;
        if (entry.date > *local) {
            ++report.problems;
            problemLines.push_back(entry.name + " (Dates)");
        }
    }
    for (const std::string& line : problemLines) {
        report.text += line + "\r\n";
    }
    if (report.present >= 1) {
        // Without problems no line was added to the text, so this assignment overwrites nothing.
        if (report.problems == 0) {
            report.text = "OK ! " + std::to_string(report.present) + " Fichiers à jour";
        }
        report.backColour = 0xFFFFFF;
    } else {
        report.backColour = 255;
    }
    if (report.problems > 0) {
        report.backColour = 33023;
        const std::string n = std::to_string(report.problems);
        if (companyNetwork) {
            report.notice = "Les " + n + " fichier(s)du répertoire internet ne sont pas installés, mais c'est sans doute normal.";
        } else {
            report.question = "Il y a un problème sur " + n + " fichier(s), voulez vous tenter une mise à jour ?";
        }
    }
    if (!report.refusedLines.empty()) {
        // Said where the line is read first: before a list of files, after the all-current report.
        const std::string count = refusedLinesCount(report.refusedLines.size());
        // The first case is reached when nothing was listed, the second after the "OK !" text, the
        // third before a list of files. `problemLines` tells the last two apart, since both have a
        // text.
        report.text = report.text.empty()    ? count
                      : problemLines.empty() ? report.text + ", " + count
                                             : count + "\r\n" + report.text;
        if (report.backColour != 255) {
            report.backColour = 33023;
        }
    }
    // Built from the separate lists and not from `text`, which holds only the count of the refused
    // lines. An empty list adds no section, so no head stands alone.
    std::vector<ListedSection> parts;
    if (!report.refusedLines.empty()) {
        parts.push_back({std::to_string(report.refusedLines.size()) +
                             " ligne(s) de la liste des mises à jour refusée(s) :",
                         report.refusedLines});
    }
    if (!problemLines.empty()) {
        parts.push_back(
            {"Il y a un problème sur " + std::to_string(report.problems) + " fichier(s) :", problemLines});
    }
    report.details = listedSections(parts);
    return report;
}

} // namespace orb
