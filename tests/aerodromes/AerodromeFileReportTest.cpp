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

// A file with no aerodrome says why, in the words of what stands in its way.
TEST(AerodromeFileReport, AFileWithoutAerodromeSaysWhy) {
    const std::string head = "Le fichier APT2612.txt ne contient aucun terrain";
    const struct {
        const char* what;
        std::string bytes;
        std::string said;
    } cases[] = {
        {"NUL bytes only", std::string(64, '\0'), head + " : il ne contient que des octets nuls, il n'est pas lu."},
        {"UTF-16 units forming nothing", std::string("\xFF\xFE\x00\xD8", 4),
         head + " : aucune de ses unités UTF-16 ne forme un caractère, il n'est pas lu."},
        {"empty", "", head + " : il est vide."},
        {"a header alone", "Fichier terrains 2612\r\n",
         head + " : 1 ligne lue, aucune ne commence un enregistrement de terrain (\"li\")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(noAerodromeMessage("APT2612.txt", AerodromeIndex::parse(c.bytes)), c.said);
    }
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
        const std::string head =
            "Le fichier APT2612.txt :\n" +
            (refused == 1 ? std::string("1 terrain sans position lisible est gardé : montré, cherché et comparé, il "
                                        "n'est placé nulle part.")
                          : std::to_string(refused) + " terrains sans position lisible sont gardés : montrés, cherchés "
                                                      "et comparés, ils ne sont placés nulle part.");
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

// Two kinds of lines, each said by its own sentence with its own count, and only when it counts
// some: a record kept without a place (its position absent or unreadable), and a "li" line without
// a readable code, whose record is left out and counts as absent (of the compared cycle when one is
// named).
TEST(AerodromeFileReport, EachKindOfLineIsSaidByItsOwnSentenceWithItsCount) {
    const std::string placed = "liLFPOcy2612noORLY@1\xB0" "Eal291'hoCA60Ylr11975poN48433500E002222300\r\n";
    const std::string kept = "liEIDWcy2612noDUBLIN@1\xB0" "Eal0'hoCA60Ylr9000poN53251668W006161225 DUBLIN\r\n";
    const std::string noPosition = "liLFQCcy2612noCHARLIE@1\xB0" "Eal0'hoCA60Ylr9000po\r\n";
    const std::string noCode = "li#?! n'importe quoi\r\n";
    // Neither type nor position: kept, but in no list.
    const std::string untyped = "liLFQBcy2612noBRAVO\r\n";
    const std::string untypedPlaced = "liLFQDcy2612noDELTA@1\xB0" "Eal0'lr9000poN48433500E002222300\r\n";
    const std::string keptOne =
        "1 terrain sans position lisible est gardé : montré, cherché et comparé, il n'est placé nulle part.";
    const std::string keptTwo = "2 terrains sans position lisible sont gardés : montrés, cherchés et comparés, ils ne "
                                "sont placés nulle part.";
    const std::string untypedOne =
        "1 terrain sans type (ho) ni position lisible est gardé : cherché et comparé, il "
        "n'est dans aucune liste ni placé nulle part.";
    const std::string untypedTwo =
        "2 terrains sans type (ho) ni position lisible sont gardés : cherchés et comparés, "
        "ils ne sont dans aucune liste ni placés nulle part.";
    const std::string leftOutOne = "1 ligne li sans code OACI lisible : cet enregistrement est ignoré et compte comme "
                                   "absent";
    const std::string leftOutTwo = "2 lignes li sans code OACI lisible : ces enregistrements sont ignorés et comptent "
                                   "comme absents";
    const struct {
        const char* name;
        std::string records;
        std::string cycle;
        std::string sentences;
        std::string summary;
    } cases[] = {
        {"none", placed, "", "", ""},
        {"one kept", placed + kept, "", keptOne, "terrains sans position lisible"},
        {"two kept, one without a position", kept + placed + noPosition, "", keptTwo, "terrains sans position lisible"},
        {"one left out", placed + noCode, "", leftOutOne + ".", "lignes li sans code lisible"},
        {"two left out, of a compared cycle", noCode + placed + noCode, "2613", leftOutTwo + " du cycle 2613.",
         "lignes li sans code lisible"},
        {"both", kept + noCode + placed + noPosition, "2613", keptTwo + "\n" + leftOutOne + " du cycle 2613.",
         "terrains sans position lisible et lignes li sans code lisible"},
        {"one kept in no list", placed + untyped + untypedPlaced, "", untypedOne,
         "terrains sans position lisible"},
        {"each kind", untyped + kept + noCode + untyped + placed, "",
         keptOne + "\n" + untypedTwo + "\n" + leftOutOne + ".",
         "terrains sans position lisible et lignes li sans code lisible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AerodromeIndex index = AerodromeIndex::parse("Fichier terrains 2612\r\n" + c.records);
        EXPECT_EQ(skippedRecordsSentences(index, c.cycle), c.sentences);
        EXPECT_EQ(skippedRecordsSummary(index), c.summary);
        const ListedText message = skippedRecordsMessage("APT2612.txt", index, c.cycle);
        if (c.sentences.empty()) {
            EXPECT_EQ(message.text, "");
        } else {
            EXPECT_TRUE(message.text.starts_with("Le fichier APT2612.txt :\n" + c.sentences + "\nligne "))
                << message.text;
        }
    }
}

} // namespace
} // namespace orb
