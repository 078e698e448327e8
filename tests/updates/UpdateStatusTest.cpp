// The update status line by the age of the last list, and the update test against local files.
#include "updates/UpdateStatus.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(UpdateStatus, LineAndCaptionByAge) {
    struct Case {
        seconds age;
        const char* label;
        const char* caption;
        bool company;
    };
    const Case cases[] = {
        {hours(3), "Fichiers à jour", "Orbelins.", false},
        {hours(-5), "Fichiers à jour", "Orbelins.", false}, // a list dated ahead of the clock
        {hours(36), "Dernière MAJ il y a 1 jour", "Orbelins..", false},
        {hours(60), "Dernière MAJ il y a 2 jours", "Orbelins...", false},
        {hours(72), "Dernière MAJ il y a 3 jours", "Orbelins...", false},
        {hours(73), "Dernière MAJ il y a 3 jours", "Orbelins....", true},
        {hours(24 * 9), "Dernière MAJ il y a 9 jours", "", true},
    };
    for (const Case& c : cases) {
        const UpdateAgeStatus s = describeUpdateAge(c.age);
        EXPECT_EQ(s.label, c.label) << c.age.count();
        EXPECT_EQ(s.caption, c.caption) << c.age.count();
        EXPECT_EQ(s.runCompanyUpdate, c.company) << c.age.count();
    }
    EXPECT_FALSE(updateReminderDue(hours(240)));
    EXPECT_TRUE(updateReminderDue(hours(241)));
    EXPECT_EQ(updateStatusCaption("Dernière MAJ il y a 2 jours", true), "Orbelins. Dernière MAJ il y a 2 jours. Connecté !");
    EXPECT_EQ(updateStatusCaption("Fichiers à jour", false), "Orbelins. Fichiers à jour. Non connecté !");
    EXPECT_EQ(updateStatusCaption(" : Non Connecté !", true), "Orbelins.  : Non Connecté !");
}

// Each day's end belongs to the day before it: "from 0 to 1 day", "up to 2 days"... A second
// past the end takes the next caption, and a second past 4 days leaves the caption unchanged
// (empty). The company update runs from a second past 3 days.
TEST(UpdateStatus, CaptionOnEachSideOfEachDaysEnd) {
    using std::chrono::days;
    struct Case {
        seconds age;
        const char* caption;
        bool company;
    };
    const Case cases[] = {
        {seconds(0), "Orbelins.", false},
        {days(1) - seconds(1), "Orbelins.", false},
        {days(1), "Orbelins.", false},
        {days(1) + seconds(1), "Orbelins..", false},
        {days(2), "Orbelins..", false},
        {days(2) + seconds(1), "Orbelins...", false},
        {days(3), "Orbelins...", false},
        {days(3) + seconds(1), "Orbelins....", true},
        {days(4), "Orbelins....", true},
        {days(4) + seconds(1), "", true},
    };
    for (const Case& c : cases) {
        const UpdateAgeStatus s = describeUpdateAge(c.age);
        EXPECT_EQ(s.caption, c.caption) << c.age.count();
        EXPECT_EQ(s.runCompanyUpdate, c.company) << c.age.count();
    }
}

TEST(UpdateStatus, TestAgainstLocalFiles) {
    const UpdateList list = parseUpdateList("A.zip|01/12/2026 10:00|QV\n"
                                            "B.zip|01/12/2026 10:00|QV\n"
                                            "C.zip|01/12/2026 10:00|QV\n"
                                            "D.zip|01/12/2026 10:00|QW\n");
    const auto from = [](std::map<std::string, LocalDateTime> files) {
        return [files](const std::string& name) -> std::optional<LocalDateTime> {
            const auto it = files.find(name);
            return it == files.end() ? std::nullopt : std::optional<LocalDateTime>(it->second);
        };
    };
    const LocalDateTime fresh = makeLocalDateTime(2026, 12, 2);
    const LocalDateTime old = makeLocalDateTime(2026, 11, 2);

    UpdateTestReport r = compareWithUpdateList(list, false, from({{"A.zip", fresh}, {"B.zip", fresh}, {"C.zip", fresh}}));
    EXPECT_EQ(r.text, "OK ! 3 Fichiers à jour");
    EXPECT_EQ(r.backColour, 0xFFFFFF);
    EXPECT_TRUE(r.question.empty() && r.notice.empty());

    r = compareWithUpdateList(list, false, from({{"A.zip", fresh}, {"B.zip", old}}));
    EXPECT_EQ(r.text, "B.zip (Dates)\r\nC.zip (Inexistant)\r\n");
    EXPECT_EQ(r.backColour, 33023);
    EXPECT_EQ(r.question, "Il y a un problème sur 2 fichier(s), voulez vous tenter une mise à jour ?");

    r = compareWithUpdateList(list, true, from({{"A.zip", fresh}, {"B.zip", old}}));
    EXPECT_EQ(r.text, "B.zip (Dates)\r\n"); // missing files counted, not listed
    EXPECT_EQ(r.notice, "Les 2 fichier(s)du répertoire internet ne sont pas installés, mais c'est sans doute normal.");
    EXPECT_TRUE(r.question.empty());

    r = compareWithUpdateList(parseUpdateList("D.zip|01/12/2026|QW\n"), false, from({}));
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.backColour, 255);
    EXPECT_TRUE(r.question.empty());
}

