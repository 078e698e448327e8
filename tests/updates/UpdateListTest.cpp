// The web site's update list and the plan of a web update.
#include "updates/UpdateList.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

// Checks the path from the update list's text to a plan: parseUpdateList sorts the lines into
// entries and refused lines, and planUpdate or planDecoderUpdate picks what to download from them
// for one target. The plans learn about local files only through a lookup passed in, so small
// lambdas stand in for a folder, an empty result meaning a missing file. The other tests cover the
// report texts, the install decision by digest, and the telling of web pages and zip archives by
// their content.
const std::string kDigest(64, 'a');

TEST(UpdateList, LinesNamesDatesAndDigests) {
    const std::string text = "APT2612.zip|01/12/2026 10:00:00|QV\r\n"
                             "Soft_Orbelins.exe|02/12/2026|qv |" + std::string(64, 'A') + "\r\n"
                             "Decodeur.zip|28/11/2026 08:30|QW\r\n"
                             "../evil.zip|01/12/2026|QV\r\n"
                             "sub/x.zip|01/12/2026|QV\r\n"
                             "bad.zip|2026-12-01|QV\r\n"
                             "feb.zip|30/02/2026|QV\r\n"
                             "short.zip|01/12/2026\r\n"
                             "digest.zip|01/12/2026|QV|1234\r\n"
                             "\r\n"
                             "unfinished.zip|01/12/2026|QV"; // after the last line feed: not a line
    const UpdateList list = parseUpdateList(text);
    // Of the eleven lines, three are accepted and six refused; the blank line and the unfinished
    // last one leave neither an entry nor a problem.
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].name, "APT2612.zip");
    EXPECT_EQ(list.entries[0].date, makeLocalDateTime(2026, 12, 1, 10, 0, 0));
    EXPECT_FALSE(list.entries[0].softwarePackage);
    // Read from "qv ": the blank is trimmed and the letters are put in capitals, so targets can be
    // compared as they stand.
    EXPECT_EQ(list.entries[1].target, "QV");
    EXPECT_TRUE(list.entries[1].softwarePackage);
    // The list gives this digest in capitals; the entry holds it in lower case.
    EXPECT_EQ(list.entries[1].sha256, kDigest);
    // A time without seconds, here 08:30, counts as zero seconds.
    EXPECT_EQ(list.entries[2].date, makeLocalDateTime(2026, 11, 28, 8, 30, 0));
    EXPECT_EQ(list.entries[2].target, "QW");
    std::vector<std::string> texts;
    std::vector<std::string> targets;
    for (const RefusedLine& line : list.problems) {
        texts.push_back(line.text);
        targets.push_back(line.target);
    }
    // Line numbers start at 1 and count accepted lines too: "../evil.zip" is the first refusal but
    // the fourth line.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "ligne 4 (../evil.zip) : nom de fichier refusé",
                         "ligne 5 (sub/x.zip) : nom de fichier refusé", "ligne 6 (bad.zip) : date illisible",
                         "ligne 7 (feb.zip) : date illisible", "ligne 8 (short.zip) : moins de trois champs",
                         "ligne 9 (digest.zip) : empreinte SHA-256 illisible"}));
    // Same order as the texts. The target is still read when the name, date or digest is refused;
    // only short.zip, with no third field, has an empty one.
    EXPECT_EQ(targets, (std::vector<std::string>{"QV", "QV", "QV", "QV", "", "QV"}));
}

// A refused line is told to the run it may have been meant for: its own target's, or every run
// when its target cannot be read.
TEST(UpdateList, RefusedLinesGoToThePlanOfTheirTarget) {
    const UpdateList list = parseUpdateList("A.zip|01/12/2026|QV\r\n"
                                            "B.zip|2026|QV\r\n"
                                            "C.zip|2026|QW\r\n"
                                            "D.zip|01/12/2026\r\n");
    // No file exists locally as far as these plans know; only their refused lines matter here.
    const auto none = [](const std::string&) { return std::optional<LocalDateTime>(); };
    EXPECT_EQ(planUpdate(list, "QV", false, none).refusedLines,
              (std::vector<std::string>{"ligne 2 (B.zip) : date illisible",
                                        "ligne 4 (D.zip) : moins de trois champs"}));
    EXPECT_EQ(planDecoderUpdate(list, false, none).refusedLines,
              (std::vector<std::string>{"ligne 3 (C.zip) : date illisible",
                                        "ligne 4 (D.zip) : moins de trois champs"}));
}

TEST(UpdateList, PlanByDatesAndReset) {
    const UpdateList list = parseUpdateList("A.zip|01/12/2026 10:00|QV\n"
                                            "B.zip|01/12/2026 10:00|QV\n"
                                            "C.zip|01/12/2026 10:00|QV\n"
                                            "D.zip|01/12/2026 10:00|QW\n"
                                            ".C.zip.tmpverify|01/12/2026 10:00|QV\n"); // a temporary name
    // C.zip is left out on purpose, to be the missing file.
    const std::map<std::string, LocalDateTime> local = {
        {"A.zip", makeLocalDateTime(2026, 12, 1, 10, 0)},  // as recent: kept
        {"B.zip", makeLocalDateTime(2026, 11, 30, 9, 0)},  // older: downloaded
    };
    const auto localDate = [&](const std::string& name) -> std::optional<LocalDateTime> {
        const auto it = local.find(name);
        return it == local.end() ? std::nullopt : std::optional<LocalDateTime>(it->second);
    };
    UpdatePlan plan = planUpdate(list, "QV", false, localDate);
    ASSERT_EQ(plan.downloads.size(), 2u);
    EXPECT_EQ(plan.downloads[0].name, "B.zip");
    EXPECT_EQ(plan.downloads[1].name, "C.zip"); // missing
    // Counts the files found locally, whatever their age: A.zip, and B.zip although it is to be
    // downloaded again.
    EXPECT_EQ(plan.present, 2);
    // The plan itself turns this name down, so it is reported by name and not as a numbered line.
    EXPECT_EQ(plan.refused, std::vector<std::string>{".C.zip.tmpverify"});
    // A reset ignores the dates: A.zip joins B.zip and C.zip, but the other target's D.zip and the
    // temporary name still stay out.
    plan = planUpdate(list, "QV", true, localDate);
    EXPECT_EQ(plan.downloads.size(), 3u);
    EXPECT_EQ(planUpdate(list, "QX", false, localDate).downloads.size(), 0u);
}

