// The landing-distance comparison of two runway exports.
#include "comparison/LdaComparison.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// A runway row: ICAO, PPV level, two unread fields, designator, thirteen verdicts, A350.
std::string row(const std::string& icao, const std::string& level, const std::string& qfu, std::vector<std::string> verdicts,
                const std::string& a350 = "-") {
    // Pads or cuts to thirteen, so a case names only the verdicts it is about and the A350 column
    // always lands right after them.
    verdicts.resize(13, "-");
    std::string line = icao + ";" + level + ";x;y;" + qfu;
    for (const auto& v : verdicts) {
        line += ";" + v;
    }
    return line + ";" + a350 + "\r\n";
}

// The rows start on the third line, after a title and a line of column names.
std::string exportText(const std::string& rows) { return "Titre\r\nOACI;PPV;a;b;QFU;318\r\n" + rows; }

struct NoStop : ProgressSink {
    int stopAt = -1;
    int asked = 0;
    void progress(int) override {}
    // With stopAt negative the test ends at its first half and nothing is counted. With stopAt 3
    // the first three questions get no and the fourth gets yes.
    bool stopRequested() override { return stopAt >= 0 && ++asked > stopAt; }
    void waitWhilePaused() override {}
};

// Keeps only the lines; a test that needs the outcome calls compareLdas itself.
std::vector<std::string> compare(const std::string& a, const std::string& b, bool status0 = false) {
    NoStop sink;
    return compareLdas(exportText(a), exportText(b), status0, sink).lines;
}

TEST(LdaComparison, Designators) {
    // Only a single digit gains a zero. The side letter is kept, which is why 09 and 09L remain
    // two different runways.
    EXPECT_EQ(normaliseRunwayDesignator("9"), "09");
    EXPECT_EQ(normaliseRunwayDesignator("9L"), "09L");
    EXPECT_EQ(normaliseRunwayDesignator("09L"), "09L");
    EXPECT_EQ(normaliseRunwayDesignator("27R"), "27R");
    EXPECT_EQ(normaliseRunwayDesignator("27"), "27");
}

TEST(LdaComparison, VerdictWords) {
    // Verdicts are compared place by place, the first place being the 318 and the second the 319.
    // Going from "-" to "NO" closes a type, the way back opens it, and equal places say nothing.
    EXPECT_EQ(CompareLDAsCycles("|-|NO|-", "|NO|-|-"), " Ferme 318 Ouvre 319");
    // "NO" is not the lowest verdict: going from it to "Pas de calcul" still closes the type, so a
    // test for "NO" alone would miss this change.
    EXPECT_EQ(CompareLDAsCycles("|NO", "|Pas de calcul"), " Ferme 318");
    EXPECT_EQ(CompareLDAsCycles("|Pas de calcul", "|-"), " Ouvre 318");
    // The thirteenth and last position, the B787.
    EXPECT_EQ(CompareLDAsCycles("|-|-|-|-|-|-|-|-|-|-|-|-|NO", "|-|-|-|-|-|-|-|-|-|-|-|-|-"), " Ouvre 789");
}

TEST(LdaComparison, RunwaysMatchedByAerodromeAndDesignator) {
    struct Case {
        const char* what;
        std::string a, b;
        bool status0;
        std::vector<std::string> expected;
    };
    // Lines for changed and removed runways pad a two-character designator with a blank, hence the
    // two blanks after 27. A new runway is written as its row has it, so 9 stays 9. In the last
    // case both reference rows meet the first comparison row, "NO": the first gives Ferme 318 and
    // the second is equal. Pairing them in order would add an Ouvre 318.
    const Case cases[] = {
        {"9L matches 09L", row("LFXX", "2", "9L", {"-", "-", "-"}), row("LFXX", "2", "09L", {"-", "-", "NO", "-", "-", "-", "-"}),
         false, {"LFXX 09L Ferme 320"}},
        {"09 and 09L never match", row("LFXX", "2", "09", {}), row("LFXX", "2", "09L", {}), false,
         {"LFXX 09  QFU supprimé", "LFXX 09L Nouveau QFU"}},
        {"equal verdicts, other A350: nothing", row("LFXX", "2", "27", {}, "-"), row("LFXX", "2", "27", {}, "NO"), false, {}},
        {"level 0 left out", row("LFXX", "0", "27", {}), row("LFXX", "0", "27", {"NO"}), false, {}},
        {"level 0 with Statuts 0", row("LFXX", "0", "27", {}), row("LFXX", "0", "27", {"NO"}), true, {"LFXX 27  Ferme 318"}},
        {"pass 1: the comparison row's level decides", row("LFXX", "0", "27", {}), row("LFXX", "1", "27", {"NO"}), false,
         {"LFXX 27  Ferme 318"}},
        {"pass 2: the reference row's level", row("LFXX", "0", "27", {}) + row("LFYY", "1", "09", {}), "", false,
         {"LFYY 09  QFU supprimé"}},
        {"pass 3: the comparison row's level", "", row("LFXX", "0", "27", {}) + row("LFYY", "1", "9", {}), false,
         {"LFYY 9 Nouveau QFU"}},
        {"a twice-listed reference runway meets the first comparison row",
         row("LFXX", "1", "27", {}) + row("LFXX", "1", "27", {"NO"}), row("LFXX", "1", "27", {"NO"}) + row("LFXX", "1", "27", {}),
         false, {"LFXX 27  Ferme 318"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare(c.a, c.b, c.status0), c.expected) << c.what;
    }
}

TEST(LdaComparison, CsvFolding) {
    // Each blank becomes a semicolon, but the two blanks after a short designator give only one,
    // so the columns stay in line. One more CRLF closes the text, and it is all that an empty list
    // leaves.
    EXPECT_EQ(ldaComparisonCsv("LFXX 09L Ferme 320 Ouvre 744\r\nLFXX 27  Ferme 380\r\nLFXX 27  QFU supprimé\r\nLFXX 09R Nouveau QFU\r\n"),
              "LFXX;09L;Ferme;320;Ouvre;744\r\nLFXX;27;Ferme;380\r\nLFXX;27;QFU;supprimé\r\nLFXX;09R;Nouveau;QFU\r\n\r\n");
    EXPECT_EQ(ldaComparisonCsv(""), "\r\n");
}

TEST(LdaComparison, AStopEndsTheRun) {
    std::string a, b;
    // All ten runways change their first verdict, so a run that ignored the stop would return ten
    // lines.
    for (int i = 10; i < 20; ++i) {
        a += row("LFXX", "1", std::to_string(i), {});
        b += row("LFXX", "1", std::to_string(i), {"NO"});
    }
    NoStop sink;
    sink.stopAt = 3;
    const auto r = compareLdas(exportText(a), exportText(b), false, sink);
    EXPECT_EQ(r.outcome, JobResult::Stopped);
    EXPECT_EQ(r.lines.size(), 3u); // the stop is seen after the third changed runway
}

} // namespace
} // namespace orb
