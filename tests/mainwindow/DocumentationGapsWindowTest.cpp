// "Lacunes Manex" as a user runs it: "Programme Dégagement" opens the programme window, "Manex Vs
// Programme" its audit panel, a fleet box is ticked and Command20 writes the gaps of that fleet's
// stations into the report box, in the status mode and, after "Changer", in the FMS mode.
#include "common/Windows1252.h"
#include "fmscontent/ui/FmsContentWindow.h"
#include "mainwindow/MainControlsWidget.h"
#include "mainwindow/MainWindow.h"
#include "programme/ScheduleFixture.h"
#include "programme/ui/AlternateWindow.h"
#include "support/DesktopOpens.h"
#include "support/ProgrammeFileRows.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;

const FixedClock kDec13(makeLocalDateTime(2026, 12, 13, 10, 45, 50));

const char* kAerodromes = "Fichier terrains 2612\r\n"
                          "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1°Eal392'hoCA60Ylr13829poN49005900E002332800\r\n"
                          "liLFPOiaORYcy2612noPARIS ORLY@1°Eal291'hoCA60Ylr11975poN48433500E002222300\r\n"
                          "liLFMNiaNCEcy2612noNICE COTE D'AZUR@1°Eal12'hoCA60Ylr9711poN43395100E007123900\r\n"
                          "liLFMLiaMRScy2612noMARSEILLE PROVENCE@1°Eal74'hoCA60Ylr11483poN43262300E005123800\r\n";

std::string schedule(const std::vector<LegSpec>& legs) {
    std::string text = "1AIRLINE STANDARD SCHEDULE DATA SET" + std::string(165, ' ') + "\r\n" +
                       test::ssimCarrier("27MAR27", "01DEC26") + "\r\n";
    for (const LegSpec& leg : legs) {
        text += test::ssimLeg(leg) + "\r\n";
    }
    return text;
}

class DocumentationGapsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("APT2612.txt", kAerodromes);
        tmp.write("alternateOrbelinsForZQ.csv", "Destination;Oper;Type;Alternate;Name;Distance\r\n"
                                                "LFMN;ZQ;A320;LFPO;x;370.2\r\n"
                                                "LFMN;ZQ;A320;LFML;x;100\r\n");
        tmp.write("SSIM.txt", schedule({{.number = "12", .first = "01DEC26", .last = "27MAR27", .from = "CDG",
                                         .to = "NCE", .type = "320"},
                                        // Every flight to Marseille lies more than two months ahead.
                                        {.number = "14", .first = "01MAR27", .last = "27MAR27", .from = "CDG",
                                         .to = "MRS", .type = "320"},
                                        // A station the aerodrome table does not know.
                                        {.number = "16", .first = "01DEC26", .last = "27MAR27", .from = "CDG",
                                         .to = "QQQ", .type = "320"},
                                        // Two types of the schedule that the programme file lacks.
                                        {.number = "18", .first = "01DEC26", .last = "27MAR27", .from = "CDG",
                                         .to = "NCE", .type = "32A"},
                                        {.number = "20", .first = "01DEC26", .last = "27MAR27", .from = "CDG",
                                         .to = "QQQ", .type = "773"}}));
        tmp.write("Programme2612.csv", "Destination;Cycle 2612;D1\r\n" + test::programmeFileRow("LFMN", "NCE", {}, "320") +
                                           test::programmeFileRow("LFML", "MRS", {}, "320") + test::programmeFileRow("", "QQQ", {}, "320") +
                                           test::programmeFileRow("KJFK", "JFK", {}, "77W"));
        tmp.write("StatusPPV2612.txt", "LFMN|ST320-3\r\nLFML|ST320-1\r\nLFPO|ST320-2\r\n");
        tmp.write("IGO34.csv", encodeWindows1252("Code;Type;Etat;Remarques\r\nNCE;320;Défavorable;\r\n"));
        tmp.write("ZQ2612.ini", "[320-All]\r\nLFMN=1\r\n[320-Rwy]\r\nLFPO=1\r\n");
        window = std::make_unique<MainWindow>(tmp.path(), kDec13, settings, dialogs);
        ASSERT_TRUE(window->Form_Load());
        window->show();
        QTest::mouseClick(window->controls()->Btn(39), Qt::LeftButton);
        form = window->findChild<AlternateWindow*>(QStringLiteral("Alternate"));
        ASSERT_NE(form, nullptr);
        click("Command2"); // "Manex Vs Programme"
        ASSERT_TRUE(w(QStringLiteral("Frame2"))->isVisible());
    }
    template <typename T = QWidget> T* w(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const char* name) const { QTest::mouseClick(w<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
    // The panel's boxes (the programme window has a "Check2M" of its own under the panel).
    QCheckBox* box(const char* name) const {
        QCheckBox* found = w(QStringLiteral("Frame2"))->findChild<QCheckBox*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string report() const {
        return w<QPlainTextEdit>(QStringLiteral("Couille"))->toPlainText().remove(QLatin1Char('\r')).toStdString();
    }
    QString progress() const { return w<QLabel>(QStringLiteral("Label13"))->text(); }

    test::TempDir tmp;
    MemorySettings settings;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    AlternateWindow* form = nullptr;
};

TEST_F(DocumentationGapsWindow, LacunesManexInBothModesOfTheTickedFleet) {
    // The fleet boxes follow the schedule's type list (320, 32A, 773), not the programme file
    // (320 and 77W).
    EXPECT_EQ(box("Check8(0)")->text(), QStringLiteral("A320"));
    EXPECT_EQ(box("Check8(1)")->text(), QStringLiteral("A32A"));
    EXPECT_TRUE(box("Check8(2)")->isVisible());
    EXPECT_TRUE(box("Check8(3)")->isHidden());
    box("Check8(0)")->setChecked(true);
    box("Check2M")->setChecked(true);
    ASSERT_TRUE(w<QPushButton>(QStringLiteral("Command20"))->isEnabled());
    click("Command20");
    EXPECT_EQ(progress(), QStringLiteral("Terminé"));
    EXPECT_EQ(report(), std::string("Statut Aérodrome cycle 2612\n"
                                       "----- 320 -----\n"
                                       "Vers NCE ... LFML (Dégagement 1) n'est pas infra 2. (Il est Infra 1) (01 déc. 26)\n"
                                       "NCE (Destination) IGO34 :défavorable. (01 déc. 26)\n"
                                       "QQQ (Destination) n'est pas au catalogue de dégagements. (01 déc. 26)\n"
                                       "QQQ (Destination) n'a pas l'air d'exister. (01 déc. 26)\n"));
    // The programme window's count now reads the flights of the stations visited.
    const QString count = w<QLabel>(QStringLiteral("Label22"))->text();
    ASSERT_TRUE(count.endsWith(QStringLiteral(" vols."))) << count.toStdString();
    EXPECT_GT(count.chopped(6).toInt(), 0) << count.toStdString();

    click("Command27"); // "Changer": the FMS mode and its AMM box
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label25"))->text(), QStringLiteral("DataBase FMS"));
    ASSERT_TRUE(box("Check11")->isVisible());
    box("Check11")->setChecked(true);
    click("Command20");
    EXPECT_EQ(report(), std::string("Contenu databases FMS cycle 2612\n"
                                       "----- 320 -----\n"
                                       "NCE (LFMN) (Destination)  Absent AMM (01 déc. 26)\n"
                                       "Vers NCE LFML (Dégagement 1) insuffisant en database. (01 déc. 26)\n"
                                       "Vers NCE LFPO (Dégagement 2) insuffisant en database. (01 déc. 26)\n"
                                       "QQQ (Destination) n'a pas l'air d'exister. (01 déc. 26)\n"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The flight count is one running total: the audit starts it from nothing and leaves the flights
// of the stations it visited (NCE 118, MRS 28 and QQQ 118 flights of the 320, each leg daily from
// 01DEC26 or 01MAR27 to 27MAR27: 117 or 27 days, plus one), and the next search, flight ZQ12's
// 118, adds to it. A search before the audit counts for nothing after it.
TEST_F(DocumentationGapsWindow, TheNextSearchAddsToTheAuditsFlightCount) {
    click("Command3"); // "Retour": the programme window's search
    auto* number = w<QLineEdit>(QStringLiteral("Text11"));
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClicks(number, QStringLiteral("12"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label22"))->text(), QStringLiteral("118"));

    click("Command2"); // "Manex Vs Programme"
    box("Check8(0)")->setChecked(true);
    click("Command20");
    ASSERT_EQ(progress(), QStringLiteral("Terminé"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label22"))->text(), QStringLiteral("264 vols."));

    click("Command3");
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("118 vols ZQ12. (Approx)."));
    EXPECT_EQ(w<QLabel>(QStringLiteral("Label22"))->text(), QStringLiteral("382"));
}

// Another FMS content file loaded in "Contenu FMS" while "Lacunes Manex" runs in the FMS mode, and
// the status panel shown again with it: the audit reads the content it started with to its end.
TEST_F(DocumentationGapsWindow, AnFmsFileLoadedDuringTheAuditChangesNothingOfIt) {
    tmp.write("ZQ2613.ini", "[320-All]\r\nLFMN=1\r\nLFML=1\r\nLFPO=1\r\n");
    box("Check8(0)")->setChecked(true);
    box("Check2M")->setChecked(true);
    click("Command27"); // "Changer": the FMS mode
    bool reloaded = false;
    QTimer::singleShot(0, window.get(), [this, &reloaded] {
        window->openFmsContentWindow()->File1_Click(QStringLiteral("ZQ2613.ini"));
        window->refreshStatusPanel(); // reads the file now in force
        reloaded = true;
    });
    click("Command20");
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(progress(), QStringLiteral("Terminé"));
    EXPECT_EQ(report(), std::string("Contenu databases FMS cycle 2612\n"
                                    "----- 320 -----\n"
                                    "Vers NCE LFML (Dégagement 1) insuffisant en database. (01 déc. 26)\n"
                                    "Vers NCE LFPO (Dégagement 2) insuffisant en database. (01 déc. 26)\n"
                                    "QQQ (Destination) n'a pas l'air d'exister. (01 déc. 26)\n"));
}

TEST_F(DocumentationGapsWindow, StopEndsTheRunAsInterrupted) {
    box("Check8(0)")->setChecked(true);
    // "STOP" ticked while the audit lets events run: the panel hides, the run ends at the next
    // station, and the panel comes back with what was written.
    QTimer::singleShot(0, form, [this] { QTest::mouseClick(box("ChSTOP"), Qt::LeftButton, {}, QPoint(5, 5)); });
    click("Command20");
    EXPECT_EQ(progress(), QStringLiteral("Interrompu"));
    EXPECT_TRUE(w(QStringLiteral("Frame2"))->isVisible());
    EXPECT_TRUE(report().starts_with("Statut Aérodrome cycle 2612\n----- 320 -----\n"));
    EXPECT_EQ(report().find("QQQ"), std::string::npos);
}

// "Quitter" while the status versus programme audit lets events run: the audit ends as stopped,
// and its CSV file is written as a stop writes it, but not opened; the exit runs after it.
TEST_F(DocumentationGapsWindow, QuitterStopsTheAuditWhichOpensNothing) {
    box("Check9(2)")->setChecked(true);                                    // the 320 family
    QTest::mouseClick(box("Check9(8)"), Qt::LeftButton, {}, QPoint(5, 5)); // "CSV"
    ASSERT_TRUE(box("Check9(8)")->isChecked());
    const test::DesktopOpens desktop;
    QTimer::singleShot(0, form, [this] { window->close(); });
    click("Command25");
    EXPECT_EQ(progress(), QStringLiteral("Interrompu"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "SurnotationManexiale.csv"));
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join('\n').toStdString();
    QCoreApplication::processEvents(); // the exit runs once the audit has returned
    EXPECT_FALSE(window->isVisible());
}

// Types of the schedule that the programme file does not hold get their boxes and are audited:
// 32A is looked up with the 320 status key and the 320 studies; 773 reaches an unknown station.
TEST_F(DocumentationGapsWindow, TheScheduleTypesTheProgrammeFileLacksAreAudited) {
    const QList<QCheckBox*> boxes{box("Check8(0)"), box("Check8(1)"), box("Check8(2)")};
    EXPECT_EQ(boxes[2]->text(), QStringLiteral("773")); // a 7 type without a caption of its own
    boxes[1]->setChecked(true);
    boxes[2]->setChecked(true);
    click("Command20");
    EXPECT_EQ(progress(), QStringLiteral("Terminé"));
    EXPECT_EQ(report(), std::string("Statut Aérodrome cycle 2612\n"
                                       "----- 32A -----\n"
                                       "Vers NCE ... LFML (Dégagement 1) n'est pas infra 2. (Il est Infra 1) (01 déc. 26)\n"
                                       "NCE (Destination) IGO34 :défavorable. (01 déc. 26)\n"
                                       "----- 773 -----\n"
                                       "QQQ (Destination) n'est pas au catalogue de dégagements. (01 déc. 26)\n"
                                       "QQQ (Destination) n'a pas l'air d'exister. (01 déc. 26)\n"));
}

} // namespace
} // namespace orb
