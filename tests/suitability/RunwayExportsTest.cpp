/*
 * Tests the two runway CSV exports, RunwayLda and Runways, from the raw aerodrome record to the
 * finished rows. runwayExportAerodrome reads a record into runway ends and approach lines, and
 * runwayExportRows turns these into text using a length table, an LDA threshold and a callback
 * that gives the best approach. An end gets a full row, a short-runway row or none, depending on
 * its LDA, width, surface and whether its figures are plausible. The last test compares this
 * direct reading with the full aerodrome display over a sample cycle.
 */
#include "suitability/RunwayExports.h"

#include "aerodromeinfo/AerodromeDisplay.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Records as the aerodrome file holds them, each line ended by CR LF.
const char* kFullAndShort =
    "liZZAA1iaAAAcy2612noALPHA@1.0\xc2\xb0Wal392'hoCA00Ylr8202poN48000000E002000000\r\n"
    "RW09 2500X45ILSC1poN48000000E002000000[090\xc2\xb0]sd0revtASPHALTpcn60/F/B/W/T\r\n"
    "RW27 2500X45poN48000000E002010000[270\xc2\xb0]sd3281revtASPHALTpcn60/F/B/W/T\r\n"
    "apI09-|R09-|\r\n";
// There is no ia field, so the IATA column must read ---. RW03, RW21 and RW32 are unpaved, with
// 2000, 1200 and 2500 m; RW14 is paved but only 29 m wide.
const char* kUnpavedAndNarrow =
    "liZZBBcy2612noBRAVO@1.0\xc2\xb0Wal1200'hoCA00Ylr8202poN48000000E002000000\r\n"
    "RW03 2000X45poN48000000E002000000[030\xc2\xb0]sd0revtGRASS\r\n"
    "RW21 1200X45poN48000000E002010000[210\xc2\xb0]sd0revtGRASS\r\n"
    "RW14 2500X29poN48000000E002000000[140\xc2\xb0]sd0revtASPHALTpcn60/F/B/W/T\r\n"
    "RW32 2500X45poN48000000E002000000[320\xc2\xb0]sd0revtGRADED EARTH\r\n";

// The approach text begins with =, so the expected rows also show the apostrophe the export puts
// in front, which keeps a spreadsheet from reading the cell as a formula.
std::string bestApproach(const std::string& icao, const std::string& line) {
    return icao == "ZZAA" && line.rfind("RW09", 0) == 0 ? "=ILS-200ft-RVR550" : "---";
}

TEST(RunwayExports, RowsOfTheRunwayLdaFile) {
    const RunwayExportAerodrome a = runwayExportAerodrome(kFullAndShort, 2000);
    // RW27 is displaced by 3281 ft, or 1000 m, so its LDA is 2500 - 1000 = 1500 m. Equal to the
    // threshold still means the short-runway row: a full row needs more.
    EXPECT_EQ(runwayExportRows(RunwayExportKind::RunwayLda, a, "u", LengthTable::Algo2016, 1500, bestApproach),
              "\r\nZZAA;u;392;2500;09;-;-;-;-;-;-;NO;NO;-;-;-;-;-;-;-;'=ILS-200ft-RVR550"
              "\r\nZZAA;u;392;1500;27;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 1500m");
    const RunwayExportAerodrome b = runwayExportAerodrome(kUnpavedAndNarrow, 2000);
    // Only RW21 is short enough for a row here. RW03 and RW32 are longer but unpaved, so they give
    // none. RW14 is too narrow for a row of either kind, even at the 2500 m threshold below.
    EXPECT_EQ(runwayExportRows(RunwayExportKind::RunwayLda, b, "3", LengthTable::Algo2019, 1500, bestApproach),
              "\r\nZZBB;3;1200;1200;21;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 1500m");
    // The grass runway below the threshold: the short-runway row; above it, none.
    EXPECT_EQ(runwayExportRows(RunwayExportKind::RunwayLda, b, "3", LengthTable::Algo2019, 2500, bestApproach),
              "\r\nZZBB;3;1200;2000;03;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 2500m"
              "\r\nZZBB;3;1200;1200;21;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 2500m"
              "\r\nZZBB;3;1200;2500;32;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 2500m");
}

