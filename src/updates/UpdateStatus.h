#pragma once
// How current the data folder is: the update status line from the age of the last list download
// (MAJ.TXT), and the update test that holds the update list against the local files.
#include "common/ListedText.h"
#include "updates/UpdateList.h"

#include <chrono>
#include <string>

namespace orb {

struct UpdateAgeStatus {
    std::string label;     // the status line: "Dernière MAJ il y a <n> jour[s]", or "Fichiers à jour" the same day
    std::string caption;   // the window caption by the age ("Orbelins." to "Orbelins...."); empty past 4 days
    bool runCompanyUpdate = false; // the age passed 3 days
};

// `age` is now minus the list's date; a list dated in the future counts as fresh (age 0).
UpdateAgeStatus describeUpdateAge(std::chrono::seconds age);

// The reminder is due when the last hand-over (or, without one, the last list) is more than 10 days old.
bool updateReminderDue(std::chrono::seconds stampAge);
inline constexpr const char* kUpdateReminder = "Votre dernière mise à jour remonte à plus de 10 jours, il faut en faire une!";

// The window caption after the status: "Orbelins. ", the status line and the network text
// (". Connecté !" or ". Non connecté !"), the latter left out when the line already speaks of it.
std::string updateStatusCaption(const std::string& label, bool networkAnswered);

struct UpdateTestReport {
    int present = 0;   // entries of this program found in the compared folder
    int problems = 0;  // missing or older than the list
    // The status line: the count of the refused lines of the list first when there are some ("3
    // lignes refusées"), then the problem lines "<name> (Inexistant)" and "<name> (Dates)", one a
    // line; or "OK ! <n> Fichiers à jour" and, after it, ", 3 lignes refusées".
    std::string text;
    // Windows colour: white all current, red nothing present, orange problems or refused lines
    // (red stays red).
    int backColour = 0xFFFFFF;
    std::string question; // with problems and no company network: offers an update
    std::string notice;   // with problems on the company network: a plain notice
    // Each line of the list refused for this program, "Maj.txt, ligne 3 (../evil.zip) : nom de
    // fichier refusé", as the web update names it; an entry naming a file the program keeps for
    // itself among them (it is never downloaded, so never missing).
    std::vector<std::string> refusedLines;
    // The refused lines, then the problem lines, each part under its head and count, bounded as a
    // box is (listedSections): what the status line's tooltip says. Empty text when all is current.
    ListedText details;
};

// The update test: every "QV" entry against the local copy `localDate` gives. Missing files are
// listed "<name> (Inexistant)" only off the company network; older ones "<name> (Dates)".
UpdateTestReport compareWithUpdateList(const UpdateList& list, bool companyNetwork,
                                       const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate);

// "1 ligne refusée", "3 lignes refusées".
std::string refusedLinesCount(std::size_t count);

} // namespace orb
