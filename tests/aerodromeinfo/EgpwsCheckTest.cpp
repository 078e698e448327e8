/*
 * Compares the runways listed for an aerodrome in a RAAS file with the long paved runways of its
 * own record, and checks the flag, the mark for each runway and the French report text. The parser
 * turns semicolon-separated rows into runway lists, checkEgpws sets them against the record, and
 * the batch function repeats this over a list of codes while asking a sink whether to stop.
 * Several tests share one CSV text, so a changed row there affects expected values in each of
 * them.
 */
#include "aerodromeinfo/EgpwsCheck.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The surface defaults to a paved one, so that length and designator decide unless a test names
// another.
RunwayDescriptor runway(const char* designator, double lengthM, const char* surface = "ASPHALT") {
    RunwayDescriptor r;
    r.designator = designator;
    r.lengthM = lengthM;
    r.surface = surface;
    return r;
}

// Covers the forms a row can take: a pair such as 08L-26R stands for two runways, and a single
// digit such as 9 is read as 09.
const char* kCsv = "ICAO;RUNWAYS\r\n"
                   "LFPG;08L-26R\r\n"
                   "LFPG;09L\r\n"
                   "LFPG;27R\r\n"
                   "LFRS;9\r\n"
                   "LFRS;27\r\n"
                   "LFMN;04L-22R\r\n"
                   "LFOB;09"; // no line end: still counts

TEST(EgpwsCheck, RaasRunwaysPerAerodrome) {
    const RaasRunways raas = RaasRunways::parse(kCsv);
    // Rows of the same aerodrome are gathered in file order, with both ends of a pair side by
    // side.
    EXPECT_EQ(raas.runwaysOf("LFPG"), (std::vector<std::string>{"08L", "26R", "09L", "27R"}));
    EXPECT_EQ(raas.runwaysOf("LFRS"), (std::vector<std::string>{"09", "27"}));
    EXPECT_EQ(raas.runwaysOf("LFOB"), std::vector<std::string>{"09"});
    // An aerodrome without rows gives an empty list, which the check treats as having no RAAS
    // runway at all.
    EXPECT_TRUE(raas.runwaysOf("EGLL").empty());
}

TEST(EgpwsCheck, RaasRunwaysWhateverTheLineEnds) {
    // The file saved on another system: LF alone, or CR LF with a last line without its end.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"LF", "ICAO;RUNWAYS\nLFPG;08L-26R\nLFPG;09L\nLFPG;27R\nLFRS;9\n"},
        {"CR LF", "ICAO;RUNWAYS\r\nLFPG;08L-26R\r\nLFPG;09L\r\nLFPG;27R\r\nLFRS;9"},
    };
    for (const auto& c : cases) {
        const RaasRunways raas = RaasRunways::parse(c.text);
        EXPECT_EQ(raas.runwaysOf("LFPG"), (std::vector<std::string>{"08L", "26R", "09L", "27R"})) << c.what;
        EXPECT_EQ(raas.runwaysOf("LFRS"), std::vector<std::string>{"09"}) << c.what;
    }
}

TEST(EgpwsCheck, PavedRunwaysOfAtLeast1500Metres) {
    const std::vector<RunwayDescriptor> runways = {runway("08L", 4215),
                                                   runway("09", 1499),
                                                   runway("10", 1500),
                                                   runway("11", 2000, "Grass"),
                                                   runway("12", 2000, "ASPHALT / TURF"),
                                                   runway("13", 2000, "LATERITE"),
                                                   runway("14", 2000, "GRAVEL"),
                                                   runway("15", 2000, "DIRT"),
                                                   runway("16", 2000, "SAND")};
    // The limit is inclusive: 1499 m is out and 1500 m is in. The surface is matched without
    // regard to case and inside longer texts, so Grass and ASPHALT / TURF both drop out, while
    // DIRT and SAND are not among the excluded words.
    EXPECT_EQ(a424Runways(runways), (std::vector<std::string>{"08L", "10", "15", "16"}));
}

