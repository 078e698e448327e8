#include "programme/ProgrammeFile.h"

#include "programme/ProgrammeRoles.h"
#include "programme/ProgrammeTypeLists.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace programmefield;

const char* kHeader = "Destination;01/04/2024x31/10/2024;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;\r\n";

// A row as the programme writer writes it, with any number of alternates: the alternates block,
// then the count, the type, six empty fields, the first-flight date and the sister mark.
std::string writtenRow(const std::string& station, const std::string& iata, const std::vector<std::string>& alternates,
                       const std::string& count, const std::string& type, const std::string& date,
                       const std::string& sister) {
    std::string row = station + ";" + iata + ";";
    for (const std::string& a : alternates) {
        row += a + ";";
    }
    for (std::size_t i = alternates.size(); i < 12; ++i) {
        row += ";";
    }
    return row + count + ";" + type + ";;;;;;;" + date + ";" + sister + "\r\n";
}

TEST(ProgrammeFile, ShortRowsAreReadByTheSamePositions) {
    // 19 fields: no first-flight date and no sister mark, further types in fields 16 and 17.
    const ProgrammeFile file = ProgrammeFile::parse(std::string(kHeader) + "CYUL;YUL;CYYZ;;;;;;;;;;;;7;343;744;;\r\n\r\n");
    ASSERT_EQ(file.rowCount(), 1u);
    EXPECT_EQ(file.period(), "01/04/2024x31/10/2024");
    EXPECT_EQ(file.field(0, kDestination), "CYUL");
    EXPECT_EQ(file.field(0, kFirstAlternate), "CYYZ");
    EXPECT_EQ(file.field(0, kFlights), "7");
    EXPECT_EQ(file.types(0), (std::vector<std::string_view>{"343", "744"}));
    EXPECT_EQ(file.field(0, kFirstFlight), "");
    EXPECT_FALSE(file.sisterAirline(0));
    EXPECT_TRUE(file.skipped().empty());
    EXPECT_EQ(programmeSkippedNote(file), "");
    // The report of an aerodrome takes the same types.
    const ProgrammeRoles roles = programmeRoles(file, "CYUL", {});
    EXPECT_EQ(roles.entries, (std::vector<std::string>{"A343", "A744"}));
    EXPECT_EQ(programmeRoles(file, "CYYZ", {}).entries, (std::vector<std::string>{"B343 1", "B744 1"}));
}

TEST(ProgrammeFile, ARowOfMoreThanTwelveAlternatesHasItsLaterFieldsInPlace) {
    std::vector<std::string> thirteen;
    for (int i = 1; i <= 13; ++i) {
        thirteen.push_back("A" + std::string(i < 10 ? "00" : "0") + std::to_string(i));
    }
    std::vector<std::string> twelve(thirteen.begin(), thirteen.end() - 1);
    const ProgrammeFile file = ProgrammeFile::parse(std::string(kHeader) +
                                                    writtenRow("KJFK", "JFK", thirteen, "29", "772", "05MAY24", "") +
                                                    writtenRow("KLAX", "LAX", twelve, "8", "77W", "", "DestiKivo"));
    ASSERT_EQ(file.rowCount(), 2u);
    for (std::size_t row : {0u, 1u}) {
        EXPECT_EQ(file.fieldCount(row), kRowFields) << row;
        EXPECT_EQ(file.field(row, kFirstAlternate + 11), "A012") << row;
    }
    EXPECT_EQ(file.field(0, kFlights), "29");
    EXPECT_EQ(file.types(0), (std::vector<std::string_view>{"772"}));
    EXPECT_EQ(file.field(0, kFirstFlight), "05MAY24");
    EXPECT_FALSE(file.sisterAirline(0));
    EXPECT_EQ(file.types(1), (std::vector<std::string_view>{"77W"}));
    EXPECT_TRUE(file.sisterAirline(1));
    // A row padded with empty fields past the full width is read as it stands.
    const ProgrammeFile padded = ProgrammeFile::parse(std::string(kHeader) + "LFPO;;;;;;;;;;;;;;4;32A;77W;;;;;;;;;;;;;\r\n");
    EXPECT_EQ(padded.types(0), (std::vector<std::string_view>{"32A", "77W"}));
    EXPECT_EQ(padded.field(0, kFlights), "4");
    // The type lists find KJFK as a 772 destination, not under its count.
    const ProgrammeTypeLists lists = programmeTypeLists(file);
    EXPECT_EQ(lists[2][0], "KJFK\r\n"); // slot 2 is the 772
}

