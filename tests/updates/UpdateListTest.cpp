// The web site's update list and the plan of a web update.
#include "updates/UpdateList.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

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
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].name, "APT2612.zip");
    EXPECT_EQ(list.entries[0].date, makeLocalDateTime(2026, 12, 1, 10, 0, 0));
    EXPECT_FALSE(list.entries[0].softwarePackage);
    EXPECT_EQ(list.entries[1].target, "QV");
    EXPECT_TRUE(list.entries[1].softwarePackage);
    EXPECT_EQ(list.entries[1].sha256, kDigest);
    EXPECT_EQ(list.entries[2].date, makeLocalDateTime(2026, 11, 28, 8, 30, 0));
    EXPECT_EQ(list.entries[2].target, "QW");
    EXPECT_EQ(list.problems,
              (std::vector<std::string>{"ligne 4 : nom de fichier refusé", "ligne 5 : nom de fichier refusé",
                                        "ligne 6 : date illisible", "ligne 7 : date illisible",
                                        "ligne 8 : moins de trois champs", "ligne 9 : empreinte SHA-256 illisible"}));
}

TEST(UpdateList, PlanByDatesAndReset) {
    const UpdateList list = parseUpdateList("A.zip|01/12/2026 10:00|QV\n"
                                            "B.zip|01/12/2026 10:00|QV\n"
                                            "C.zip|01/12/2026 10:00|QV\n"
                                            "D.zip|01/12/2026 10:00|QW\n");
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
    EXPECT_EQ(plan.present, 2);
    plan = planUpdate(list, "QV", true, localDate);
    EXPECT_EQ(plan.downloads.size(), 3u);
    EXPECT_EQ(planUpdate(list, "QX", false, localDate).downloads.size(), 0u);
}

TEST(UpdateList, Reports) {
    EXPECT_EQ(updateReport(0, 0), "Problèmes à la mise à jour !");
    EXPECT_EQ(updateReport(1, 0), "1 fichier mis à jours");
    EXPECT_EQ(updateReport(3, 5), "3 fichiers mis à jours");
    EXPECT_EQ(updateReport(0, 4), "Fichiers à jour");
}

} // namespace
} // namespace orb
