#include "aerodromes/AerodromeFileReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orb {
namespace {

// "A000", "A001"... "A059".
std::string codeOf(int i) {
    return std::string("A") + (i < 10 ? "00" : "0") + std::to_string(i);
}

// A file of one readable record (line 2), then `refused` records whose position does not read,
// one a line from line 3: A000, A001... with a tail after their longitude.
AerodromeIndex fileWith(int refused) {
    std::string text = "Fichier terrains 2612\r\nliLFPOcy2612noORLY@1\xB0"
                       "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n";
    for (int i = 0; i < refused; ++i) {
        text += "li" + codeOf(i) +
                "cy2612noX@1\xB0"
                "Eal0'hoCA60Ylr9000poN48433500E002222300 X\r\n";
    }
    return AerodromeIndex::parse(text);
}

// The start-up notice names every record it refuses, one a line up to 20 and in one paragraph
// beyond, never only the first few.
TEST(AerodromeFileReport, TheNoticeNamesEveryRefusedRecord) {
    for (const int refused : {1, 7, 20, 21, 60}) {
        SCOPED_TRACE(refused);
        const AerodromeIndex index = fileWith(refused);
        ASSERT_EQ(index.size(), static_cast<std::size_t>(refused) + 1);
        const std::string notice = skippedRecordsMessage("APT2612.txt", index);
        EXPECT_EQ(notice.rfind("Le fichier APT2612.txt : " + std::to_string(refused) +
                                   (refused == 1 ? " enregistrement ignoré ou incomplet :\n"
                                                 : " enregistrements ignorés ou incomplets :\n"),
                               0),
                  0u)
            << notice;
        for (int i = 0; i < refused; ++i) {
            const std::string named = "ligne " + std::to_string(i + 3) + " : position illisible pour " +
                                      codeOf(i) + " : « N48433500E002222300 X »";
            EXPECT_NE(notice.find(named), std::string::npos) << named;
        }
        EXPECT_EQ(notice.find("LFPO"), std::string::npos);
        EXPECT_EQ(notice.find("..."), std::string::npos);
        const auto lines = std::count(notice.begin(), notice.end(), '\n');
        EXPECT_EQ(lines, refused <= 20 ? refused : 1);
    }
    EXPECT_EQ(skippedRecordsMessage("APT2612.txt", fileWith(0)), "");
}

} // namespace
} // namespace orb
