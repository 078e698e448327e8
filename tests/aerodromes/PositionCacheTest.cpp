/*
 * Follows aerodrome positions from the aerodrome index to the text file Info.txt and on to a
 * star-separated point list. An index and a list of codes give the file's lines; the file is kept
 * until it is too old, and its lines are then put in the order of the code list. Readers turn
 * either form back into codes and positions. The status point list is a separate path, fed by
 * status lines alone.
 */
#include "aerodromes/PositionCache.h"

#include "common/TextFile.h"
#include "support/FileTimes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const char* kFile = "Header\r\n"
                    "liLFPGiaCDGcy9901noPARIS@1°Eal392'hoCA60Ylr13829poN48432400E002224600\r\n"
                    "liYSSYiaSYDcy9901noSYDNEY@12°Eal21'hoCK00Ylr12999poS33563300E151103800\r\n"
                    "liKJFKiaJFKcy9901noNEW YORK@13°Wal13'hoCE00Ylr14511poN40383000W073464700\r\n"
                    "liSBGRiaGRUcy9901noGUARULHOS@21°Wal2459'hoCC00Nlr12140poS03300000W046283000\r\n"
                    "liBAD1cy9901noBROKEN@0°Eal1'hoCA00Nlr1poNOT A POSITION\r\n";

TEST(PositionCache, LinesInFileOrderWithAFullStop) {
    const auto index = AerodromeIndex::parse(kFile);
    // The codes are asked for in another order than the file's, and the file's order wins. BAD1
    // has no readable position and ZZZZ no record, so neither gets a line. N48°43'24" is 48 +
    // 43/60 + 24/3600 = 48.7233, written 48.72; after the sign, degrees are padded to two digits
    // for latitude and three for longitude.
    const std::string text = buildInfoTxt(index, {"KJFK", "LFPG", "YSSY", "SBGR", "BAD1", "ZZZZ"});
    EXPECT_EQ(text, "LFPG|48.72|002.38\r\n"
                    "YSSY|-33.94|151.18\r\n"
                    "KJFK|40.64|-073.78\r\n"
                    "SBGR|-03.50|-046.48\r\n");
    EXPECT_EQ(buildInfoTxt(index, {"YSSY"}), "YSSY|-33.94|151.18\r\n");
}

TEST(PositionCache, WrittenWholeAndReadBack) {
    const test::TempDir tmp;
    // Old bytes stand in the file first, so the exact compare below also shows that nothing of
    // them is left.
    tmp.write("Info.txt", "old content");
    const auto index = AerodromeIndex::parse(kFile);
    ASSERT_TRUE(CreeInfoTxt(tmp.path(), index, {"LFPG", "KJFK"}));
    const auto written = readFileBytes(tmp.path() / "Info.txt");
    EXPECT_EQ(*written, "LFPG|48.72|002.38\r\nKJFK|40.64|-073.78\r\n");
    const auto positions = positionsOf(readInfoTxt(*written + "garbage\r\nEGLL|51,47|-000,45\r\n"));
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_DOUBLE_EQ(positions[1].lonDeg, -73.78);
    EXPECT_DOUBLE_EQ(positions[2].latDeg, 51.47); // a comma written elsewhere still reads
}

TEST(PositionCache, RebuiltWhenMissingOrStale) {
    const test::TempDir tmp;
    const auto index = AerodromeIndex::parse(kFile);
    const auto now = makeLocalDateTime(2026, 12, 13, 10, 45, 50);
    // Missing: written, then read.
    EXPECT_EQ(RenseigneSketches(tmp.path(), index, {"KJFK", "LFPG"}, now), "KJFK|40.64|-073.78*LFPG|48.72|002.38*");
    // Fresh (written 15 days ago to the second): kept as it is, even if the list changed.
    test::setFileTime(tmp.write("Info.txt", "LFPG|01.00|001.00\r\n"), now - std::chrono::days(15));
    // 01.00 is in the file only, the index having 48.72, so the value tells a file that was read
    // from one that was rebuilt.
    EXPECT_EQ(RenseigneSketches(tmp.path(), index, {"LFPG"}, now), "LFPG|01.00|001.00*");
    // Stale, an hour older: written anew from the index.
    test::setFileTime(tmp.path() / "Info.txt", now - std::chrono::days(15) - std::chrono::hours(1));
    EXPECT_EQ(RenseigneSketches(tmp.path(), index, {"LFPG"}, now), "LFPG|48.72|002.38*");
    // Too long a list: the caller keeps its own.
    EXPECT_FALSE(RenseigneSketches(tmp.path(), index, std::vector<std::string>(2001, "LFPG"), now));
}

