// The display finds the aerodrome's own fields on the record's first line and every other field
// by the tag that begins its line: free text of a runway line that holds the letters of a tag
// ("si" in "Composite") is never taken for that tag's line.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/RecordFields.h"

#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

// The digits between the code and the next tag, "12" here, give the counter "12 Lignes", whether
// that next tag is "ia" as here or "cy" as in the bare line.
const char* kLi = "liLFXX12iaXXAcy2612noTEST FIELD@1.0°Wal300'hoCA00Ylr9000naABCpoN48000000E002000000";
// The first line without its optional tags.
const char* kBareLi = "liLFXX12cy2612noTEST FIELD@1.0°Wal300'lr9000poN48000000E002000000";

// The surface is the free text between "revt" and "pcn". A "|" in it makes a false tag look like a
// real list: "Composite|X|" read from its "si" would give the entries "te" and "X".
std::string runwayLine(const char* surface) {
    return std::string("RW09 3000X45poN48000000E002000000[090°]sd0revt") + surface + "pcn50/F/A/W/T";
}

// The last line gets its "\r\n" too; a text that stops without one is tried in the second test.
std::string record(const std::string& li, std::initializer_list<std::string> lines) {
    std::string text = li + "\r\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// A fixed time and an empty navaid index leave the record text as the one thing that differs
// between cases. The index is static, so it is built once and outlives each call.
AerodromeDisplay displayOf(const std::string& recordText) {
    static const NavaidIndex noNavaids;
    DisplayInputs in;
    in.now = makeLocalDateTime(2026, 7, 15, 12, 0);
    return computeDisplay(recordText, noNavaids, in);
}

// The padding of a centre is kept, so a three-letter centre compares as five characters.
std::vector<std::string> centres(const AerodromeDisplay& d) {
    std::vector<std::string> out;
    for (const MsaRecord& m : d.msaRecords) {
        out.push_back(m.centre);
    }
    return out;
}

std::vector<std::string> frequencies(const AerodromeDisplay& d) {
    std::vector<std::string> out;
    for (const FrequencyEntry& f : d.frequencies) {
        out.push_back(f.text);
    }
    return out;
}

// Centre "CGN  " at characters 14 to 18 of the text after the tag.
const std::string kMsa = "msaSPACP LFXXLFSCGN   0   36000000325";

// The runway line comes before the real tagged line, so a plain search for the letters would meet
// the false tag first.
TEST(TaggedLines, LettersOfATagInARunwayLineAreNotThatTag) {
    using Check = std::function<void(const AerodromeDisplay&)>;
    struct Case {
        const char* name;
        std::string recordText;
        Check check;
    };
    const Case cases[] = {
        {"SIDs after a runway of Composite", record(kLi, {runwayLine("Composite"), "siABC1A|DEF2B|"}),
         [](const AerodromeDisplay& d) {
             // Page 0 holds approaches, page 1 STARs and page 2 SIDs; with SIDs alone, the first
             // page with entries is 2.
             EXPECT_EQ(d.procedures.pages[2].entries, (std::vector<std::string>{"ABC1A", "DEF2B"}));
             EXPECT_EQ(d.procedures.firstPageWithEntries(), 2);
         }},
        {"no SID line", record(kLi, {runwayLine("Composite|X|")}),
         [](const AerodromeDisplay& d) {
             // Stopping at the "si" of "Composite" would list "te" and "X" here and make any()
             // true.
             EXPECT_TRUE(d.procedures.pages[2].entries.empty());
             EXPECT_FALSE(d.procedures.any());
         }},
        {"STARs after stabilised", record(kLi, {runwayLine("Asphalt/stabilised|X|"), "stSTAR1|"}),
         [](const AerodromeDisplay& d) {
             // The false tag is the "st" of "stabilised", which would give "abilised" as the first
             // entry instead of "STAR1".
             EXPECT_EQ(d.procedures.pages[1].entries, std::vector<std::string>{"STAR1"});
         }},
        {"approaches after an apron", record(kLi, {runwayLine("Gravel apron|X|"), "apI09|"}),
         [](const AerodromeDisplay& d) {
             // One "ap" entry feeds two lists: "I09" is shown as "ILS 09" and also gives the
             // runway code "09 A".
             EXPECT_EQ(d.procedures.pages[0].entries, std::vector<std::string>{"ILS 09"});
             EXPECT_EQ(d.procedures.approachRunwayCodes, std::vector<std::string>{"09 A"});
         }},
        {"frequencies after concrete", record(kLi, {runwayLine("concrete|X|"), "coTWR 118.70H|"}),
         [](const AerodromeDisplay& d) {
             // The "H" that ends "118.70H" is shown as "(H24)".
             EXPECT_EQ(frequencies(d), std::vector<std::string>{"TWR 118.70 (H24)"});
         }},
        {"no frequency line", record(kLi, {runwayLine("concrete|X|")}),
         [](const AerodromeDisplay& d) {
             // Without a "co" line the frame is hidden as well as the list being empty.
             EXPECT_TRUE(d.frequencies.empty());
             EXPECT_FALSE(d.visibility.frequencyFrame);
         }},
        {"MSA lines only", record(kLi, {runwayLine("Gramsand"), kMsa}),
         [](const AerodromeDisplay& d) {
             // "Gramsand" holds "msa", so a search inside lines would count two records. The
             // assertion also guards the index 0 used below.
             ASSERT_EQ(d.msaRecords.size(), 1u);
             EXPECT_EQ(centres(d), std::vector<std::string>{"CGN  "});
             EXPECT_EQ(d.msaRecords[0].text, kMsa.substr(3));
         }},
        {"first-line tags missing, found in a runway line",
         record(kBareLi, {runwayLine("Bahia shoal nacre")}),
         [](const AerodromeDisplay& d) {
             // "ia", "ho" and "na" stand in "Bahia shoal nacre" only.
             EXPECT_EQ(d.header.iata, "---");
             // The bare first line has no "ho", and the "ho" of "shoal" must not stand in for it.
             EXPECT_FALSE(d.header.hasUseAndZone);
             EXPECT_TRUE(d.header.mainNavaid.empty());
             EXPECT_EQ(d.header.lineCounter.text, "12 Lignes"); // ends at "cy" of the first line
             EXPECT_EQ(d.header.cycle, "2612");
             EXPECT_EQ(d.header.elevationText, "300'");
         }},
        {"first-line tags present", record(kLi, {runwayLine("Bahia shoal nacre")}),
         [](const AerodromeDisplay& d) {
             // The same runway line as in the case before, now with the tags on the first line:
             // the values come from "iaXXA", "hoCA00Y" and "naABC".
             EXPECT_EQ(d.header.iata, "XXA");
             EXPECT_EQ(d.header.useAndZone.use, "Civil");
             EXPECT_EQ(d.header.mainNavaid, "ABC");
             EXPECT_EQ(d.header.lineCounter.text, "12 Lignes");
         }},
    };
    for (const Case& c : cases) {
        // The checks are lambdas without a name of their own, so the trace is what tells which
        // case failed.
        SCOPED_TRACE(c.name);
        c.check(displayOf(c.recordText));
    }
}

TEST(TaggedLines, LinesFoundByTheTagThatBeginsThem) {
    // "si" stands at the end of the first line, inside the runway line, at the start of two lines,
    // and alone as a last line without line end.
    const std::string text = "liLFXXsi\r\nRW09 siX\r\nsiA|\r\nsiB|\r\nsi";
    EXPECT_EQ(firstRecordLine(text), "liLFXXsi");
    EXPECT_EQ(taggedLine(text, "si"), std::optional<std::string_view>("A|"));
    // A tag with nothing after it still counts as a line and gives an empty text, hence the third
    // entry.
    EXPECT_EQ(taggedLines(text, "si"), (std::vector<std::string_view>{"A|", "B|", ""}));
    // An absent tag gives no value at all, which keeps it apart from a tag whose line is empty.
    EXPECT_EQ(taggedLine(text, "co"), std::nullopt);
    EXPECT_EQ(firstRecordLine(""), "");
    EXPECT_TRUE(taggedLines("", "si").empty());
}

} // namespace
} // namespace orb
