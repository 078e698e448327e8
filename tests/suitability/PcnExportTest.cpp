// The pavement batch export, on the small fixture cycle.
#include "suitability/PcnExport.h"

#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "suitability/PavementProgramme.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ORBELINS_FIXTURE_DIR) / "suitability";

// Each test builds its own copy, so one that alters an aircraft cannot disturb another. The
// initialisers are also what lets tests declare a const Fixture: a plain number field without one
// would stop them compiling.
struct Fixture {
    AerodromeIndex index = AerodromeIndex::load(kFixtures / "APT2612.txt");
    ProgrammeTypes programme = ProgrammeTypes::load(kFixtures / "Programme2612.csv");
    std::vector<AircraftPavement> aircraft = loadAircraftPavement(kFixtures / "ResPistes.csv")->aircraft;
};

TEST(PcnExport, GoldenFileOverTheFixtureCycle) {
    const Fixture f;
    // The flags tick aircraft by their position in the list, and the filter drops runways below
    // the lengths and widths given, such as the one of 1499 m against 1500.
    PcnExportBuilder builder(f.index, f.programme, f.aircraft, {true, true, true}, pcnExportFilter(true, "1500", "30"),
                             '.');
    for (const char* icao : {"LFPO", "LFZZ", "LFXX"}) {
        builder.addAerodrome(icao);
    }
    // The builder's text is encoded first because the golden file is compared as raw Windows-1252
    // bytes, line ends included.
    EXPECT_EQ(encodeWindows1252(builder.text()), *readFileBytes(kFixtures / "Export_PCN.golden.csv"));
    const PcnExportTotals& t = builder.totals();
    EXPECT_EQ(t.lines, 9u);
    // An aerodrome missing from the cycle is still counted among the three, and again among the
    // absent ones. The filtered runway is in the totals but is not mentioned in the summary.
    EXPECT_EQ(t.aerodromes, 3u);
    EXPECT_EQ(t.absentAerodromes, 1u);
    EXPECT_EQ(t.filteredRunways, 1u); // 1499 m
    EXPECT_EQ(t.unreadablePcn, 1u);   // PCN 760
    EXPECT_EQ(pcnExportSummary(t), "9 ligne(s) écrite(s) pour 3 aérodrome(s). 1 aérodrome(s) absent(s) du fichier "
                                   "du cycle. 1 piste(s) sans PCN lisible.");
}

TEST(PcnExport, OnlyTickedAircraftAndTheFilter) {
    const Fixture f;
    // The flags may be fewer than the aircraft, and only the second is ticked here. With the
    // filter switched off its figures have no effect. The comma applies to the masses written, and
    // "---" stands in for the IATA code LFXX does not have.
    PcnExportBuilder unfiltered(f.index, f.programme, f.aircraft, {false, true}, pcnExportFilter(false, "1500", "30"),
                                ',');
    unfiltered.addAerodrome("LFXX");
    EXPECT_EQ(unfiltered.text(), std::string(kPcnExportHeader) +
                                     "\r\n777-300ER;LFXX;---;RW28;26,5;Non Praticable.;;\r\n"
                                     "777-300ER;LFXX;---;RW10;26,5;Non Praticable.;;\r\n");

    // A filter length that is not a number must not make the export fail. No aircraft is ticked,
    // so the header is all that is written.
    PcnExportBuilder none(f.index, f.programme, f.aircraft, {}, pcnExportFilter(true, "abc", "30"), '.');
    none.addAerodrome("LFPO");
    // Stopping leaves the text as it is and shows only in the totals and the summary.
    none.markStopped();
    EXPECT_EQ(none.text(), std::string(kPcnExportHeader) + "\r\n");
    EXPECT_TRUE(none.totals().stopped);
    EXPECT_NE(pcnExportSummary(none.totals()).find("Export arrêté avant la fin."), std::string::npos);
}

// An aircraft named like a formula in the pavement file is written as text, not run.
TEST(PcnExport, FormulaLikeNamesAreWrittenAsText) {
    Fixture f;
    f.aircraft[0].name = "-2+3+cmd|' /C calc'!A0";
    PcnExportBuilder builder(f.index, f.programme, f.aircraft, {true}, pcnExportFilter(true, "1500", "30"), '.');
    builder.addAerodrome("LFPO");
    // 2 is the line end after the header and 44 the length of the expected start of the first
    // line, from the added apostrophe to "59.5;;". Changing the name or the mass means counting it
    // again.
    EXPECT_EQ(builder.text().substr(0, std::string(kPcnExportHeader).size() + 2 + 44),
              std::string(kPcnExportHeader) + "\r\n'-2+3+cmd|' /C calc'!A0;LFPO;ORY;RW06;59.5;;");
}