TEST(RunwayExports, RowsOfTheRunwayExportFile) {
    const RunwayExportAerodrome a = runwayExportAerodrome(kFullAndShort, 2000);
    // The physical length follows the LDA here: RW27 reads 1500;2500, as the displaced threshold
    // shortens only the first.
    EXPECT_EQ(runwayExportRows(RunwayExportKind::Runways, a, "u", LengthTable::Algo2016, 1500, bestApproach),
              "\r\nZZAA;AAA;u;392;2500;2500;09;-;-;-;-;-;-;NO;NO;-;-;-;-;-;-;-;'=ILS-200ft-RVR550"
              "\r\nZZAA;AAA;u;392;1500;2500;27;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 1500m");
    const RunwayExportAerodrome b = runwayExportAerodrome(kUnpavedAndNarrow, 2000);
    EXPECT_EQ(runwayExportRows(RunwayExportKind::Runways, b, "u", LengthTable::Algo2016, 1500, bestApproach),
              "\r\nZZBB;---;u;1200;1200;1200;21;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;NO;-;LDA Inferieure a 1500m");
}

TEST(RunwayExports, RunwaysWithFiguresNoRunwayHasGiveNoRow) {
    const char* record =
        "liZZCCiaCCCcy2612noCHARLIE@1.0\xc2\xb0Wal100'hoCA00Ylr8202poN48000000E002000000\r\n"
        "RW09 99999999X99999poN48000000E002000000[090\xc2\xb0]sd99999999revtASPHALTpcn60/F/B/W/T\r\n"
        "RW27 2500X45poN48000000E002010000[270\xc2\xb0]sd9843revtASPHALTpcn60/F/B/W/T\r\n"
        "apI09-|R09-|\r\n"
        "RW18 2500X45poN48000000E002010000[180\xc2\xb0]sd0revtASPHALTpcn60/F/B/W/T\r\n";
    const RunwayExportAerodrome a = runwayExportAerodrome(record, 2000);
    ASSERT_EQ(a.ends.size(), 3u);
    EXPECT_EQ(a.ends[0].refusal, "longueur 99999999 m hors limites (0 à 20000 m)");
    // Lines count from 0 at the li line, and lines that are not runways count too: RW18, after the
    // ap line, is 4.
    EXPECT_EQ(a.ends[0].recordLine, 1u);
    // A displacement of 3000 m on a 2500 m runway would leave a negative LDA, so the end is
    // refused but kept in the list with its reason.
    EXPECT_EQ(a.ends[1].refusal, "seuil décalé de 9843 ft (3000 m) pas inférieur à la longueur de 2500 m");
    EXPECT_EQ(a.ends[2].refusal, "");
    EXPECT_EQ(a.ends[2].recordLine, 4u);
    for (const RunwayExportKind kind : {RunwayExportKind::RunwayLda, RunwayExportKind::Runways}) {
        const std::string rows = runwayExportRows(kind, a, "u", LengthTable::Algo2016, 1500, bestApproach);
        EXPECT_EQ(rows.find(";09;"), std::string::npos) << rows;
        EXPECT_EQ(rows.find(";27;"), std::string::npos) << rows;
        // Without this check, an export that gave no rows at all would pass the two above.
        EXPECT_NE(rows.find(";18;"), std::string::npos) << rows;
    }
    // Refused ends are left out of the summary too. RW18 is the one usable end: half of one rounds
    // down to 00, and without a reciprocal the last figure is 0.
    EXPECT_EQ(DescriptifPiste(a.ends, 1500).text(), "00|2500|0");
}

