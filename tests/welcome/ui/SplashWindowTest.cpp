// The splash window: the version of a cycle file's first line, the progress bar, the company
// mark and the link to the maker's site.
#include "welcome/ui/SplashWindow.h"
#include "aerodromes/AerodromeFile.h"
#include "support/TempDir.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(SplashWindow, ShowsTheDataVersionOfTheCycleFile) {
    struct Case {
        const char* firstLine;
        const char* label3;
    };
    // The version is the number after "cycle" or "AIRAC". The third line has a number but neither
    // word, so the version is empty and the label ends after "Cycle: ". The label breaks its lines
    // with \n, where splashText gives \r\n.
    const Case cases[] = {
        {"Fichier aerodromes cycle 2101\r\n", "Orbelins V.0.1\nCycle: 2101"},
        {"Initial file 2612 - AIRAC 2612\r\n", "Orbelins V.0.1\nCycle: 2612"},
        {"Donnees aerodromes 2101\r\n", "Orbelins V.0.1\nCycle: "},
    };
    test::TempDir tmp;
    for (const Case& c : cases) {
        // One aerodrome record follows the first line, so the version is read from a file that
        // also holds data.
        const auto file = tmp.write(
            "APT2101.txt", std::string(c.firstLine) +
                               "liLFPGiaCDGcy2101noPARIS@1Eal392'hoCA60Ylr13829poN49005900E002332800\r\n");
        // A new window for each case, so that the loading text is checked before a version
        // replaces it.
        SplashWindow spla([](const std::string&) {});
        EXPECT_EQ(spla.Label3()->text(), "Chargement...");
        spla.showVersion("0.1", AerodromeIndex::load(file).version());
        EXPECT_EQ(spla.Label3()->text(), c.label3);
    }

    // The fixture cycle file of the aerodrome tests: "... version 0042".
    SplashWindow spla([](const std::string&) {});
    spla.showVersion("0.1", AerodromeIndex::load(ORBELINS_FIXTURE_DIR "/aerodromes/APT9901.txt").version());
    EXPECT_EQ(spla.Label3()->text(), "Orbelins V.0.1\nCycle: 0042");
    EXPECT_EQ(spla.objectName(), "spla");
    EXPECT_EQ(spla.windowTitle(), "Form1");
}

TEST(SplashWindow, ProgressBarCompanyMarkAndNetworkPicture) {
    SplashWindow spla([](const std::string&) {});
    // These start hidden by their own flag, not merely because the window is not shown; each
    // appears only when its setter is called.
    EXPECT_TRUE(spla.Label1()->isHidden());
    EXPECT_TRUE(spla.Label29()->isHidden());
    EXPECT_TRUE(spla.Shape1()->isHidden());
    EXPECT_TRUE(spla.Image2()->isHidden());
    EXPECT_EQ(spla.Label29()->text(), "Manex C");

    // One twip is a fifteenth of a pixel and would round down to nothing; the bar keeps a minimum
    // of one pixel. The first call also makes it appear.
    spla.setProgressTwips(1); // the initialisation's reset: still one pixel wide
    EXPECT_FALSE(spla.Label1()->isHidden());
    EXPECT_EQ(spla.Label1()->width(), 1);
    // 3000 * 0.4 = 1200 twips, and 1200 / 15 = 80 pixels.
    spla.setProgressTwips(3000 * 0.4); // 3000 aerodromes read
    EXPECT_EQ(spla.Label1()->width(), 80);
    spla.setProgressTwips(1e9); // never wider than the window
    EXPECT_EQ(spla.Label1()->width(), spla.width());

    // The company's label and its shape must switch together, in both directions.
    spla.setManexVisible(true);
    EXPECT_FALSE(spla.Label29()->isHidden());
    EXPECT_FALSE(spla.Shape1()->isHidden());
    spla.setManexVisible(false);
    EXPECT_TRUE(spla.Label29()->isHidden());
    EXPECT_TRUE(spla.Shape1()->isHidden());
    spla.setCompanyNetwork(true);
    EXPECT_FALSE(spla.Image2()->isHidden());
}

TEST(SplashWindow, EveryClickOpensTheMakersHomePage) {
    std::vector<std::string> opened;
    SplashWindow spla([&opened](const std::string& address) { opened.push_back(address); });
    spla.show();
    QTest::mouseClick(&spla, Qt::LeftButton, {}, QPoint(spla.width() - 4, spla.height() - 20)); // the form
    QTest::mouseClick(spla.Image1(), Qt::LeftButton);
    QTest::mouseClick(spla.Label2(), Qt::LeftButton);
    QTest::mouseClick(spla.Label3(), Qt::LeftButton);
    // The right button must open nothing: five clicks are made and four addresses are expected,
    // one for each left click on the form, the picture and the two labels.
    QTest::mouseClick(spla.Label3(), Qt::RightButton);
    EXPECT_EQ(opened, std::vector<std::string>(4, makerHomePage()));
    EXPECT_EQ(spla.Label2()->text().toStdString(), makerHomePage());
}

} // namespace
} // namespace orb
