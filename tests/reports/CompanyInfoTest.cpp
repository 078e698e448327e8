// The company-info file of the e-RM product: status items, colours, security, remark.
#include "reports/CompanyInfo.h"

#include "support/Xmllint.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// A plain code means red and the "-OR" suffix orange. LFBO is in both forms to test which one
// wins, and LFPO and KJFK are absent so that they show no security.
const SecurityList kSecurity = SecurityList::parse("LFPG\r\nLFMN-OR\r\nLFBO\r\nLFBO-OR\r\n");

// codes: one character per key ST318 ST319 ST320 ST321 ST330 ST340 ST350 ST380 ST772 ST773 ST220 ST77F ST787
std::string line(const std::string& icao, const std::string& codes, const std::string& tail = "|PPV2") {
    // The order of the keys gives each character of codes its meaning: the first four are the 320
    // family, the rest the other fleets.
    const char* keys[] = {"ST318", "ST319", "ST320", "ST321", "ST330", "ST340", "ST350",
                          "ST380", "ST772", "ST773", "ST220", "ST77F", "ST787"};
    std::string text = icao + "|XXX";
    // The loop follows the length of codes, so "1" writes ST318 alone. More than 13 characters
    // would read past the keys.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        text += std::string("|") + keys[i] + "-" + codes[i];
    }
    return text + tail;
}

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(CompanyInfo, StatusItems) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Equal codes within a group give one family line, and differing codes one line per type. In
    // "A320 alone" the types at 0 get no line, yet in "-0 single item" A319 at 0 gets a grey
    // Emergency line. In the 777 case E reads as "2- Dégagement ERA" and R as "3- Destination
    // RCF", and ST772, ST773 and ST77F are all R, so they share one line. With only 0 and X, a
    // single "Tous avions" line replaces them all.
    const Case cases[] = {
        {"family 320", line("LFPO", "1111222222222"),
         {"<Text label='Famille 320:' text=' 1- Ad&#233;quat' />"}, {"Statut A318:"}},
        {"A320 alone", line("LFPO", "0020111111111"),
         {"<Text label='Statut A320:' text=' 2- D&#233;gagement' />"}, {"Statut A318:", "Statut A319:"}},
        {"-0 single item", line("LFPO", "1013111111111"),
         {"<Text label='Statut A319:' text=' 0- Emergency' textColor='120,120,120'  />",
          "<Text label='Statut A321:' text=' 3- Destination' />"},
         {}},
        {"long haul as one", line("LFPO", "1111333333333"), {"<Text label='Statut LC:' text=' 3- Destination' />"}, {}},
        {"777 family and R/E words", line("LFPO", "1111ER1RRRXR3"),
         {"Statut A330:' text=' 2- D&#233;gagement ERA'", "Statut A350:' text=' 1- Ad&#233;quat'",
          "<Text label='Famille 777:' text=' 3- Destination RCF' />", "Statut B787:' text=' 3- Destination'"},
         {"Statut B772:"}},
        {"non-European, family 320 all -0", line("KJFK", "0000111111111"),
         {"Statut LC:"}, {"Famille 320:"}},
        {"all 0 or X", line("LFPO", "0000000X000X0"),
         {"<Text label='Tous avions' textColor='255,50,50' text='Emergency' />",
          "dayColor='219,23,2' nightColor='165,38,10'>"},
         {"Statut", "Famille"}},
    };
    for (const Case& c : cases) {
        const std::string block = companyInfoBlock(statusRecordOf(c.line), kSecurity);
        // The block is printed on failure, since a missing piece is often there with a slightly
        // different text.
        for (const std::string& piece : c.present) {
            EXPECT_TRUE(has(block, piece)) << c.name << ": " << piece << "\n" << block;
        }
        for (const std::string& piece : c.absent) {
            EXPECT_FALSE(has(block, piece)) << c.name << ": " << piece;
        }
    }
}

