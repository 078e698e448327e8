// The sun panel and the yearly sun table, opened from the aerodrome panel as a user would.
#include "aerodromeinfo/ui/SunPanel.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "worldmap/ui/WorldMapPanel.h"
#include "support/OrlyRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace orb {
namespace {

// A reference to the shared clock, not a copy; every window of these tests is started at its
// moment.
const FixedClock& kJan15 = test::kJan15Morning;

// A three-aerodrome file: the shared Orly record, then two northern ones whose latitudes lie on
// the same side of the 60° limit: N69404000 is 69°40'40", about 69.68°, and N60115800 is
// 60°11'58", about 60.199°. The literals are cut after \xB0 where an E follows, since E and a are
// hex digits and would be taken into the escape.
const std::string kCycle = std::string("Fichier terrains 2601\r\n") + test::kOrlyRecord2601 +
    "liENTCiaTOScy2601noTROMSO@5.0\xB0" "Eal31'hoCA00Ylr7930poN69404000E018550000\r\n"
    "RW01 2447X45poN69404000E018550000[010\xB0]sd0revtASPHALTpcn60/F/A/W/T\r\n"
    "liENGMiaOSLcy2601noOSLO GARDERMOEN@3.0\xB0" "Eal681'hoCA00Ylr11811poN60115800E011050900\r\n";

class SunPanelWindow : public ::testing::Test {
  protected:
    // The file and the last aerodrome are in place before the window is built, so that Form_Load()
    // finds them. A second call in one test replaces the window, and controls must then be taken
    // again from the new one.
    void start(const char* last) {
        tmp.write("APT2601.txt", kCycle);
        settings.save("data", "last", last);
        window = std::make_unique<MainWindow>(tmp.path(), kJan15, settings, dialogs);
        // A failure here returns from start() only, not from the test that called it.
        ASSERT_TRUE(window->Form_Load());
        controls = window->controls();
        window->show();
    }
    QWidget* named(const char* name) const { return controls->control(QString::fromLatin1(name)); }

    // Members are destroyed in reverse order, so the window goes before the dialogs, settings and
    // folder it was built with.
    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainControlsWidget* controls = nullptr;
};

TEST_F(SunPanelWindow, TheLocalTimeOpensTodaysSunTimesAndTheRuleSwitches) {
    start("LFPO");
    ASSERT_EQ(window->state().shownIcao, "LFPO");
    QTest::mouseClick(named("HLoc"), Qt::LeftButton);
    EXPECT_FALSE(controls->Fraregrou(23)->isHidden());
    EXPECT_FALSE(controls->Fraregrou(3)->isHidden());
    const QStringList lines = controls->RES(0)->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString::fromUtf8("Le 15 Janvier à LFPO, Horaires UTC:"));
    // The prefix accepts 07:30 to 07:39, leaving the exact minute free.
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8("Lever du soleil à 07:3")));
    EXPECT_EQ(controls->Option7(1)->text(), "30 Minutes");
    EXPECT_TRUE(controls->Option7(1)->isEnabled());
    // The world map goes to its sun mode around the sub-solar point; T(0) keeps the aerodrome's.
    ASSERT_TRUE(window->display().sun.has_value());
    ASSERT_TRUE(window->worldMap()->reference().has_value());
    EXPECT_NEAR(window->worldMap()->reference()->latDeg, window->display().sun->subsolarLatDeg, 1e-9);
    EXPECT_NEAR(window->worldMap()->reference()->lonDeg, window->display().sun->subsolarLonDeg, 1e-9);
    EXPECT_EQ(controls->T(0)->property("tag").toString(), "N48433500E002222300");

    const QString sixDegrees = controls->RES(0)->toPlainText();
    controls->Option7(1)->click();
    const QString offset = controls->RES(0)->toPlainText();
    EXPECT_NE(offset, sixDegrees);
    // With the whole text different but this line equal, the rule's change must show in another
    // line.
    EXPECT_EQ(offset.split('\n')[2], sixDegrees.split('\n')[2]); // the same sunrise
    EXPECT_FALSE(controls->Fraregrou(3)->isHidden());

    // The DST box opens it too; a click on T(0) goes to the search box.
    controls->Fraregrou(3)->hide();
    QTest::mouseClick(controls->T(12), Qt::LeftButton);
    EXPECT_FALSE(controls->Fraregrou(3)->isHidden());
    QCoreApplication::processEvents(); // the window's events run between two clicks
    QTest::mouseClick(controls->T(0), Qt::LeftButton);
    EXPECT_TRUE(controls->Text2(0)->hasFocus());
}

TEST_F(SunPanelWindow, AboveSixtyDegreesOnlyTheSixDegreeRuleIsOffered) {
    for (const char* code : {"ENTC", "ENGM"}) { // 69.7° N, and 60.2° N just above the limit
        SCOPED_TRACE(code);
        start(code);
        // Chosen beforehand, so that the checks below show the panel moving the choice back to
        // Option7(0), not merely a default left in place.
        controls->Option7(1)->setChecked(true);
        window->Label2_Click(5);
        EXPECT_TRUE(controls->Option7(0)->isChecked());
        EXPECT_FALSE(controls->Option7(1)->isEnabled());
        EXPECT_EQ(controls->Option7(1)->text(), "---");
    }
}

TEST_F(SunPanelWindow, TheYearlyTableIsWrittenInWindows1252AndOpened) {
    start("LFPO");
    QStringList opened;
    // Stands in for the real opener: the path is recorded and nothing is launched.
    window->sunPanel()->setFileOpener([&](const QString& path) { opened << path; });
    window->Btn_Click(50);
    ASSERT_EQ(opened.size(), 1);
    const auto file = tmp.path() / "HorairesSoleil.html";
    EXPECT_EQ(opened[0].toStdString(), file.string());
    // Binary mode keeps the bytes as written, so the \r\n ending and the single-byte accent can be
    // checked.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("Horaires UTC du Soleil pour LFPO (ORY)"), std::string::npos);
    EXPECT_NE(bytes.find(">01 F\xE9vrier</td>"), std::string::npos); // Windows-1252
    EXPECT_NE(bytes.find(">2026</td>"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("</Table>\r\n"));

    // A table that cannot be written is reported; nothing is opened.
    std::filesystem::remove(file);
    // A directory holding an entry now bears the file's name, so it cannot be opened for writing
    // as a file.
    std::filesystem::create_directories(file / "occupied");
    window->Btn_Click(50);
    // Still the one path from the first click.
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8("n'a pas pu être écrit")));
}

} // namespace
} // namespace orb
