/*
 * Checks the decoding of packed aerodrome text into display lists: radio frequencies cut at bars,
 * ILS or localizer lines, and fixed-width MSA records. The first two tests compare the display
 * text as well as the decoded fields. The MSA tests build their input with a shared helper, cut it
 * into records, then look up a wanted centre by index in that list.
 */
#include "aerodromeinfo/RadioAndMsaLists.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// A bar ends an entry, so text after the last bar is dropped and a line without a bar gives no
// entry. The trailing H becomes the (H24) mark and stays out of frequencyMHz.
TEST(Frequencies, H24MarkAndLastPart) {
    const std::vector<FrequencyEntry> f = frequencyEntries("TWR 118.70H|GND 121.80|");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text, "TWR 118.70 (H24)");
    EXPECT_TRUE(f[0].h24);
    EXPECT_EQ(f[0].service, "TWR");
    EXPECT_EQ(f[0].frequencyMHz, "118.70");
    EXPECT_EQ(f[1].text, "GND 121.80");
    EXPECT_FALSE(f[1].h24);
    EXPECT_TRUE(frequencyEntries("TWR 118.70").empty());
    EXPECT_TRUE(frequencyEntries("").empty());
}

// An empty fourth field, the glide path, turns ILS into LOC and removes the GP part. Figures are
// reformatted: course 86 is padded to 086 and glide path 3 reads 3.00.
TEST(IlsLines, IlsAndLocalizerTexts) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"[ils RW08L|IZFG|086|3.00|111.50", "ILS RW08L (111.50/IZFG) - 086° GP = 3.00°"},
        {"[ils RW08L|IZFG|86|3|111.50", "ILS RW08L (111.50/IZFG) - 086° GP = 3.00°"},
        {"[ils RW20|IFYF|206||111.70", "LOC RW20 (111.70/IFYF) - 206°"},
        {"[ils RW20|IFYF|XX||111.70", "LOC RW20 (111.70/IFYF) - 000°"}, // a course that is no number
    };
    for (const Case& c : cases) {
        const auto ils = ilsLine(c.line);
        ASSERT_TRUE(ils) << c.line;
        EXPECT_EQ(ils->text, c.text);
    }
    const auto ils = ilsLine("[ils RW08L|IZFG|086|3.20|111.50");
    EXPECT_EQ(ils->runway, "RW08L");
    EXPECT_EQ(ils->ident, "IZFG");
    EXPECT_EQ(ils->courseMagDeg, 86);
    EXPECT_EQ(ils->glidePathDeg, 3.2);
    EXPECT_FALSE(ilsLine("[ils RW20|IFYF|206||111.70")->glidePathDeg);
    EXPECT_FALSE(ilsLine("[ils RW20|IFYF|206|3.00")); // fewer than five fields
}

// The centre sits at offset 13 of the 132-character record. Callers pass it padded to five
// characters, since msaRecords returns it with its blanks.
std::string msaLine(const std::string& centre) {
    std::string record = "SEURP LFPGLFS" + centre;
    record.resize(132, ' ');
    return "msa" + record + "\r\n";
}

TEST(MsaRecords, AtMostSevenWithTheirCentres) {
    std::string record = "liLFPGcy2612naCGNpoN49004607E002330000\r\n";
    const char* centres[] = {"CGN  ", "LFPG ", "BT   ", "PGS  ", "RSY  ", "CTL  ", "MLN  ", "EIGHT"};
    for (const char* c : centres) {
        record += msaLine(c);
    }
    const std::vector<MsaRecord> r = msaRecords(record);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].centre, "CGN  ");
    EXPECT_EQ(r[6].centre, "MLN  ");
    EXPECT_EQ(r[1].text.size(), 132u); // the record alone, without the line end or the next tag
    EXPECT_TRUE(msaRecords("liLFPG\r\n").empty());
}

// CGN is placed second on purpose: index 0 is also the fallback for an unknown or empty name, so a
// match on the first record would prove nothing.
TEST(MsaRecords, CentreSelection) {
    const std::vector<MsaRecord> r = msaRecords(msaLine("LFPG ") + msaLine("CGN  "));
    EXPECT_EQ(msaCentreToSelect(r, "CGN"), 1u);
    EXPECT_EQ(msaCentreToSelect(r, " CGN "), 1u);
    EXPECT_EQ(msaCentreToSelect(r, "XYZ"), 0u); // not a centre: the first
    EXPECT_EQ(msaCentreToSelect(r, ""), 0u);
    EXPECT_FALSE(msaCentreToSelect({}, "CGN"));
}

} // namespace
} // namespace orb
