/*
 * Parses small studies files and checks how a line is classified, which fleet labels its type
 * belongs to, and how the lines of one aerodrome become a row of labels and a full view. Lines are
 * found by the ICAO or the IATA code, so both codes go through linesOf, studyRow and studiesView.
 * The view starts from a status panel handed in by the caller and repaints its fleets with the
 * study results.
 */
#include "fleetstatus/Studies.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

TEST(Studies, CodeListAndMenuToolTip) {
    const StudiesFile file = StudiesFile::parse("Code;Type;Etat;Etudes au 1er mars\r\n"
                                                "LFPO;320;Favorable;\r\n"
                                                "LFPO;77W;Favorable;\r\n"
                                                "FPO;320;Favorable;\r\n"
                                                "CDG;772;Favorable;"); // the last line without line end
    EXPECT_EQ(file.menuToolTip(), "Etudes au 1er mars");
    EXPECT_EQ(file.codes(), (std::unordered_set<std::string>{"LFPO", "FPO", "CDG"})); // FPO not hidden by LFPO
    // The tooltip is the fourth heading of the first line. The plain heading "Remarques" and a
    // missing fourth column both give an empty one.
    EXPECT_EQ(StudiesFile::parse("a;b;c;Remarques\r\n").menuToolTip(), "");
    EXPECT_EQ(StudiesFile::parse("a;b;c\r\n").menuToolTip(), "");
    // No line begins with LFPG, so the one found comes from the IATA code. The next check shows
    // that codes are compared with their case.
    EXPECT_EQ(file.linesOf("LFPG", "CDG").size(), 1u);
    EXPECT_EQ(file.linesOf("lfpo", "").size(), 0u);
}

TEST(Studies, ClassificationAndFleets) {
    // A cell with two types gives one label for each and keeps duplicates: "787 789" becomes {13,
    // 13}. "Défavorable", "PÉRIMÉ" and "Aucune étude" each make a line unfavourable.
    const struct {
        const char* line;
        bool favourable;
        std::vector<std::size_t> labels;
    } cases[] = {
        {"LFPG;320;Favorable;RAS", true, {3}},
        {"LFPG;77W;Défavorable;", false, {2}},
        {"LFPG;77X;Favorable;", true, {12}},
        {"LFPG;787 789;Favorable;", true, {13, 13}},
        {"LFPG;744;PÉRIMÉ;", false, {4}},
        {"LFPG;744;Aucune étude;", false, {4}},
        {"LFPG;320;Favorable;320", true, {3}},                      // a remark "320" keeps the type
        {"LFPG;332;Favorable;\"voir; périmé\"", false, {5}},       // the part after the ";" is searched
        {"LFPG;359;Favorable;défavorable autrefois", true, {14}},  // the remark is not classified
    };
    for (const auto& c : cases) {
        const StudiesFile file = StudiesFile::parse(std::string("Code;Type;Etat;Remarques\r\n") + c.line);
        const auto lines = file.linesOf("LFPG", "CDG");
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0]->favourable, c.favourable) << c.line;
        EXPECT_EQ(lines[0]->labels, c.labels) << c.line;
    }
}

TEST(Studies, RowAndView) {
    const StudiesFile file = StudiesFile::parse("Code;Type;Etat;Remarques\r\n"
                                                "CDG;320;Favorable;RAS\r\n"
                                                "LFPG;77W;Défavorable;\r\n"
                                                "CDG;744;Aucune étude;\r\n"
                                                "CDG;320;Favorable;\r\n");
    // The row combines the lines under both codes: labels 3 and 4 come from CDG, label 2 from
    // LFPG. Tooltips are in lower case, and a fleet without a study, such as label 8, is silver.
    const auto row = studyRow(file, "LFPG", "CDG");
    EXPECT_EQ(row[3].backColour, kGreen);
    EXPECT_EQ(row[3].toolTip, "320: favorable");
    EXPECT_EQ(row[2].backColour, kRed);
    EXPECT_EQ(row[2].toolTip, "77w: défavorable");
    EXPECT_EQ(row[4].toolTip, "744: aucune étude");
    EXPECT_EQ(row[8].backColour, kSilver);

    const StudiesView all = studiesView(file, "LFPG", "CDG", noStatusPanelView(), false);
    // CDG has two favourable 320 lines, but the text appears once. The order is that of the file,
    // whichever code a line is under.
    EXPECT_EQ(all.lines, (std::vector<std::string>{"320 Favorable", "77W Défavorable", "744 Aucune étude"}));
    EXPECT_EQ(all.remark, "Ras");
    EXPECT_EQ(all.panel.fleets[3].backColour, kGreen);
    // The view replaces the row's tooltips with its own: "OK" for a favourable study, "Pas
    // d'IGO34" for an unfavourable one.
    EXPECT_EQ(all.panel.fleets[3].toolTip, "OK");
    EXPECT_EQ(all.panel.fleets[2].toolTip, "Pas d'IGO34");
    EXPECT_EQ(all.panel.fms[3].caption, "IGO34");
    EXPECT_EQ(all.panel.fms[3].backColour, kYellow); // 318, 319, 321 not studied
    EXPECT_EQ(all.panel.fms[0].backColour, kRed);    // no favourable study of the 777 family

    // The last argument keeps only favourable studies, so the 77W and 744 lines drop out.
    const StudiesView authorised = studiesView(file, "LFPG", "CDG", noStatusPanelView(), true);
    EXPECT_EQ(authorised.lines, std::vector<std::string>{"320 Favorable"});

    // With that flag and no favourable line left, one sentence for all types replaces an empty
    // list.
    const StudiesFile refused = StudiesFile::parse("Code;Type;Etat;Remarques\r\nLFPG;77W;Défavorable;\r\n");
    EXPECT_EQ(studiesView(refused, "LFPG", "", noStatusPanelView(), true).lines,
              std::vector<std::string>{"Défavorable tous types avions"});
}

} // namespace
} // namespace orb
