/*
 * Feeds one-line status records to computeStatusPanel and compares the colours, texts and
 * visibility flags of the view it returns. panelOf parses the line, looks up one aerodrome and
 * hands the result over as the record, so a code that is not found tests the panel without a
 * record. Tests that need the IATA code, the studies or the company option fill StatusPanelInputs
 * themselves. The last test starts from noStatusPanelView, switches badges on by hand and checks
 * the positions that layOutBadges gives them.
 */
#include "fleetstatus/StatusPanel.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using namespace statuscolour;

// The line stands for a whole status file. The index is local, so the panel has to be computed
// before this function returns. With the default code, a line that begins with another aerodrome
// gives the case without a record.
StatusPanelView panelOf(const std::string& line, const std::string& icao = "LFPG") {
    const StatusFileIndex index = StatusFileIndex::parse(line);
    StatusPanelInputs in;
    in.icao = icao;
    in.record = index.find(icao);
    return computeStatusPanel(in);
}

TEST(StatusPanel, FleetColoursBoxesAndBadgesOfARecord) {
    // Three fleets have a tag here: ST772-3 paints label 0, ST773-R paints label 2 and fills its
    // box with "RCF", ST318-1 paints label 7 at the adequate level.
    const StatusPanelView v = panelOf("LFPG|ST772-3|ST773-R|ST318-1|PPV3|RECOB|O2|CI150|ETOY");
    EXPECT_EQ(v.fleets[0].backColour, kTeal);
    EXPECT_EQ(v.fleets[0].toolTip, "Destination");
    EXPECT_EQ(v.fleets[2].backColour, kTeal);
    EXPECT_EQ(v.eraRcf[2], "RCF");
    EXPECT_EQ(v.fleets[7].backColour, kAdequate);
    EXPECT_EQ(v.fleets[7].toolTip, "Adequat");
    // One status tag for some fleet is enough to turn the fleets without a tag red. Labels 1 and 6
    // are not in the list; a test below checks that they stay out of view.
    for (std::size_t i : {3u, 4u, 5u, 8u, 9u, 10u, 11u, 12u, 13u, 14u}) {
        EXPECT_EQ(v.fleets[i].backColour, kRed) << i;
        EXPECT_EQ(v.fleets[i].toolTip, "Emergency ONLY") << i;
        EXPECT_EQ(v.eraRcf[i], "") << i;
    }
    EXPECT_EQ(v.infrastructure, "Infra:3");
    EXPECT_EQ(v.ppvColour, kTeal);
    // The level name and the badge colour come from PPV3, with the same wording and teal as a
    // fleet at level 3.
    EXPECT_EQ(v.levelName, "Destination");
    EXPECT_EQ(v.infrastructureTextColour, kBlack);
    EXPECT_TRUE(v.reco.shown);
    EXPECT_EQ(v.reco.colour, kOrange);
    EXPECT_EQ(v.reconnaissance, "Reco:B");
    EXPECT_TRUE(v.oxygen.shown);
    EXPECT_TRUE(v.etops.shown);
    EXPECT_EQ(v.etops.colour, kGreen);
    EXPECT_EQ(v.radiusText, "150");
    EXPECT_TRUE(v.radiusShown);
    EXPECT_TRUE(v.statusCaptionShown);
    // The record has no "OP" tag, and this badge is then red rather than hidden.
    EXPECT_EQ(v.docOnBoard.colour, kRed);
    EXPECT_FALSE(v.oneStar);
}

