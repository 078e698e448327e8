#include "suitability/LdaNoticePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb {
namespace {

std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

NoticeVerdicts only(std::initializer_list<std::size_t> red) {
    NoticeVerdicts v{};
    for (std::size_t i : red) {
        v[i] = true;
    }
    return v;
}

TEST(LdaNoticePage, MatchesTheGoldenPages) {
    NoticeVerdicts all{};
    all.fill(true);
    EXPECT_EQ(ldaNoticePage("4000", NoticeVerdicts{}), golden("TableLDA-none-red.HTM"));
    EXPECT_EQ(ldaNoticePage("1000", all), golden("TableLDA-all-red.HTM"));
    EXPECT_EQ(ldaNoticePage("2400", only({lengthtype::B787})), golden("TableLDA-b787-only.HTM"));
    EXPECT_EQ(ldaNoticePage("2400", only({lengthtype::A340})), golden("TableLDA-a340-short.HTM"));
}

TEST(LdaNoticePage, JudgesFromTheLastDisplay) {
    // 2016 at sea level (row 2), 2400 m: the A340 (2345) is fine, the A380 (2485) and A350 (2434)
    // are not; the B744 is judged too, though the page leaves it out.
    const NoticeVerdicts v = noticeVerdicts({2400, 0, LengthTable::Algo2016});
    EXPECT_FALSE(v[lengthtype::A340]);
    EXPECT_TRUE(v[lengthtype::A380]);
    EXPECT_TRUE(v[lengthtype::A350]);
    EXPECT_FALSE(v[lengthtype::B787]);
    // Nothing in the table above 9,000 ft: every type is too short.
    const NoticeVerdicts high = noticeVerdicts({4000, 8600, LengthTable::Algo2016});
    EXPECT_TRUE(high[lengthtype::A318]);
    EXPECT_FALSE(high[lengthtype::A340]);
    const std::string page = ldaNoticePage("2400", v);
    EXPECT_NE(page.find("pour : A380 / A350 "), std::string::npos);
    EXPECT_NE(page.find("sauf : A318 / A319 / A320 / A321 / A330 / A340 / B787 / B772 / B773 / B77F </font>"),
              std::string::npos);
}

} // namespace
} // namespace orb