TEST(PcnExport, UnreadablePcnNumbersAreCountedAndWriteNoLine) {
    const Fixture f;
    const AerodromeIndex index = AerodromeIndex::parse(
        "Fichier terrains 2612\r\n"
        "liLFQQcy2612noESSAI@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
        "RW01 3000X45poN48434000E002200000[010\xB0]sd0revtASPHALTpcn8O/F/A/W/T\r\n"
        "RW02 3000X45poN48434000E002200000[020\xB0]sd0revtASPHALTpcn1E2/F/A/W/T\r\n"
        "RW03 3000X45poN48434000E002200000[030\xB0]sd0revtASPHALTpcnPCN 80/R/B/W/T\r\n"
        "RW04 3000X45poN48434000E002200000[040\xB0]sd0revtASPHALTpcn80RBWT\r\n");
    PcnExportBuilder builder(index, f.programme, f.aircraft, {true, true, true}, {}, '.');
    builder.addAerodrome("LFQQ");
    EXPECT_EQ(builder.text(), std::string(kPcnExportHeader) + "\r\n"); // no aircraft judged "Non Praticable."
    // Each runway counts once, not once per ticked aircraft: four here, although three aircraft
    // are ticked.
    EXPECT_EQ(builder.totals().unreadablePcn, 4u);
    EXPECT_NE(pcnExportSummary(builder.totals()).find("4 piste(s) sans PCN lisible."), std::string::npos);
}

// Every runway whose figures are refused is named, each on its line as the aerodrome display's
// log names it, however many they are.
TEST(PcnExport, TheSummaryNamesEveryRefusedRunway) {
    const Fixture f;
    const AerodromeIndex index = AerodromeIndex::parse(
        "Fichier terrains 2612\r\n"
        "liLFQQcy2612noESSAI@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
        "RW01 99999999X45poN48434000E002200000[010\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "RW02 99999999X45poN48434000E002200000[020\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "RW03 99999999X45poN48434000E002200000[030\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "RW04 99999999X45poN48434000E002200000[040\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
        "RW05 99999999X45poN48434000E002200000[050\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n");
    PcnExportBuilder builder(index, f.programme, f.aircraft, {true, true, true}, {}, '.');
    builder.addAerodrome("LFQQ");
    builder.markStopped();
    // The note about the stop belongs to the first line, before the list of refused runways. No
    // sentence on unreadable PCN is expected, as a runway refused for its size is not counted
    // there as well.
    std::string expected = "0 ligne(s) écrite(s) pour 1 aérodrome(s). Export arrêté avant la fin.\n"
                           "5 piste(s) aux dimensions refusées :";
    for (const char* runway : {"RW05", "RW04", "RW03", "RW02", "RW01"}) { // the window's designator order
        expected += "\nLFQQ " + std::string(runway) +
                    " : longueur 99999999 m hors limites (0 à 20000 m) : piste non jugée";
    }
    EXPECT_EQ(pcnExportSummary(builder.totals()), expected);
}

TEST(PcnExport, AnAircraftNotGivenWholeWritesNoLine) {
    const Fixture f;
    std::vector<AircraftPavement> aircraft =
        parseAircraftPavement("B737;80;1.4;70;0;40;0;0;0;40;0;0;35\r\n").aircraft; // no second row
    // The complete aircraft comes second, which shows that skipping the first one does not end the
    // loop over the fleet.
    aircraft.push_back(f.aircraft.at(0));
    PcnExportBuilder builder(f.index, f.programme, aircraft, {true, true}, {}, '.');
    builder.addAerodrome("LFXX");
    EXPECT_EQ(builder.text().find("B737"), std::string::npos);
    EXPECT_NE(builder.text().find("A320-200;LFXX"), std::string::npos);
}

TEST(PavementProgramme, TypesOfADestinationLine) {
    // Only lines whose first field is the code asked for count: LFPO in the second field of the
    // LFPG line adds nothing. The lower-case "lfml" does not answer to LFML, and the LFBO line
    // ends before any type.
    const ProgrammeTypes p = ProgrammeTypes::parse("Destination;x;;;;;;;;;;;;;Nb vols;Types avion\n"
                                                   "LFPO;;;;;;;;;;;;;;2;772;;77W;\n"
                                                   "LFPO;;;;;;;;;;;;;;1;;;;\n"
                                                   "LFPG;LFPO\n"
                                                   "lfml;;;;;;;;;;;;;;1;320\n"
                                                   "LFBO\n");
    EXPECT_EQ(p.typesOf("LFPO"), (std::vector<std::string>{"772", "77W", ""}));
    // Each type is followed by a blank, so the empty type adds a second one at the end. With no
    // type at all the banner is empty, without even its label.
    EXPECT_EQ(programmeBanner(p.typesOf("LFPO")), "Destinations: 772 77W  ");
    EXPECT_TRUE(p.typesOf("LFML").empty());
    EXPECT_TRUE(p.typesOf("LFBO").empty());
    EXPECT_TRUE(p.typesOf("").empty());
    EXPECT_EQ(programmeBanner({}), "");
    // A missing programme file gives a programme without types instead of an error.
    EXPECT_TRUE(ProgrammeTypes::load(kFixtures / "missing.csv").typesOf("LFPO").empty());
}

} // namespace
} // namespace orb