TEST(EgpwsCheck, FlagsAerodromesMissingARunwayAndMarksEachOne) {
    const RaasRunways raas = RaasRunways::parse(kCsv);
    // flagged depends on the runways alone, while reported also depends on level and interactive.
    // marks holds one entry per runway in input order, including those that do not count: the 900
    // m 09R is RED because the RAAS list lacks it, yet it could not flag the aerodrome by itself.
    const struct {
        const char* icao;
        std::vector<RunwayDescriptor> runways;
        std::optional<int> level;
        bool interactive;
        bool flagged;
        bool reported;
        std::vector<std::string> marks;
    } cases[] = {
        // The same runways in another order: nothing missing.
        {"LFPG",
         {runway("26R", 4200), runway("08L", 4200), runway("09L", 2700), runway("27R", 2700)},
         3,
         false,
         false,
         false,
         {"GREEN", "GREEN", "GREEN", "GREEN"}},
        // 27 is not 27R, and a short or grass runway does not count.
        {"LFPG",
         {runway("08L", 4200), runway("27", 2700), runway("09R", 900), runway("27L", 2700, "GRASS")},
         3,
         false,
         true,
         true,
         {"GREEN", "RED", "RED", "RED"}},
        // "9" in the file is runway 09.
        {"LFRS", {runway("09", 2400), runway("27", 2400)}, 2, false, false, false, {"GREEN", "GREEN"}},
        // No line at all: flagged; the batch reports only levels 1 to 4, the window always.
        {"EGLL", {runway("09L", 3900)}, 0, false, true, false, {"RED"}},
        {"EGLL", {runway("09L", 3900)}, std::nullopt, false, true, false, {"RED"}},
        {"EGLL", {runway("09L", 3900)}, std::nullopt, true, true, true, {"RED"}},
        // Extra RAAS runways only: not flagged.
        {"LFMN", {runway("04L", 2900)}, 4, true, false, false, {"GREEN"}},
    };
    for (const auto& c : cases) {
        const EgpwsCheck check = checkEgpws(c.icao, c.level, c.runways, raas, c.interactive);
        EXPECT_EQ(check.flagged, c.flagged) << c.icao;
        // An empty report means that nothing is to be shown. EGLL at level 0 in a batch is flagged
        // and still has none.
        EXPECT_EQ(!check.report.empty(), c.reported) << c.icao;
        EXPECT_EQ(check.marks, c.marks) << c.icao;
    }
    const EgpwsCheck missing =
        checkEgpws("EGLL", std::nullopt, {runway("09L", 3900), runway("27R", 3900)}, raas, true);
    // A missing level prints Inconnu in place of Infra and its number, and an empty RAAS list
    // prints Aucune.
    EXPECT_EQ(missing.report, "\r\nEGLL Inconnu\r\nPistes au RAAS : Aucune\r\nPistes en A424 : 09L-27R\r\n");
    const EgpwsCheck partial = checkEgpws("LFPG", 3, {runway("08L", 4200), runway("27", 2700)}, raas, false);
    // Both lists are printed whole, not just the difference: 08L appears although only 27 is
    // missing.
    EXPECT_EQ(partial.report,
              "\r\nLFPG Infra:3\r\nPistes au RAAS : 08L-26R-09L-27R\r\nPistes en A424 : 08L-27\r\n");
}

TEST(EgpwsCheck, RunwayDataTakesTheMarkAsSurface) {
    // The mark replaces what stands between revt and pcn. Without pcn it replaces the rest of the
    // text, and without revt it goes in just before pcn.
    EXPECT_EQ(markedRunwayData("0revtASPHALTpcn85/F/B/W/T", "GREEN"), "0revtGREENpcn85/F/B/W/T");
    EXPECT_EQ(markedRunwayData("300revtGRASS", "RED"), "300revtRED");
    EXPECT_EQ(markedRunwayData("300pcn50", "RED"), "300REDpcn50");
}

class ScriptedSink : public ProgressSink {
  public:
    void progress(int) override {}
    // Counts the call before comparing, so the first stopAfter calls answer false and the next one
    // true. With 1, the stop comes at the second question.
    bool stopRequested() override { return ++asked > stopAfter; }
    void waitWhilePaused() override {}
    int asked = 0;
    int stopAfter = 1000;
};

TEST(EgpwsCheck, BatchReportsFlaggedAerodromesOrNothingWhenStopped) {
    const AerodromeIndex aerodromes =
        AerodromeIndex::parse("Fichier terrains 2612\r\n"
                              "liLFPGiaCDGcy2612noPARIS@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                              "RW08L 4215X45poN49011200E002310000[086°]sd0revtASPHALTpcn85\r\n"
                              "RW27 2700X45poN49011200E002310000[266°]sd0revtASPHALTpcn85\r\n"
                              "liEGLLiaLHRcy2612noLONDON@1°Wal83'hoCZ00Ylr12799poN51283900W000274100\r\n"
                              "RW09L 3901X50poN51283900W000274100[090°]sd0revtASPHALTpcn83\r\n"
                              "liLFRSiaNTEcy2612noNANTES@1°Wal90'hoCA60Ylr9514poN47093400W001361000\r\n"
                              "RW03 2900X45poN47093400W001361000[030°]sd0revtASPHALTpcn60\r\n");
    const RaasRunways raas = RaasRunways::parse(kCsv);
    // LFRS gets level 0, outside the reported 1 to 4, so its runway 03, absent from the RAAS rows,
    // must not appear in the batch report.
    auto levels = [](const std::string& icao) -> std::optional<int> { return icao == "LFRS" ? 0 : 1; };
    JobRunner runner;
    ScriptedSink sink;
    const auto report =
        egpwsBatchReport({"EGLL", "LFPG", "LFRS", "XXXX"}, aerodromes, raas, levels, runner, sink);
    ASSERT_TRUE(report);
    // XXXX is not in the index and adds nothing. The extra line end after the last block closes
    // the whole report.
    EXPECT_EQ(*report,
              "\r\nEGLL Infra:1\r\nPistes au RAAS : Aucune\r\nPistes en A424 : 09L\r\n"
              "\r\nLFPG Infra:1\r\nPistes au RAAS : 08L-26R-09L-27R\r\nPistes en A424 : 08L-27\r\n\r\n");
    ScriptedSink stopping;
    stopping.stopAfter = 1;
    // A stop gives no report at all rather than the part finished so far.
    EXPECT_FALSE(egpwsBatchReport({"EGLL", "LFPG", "LFRS"}, aerodromes, raas, levels, runner, stopping));
    // An empty list is a finished job: the result is present and holds just the closing line end,
    // unlike the stopped run above.
    EXPECT_EQ(egpwsBatchReport({}, aerodromes, raas, levels, runner, sink), "\r\n");
}

} // namespace
} // namespace orb