TEST(CompanyInfo, OrderOfShortAndLongHaulFollowsTheZone) {
    // Both records have the same codes and differ only in the aerodrome, so the change of order
    // comes from the zone: short haul first for LFPO, long haul first for KJFK.
    const std::string europe = companyInfoBlock(statusRecordOf(line("LFPO", "1111222222222")), kSecurity);
    EXPECT_LT(europe.find("Famille 320"), europe.find("Statut LC"));
    const std::string america = companyInfoBlock(statusRecordOf(line("KJFK", "1111222222222")), kSecurity);
    EXPECT_GT(america.find("Famille 320"), america.find("Statut LC"));
}

TEST(CompanyInfo, ColoursAndSecurity) {
    struct Case {
        const char* name;
        std::string line;
        const char* colours;
        const char* security; // empty: none
    };
    // The first two cases differ only in the tenth code, ST773: 0 gives no symbol, 1 adds the
    // ADQALLVERT pair. The closing ">" in the expected text proves that no symbol follows. For
    // LFMN with all codes at 0, the emergency colours replace the orange ones, but the security
    // line stays.
    const Case cases[] = {
        {"normal", line("LFPO", "1111111010111"), "  dayColor='1,121,111' nightColor='58,137,35'>", ""},
        {"symbol from B773", line("LFPO", "1111111011111"),
         "  dayColor='1,121,111' nightColor='58,137,35' daySymbol='ADQALLVERT' nightSymbol='ADQALLVERTNUIT'>", ""},
        {"orange", line("LFMN", "1111111010111"), "  dayColor='244,102,27' nightColor='254,163,71'>", "Level Orange"},
        {"red", line("LFPG", "1111111111111"),
         "  dayColor='219,23,2' nightColor='165,38,10' daySymbol='RED_SUR' nightSymbol='RED_SUR'>", "Level Red"},
        {"both lists count as orange", line("LFBO", "1111111010111"), "  dayColor='244,102,27'", "Level Orange"},
        {"orange with nothing positive", line("LFMN", "0000000000000"), "  dayColor='219,23,2' nightColor='165,38,10'>",
         "Level Orange"},
    };
    for (const Case& c : cases) {
        const std::string block = companyInfoBlock(statusRecordOf(c.line), kSecurity);
        EXPECT_TRUE(has(block, c.colours)) << c.name << "\n" << block;
        if (std::string(c.security).empty()) {
            // "Suret" is searched without its last letter, so the check doesn't depend on how an
            // accent is written.
            EXPECT_FALSE(has(block, "Suret")) << c.name;
        } else {
            EXPECT_TRUE(has(block, c.security)) << c.name;
        }
    }
}

