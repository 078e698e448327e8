#include "mainwindow/MainWindow.h"

#include "aerodromes/AbbreviationsWindow.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(MainWindow, OpensOnTheSampleWithTheCurrentCycle) {
    const FixedClock clock(makeLocalDateTime(2026, 12, 13, 10, 0, 0));
    MainWindow window(ORBELINS_SAMPLE_DIR, clock);
    window.show();
    EXPECT_EQ(window.objectName(), "Main");
    EXPECT_EQ(window.windowTitle(), "Orbelins");
    EXPECT_EQ(window.state().CYC_ACTUEL, "2612");
    EXPECT_EQ(window.state().CYC_FUT, "2613");
    EXPECT_EQ(window.state().CYC_PREC, "2611");
    EXPECT_GT(window.aerodromes().size(), 5000u);
    EXPECT_NE(window.aerodromes().find("LFPG"), nullptr);
    auto* info = window.findChild<QLabel*>("InfoCYC");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->toolTip(), QString::fromUtf8("Du 26 nov. 2026 au 24 déc. 2026"));
}

TEST(MainWindow, FallsBackToTheNewestCycleOfTheFolder) {
    const test::TempDir tmp;
    tmp.write("APT2511.txt", "liLFPGiaCDGcy2511noPARIS@\r\n");
    tmp.write("apt2512.TXT", "liLFPGiaCDGcy2512noPARIS@\r\nliLFPOiaORYcy2512noORLY@\r\n");
    tmp.write("APTold.txt", "x");
    const FixedClock clock(makeLocalDateTime(2026, 12, 13));
    MainWindow window(tmp.path(), clock);
    EXPECT_EQ(window.state().CYC_ACTUEL, "2512");
    EXPECT_EQ(window.aerodromes().size(), 2u);
}

TEST(MainWindow, GlossaryOpensAndFindsATC) {
    const FixedClock clock(makeLocalDateTime(2026, 12, 13));
    MainWindow window(ORBELINS_SAMPLE_DIR, clock);
    AbbreviationsWindow* glossary = window.openAbbreviations();
    ASSERT_NE(glossary, nullptr);
    EXPECT_EQ(window.openAbbreviations(), glossary); // one at a time
    auto* search = glossary->findChild<QLineEdit*>("Text1");
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, "atc");
    auto* meaning = glossary->findChild<QLabel*>("Label1");
    ASSERT_NE(meaning, nullptr);
    EXPECT_FALSE(meaning->text().isEmpty());
}

} // namespace
} // namespace orb