// One fleet's label, box and tooltip for records of one line each.
TEST(StatusPanel, OrderOfTheCodesPerFleet) {
    // When a fleet has several tags, colour and box are settled separately: ST320-E with ST320-3
    // gives the teal of level 3 and the box "ERA". Label 0 differs from label 8 when E and R meet:
    // ST772 stays yellow with "ERA", ST220 turns teal with "RCF". A digit wins over X, and 2 wins
    // over 0. The ST321 row shows that the 2 of ST319 does not reach label 10. In the last row the
    // lower-case key is not read, and ST772-1 is what makes label 3 red instead of white.
    const struct {
        const char* line;
        std::size_t label;
        int colour;
        const char* box;
        const char* toolTip;
    } cases[] = {
        {"LFPG|ST320-E|ST320-3", 3, kTeal, "ERA", "Destination"},
        {"LFPG|ST320-3|ST320-E", 3, kTeal, "ERA", "Destination"}, // the order of the tests, not of the line
        {"LFPG|ST220-E|ST220-R", 8, kTeal, "RCF", "Destination"},
        {"LFPG|ST772-E|ST772-R", 0, kYellow, "ERA", "Dégagement"},
        {"LFPG|ST220-X", 8, kSilver, "", ""},
        {"LFPG|ST220-X|ST220-1", 8, kAdequate, "", "Adequat"},
        {"LFPG|ST330-0|ST330-2", 5, kYellow, "", "Dégagement"},
        {"LFPG|ST321-1|ST319-2", 10, kAdequate, "", "Adequat"},
        {"LFPG|ST77F-R", 12, kTeal, "RCF", "Destination"},
        {"LFPG|st320-3|ST772-1", 3, kRed, "", "Emergency ONLY"},
    };
    for (const auto& c : cases) {
        const StatusPanelView v = panelOf(c.line);
        EXPECT_EQ(v.fleets[c.label].backColour, c.colour) << c.line;
        EXPECT_EQ(v.eraRcf[c.label], c.box) << c.line;
        EXPECT_EQ(v.fleets[c.label].toolTip, c.toolTip) << c.line;
    }
}

// Each key the panel reads colours its own label and no other: the key alone at "3" turns its
// label teal, every other label stays red as the reset leaves it.
TEST(StatusPanel, EachKeyColoursItsOwnLabel) {
    const struct {
        const char* key;
        std::size_t label;
    } keys[] = {{"ST318", 7},  {"ST319", 9},  {"ST320", 3}, {"ST321", 10}, {"ST330", 5},  {"ST350", 14},
                {"ST787", 13}, {"ST772", 0},  {"ST773", 2}, {"ST77F", 12}, {"ST220", 8}};
    for (const auto& k : keys) {
        const StatusPanelView v = panelOf(std::string("LFPG|") + k.key + "-3");
        for (std::size_t i = 0; i < v.fleets.size(); ++i) {
            if (i == k.label) {
                EXPECT_EQ(v.fleets[i].backColour, kTeal) << k.key << " label " << i;
            } else if (v.fleets[i].backColour != kRed) {
                // A non-fatal failure, so one run lists each label that a key coloured by mistake.
                ADD_FAILURE() << k.key << " coloured label " << i;
            }
        }
    }
}

// "B777", "744", "340" and "74Y" only hold values: out of view whatever the record holds. The
// panel reads no "ST340", "ST380" or "ST744".
TEST(StatusPanel, LabelsThatOnlyHoldValuesAreOutOfView) {
    // The four lines cover a record with several status tags, one where only unread keys have a
    // status, one without a status tag, and a file with no record for LFPO. Visibility must be the
    // same in all four.
    for (const char* line :
         {"LFPO|ST340-3|ST744-3|ST380-3|ST772-3", "LFPO|ST340-0|ST744-R", "LFPO|PPV2", "EGLL|ST340-3"}) {
        const StatusPanelView v = panelOf(line, "LFPO");
        for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
            const bool valueOnly = i == 1 || i == 4 || i == 6 || i == 11;
            EXPECT_EQ(v.fleets[i].shown, !valueOnly) << line << " label " << i;
        }
        // The first line holds ST744-3 and ST380-3; neither may give this label the level 3
        // colour.
        EXPECT_NE(v.fleets[6].backColour, kTeal) << line;
        EXPECT_EQ(v.eraRcf[4], "") << line;
    }
}