TEST(CompanyInfo, RemarkIsCleanedAndEscaped) {
    struct Case {
        const char* tail;
        const char* remark;
    };
    // The pound sign becomes a space, so three spaces stand before "travaux"; "&" becomes "et",
    // the degree sign "Deg" and the apostrophe an acute accent. In the second case the outer
    // spaces go, the ligature becomes "oe" and the curly quote a space. The remark ends at the
    // next "|", and without REM it is empty. The "e" is written \x65 because a plain one would be
    // read as part of the hex escape before it.
    const Case cases[] = {
        {"|REMPiste 09 ferm\xC3\xA9\x65 \xC2\xA3 travaux & balisage 3\xC2\xB0 l'hiver|PPV2",
         "Piste 09 ferm\xC3\xA9\x65   travaux et balisage 3Deg l\xC2\xB4hiver"},
        {"|PPV2|REM  <b>\xC5\x93uvre\xE2\x80\x99s  ", "<b>oeuvre s"},
        {"|PPV2|REMA|CI50", "A"},
        {"|PPV2", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(companyInfoRemark(line("LFPO", "1", c.tail)), c.remark) << c.tail;
    }
    const std::string block =
        companyInfoBlock(statusRecordOf(line("LFPO", "1111111111111", "|REM<b>caf\xC3\xA9|PPV2")), kSecurity);
    // The remark itself keeps its markup and accents; it is the block that turns "<b>" into
    // entities and "é" into &#233;.
    EXPECT_TRUE(has(block, "<Text label='Remarques:' text='&lt;b&gt;caf&#233;'/>"));
}

TEST(CompanyInfo, WholeFileIsAsciiAndWellFormed) {
    // This outside block has its accent already written as an entity. It goes into the file as it
    // stands, so it has to be ASCII for the byte check below to hold.
    const std::string outside = "<AirportInfo icao='KXYZ' dayColor='180,180,180' nightColor='180,180,180'>\r\n"
                                "<Text label='Validit&#233;' text='Du 1 au 28'/>\r\n</AirportInfo>\r\n";
    const StatusFileIndex index =
        StatusFileIndex::parse(line("LFPO", "1111111111111", "|REMTr\xC3\xA8s bien|PPV2") + "\r\n\r\n" +
                               line("LFPG", "1111111111111") + "\r\n");
    const std::string xml = companyInfoXml(index.keptRecords(), kSecurity, outside);
    // The declaration has 38 characters, and CR LF makes 40. The 16 used for the end tag below are
    // 14 plus CR LF.
    EXPECT_EQ(xml.substr(0, 40), "<?xml version='1.0' encoding='UTF-8'?>\r\n");
    EXPECT_TRUE(has(xml, "Tr&#232;s bien"));
    EXPECT_TRUE(has(xml, "icao='KXYZ'"));
    EXPECT_EQ(xml.substr(xml.size() - 16), "</CompanyInfo>\r\n");
    // After the last block: CR LF, the whole outside text, CR LF, the end tag and its CR LF; a text
    // that does not end its last line gets the same frame.
    const std::string tail = "</AirportInfo>\r\n\r\n" + outside + "\r\n</CompanyInfo>\r\n";
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);
    const std::string unended = companyInfoXml(index.keptRecords(), kSecurity, "<!-- fin -->");
    const std::string unendedTail = "</AirportInfo>\r\n\r\n<!-- fin -->\r\n</CompanyInfo>\r\n";
    EXPECT_EQ(unended.substr(unended.size() - unendedTail.size()), unendedTail);
    for (const char c : xml) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the comparison,
        // hence the cast.
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    EXPECT_EQ(test::xmllintComplaints(xml, false), "");
    EXPECT_EQ(companyInfoArchiveName("2613"), "XML2613.Zip");
}

// One block per record the status reader keeps: none for a comment line or a lower-case code, and
// the first record of a code listed twice.
TEST(CompanyInfo, OnlyTheRecordsTheReaderKeeps) {
    // Four lines go in, but only the first LFPO record may come out. The second one has other
    // codes and another remark, so a mix-up would show.
    const StatusFileIndex index = StatusFileIndex::parse(
        "# commentaire du service\r\n" + line("LFPO", "1111111111111", "|REMPremier|PPV2") + "\r\n" +
        line("lfpg", "1111111111111") + "\r\n" + line("LFPO", "0000000000000", "|REMSecond|PPV0") + "\r\n");
    const std::string xml = companyInfoXml(index.keptRecords(), kSecurity, "");
    std::size_t blocks = 0;
    // The trailing space in the search text and the missing slash make it match opening tags only,
    // so each block counts once.
    for (std::size_t at = xml.find("<AirportInfo "); at != std::string::npos;
         at = xml.find("<AirportInfo ", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 1u);
    EXPECT_TRUE(has(xml, "<AirportInfo icao='LFPO'"));
    EXPECT_TRUE(has(xml, "text='Premier'"));
    EXPECT_FALSE(has(xml, "Second"));
    EXPECT_EQ(test::xmllintComplaints(xml, false), "");
}

} // namespace
} // namespace orb