// The lines of the list its reader refuses for this program (those meant for the decoder aside),
// and an entry naming a file the program keeps for itself, are counted in the status line, which
// turns orange (red stays red), and named in the details under their head; such an entry is never
// missing.
TEST(UpdateStatus, TheTestCountsTheRefusedLines) {
    const LocalDateTime fresh = makeLocalDateTime(2026, 12, 2);
    const auto present = [fresh](const std::string& name) -> std::optional<LocalDateTime> {
        return name == "A.zip" ? std::optional<LocalDateTime>(fresh) : std::nullopt;
    };
    const std::string current = "A.zip|01/12/2026|QV\r\n";
    const std::string refusedQv = "../x.zip|01/12/2026|QV\r\n";
    const std::string refusedAny = "Liste du 14/12/2026\r\n";
    const std::string refusedQw = "Decodeur.zip|2026|QW\r\n";
    const std::string reserved = "FtpSansChiffrement|01/12/2026|QV\r\n";
    const struct {
        const char* what;
        std::string list;
        std::string text;
        int colour;
        std::vector<std::string> refused;
    } cases[] = {
        {"none", current + refusedQw, "OK ! 1 Fichiers à jour", 0xFFFFFF, {}},
        {"one, all current",
         current + refusedQv,
         "OK ! 1 Fichiers à jour, 1 ligne refusée",
         33023,
         {"Maj.txt, ligne 2 (../x.zip) : nom de fichier refusé"}},
        {"two, a file missing",
         refusedAny + current + "B.zip|01/12/2026|QV\r\n" + refusedQv,
         "2 lignes refusées\r\nB.zip (Inexistant)\r\n",
         33023,
         {"Maj.txt, ligne 1 (Liste du 14/12/2026) : moins de trois champs",
          "Maj.txt, ligne 4 (../x.zip) : nom de fichier refusé"}},
        {"a reserved name",
         current + reserved,
         "OK ! 1 Fichiers à jour, 1 ligne refusée",
         33023,
         {"Maj.txt, FtpSansChiffrement : nom réservé au programme, jamais téléchargé"}},
        {"nothing present",
         refusedQv + "D.zip|01/12/2026|QW\r\n",
         "1 ligne refusée",
         255,
         {"Maj.txt, ligne 1 (../x.zip) : nom de fichier refusé"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UpdateTestReport r = compareWithUpdateList(parseUpdateList(c.list), false, present);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.backColour, c.colour);
        EXPECT_EQ(r.refusedLines, c.refused);
        if (c.refused.empty()) {
            EXPECT_EQ(r.details.text, "");
        } else {
            EXPECT_TRUE(r.details.text.starts_with(std::to_string(c.refused.size()) +
                                                   " ligne(s) de la liste des mises à jour refusée(s) :\n" +
                                                   c.refused.front()))
                << r.details.text;
        }
    }
}

// A file is out of date only when the list's date is later than the local file's: a file dated
// exactly as the list is up to date, one a second older is not.
TEST(UpdateStatus, OnlyALaterListDateMakesAFileOutOfDate) {
    const UpdateList list = parseUpdateList("A.zip|01/12/2026 10:00:00|QV\n");
    const struct {
        LocalDateTime local;
        const char* text;
        int problems;
    } cases[] = {
        {makeLocalDateTime(2026, 12, 1, 10, 0, 0), "OK ! 1 Fichiers à jour", 0},
        {makeLocalDateTime(2026, 12, 1, 10, 0, 1), "OK ! 1 Fichiers à jour", 0},
        {makeLocalDateTime(2026, 12, 1, 9, 59, 59), "A.zip (Dates)\r\n", 1},
    };
    for (const auto& c : cases) {
        const UpdateTestReport r = compareWithUpdateList(
            list, false, [&c](const std::string&) { return std::optional<LocalDateTime>(c.local); });
        EXPECT_EQ(r.text, c.text) << c.text;
        EXPECT_EQ(r.problems, c.problems) << c.text;
        EXPECT_EQ(r.backColour, c.problems == 0 ? 0xFFFFFF : 33023) << c.text;
    }
}

} // namespace
} // namespace orb