TEST(RunwayExports, HeadsNamesAndSmallRules) {
    EXPECT_EQ(runwayExportHead(RunwayExportKind::RunwayLda, LengthTable::Algo2016),
              "Algorithme 2016\r\nOACI;PPV;Alti;LDA;QFU;A318;A319;A320;A321;A330;A340;B74Y;B74Y;B772;B773;B77F;A380;"
              "B787;A350;AllOK;MeilleureApp");
    EXPECT_EQ(runwayExportHead(RunwayExportKind::RunwayLda, LengthTable::Algo2019).substr(0, 17), "Algorithme 2019\r\n");
    // Only the RunwayLda head carries the algorithm line. Neither head ends with a line break,
    // because each row starts with its own.
    EXPECT_EQ(runwayExportHead(RunwayExportKind::Runways, LengthTable::Algo2019),
              "OACI;IATA;PPV;Alti;LDA;Phys;QFU;A318;A319;A320;A321;A330;A340;B74Y;B74Y;B772;B773;B77F;A380;B787;"
              "A350;AllOK;MeilleureApp");
    EXPECT_EQ(runwayExportFileName(RunwayExportKind::RunwayLda, "2612"), "PISTES2612.csv");
    EXPECT_EQ(runwayExportFileName(RunwayExportKind::Runways, "2612"), "ExportRunways2612.csv");
    // Halves round to the even number: 1500.5 goes down to 1500, 1501.5 up to 1502.
    EXPECT_EQ(runwayExportThreshold("1500.5"), 1500);
    EXPECT_EQ(runwayExportThreshold("1501.5"), 1502);
    EXPECT_EQ(runwayExportThreshold(""), 0);
    EXPECT_EQ(ppvColumn("Inconnu"), "u");
    EXPECT_EQ(ppvColumn("Infra:3"), "3");
    // A leading =, +, @ or tab gets an apostrophe, but dashes pass unchanged. A semicolon, being
    // the column separator, puts the field in quotes, with inner quotes doubled.
    const struct {
        const char* in;
        const char* out;
    } fields[] = {{"ILS-200ft", "ILS-200ft"}, {"-", "-"},         {"---", "---"},         {"=1+1", "'=1+1"},
                  {"+A", "'+A"},             {"@x", "'@x"},       {"\tx", "'\tx"},        {"a;b", "\"a;b\""},
                  {"a\"b;", "\"a\"\"b;\""},  {"", ""}};
    RunwayExportAerodrome aerodrome;
    aerodrome.icao = "LFXX";
    RunwayEnd end;
    end.caption = "RW09L 3200m X 45m";
    end.designator = "09L";
    // 3200 m is above the 1500 m threshold used below, so the row is a full one ending in the
    // approach; a short-runway row would end in its fixed text.
    end.lengthM = end.ldaM = 3200;
    end.widthM = 45;
    aerodrome.ends = {end};
    aerodrome.approachLines = {"RW09L: ILS "};
    for (const auto& f : fields) {
        const std::string row = runwayExportRows(RunwayExportKind::RunwayLda, aerodrome, "3", LengthTable::Algo2019,
                                                 1500, [&](const std::string&, const std::string&) { return f.in; });
        // The compared tail includes the separator before the field, so an extra character in
        // front of the expected text fails too.
        EXPECT_EQ(row.substr(row.size() - std::string(f.out).size() - 1), ";" + std::string(f.out)) << f.in;
    }
}

// The export reads each record straight, without the rest of the display: it must give what the
// aerodrome display gives, for every aerodrome of the sample cycle.
TEST(RunwayExports, ReadingARecordGivesWhatTheDisplayGives) {
    const std::filesystem::path sample = ORBELINS_SAMPLE_DIR;
    const AerodromeIndex world = AerodromeIndex::load(sample / "APT2612.txt");
    const NavaidIndex navaids = NavaidIndex::load(sample / "Navaids2612.txt");
    ASSERT_GT(world.size(), 1000u);
    DisplayInputs inputs;
    inputs.showNavaids = 0;
    inputs.listsInitialised = true;
    std::size_t ends = 0;
    for (const AerodromeRecord& record : world.records()) {
        const AerodromeDisplay display = computeDisplay(record, world, navaids, inputs);
        const RunwayExportAerodrome fromDisplay = runwayExportAerodrome(display);
        const RunwayExportAerodrome fromRecord = runwayExportAerodrome(world.recordText(record), 2000);
        ends += fromRecord.ends.size();
        // The Runways kind is compared because its rows also hold the IATA code and the physical
        // length.
        EXPECT_EQ(runwayExportRows(RunwayExportKind::Runways, fromRecord, "u", LengthTable::Algo2019, 1500, bestApproach),
                  runwayExportRows(RunwayExportKind::Runways, fromDisplay, "u", LengthTable::Algo2019, 1500, bestApproach))
            << record.icao;
        // bestApproach answers --- for nearly any line, so a difference in the approach lines
        // would not show in the rows.
        EXPECT_EQ(fromRecord.approachLines, fromDisplay.approachLines) << record.icao;
    }
    // Guards against a comparison that passes because both readings found few or no runways.
    EXPECT_GT(ends, 10000u);
}

} // namespace
} // namespace orb