TEST(StatusPanel, BadgeTable) {
    // PPV0 gives way to PPV2, but PPV4 wins over PPV1. Without a PPV tag the text is "Inconnu" in
    // the unread colour. The radius text and its visibility are separate: "CI0" and a bare "CI"
    // both give the text "0" but stay hidden, and "CI12345" is cut to the four digits "1234" and
    // shown.
    const struct {
        const char* line;
        const char* infra;
        int ppvColour;
        const char* reco;
        const char* radius;
        bool radiusShown;
    } cases[] = {
        {"LFPG|PPV0|PPV2", "Infra:2", kYellow, "", "", false},
        {"LFPG|PPV4|PPV1", "Infra:4", kGreen, "", "", false},
        {"LFPG|RECOC|RECOB", "Inconnu", kUnreadPpv, "Reco:C", "", false},
        {"LFPG|CI0|PPV1", "Infra:1", kAdequate, "", "0", false},
        {"LFPG|CI", "Inconnu", kUnreadPpv, "", "0", false},
        {"LFPG|CI12345", "Inconnu", kUnreadPpv, "", "1234", true},
        {"LFPG|CI25|O2", "Inconnu", kUnreadPpv, "", "25", true},
    };
    for (const auto& c : cases) {
        const StatusPanelView v = panelOf(c.line);
        EXPECT_EQ(v.infrastructure, c.infra) << c.line;
        EXPECT_EQ(v.ppvColour, c.ppvColour) << c.line;
        EXPECT_EQ(v.reconnaissance, c.reco) << c.line;
        EXPECT_EQ(v.radiusText, c.radius) << c.line;
        EXPECT_EQ(v.radiusShown, c.radiusShown) << c.line;
    }
    // The remark runs from "REM" to the end of the line, separators included, so the O2 and PPV1
    // behind it are part of its text. The off remark ends at the next "|", which leaves "Texte".
    const StatusPanelView marks = panelOf("LFPG|OP|P5|(*)|REMvoir£plan|O2|oFFRimarkTexte|PPV1");
    EXPECT_EQ(marks.docOnBoard.colour, kGreen);
    EXPECT_EQ(marks.terminalCharts.colour, kGreen);
    EXPECT_TRUE(marks.oneStar);
    EXPECT_EQ(marks.remark, "voir£plan|O2|oFFRimarkTexte|PPV1");
    EXPECT_EQ(marks.offRemark, "Texte");
}

// "Informations compagnie" unticked: the frames hide and the refresh keeps no remark for the
// programme texts; the rest of the panel is computed as with the box ticked.
TEST(StatusPanel, WithoutCompanyInformationNoRemarkIsKept) {
    const StatusFileIndex index = StatusFileIndex::parse("DABB|PPV2|REMRelief|oFFRimarkStationnement");
    StatusPanelInputs in;
    in.icao = "DABB";
    in.record = index.find("DABB");
    const StatusPanelView ticked = computeStatusPanel(in);
    EXPECT_EQ(ticked.remark, "Relief|oFFRimarkStationnement");
    EXPECT_EQ(ticked.offRemark, "Stationnement");
    // Only this flag differs between the two calls, so the changes below come from it. It starts
    // out on, as the remarks kept above show.
    in.companyInfo = false;
    const StatusPanelView unticked = computeStatusPanel(in);
    EXPECT_FALSE(unticked.framesShown);
    EXPECT_EQ(unticked.remark, "");
    EXPECT_EQ(unticked.offRemark, "");
    EXPECT_EQ(unticked.infrastructure, "Infra:2");
}

// No record, no status tag, an empty code: the states the Part names, and nothing of the
// aerodrome before (the panel is a value computed from the one aerodrome).
TEST(StatusPanel, WithoutRecordOrWithoutStatusTags) {
    // The only record is EGLL's. "LFPG" stands inside its remark and is followed by real tags, so
    // a search for the code anywhere in the text would wrongly find a record.
    const StatusPanelView none = panelOf("EGLL|REMvoir LFPG|ST772-3|PPV3|CI100");
    EXPECT_FALSE(none.hasRecord);
    for (const StatusLabel& label : none.fleets) {
        EXPECT_EQ(label.backColour, kRed);
    }
    EXPECT_EQ(none.infrastructure, "Inconnu");
    EXPECT_EQ(none.ppvColour, kUnreadPpv);
    EXPECT_EQ(none.infrastructureTextColour, kWhite);
    EXPECT_EQ(none.levelName, "");
    EXPECT_FALSE(none.etops.shown || none.reco.shown || none.oxygen.shown || none.oneStar || none.radiusShown);
    EXPECT_EQ(none.radiusText, "");
    EXPECT_TRUE(none.docOnBoard.shown);
    EXPECT_EQ(none.docOnBoard.colour, kRed);
    EXPECT_TRUE(none.statusCaptionShown);

    // A record without a status tag differs from no record at all: the labels turn white without
    // tooltips and the status caption hides, where a missing record leaves them red under a
    // visible caption.
    const StatusPanelView bare = panelOf("LFPG|PPV2");
    for (const StatusLabel& label : bare.fleets) {
        EXPECT_EQ(label.backColour, kWhite);
        EXPECT_EQ(label.toolTip, "");
    }
    EXPECT_FALSE(bare.statusCaptionShown);

    // An empty code must find nothing, even though the file has a record that could be taken for a
    // match.
    EXPECT_FALSE(panelOf("LFPG|ST772-3", "").hasRecord);
}

