#include "aerodromes/AerodromeFileReport.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {
namespace {

// "A000", "A001"... "A999", then "B000"...
std::string codeOf(int i) {
    const std::string number = std::to_string(i % 1000);
    return std::string(1, static_cast<char>('A' + i / 1000)) + std::string(3 - number.size(), '0') + number;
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

// The start-up notice names every record it refuses: up to 20 one under the other, past them the
// first 20 and how many more, every one of them in the details, never in a paragraph that runs
// past the screen.
TEST(AerodromeFileReport, TheNoticeNamesEveryRefusedRecord) {
    for (const int refused : {1, 7, 20, 21, 400, 6872}) {
        SCOPED_TRACE(refused);
        const AerodromeIndex index = fileWith(refused);
        ASSERT_EQ(index.size(), static_cast<std::size_t>(refused) + 1);
        const ListedText notice = skippedRecordsMessage("APT2612.txt", index);
        const std::string head = "Le fichier APT2612.txt : " + std::to_string(refused) +
                                 (refused == 1 ? " enregistrement ignoré ou incomplet :"
                                               : " enregistrements ignorés ou incomplets :");
        const auto named = [](int i) {
            return "ligne " + std::to_string(i + 3) + " : position illisible pour " + codeOf(i) +
                   " : « N48433500E002222300 X »";
        };
        std::string shown = head;
        std::string every;
        for (int i = 0; i < refused; ++i) {
            if (i < 20) {
                shown += "\n" + named(i);
            }
            every += (i == 0 ? "" : "\n") + named(i);
        }
        if (refused > 20) {
            shown += "\n… et " + std::to_string(refused - 20) + (refused == 21 ? " autre." : " autres.");
        }
        EXPECT_EQ(notice.text, shown);
        EXPECT_EQ(notice.details, refused > 20 ? every : "");
        EXPECT_EQ(notice.text.find("LFPO"), std::string::npos);
    }
    EXPECT_EQ(skippedRecordsMessage("APT2612.txt", fileWith(0)).text, "");
}

} // namespace
} // namespace orb
