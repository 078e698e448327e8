// The bundled programme file is the one the programme window's file command writes from the
// bundled schedule, the airline's alternates catalogue and the aerodrome file; its rows are read
// as the file's layout says.
#include "aerodromes/CodeConversion.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/ProgrammeFile.h"
#include "programme/ProgrammeWriter.h"
#include "programme/SsimFile.h"
#include "support/SampleAerodromes.h"
#include "support/SampleDifferences.h"

#include <gtest/gtest.h>

#include <set>

namespace orb {
namespace {

const std::filesystem::path kSample(ORBELINS_SAMPLE_DIR);

std::string sampleText(const char* name) {
    const auto bytes = readFileBytes(kSample / name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? decodeWindows1252(*bytes) : std::string();
}

TEST(SampleProgrammeFile, IsWhatTheFileCommandWritesFromTheSampleScheduleAndCatalogue) {
    const AerodromeIndex& aerodromes = test::sampleAerodromes();
    const auto icaoOf = [&aerodromes](std::string_view iata) { return IATA2OACI(aerodromes, iata); };
    const LoadedSchedule schedule = loadSchedule(sampleText("SSIM.txt"), icaoOf);
    ASSERT_TRUE(schedule.problems.empty());
    const AlternatesCatalogue catalogue = parseAlternatesCatalogue(sampleText(std::string(kAirlineCatalogueName).c_str()));
    ProgrammeWriterInputs in;
    in.icaoOf = icaoOf;
    in.iataOf = [&aerodromes](std::string_view icao) { return OACI2IATA(aerodromes, icao); };
    in.alternatesOf = [&catalogue](std::string_view icao) { return programmeAlternates(catalogue, icao); };
    in.period = periodTag(schedule);
    // The carrier record's creation date and validity end (SSIM columns 29-35 and 22-28).
    EXPECT_EQ(in.period, "01/12/2026x27/03/2027");
    const ProgrammeText written = programmeText(schedule.index, in);
    EXPECT_EQ(written.text, sampleText("Programme2612.csv"));
}

TEST(SampleProgrammeFile, RowsHoldTheLayoutsFieldsEveryProgrammeTypeAndAlternates) {
    const std::string bytes = *readFileBytes(kSample / "Programme2612.csv");
    EXPECT_TRUE(bytes.ends_with("\r\n")); // the writer ends every row, the last one too
    const ProgrammeFile file = ProgrammeFile::parseBytes(bytes);
    ASSERT_GT(file.rowCount(), 2u);
    EXPECT_TRUE(file.skipped().empty());
    std::set<std::string> types;
    std::size_t withAlternates = 0;
    std::size_t sister = 0;
    for (std::size_t row = 0; row < file.rowCount(); ++row) {
        ASSERT_EQ(file.fieldCount(row), 24u) << row;
        types.emplace(file.field(row, 15));
        withAlternates += file.field(row, 2).empty() ? 0 : 1;
        sister += file.field(row, 23) == "DestiKivo" ? 1 : 0;
        EXPECT_EQ(file.field(row, 22).size(), 7u) << row; // DDMMMYY of the type's first flight
    }
    // The fifteen programme types of the type list.
    EXPECT_EQ(types, (std::set<std::string>{"318", "319", "320", "321", "32A", "332", "343", "359", "388", "744",
                                            "772", "773", "77W", "77X", "789"}));
    EXPECT_GT(withAlternates, file.rowCount() / 2);
    EXPECT_GT(sister, 0u);
}

TEST(SampleProgrammeFile, FactsNameStationsOfEachTypeAndTheirAlternates) {
    const ProgrammeFile file = ProgrammeFile::parseBytes(*readFileBytes(kSample / "Programme2612.csv"));
    const test::SampleFacts facts = test::sampleFacts();
    for (const char* type : {"343", "388", "744", "359", "789", "77X"}) {
        const auto stations = test::codesOf(facts, "programme", type);
        ASSERT_FALSE(stations.empty()) << type;
        for (const std::string& station : stations) {
            bool found = false;
            for (const ProgrammeField& f : file.fieldsHolding(station)) {
                found = found || (f.field == 0 && file.field(f.row, 15) == type);
            }
            EXPECT_TRUE(found) << station << " " << type;
        }
    }
    // A station of more than twelve catalogue alternates keeps the first twelve (fields 2 to 13)
    // and its type in field 15; a station without catalogue entry has twelve empty fields.
    const auto ownRow = [&file](const std::string& station) {
        for (const ProgrammeField& f : file.fieldsHolding(station)) {
            if (f.field == 0) {
                return f.row;
            }
        }
        ADD_FAILURE() << station << " has no row";
        return std::size_t{0};
    };
    for (const std::string& station : test::codesOf(facts, "alternates", "12")) {
        EXPECT_FALSE(file.field(ownRow(station), 13).empty()) << station;
    }
    for (const std::string& station : test::codesOf(facts, "alternates", "0")) {
        const std::size_t row = ownRow(station);
        for (std::size_t f = 2; f <= 13; ++f) {
            EXPECT_TRUE(file.field(row, f).empty()) << station << " " << f;
        }
    }
}

} // namespace
} // namespace orb