TEST(StatusPanel, StudiesButtonByIcaoOrIata) {
    // LFPO has no line of its own and gets the button through ORY, which is also the last line and
    // has no line end. The "LFP" row shows that the beginning of a listed code is not enough, and
    // the rows with an empty IATA code show that it matches nothing.
    const StudiesFile studied = StudiesFile::parse("Code;Type;Etat;Remarques\r\nLFPG;320;Favorable;\r\nORY;77W;Favorable;");
    const struct {
        const char* icao;
        const char* iata;
        bool shown;
    } cases[] = {{"LFPG", "CDG", true}, {"LFPO", "ORY", true}, {"LFPB", "", false}, {"LFP", "", false}};
    for (const auto& c : cases) {
        StatusPanelInputs in;
        in.icao = c.icao;
        in.iata = c.iata;
        in.studies = &studied;
        EXPECT_EQ(computeStatusPanel(in).studiesShown, c.shown) << c.icao;
    }
}

TEST(StatusPanel, BadgeRowLayout) {
    StatusPanelView v = noStatusPanelView();
    // With no optional badge the infrastructure badge starts the row at 0 and ends it at 765. The
    // star position is 15 twips before that end and is given even when no star is shown. The frame
    // takes the row and a margin: 765 + 145 = 910.
    BadgeLayout only = layOutBadges(v, 5460);
    EXPECT_EQ(only.ppvLeft, 0);
    EXPECT_EQ(only.starLeft, 750);
    EXPECT_EQ(only.rowEnd, 765);
    EXPECT_EQ(only.frameLeft, 5460 - 910);

    v.oxygen.shown = v.reco.shown = v.etops.shown = true;
    // Each visible badge pushes the next one to the right: 735 for oxygen, 765 for reconnaissance,
    // 615 for ETOPS, so the infrastructure badge starts at 2115 and ends at 2115 + 765 = 2880.
    const BadgeLayout all = layOutBadges(v, 5460);
    EXPECT_EQ(all.oxygenLeft, 0);
    EXPECT_EQ(all.recoLeft, 735);
    EXPECT_EQ(all.etopsLeft, 1500);
    EXPECT_EQ(all.ppvLeft, 2115);
    EXPECT_EQ(all.rowEnd, 2880);
    EXPECT_EQ(all.starLeft, 2865);

    v.etops.shown = false;
    // A hidden badge leaves no gap: without the 615 of ETOPS the infrastructure badge moves back
    // from 2115 to 1500.
    EXPECT_EQ(layOutBadges(v, 5460).ppvLeft, 1500);

    // The one-star icon (225 twips) after the infrastructure badge: the frame leaves room for its
    // right point, 145 twips from the chart's right edge as the badges are without it.
    v = noStatusPanelView();
    v.oneStar = true;
    const BadgeLayout starred = layOutBadges(v, 5460);
    // The star reaches 750 + 225 = 975, beyond the end of the row. rowEnd stays at 765 and only
    // the frame makes room for the star.
    EXPECT_EQ(starred.starLeft, 750);
    EXPECT_EQ(starred.rowEnd, 765);
    EXPECT_EQ(starred.frameLeft, 5460 - 975 - 145);
}

} // namespace
} // namespace orb