TEST(UpdateList, Reports) {
    // The second number counts only when nothing was updated: 0 and 0 is a problem, 0 and 4 means
    // all is current.
    EXPECT_EQ(updateReport(0, 0), "Problèmes à la mise à jour !");
    EXPECT_EQ(updateReport(1, 0), "1 fichier mis à jours");
    EXPECT_EQ(updateReport(3, 5), "3 fichiers mis à jours");
    EXPECT_EQ(updateReport(0, 4), "Fichiers à jour");
}

TEST(UpdateList, DecoderPlanLeavesItsOwnDataAlone) {
    const UpdateList list = parseUpdateList("DravikDecoder.zip|01/12/2026|QW\n"
                                            "AirportFILE.zip|01/12/2026|QW\n"
                                            "Firs2612.zip|01/12/2026|QW\n"
                                            "Regles.zip|01/12/2026|QW\n"
                                            "APT2612.zip|01/12/2026|QV\n");
    const auto localDate = [](const std::string& name) -> std::optional<LocalDateTime> {
        if (name == "Regles.zip") {
            return makeLocalDateTime(2026, 12, 2); // newer than the list: kept
        }
        return std::nullopt;
    };
    UpdatePlan plan = planDecoderUpdate(list, false, localDate);
    // AirportFILE.zip and Firs2612.zip are missing locally too, yet the decoder's plan leaves them
    // out.
    ASSERT_EQ(plan.downloads.size(), 1u);
    EXPECT_EQ(plan.downloads[0].name, "DravikDecoder.zip");
    EXPECT_EQ(plan.present, 1);
    plan = planDecoderUpdate(list, true, localDate); // "Reset": all but the excluded ones
    ASSERT_EQ(plan.downloads.size(), 2u);
    EXPECT_EQ(plan.downloads[1].name, "Regles.zip");
    // For zero the number itself is dropped, so the text begins with a blank.
    EXPECT_EQ(decoderReport(0), " fichier(s) installés !");
    EXPECT_EQ(decoderReport(2), "2 fichier(s) installés !");
}

TEST(UpdateList, NoProgramIsInstalledUnchecked) {
    UpdateEntry withDigest;
    withDigest.sha256 = kDigest;
    const UpdateEntry withoutDigest;
    const std::string other(64, 'b');
    const std::string upper(64, 'A');
    struct Case {
        // A reference: the two entries above must outlive the table.
        const UpdateEntry& entry;
        bool program;
        std::string actual;
        InstallDecision expected;
    };
    // A listed digest must match for programs and data alike, and an empty computed one is a
    // mismatch. With no listed digest, a program needs the user's answer while data installs
    // directly.
    const Case cases[] = {
        {withDigest, true, kDigest, InstallDecision::Install},
        {withDigest, true, upper, InstallDecision::Install}, // case of the hexadecimal digits
        {withDigest, true, other, InstallDecision::Refuse},
        {withDigest, true, "", InstallDecision::Refuse},
        {withDigest, false, other, InstallDecision::Refuse}, // a data archive that is not the one listed
        {withoutDigest, true, other, InstallDecision::Ask},
        {withoutDigest, false, other, InstallDecision::Install},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decideInstall(c.entry, c.program, c.actual), c.expected) << c.program << " " << c.actual;
    }
}

TEST(UpdateList, WebPagesAreNotLists) {
    // Leading blanks, line ends and the case of the tags make no difference.
    for (const char* page : {"<!DOCTYPE html><html>", "\r\n<HTML><body>Erreur</body>", "  <head><title>x"}) {
        EXPECT_TRUE(looksLikeWebPage(page)) << page;
    }
    EXPECT_FALSE(looksLikeWebPage("APT2612.zip|01/12/2026|QV\r\n"));
}

TEST(UpdateList, ZipArchivesByTheirFirstBytes) {
    // The length is given because the bytes end in a zero, which would otherwise cut the string to
    // five.
    EXPECT_TRUE(looksLikeZipArchive(std::string("PK\x03\x04\x14\x00", 6)));
    EXPECT_TRUE(looksLikeZipArchive(std::string("PK\x05\x06", 4) + std::string(18, '\0')));
    // "PK" alone is too short to count, and an empty content must be handled as well.
    for (const std::string& other :
         {std::string("<!DOCTYPE html>"), std::string("PK"), std::string(),
          std::string("Fichier terrains 2613\r\n"), std::string("\x1f\x8b\x08", 3)}) {
        EXPECT_FALSE(looksLikeZipArchive(other)) << other;
    }
}

} // namespace
} // namespace orb
