#include "fmscontent/FmsAlternatesView.h"
#include "fmscontent/FmsCoverageLevels.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

const FmsContent kContent("[350-Desti]\r\nLFPG = 1\r\n"
                          "[320-All]\r\nLFPO = 1\r\n"
                          "[772-TecDiv2]\r\nLFML = 1\r\n"
                          "[772-SpeNeed1]\r\nLFBO = 1\r\n"
                          "[AMM77Lin]\r\nLFPG = 1\r\nLFML = 1\r\n"
                          "[AMM77Win]\r\nLFML = 1\r\n"
                          "[AMM380]\r\nLFPG = 1\r\n");

AlternatesViewInput input(const char* code, const char* type) {
    AlternatesViewInput in;
    in.code = code;
    in.type = type;
    in.destinationCaption = std::string(code) + " Destination";
    in.alternates = {"LFPO|12|x", "LFML|3", "LFBO"};
    return in;
}

TEST(FmsAlternatesView, ColoursTheDestinationAndItsAlternates) {
    const AlternatesView view = fmsAlternatesView(kContent, input("LFML", "B772"), {});
    EXPECT_EQ(view.aircraftCaption, "B772");
    EXPECT_EQ(view.destination.caption, "LFML Destination");
    EXPECT_EQ(view.destination.backColour, fmscolour::kTecDiv2);
    EXPECT_EQ(view.destination.textColour, 16777215); // brown takes white text
    EXPECT_EQ(view.amm, "OK");                         // in both 777 AMM sets
    EXPECT_EQ(view.alternates[0].caption, "LFPO");
    EXPECT_EQ(view.alternates[0].backColour, 255);
    EXPECT_EQ(view.alternates[2].backColour, fmscolour::kSpeNeed1);
    EXPECT_EQ(view.alternates[2].textColour, 16777215);
    EXPECT_EQ(view.rowNumbers[2].caption, "3");
    EXPECT_FALSE(view.alternates[3].shown);
    EXPECT_FALSE(view.rowNumbers[3].shown);
}

TEST(FmsAlternatesView, TypeRulesAndModes) {
    // One AMM set only: empty. Each type reads its own sets: LFPG is in the A380's, not the 787's.
    EXPECT_EQ(fmsAlternatesView(kContent, input("LFPG", "B773"), {}).amm, "");
    EXPECT_EQ(fmsAlternatesView(kContent, input("LFPG", "A380"), {}).amm, "OK");
    EXPECT_EQ(fmsAlternatesView(kContent, input("LFPG", "B787"), {}).amm, "");
    // A359 reads the 350 categories; a type without AMM sets keeps "OK".
    const AlternatesView a350 = fmsAlternatesView(kContent, input("LFPG", "A359"), {});
    EXPECT_EQ(a350.aircraftCaption, "A350");
    EXPECT_EQ(a350.destination.backColour, fmscolour::kFull);
    EXPECT_EQ(a350.amm, "OK");
    // The type under audit wins; "A32A..." reads as A320.
    AlternatesViewInput audit = input("LFPO", "B787");
    audit.auditType = "A32A-x";
    EXPECT_EQ(fmsAlternatesView(kContent, audit, {}).aircraftCaption, "A320");
    EXPECT_EQ(fmsAlternatesView(kContent, audit, {}).destination.backColour, fmscolour::kFull);
    // Fleet-status mode: colours from the status lookup, "OK" whatever the AMM sets hold.
    AlternatesViewInput status = input("LFPG", "B773");
    status.fmsColours = false;
    const AlternatesView byStatus =
        fmsAlternatesView(kContent, status, [](std::string_view code) { return code == "LFML" ? 12582912 : 65535; });
    EXPECT_EQ(byStatus.amm, "OK");
    EXPECT_EQ(byStatus.destination.backColour, 65535);
    EXPECT_EQ(byStatus.destination.textColour, 0);
    EXPECT_EQ(byStatus.alternates[1].textColour, 16777215);
    // No type: red "-" everywhere, rows left shown.
    const AlternatesView none = fmsAlternatesView(kContent, input("LFPG", ""), {});
    EXPECT_EQ(none.destination.caption, "-");
    EXPECT_EQ(none.alternates[5].caption, "-");
    EXPECT_TRUE(none.alternates[5].shown);
    EXPECT_EQ(none.amm, "OK");
}

} // namespace
} // namespace orb