TEST(PositionCache, AgeRule) {
    // Fifteen days are 360 hours: that age is still fresh, 361 hours are stale.
    const auto written = makeLocalDateTime(2026, 12, 1, 10, 0, 0);
    EXPECT_FALSE(infoTxtIsStale(written, makeLocalDateTime(2026, 12, 16, 10, 0, 0)));
    EXPECT_TRUE(infoTxtIsStale(written, makeLocalDateTime(2026, 12, 16, 11, 0, 0)));
}

TEST(PositionCache, PointListFollowsTheAerodromeList) {
    const std::string info = "LFPG|48.72|002.38\r\nKJFK|40.64|-073.78\r\nLFPG|48.72|002.38\r\n";
    // The code list sets the order, a line that stands twice in the file is given twice, and a
    // code without a line adds nothing.
    EXPECT_EQ(buildListeSketches(info, {"KJFK", "LFPG", "XXXX"}),
              "KJFK|40.64|-073.78*LFPG|48.72|002.38*LFPG|48.72|002.38*");
    EXPECT_EQ(buildListeSketches(info, {}), "");
    // A list refused for its length gives no value at all, which is not the same as the empty
    // string of a list that finds nothing. 2000 codes still pass, 2001 do not.
    EXPECT_FALSE(buildListeSketches(info, std::vector<std::string>(2001, "LFPG")));
    EXPECT_TRUE(buildListeSketches(info, std::vector<std::string>(2000, "XXXX")));
}

TEST(PositionCache, StatusPointList) {
    const std::vector<std::string> status = {
        "LFPG|CIAB12|ST773-0|PPV1", "LFPO|CICD34|ST773-1|PPV0", "LFLLXXXX|ST380-1", "",
    };
    // The line with ST773-0 is left out for 773, the one with PPV0 for PPV0. An element is the
    // line's first four characters and the four after "|CI"; LFLL has no such field, so its
    // characters three to six, LLXX, are taken. The blank line still gives an empty element, hence
    // the double bar.
    EXPECT_EQ(buildListeSketchesINF(status, "773"), "LFPOCD34|LFLLLLXX||");
    EXPECT_EQ(buildListeSketchesINF(status, "PPV0"), "LFPGAB12|LFLLLLXX||");
}

// The point list holds Info.txt lines: read back, its elements give the lines and positions the
// file gives, whatever line ends the file had; a line that does not read stays in the list.
TEST(PositionCache, PointListReadsAsTheFileItCameFrom) {
    const std::string info = "LFPG|48.72|002.38\nKJFK|40,64|-073.78\rEGLL|51.47\r\n";
    const std::string points = *buildListeSketches(info, {"EGLL", "KJFK", "LFPG"});
    EXPECT_EQ(points, "EGLL|51.47*KJFK|40,64|-073.78*LFPG|48.72|002.38*");
    const std::vector<PositionLine> elements = readPointList(points);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].code, "EGLL");
    // EGLL has a latitude but no longitude: its code is kept while its position stays empty, which
    // is why positionsOf starts at KJFK.
    EXPECT_FALSE(elements[0].position);
    const std::vector<CachedPosition> positions = positionsOf(elements);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].icao, "KJFK");
    EXPECT_DOUBLE_EQ(positions[0].latDeg, 40.64);
    EXPECT_DOUBLE_EQ(positions[1].lonDeg, 2.38);
    EXPECT_EQ(positionsOf(readInfoTxt(info)).size(), 2u);
    EXPECT_EQ(pointListCodes(points), (std::unordered_set<std::string>{"EGLL", "KJFK", "LFPG"}));
}

} // namespace
} // namespace orb
