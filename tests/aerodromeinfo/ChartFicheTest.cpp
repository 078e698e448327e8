#include "aerodromeinfo/ChartFiche.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace std::chrono;

sys_days day(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / d};
}

TEST(ChartFiche, AgeInWeeksBetweenMondays) {
    const struct {
        int tag;
        sys_days today;
        std::optional<int> age;
    } cases[] = {
        {2421, day(2024, 6, 3), 1}, // reference 31 May 2024, week 22
        {2421, day(2024, 7, 4), 6}, // reference week 27
        {2451, day(2025, 1, 9), 3}, // across the year: week 2 of 2025
        {2422, day(2024, 6, 3), 0},
        {2053, day(2021, 1, 5), 0}, // 2 January 2021 lies in week 53 of 2020
        {2501, day(2025, 1, 2), 0}, // 30 December 2024 lies in week 1 of 2025
        {2452, day(2025, 1, 2), 1},
        {2423, day(2024, 6, 3), -1}, // a later export
        {2460, day(2024, 6, 3), std::nullopt},
        {0, day(2024, 6, 3), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportAgeWeeks(c.tag, c.today), c.age) << c.tag;
    }
    // The reference week changes on Thursday.
    EXPECT_EQ(exportAgeWeeks(2422, day(2024, 6, 5)), 0);
    EXPECT_EQ(exportAgeWeeks(2422, day(2024, 6, 6)), 1);
}

TEST(ChartFiche, FindsTheFicheInTheNewestExport) {
    test::TempDir tmp;
    tmp.write("2410 Export/LFPG.pdf", "%PDF");
    tmp.write("2421 Export/LFPG.pdf", "%PDF");
    tmp.write("2421 Export/Terrains Complets/LFPO.pdf", "%PDF");
    tmp.write("2410 Export/LFBO.pdf", "%PDF");
    ChartFicheFinder finder;
    const auto lfpg = finder.find(tmp.path(), "LFPG", day(2024, 6, 3));
    ASSERT_TRUE(lfpg);
    EXPECT_EQ(lfpg->pdf, tmp.path() / "2421 Export" / "LFPG.pdf");
    EXPECT_EQ(lfpg->exportName, "2421 Export");
    EXPECT_EQ(lfpg->freshness, FicheFreshness::Recent);
    const auto lfpo = finder.find(tmp.path(), "LFPO", day(2024, 7, 11));
    ASSERT_TRUE(lfpo);
    EXPECT_EQ(lfpo->pdf, tmp.path() / "2421 Export" / "Terrains Complets" / "LFPO.pdf");
    EXPECT_EQ(lfpo->exportName, "2421 Export"); // the export's name, not its subfolder's
    EXPECT_EQ(lfpo->freshness, FicheFreshness::Stale);
    EXPECT_EQ(finder.find(tmp.path(), "LFPG", day(2024, 5, 26))->freshness, FicheFreshness::Current);
    // Four weeks old (reference 17 June 2024, week 25) is the last green week.
    EXPECT_EQ(finder.find(tmp.path(), "LFPG", day(2024, 6, 20))->freshness, FicheFreshness::Recent);
    EXPECT_FALSE(finder.find(tmp.path(), "LFBO", day(2024, 6, 3))); // only in an older export
    EXPECT_FALSE(finder.find(tmp.path(), "../x", day(2024, 6, 3)));
    EXPECT_FALSE(finder.find(tmp.path(), "", day(2024, 6, 3)));
    EXPECT_FALSE(finder.find(tmp.path() / "missing", "LFPG", day(2024, 6, 3)));
    EXPECT_FALSE(finder.find({}, "LFPG", day(2024, 6, 3)));

    // A new export appears: the listing is read again.
    tmp.write("2423 Export/LFPG.pdf", "%PDF");
    EXPECT_EQ(finder.find(tmp.path(), "LFPG", day(2024, 6, 3))->exportName, "2423 Export");
}

TEST(ChartFiche, FolderWithoutExportsAndLinksOut) {
    test::TempDir outside;
    outside.write("LFPG.pdf", "%PDF");
    test::TempDir tmp;
    ChartFicheFinder finder;
    // No subfolder: the folder itself is the export, and its name gives no tag: stale.
    test::TempDir flat;
    flat.write("LFPO.pdf", "%PDF");
    const auto found = finder.find(flat.path(), "LFPO", day(2024, 6, 3));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->exportName, "");
    EXPECT_EQ(found->freshness, FicheFreshness::Stale);
    // A link pointing out of the documents folder is not a fiche.
    std::filesystem::create_directories(tmp.path() / "2421 Export");
    std::filesystem::create_symlink(outside.path() / "LFPG.pdf", tmp.path() / "2421 Export" / "LFPG.pdf");
    EXPECT_FALSE(finder.find(tmp.path(), "LFPG", day(2024, 6, 3)));
}

} // namespace
} // namespace orb
