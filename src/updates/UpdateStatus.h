#pragma once
// How current the data folder is: the update status line from the age of the last list download
// (MAJ.TXT), and the update test that holds the update list against the local files.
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
    std::string text;  // the status line: the problem lines, or "OK ! <n> Fichiers à jour"
    int backColour = 0xFFFFFF; // Windows colour: white all current, red nothing present, orange problems
    std::string question; // with problems and no company network: offers an update
    std::string notice;   // with problems on the company network: a plain notice
};

// The update test: every "QV" entry against the local copy `localDate` gives. Missing files are
// listed "<name> (Inexistant)" only off the company network; older ones "<name> (Dates)".
UpdateTestReport compareWithUpdateList(const UpdateList& list, bool companyNetwork,
                                       const std::function<std::optional<LocalDateTime>(const std::string& name)>& localDate);

} // namespace orb