TEST(ProgrammeFile, LinesWithoutStationOrTypeAreSkippedAndCounted) {
    const std::string text = std::string(kHeader) + "LFPG;CDG;LFPO;;;;;;;;;;;;3;320\r\n" // line 2: kept
                             + "LFPG;CDG;LFPO\r\n"                                      // 3: no type field
                             + "\r\n"                                                   // 4: blank, no row
                             + ";;LFPO;;;;;;;;;;;;2;321\r\n"                            // 5: no station code
                             + "   \r\n";                                               // 6: blank
    const ProgrammeFile file = ProgrammeFile::parse(text);
    ASSERT_EQ(file.rowCount(), 1u);
    EXPECT_EQ(file.field(0, kType), "320");
    ASSERT_EQ(file.skipped().size(), 2u);
    EXPECT_EQ(file.skipped()[0].lineNumber, 3u);
    EXPECT_EQ(file.skipped()[1].lineNumber, 5u);
    EXPECT_EQ(programmeSkippedNote(file), "2 ligne(s) du fichier programme ignorée(s) (lignes 3, 5).");
    // Ten line numbers are written out; past ten the list ends with "…".
    std::string ten = kHeader;
    for (int i = 0; i < 10; ++i) {
        ten += "LFPG;CDG;LFPO\r\n"; // lines 2 to 11
    }
    EXPECT_EQ(programmeSkippedNote(ProgrammeFile::parse(ten)),
              "10 ligne(s) du fichier programme ignorée(s) (lignes 2, 3, 4, 5, 6, 7, 8, 9, 10, 11).");
    EXPECT_EQ(programmeSkippedNote(ProgrammeFile::parse(ten + "LFPG;CDG;LFPO\r\n")),
              "11 ligne(s) du fichier programme ignorée(s) (lignes 2, 3, 4, 5, 6, 7, 8, 9, 10, 11…).");
    // A skipped line holds no role: LFPO is the alternate of the kept row only.
    EXPECT_EQ(file.fieldsHolding("LFPO").size(), 1u);
}

TEST(ProgrammeFile, EveryFormOfTheFileGivesTheSameRows) {
    const std::string asIs = std::string(kHeader) + writtenRow("LFPG", "CDG", {"LFPO"}, "29", "320", "05MAY24", "") +
                             writtenRow("LFPG", "CDG", {"LFPO"}, "4", "321", "", "") + "\r\n";
    auto replaced = [&](const std::string& end) {
        std::string out;
        for (std::size_t i = 0; i < asIs.size(); ++i) {
            if (asIs.compare(i, 2, "\r\n") == 0) {
                out += end;
                ++i;
            } else {
                out += asIs[i];
            }
        }
        return out;
    };
    const ProgrammeFile expected = ProgrammeFile::parseBytes(asIs);
    ASSERT_EQ(expected.rowCount(), 2u);
    for (const std::string& bytes : {replaced("\n"), replaced("\r"), "\xEF\xBB\xBF" + asIs}) {
        const ProgrammeFile file = ProgrammeFile::parseBytes(bytes);
        EXPECT_EQ(file.period(), expected.period());
        ASSERT_EQ(file.rowCount(), expected.rowCount());
        for (std::size_t row = 0; row < file.rowCount(); ++row) {
            for (std::size_t f = 0; f < kRowFields; ++f) {
                EXPECT_EQ(file.field(row, f), expected.field(row, f)) << row << " " << f;
            }
        }
    }
}

} // namespace
} // namespace orb
