/*
 * Checks how minima text is parsed into an index by aerodrome and then read as runway lines, panel
 * boxes and a one-line short text. Three of the tests share the table in kFile and depend on its
 * line order, since linesOf is indexed by position. The files test writes real files in temporary
 * folders and questions one MinimaFiles object again and again, so its steps must stay in order.
 */
#include "aerodromeinfo/Minima.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orb {
namespace {

// Fields count from 0, so the title is field 3. The LFPO line stops after field 5, and the lone
// "x" is not indexed, hence a line count of 4. Inserting an LFPG line higher up would shift
// linesOf("LFPG")[1] and [2] used below.
const char* kFile = "LFPG|09L|ILS|ILS RWY 09L|200|R550|X|Ft-250\r\n"
                    "LFPG|09|VOR|VOR RWY 09|C400|C1600|Y|Ft-400\r\n"
                    "LFPG|27R|ILS3 CAT1|ILS3 RWY 27R|200|R550|Z|Ft-250\r\n"
                    "LFPO|06|ILS|ILS RWY 06|200|R550\r\n"
                    "x\r\n";

TEST(Minima, LinesOfARunwayForThePanel) {
    const MinimaIndex index = MinimaIndex::parse(kFile);
    EXPECT_EQ(index.lineCount(), 4u);
    auto titles = [&](const char* icao, const char* runway) {
        std::vector<std::string> out;
        for (const MinimaLine* line : runwayMinima(index, icao, runway)) {
            out.emplace_back(line->field(3));
        }
        return out;
    };
    // A runway with a side letter also takes the lines filed under its bare number, in file order:
    // "09L" gets its ILS line and the "09" VOR line.
    EXPECT_EQ(titles("LFPG", "09L"), (std::vector<std::string>{"ILS RWY 09L", "VOR RWY 09"}));
    EXPECT_EQ(titles("LFPG", "09R"), (std::vector<std::string>{"VOR RWY 09"})); // "09" under both
    EXPECT_EQ(titles("LFPG", "26L"), std::vector<std::string>{});
    EXPECT_EQ(titles("EGLL", "09L"), std::vector<std::string>{});
    EXPECT_EQ(minimaFileName("2612", 'D'), "MINIMA2612-D-.txt");
}

// The minima files of the cycle in use: the index follows the folder, the cycle, the category
// and the file itself, and a file that appears (under any case of its name) is found.
TEST(Minima, TheFilesIndexFollowsFolderCycleCategoryAndFile) {
    test::TempDir a;
    test::TempDir b;
    // Gives "-" both for a null index and for an aerodrome without lines; the checks that need to
    // tell a null index apart compare with nullptr directly.
    const auto titleOf = [](const std::shared_ptr<const MinimaIndex>& index, const char* icao) {
        return index && !index->linesOf(icao).empty() ? std::string(index->linesOf(icao)[0].field(3))
                                                      : std::string("-");
    };
    a.write("MINIMA2612-C-.txt", "LFPG|09L|ILS|A 2612 C\r\n");
    a.write("MINIMA2612-D-.txt", "LFPG|09L|ILS|A 2612 D\r\n");
    a.write("MINIMA2613-C-.txt", "LFPG|09L|ILS|A 2613 C\r\n");
    b.write("MINIMA2612-C-.txt", "LFPG|09L|ILS|B 2612 C\r\n");
    MinimaFiles files;
    EXPECT_EQ(titleOf(files.sharedIndex(a.path(), "2612", 'C'), "LFPG"), "A 2612 C");
    EXPECT_EQ(titleOf(files.sharedIndex(a.path(), "2612", 'D'), "LFPG"), "A 2612 D");
    EXPECT_EQ(titleOf(files.sharedIndex(a.path(), "2613", 'C'), "LFPG"), "A 2613 C");
    EXPECT_EQ(titleOf(files.sharedIndex(b.path(), "2612", 'C'), "LFPG"), "B 2612 C");
    EXPECT_EQ(titleOf(files.sharedIndex(b.path(), "2613", 'C'), "LFPG"), "-"); // no such file in b
    EXPECT_EQ(files.sharedIndex(a.path(), "26XX", 'C'), nullptr);

    // Rewritten: read again; a holder of the former index keeps it whole.
    const auto before = files.sharedIndex(a.path(), "2612", 'C');
    // The new title is ten characters longer, so the two versions differ in size even if both
    // writes get the same file time.
    a.write("MINIMA2612-C-.txt", "LFPG|09L|ILS|A 2612 C rewritten\r\n");
    EXPECT_EQ(titleOf(files.sharedIndex(a.path(), "2612", 'C'), "LFPG"), "A 2612 C rewritten");
    EXPECT_EQ(titleOf(before, "LFPG"), "A 2612 C");

    // Gone, then back under another case of its name.
    std::filesystem::remove(a.path() / "MINIMA2612-C-.txt");
    // The index was served a moment ago, so this fails if a remembered index outlives its file.
    EXPECT_EQ(files.sharedIndex(a.path(), "2612", 'C'), nullptr);
    a.write("minima2612-c-.txt", "LFPG|09L|ILS|A 2612 c\r\n");
    EXPECT_EQ(titleOf(files.sharedIndex(a.path(), "2612", 'C'), "LFPG"), "A 2612 c");
}

TEST(Minima, PanelBoxesOfALine) {
    const MinimaIndex index = MinimaIndex::parse(kFile);
    // The boxes do not follow field order: captions 0 and 1 are fields 4 and 5, caption 2 is field
    // 7, caption 3 is field 6, caption 4 the title and caption 6 field 2.
    const MinimaBoxes vor = minimaBoxes(index.linesOf("LFPG")[1]);
    EXPECT_EQ(vor.captions[0], "C400");
    EXPECT_EQ(vor.captions[1], "C1600"); // the panel keeps the raw visibility
    EXPECT_EQ(vor.captions[2], "Ft-400");
    EXPECT_EQ(vor.captions[3], "Y");
    EXPECT_EQ(vor.captions[4], "VOR RWY 09");
    EXPECT_EQ(vor.captions[6], "VOR");
    EXPECT_TRUE(vor.emphasis);
    // Letter Z in field 6 is shown as "Company" and without emphasis, whereas the Y above is shown
    // as it stands.
    const MinimaBoxes company = minimaBoxes(index.linesOf("LFPG")[2]);
    EXPECT_EQ(company.captions[3], "Company");
    EXPECT_FALSE(company.emphasis);
    const MinimaBoxes shortLine = minimaBoxes(index.linesOf("LFPO")[0]);
    EXPECT_EQ(shortLine.captions[2], ""); // missing fields are empty
}

TEST(Minima, ShortTextAndItsFallback) {
    const MinimaIndex index = MinimaIndex::parse(kFile);
    // With a matching line the text comes from the first one: ILS, 200, R550 and Ft-250 give
    // "ILS-200ft-RVR550-250". RW27L has no line in kFile, so its cases, like the null index, fall
    // back on one approach kind named in the caption. The flag changes which kind wins: "Rnav VOR"
    // gives RNV without it and VOR with it.
    const struct {
        const MinimaIndex* index;
        const char* icao;
        const char* text;
        bool documentationOrder;
        const char* expected;
    } cases[] = {
        {&index, "LFPG", "RW09L: ILS VOR ", false, "ILS-200ft-RVR550-250"},
        {&index, "LFPG", "RW09R: VOR ", false, "VOR-C400ft-visi:1600-400"},
        {&index, "LFPG", "RW27R: ILS ", false, "ILS3CAT1-Company200-RVR550-250"},
        {&index, "LFPG", "RW09L 2700m X 45m", false, "ILS-200ft-RVR550-250"}, // caption: up to the blank
        {&index, "LFPG", "RW27L: ILS Loc ", false, "ILS"},
        {nullptr, "LFPG", "RW09L: ILS VOR ", false, "ILS"},
        {&index, "LFPG", "RW27L: - ", false, "---"},
        {&index, "LFPG", "RW27L: Rnav VOR ", false, "RNV"},
        {&index, "LFPG", "RW27L: Rnav VOR ", true, "VOR"},
        {&index, "LFPG", "RW27L: Back-CRS GPS ", false, "GPS"},
        {&index, "LFPG", "RW27L: Back-CRS GPS ", true, "Back"},
        {&index, "LFPG", "RW27L: GLS MLS H ", true, "---"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortMinimaText(c.index, c.icao, c.text, c.documentationOrder), c.expected) << c.text;
    }
}

TEST(Minima, RunwayOfARewrittenCaption) {
    // The runway is returned without the blank that may stand before the colon; a caption with no
    // colon, as in the last case, gives an empty text.
    EXPECT_EQ(runwayOfApproachCaption(" RW09L: ILS VOR "), "09L");
    EXPECT_EQ(runwayOfApproachCaption(" RW27 : - "), "27");
    EXPECT_EQ(runwayOfApproachCaption("RW09L 2700m"), "");
}

} // namespace
} // namespace orb
